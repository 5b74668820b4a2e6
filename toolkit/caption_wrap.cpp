#include "toolkit/caption_wrap.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <vector>

namespace toolkit {

namespace {

constexpr QChar kBlank = u' ';
constexpr QChar kEllipsis = QChar(0x2026);
constexpr QChar kZeroWidthJoiner = QChar(0x200D);

bool IsLineEnd(QChar c) {
  return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The caption as QPainter draws it: a carriage return or a tab is a blank.
QString AsDrawn(QString caption) {
  for (QChar& c : caption) {
    if (c == u'\r' || c == u'\t') c = kBlank;
  }
  return caption;
}

// Whether a character as a reader sees it starts at index i (0 < i < size): a line never parts
// a surrogate pair, a letter from its accents or the halves of a joined emoji.
bool StartsCharacter(const QString& text, qsizetype i) {
  const QChar c = text[i];
  if (c.isLowSurrogate() && text[i - 1].isHighSurrogate()) return false;
  if (c == kZeroWidthJoiner || text[i - 1] == kZeroWidthJoiner) return false;
  char32_t code = c.unicode();
  if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
    code = QChar::surrogateToUcs4(c, text[i + 1]);
  }
  return !QChar::isMark(code);
}

qsizetype NextCharacter(const QString& text, qsizetype i, qsizetype end) {
  do {
    ++i;
  } while (i < end && !StartsCharacter(text, i));
  return i;
}

class Measure {
 public:
  Measure(const QFont& font, QPaintDevice* device, qreal width)
      : metrics_(font, device), width_(width) {}

  // A glyph whose ink reaches past its advance (a negative right bearing) must fit with it.
  bool Fits(const QString& text) const {
    if (text.isEmpty()) return true;
    qreal advance = metrics_.horizontalAdvance(text);
    const QChar last = text.back();
    if (!last.isSurrogate()) advance += std::max<qreal>(0, -metrics_.rightBearing(last));
    return advance <= width_;
  }

  qreal Leading() const { return metrics_.leading(); }

