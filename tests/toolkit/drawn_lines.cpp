/*
 * Recovers the caption piece a label draws on each line by redrawing candidate texts with a plain,
 * never-wrapping QLabel that shares the label's palette, font and alignment, and comparing pixel
 * rows with the label's grab. LineRows finds the rows that one line index can occupy.
 * ReadDrawnLines grows a piece of the caption a character at a time until its picture matches
 * those rows, then requires the joined lines to reproduce the whole grab. ShowsCaption takes those
 * lines and checks the ending "…", ink in the last column, and that no line could have held more.
 */
#include "tests/toolkit/drawn_lines.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QtMath>
#include <algorithm>
#include <cstring>

namespace drawnlines {

namespace {

// Only the space counts as a blank; tabs and line breaks are not treated as break points.
constexpr QChar kBlank = u' ';

// RGB32 lets each scanline be read as QRgb words and gives both pictures the same layout for
// memcmp.
QImage Grab(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The text drawn as a label like this one draws it, but by a plain QLabel that never wraps.
QImage Picture(const toolkit::Label& like, const QString& text, int width) {
  QLabel picture(text);
  picture.setTextFormat(Qt::PlainText);
  picture.setAlignment(like.alignment());
  picture.setAutoFillBackground(true);
  picture.setPalette(like.palette());
  picture.setFont(like.font());
  // The height matches the label, so line n of the picture falls on the same rows as line n of the
  // label; the width may be larger so that nothing is clipped.
  picture.resize(width, like.height());
  return Grab(picture);
}

QRgb Background(const toolkit::Label& label) {
  return label.palette().color(label.backgroundRole()).rgb();
}

bool InkInRow(const QImage& image, int y, QRgb background, int fromX = 0) {
  const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
  return std::any_of(row + fromX, row + image.width(),
                     [&](QRgb pixel) { return pixel != background; });
}

bool InkFromColumn(const QImage& image, int x, QRgb background) {
  for (int y = 0; y < image.height(); ++y) {
    if (InkInRow(image, y, background, x)) return true;
  }
  return false;
}

// The rows in which line `index` can have ink: those where all the caption's characters and
// "…", drawn together on that line, have some.
std::vector<int> LineRows(const toolkit::Label& label, int index) {
  QString characters;
  for (const QChar c : label.Caption() + kEllipsis) {
    if (c != u'\n' && !characters.contains(c)) characters += c;
  }
  // The picture is widened by the advance of all the characters so the unwrapped line is not
  // clipped, and index newlines push it down to line index; an empty result means that line would
  // fall below the label.
  const int width = label.width() + QFontMetrics(label.font()).horizontalAdvance(characters);
  const QImage picture = Picture(label, QString(index, u'\n') + characters, width);
  std::vector<int> rows;
  for (int y = 0; y < picture.height(); ++y) {
    if (InkInRow(picture, y, Background(label))) rows.push_back(y);
  }
  return rows;
}

// Compares only the listed rows, over a's width; both images must be at least that wide and tall.
bool SameRows(const QImage& a, const QImage& b, const std::vector<int>& rows) {
  const auto bytes = static_cast<std::size_t>(a.width()) * sizeof(QRgb);
  return std::all_of(rows.begin(), rows.end(), [&](int y) {
    return std::memcmp(a.constScanLine(y), b.constScanLine(y), bytes) == 0;
  });
}

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString Listed(const std::vector<DrawnLine>& lines) {
  QStringList texts;
  for (const DrawnLine& line : lines) texts << Quoted(line.text);
  return texts.join(u' ');
}

// Where the run without blanks around index i starts and ends.
std::pair<qsizetype, qsizetype> RunAround(const QString& text, qsizetype i) {
  // With no blank before i, lastIndexOf returns -1, so the run starts at 0; e.g. "ab cd" with i =
  // 3 gives (3, 5), since no blank follows.
  const qsizetype start = text.lastIndexOf(kBlank, i) + 1;
  const qsizetype end = text.indexOf(kBlank, i);
  return {start, end < 0 ? text.size() : end};
}

}  // namespace

std::optional<std::vector<DrawnLine>> ReadDrawnLines(toolkit::Label& label) {
  const QImage drawn = Grab(label);
  const QString caption = label.Caption();
  std::vector<DrawnLine> lines;
  QStringList texts;
  qsizetype from = 0;
  for (int index = 0; from < caption.size(); ++index) {
    const std::vector<int> rows = LineRows(label, index);
    if (rows.empty()) return std::nullopt;  // no room for another line, yet the caption goes on
    std::optional<DrawnLine> line;
    // Pieces are tried from shortest to longest, each alone and then with "…", and the first match
    // is taken; the empty piece is skipped.
    for (qsizetype to = from; to <= caption.size() && !line; ++to) {
      const QString piece = caption.mid(from, to - from);
      for (const QString& text : {piece, piece + kEllipsis}) {
        if (text.isEmpty()) continue;
        if (SameRows(drawn, Picture(label, QString(index, u'\n') + text, label.width()), rows)) {
          line = DrawnLine{text, from, to};
          break;
        }
      }
    }
    if (!line) return std::nullopt;
    lines.push_back(*line);
    texts << line->text;
    // A line ending in "…" ends the reading even if caption text remains.
    if (line->text.endsWith(kEllipsis)) break;
    from = line->to;
    while (from < caption.size() && caption[from] == kBlank) ++from;
  }
  // The rows checked so far cover only where each line can draw; the joined lines drawn at the
  // label's width must now equal the whole grab pixel for pixel.
  if (Picture(label, texts.join(u'\n'), label.width()) != drawn) return std::nullopt;
  return lines;
}

::testing::AssertionResult ShowsCaption(toolkit::Label& label, bool elided) {
  const QString caption = label.Caption();
  const std::optional<std::vector<DrawnLine>> read = ReadDrawnLines(label);
  if (!read) {
    return ::testing::AssertionFailure()
           << "the label draws no split of its caption " << Quoted(caption).toStdString();
  }
  const std::vector<DrawnLine>& lines = *read;
  const auto failure = [&]() {
    return ::testing::AssertionFailure() << Listed(lines).toStdString() << ": ";
  };
  const bool endsInEllipsis = !lines.empty() && lines.back().text.endsWith(kEllipsis);
  if (endsInEllipsis != elided) return failure() << (elided ? "no \"…\" at the end" : "\"…\"");

  const int width = label.width();
  const QRgb background = Background(label);
  if (InkFromColumn(Grab(label), width - 1, background)) {
    return failure() << "ink in the last column";
  }
  const QFontMetricsF metrics(label.font());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const DrawnLine& line = lines[i];
    const QString& text = line.text;
    // The picture is made wide enough that the line is not clipped at the label's edge; ink in
    // column width - 1 then means the text itself reaches the label's last column.
    const int wide = width + qCeil(metrics.horizontalAdvance(text)) + 8;
    if (InkFromColumn(Picture(label, text, wide), width - 1, background)) {
      return failure() << Quoted(text).toStdString() << " is cut at the edge";
    }
    const bool last = i + 1 == lines.size();
    // The final line of a caption shown whole need not be full.
    if (last && !elided) break;
    // The line is full: the next word, or inside a run too wide for the label its next
    // character, would not have fitted on it.
    if (line.to >= caption.size()) return failure() << "\"…\" though nothing is left";
    // At a blank, end skips the blanks and takes the next word, e.g. "ab cd" with to = 2 gives end
    // 5 and longer "ab cd"; inside a run, end adds the next character.
    qsizetype end = line.to + 1;
    if (caption[line.to] == kBlank) {
      while (end < caption.size() && caption[end] == kBlank) ++end;
      end = RunAround(caption, end).second;
    } else if (!last) {
      const auto [runStart, runEnd] = RunAround(caption, line.to);
      if (metrics.horizontalAdvance(caption.mid(runStart, runEnd - runStart)) <= width) {
        return failure() << "a run that fits the label is broken after "
                         << Quoted(text).toStdString();
      }
    }
    QString longer = caption.mid(line.from, end - line.from);
    // On an elided last line the "…" shares the width, so longer must count it too.
    if (last) longer += kEllipsis;
    if (metrics.horizontalAdvance(longer) <= width) {
      return failure() << Quoted(text).toStdString() << " has room for "
                       << Quoted(longer).toStdString();
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace drawnlines