 private:
  QFontMetricsF metrics_;
  qreal width_;
};

// The furthest character boundary in [from, to] up to which the text, followed by the suffix,
// fits; `from` when not even the first character does. Prefixes are measured at doubling
// lengths and then halved between the last that fits and the first that does not, so a long
// run costs a few measurements of about what fits on a line, never of the whole run.
qsizetype FitEnd(const QString& text, qsizetype from, qsizetype to, const QString& suffix,
                 const Measure& measure) {
  std::vector<qsizetype> ends;  // ends[k]: where the first k + 1 characters end
  const auto lastEnd = [&] { return ends.empty() ? from : ends.back(); };
  const auto fits = [&](std::size_t count) {
    return measure.Fits(text.mid(from, ends[count - 1] - from) + suffix);
  };
  std::size_t fitting = 0;  // characters known to fit
  std::size_t tooMany = 0;  // characters known not to fit; 0 while none is known
  for (std::size_t count = 1; tooMany == 0; count *= 2) {
    while (ends.size() < count && lastEnd() < to) {
      ends.push_back(NextCharacter(text, lastEnd(), to));
    }
    const std::size_t tried = std::min(count, ends.size());
    if (tried == fitting) break;  // the whole stretch fits
    if (fits(tried)) {
      fitting = tried;
    } else {
      tooMany = tried;
    }
  }
  while (tooMany > fitting + 1) {
    const std::size_t middle = fitting + (tooMany - fitting) / 2;
    if (fits(middle)) {
      fitting = middle;
    } else {
      tooMany = middle;
    }
  }
  return fitting == 0 ? from : ends[fitting - 1];
}

QString WithoutTrailingBlanks(QString line) {
  qsizetype size = line.size();
  while (size > 0 && line[size - 1] == kBlank) --size;
  line.truncate(size);
  return line;
}

bool AnythingToShowFrom(const QString& text, qsizetype from) {
  return std::any_of(text.begin() + from, text.end(),
                     [](QChar c) { return c != kBlank && !IsLineEnd(c); });
}

struct LineBreak {
  qsizetype end;   // where the line's text ends
  qsizetype next;  // where the next line starts
};

// One line of the paragraph part [from, end): the words that fit, or, when a run without blanks
// is wider than the area, as much of the run as fits, the rest following on the next line.
LineBreak BreakLine(const QString& text, qsizetype from, qsizetype end, const Measure& measure) {
  const qsizetype fit = FitEnd(text, from, end, QString(), measure);
  if (fit == end) return {end, end};
  // The last blank after a word within what fits; the blank just past it counts too.
  for (qsizetype i = fit; i > from; --i) {
    if (text[i] == kBlank && text[i - 1] != kBlank) {
      qsizetype next = i;
      while (next < end && text[next] == kBlank) ++next;
      return {i, next};
    }
  }
  const qsizetype cut = fit > from ? fit : NextCharacter(text, from, end);
  return {cut, cut};
}

// The caption's lines, at most maxLines; the last ends in "…" when text is left over for it.
QStringList BreakLines(const QString& text, const Measure& measure, int maxLines) {
  QStringList lines;
  qsizetype paragraph = 0;
  for (;;) {
    qsizetype end = paragraph;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    qsizetype from = paragraph;
    do {
      if (lines.size() == maxLines) return lines;  // only blanks and line ends are left
      const LineBreak line = BreakLine(text, from, end, measure);
      if (lines.size() + 1 == maxLines && AnythingToShowFrom(text, line.next)) {
        const qsizetype shown = FitEnd(text, from, end, kEllipsis, measure);
        lines << WithoutTrailingBlanks(text.mid(from, shown - from)) + kEllipsis;
        return lines;
      }
      lines << WithoutTrailingBlanks(text.mid(from, line.end - from));
      from = line.next;
    } while (from < end);
    if (end == text.size()) return lines;
    paragraph = end + 1;
  }
}

// Lines stand one below the other on whole pixels, as QPainter places them; a line counts
// when it is seen whole. The first line is shown however little room there is.
int LinesSeenWhole(qreal lineHeight, qreal leading, int height) {
  if (!(lineHeight > 0) || lineHeight + leading <= 0) return 1;
  int count = 0;
  for (qreal bottom = lineHeight; bottom <= height;
       bottom = std::ceil(bottom + leading) + lineHeight) {
    ++count;
  }
  return std::max(count, 1);
}

struct QtWrap {
  bool showsWhole = true;
  qreal lineHeight = 0;
};

// Lays the caption out as QPainter does with word wrap, to learn whether that shows it whole
// and breaks it only at blanks and line ends (never after a "." or "-" within a number).
QtWrap CheckQtWrap(const QString& text, const QFont& font, QPaintDevice* device, QSize area,
                   Qt::LayoutDirection direction, qreal leading) {
  QString drawn = text;
  drawn.replace(u'\n', QChar::LineSeparator);
  QTextLayout layout(drawn, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  option.setTextDirection(direction);
  layout.setTextOption(option);
  const qreal width = std::max(0, area.width());
  QtWrap wrap;
  qreal bottom = -leading;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    if (wrap.lineHeight == 0) wrap.lineHeight = line.height();
    bottom = std::ceil(bottom + leading) + line.height();
    const qsizetype end = line.textStart() + line.textLength();
    const bool atBlank = end == 0 || end == drawn.size() || drawn[end - 1] == kBlank ||
                         IsLineEnd(drawn[end - 1]) || IsLineEnd(drawn[end]);
    if (!atBlank || line.naturalTextWidth() > width || bottom > area.height()) {
      wrap.showsWhole = false;
      break;
    }
  }
  layout.endLayout();
  return wrap;
}

}  // namespace

std::optional<QString> WrapCaption(const QString& caption, const QFont& font, QPaintDevice* device,
                                   QSize area, Qt::LayoutDirection direction) {
  const QString text = AsDrawn(caption);
  const Measure measure(font, device, area.width());
  const QtWrap wrap = CheckQtWrap(text, font, device, area, direction, measure.Leading());
  if (wrap.showsWhole) return std::nullopt;
  const int maxLines = LinesSeenWhole(wrap.lineHeight, measure.Leading(), area.height());
  return BreakLines(text, measure, maxLines).join(u'\n');
}

}  // namespace toolkit
