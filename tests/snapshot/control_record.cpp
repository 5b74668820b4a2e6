/*
 * Turns a live window into plain text lines for comparison: one line for the window itself, then
 * each control's lines, sorted by the path of control names above it. RecordWindow gathers every
 * ControlInfo child and RecordControls only the named ones; both hand them to Record, which sorts
 * by PathOf and asks ControlLines for each control. ControlLines builds a head line from kind,
 * place, font, colours, tab index and visibility, adds the kind's own state, and lets TextLines
 * append the caption or text. Quote escapes every text so that blanks and line ends stay visible.
 */
#include "tests/snapshot/control_record.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>

namespace snapshot {

namespace {

// Gives zero-padded upper-case hex at least digits wide, so Hex(255, 4) gives "00FF"; wider values
// keep all their digits.
std::string Hex(unsigned value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
  return buffer;
}

std::string ColourText(toolkit::Colour colour) {
  // The default colour is named rather than printed as a value.
  return colour == toolkit::kDefaultColour ? "default" : "0x" + Hex(colour, 8);
}

std::string FontText(const toolkit::FontSpec& font) {
  char points[32];
  // to_chars writes without any locale and without a terminating NUL, so the text is cut at
  // result.ptr.
  const auto result = std::to_chars(points, points + sizeof points, font.points);
  return "font \"" + std::string(font.face) + "\" " + std::string(points, result.ptr) +
         (font.bold ? " bold" : " regular");
}

std::string KindOf(const QWidget& control) {
  // The first matching cast wins, so a kind derived from an earlier one in this list is reported
  // under the earlier name.
  if (dynamic_cast<const toolkit::Label*>(&control) != nullptr) return "Label";
  if (dynamic_cast<const toolkit::TextBox*>(&control) != nullptr) return "TextBox";
  if (dynamic_cast<const toolkit::MultiLineTextBox*>(&control) != nullptr) return "MultiLineTextBox";
  if (dynamic_cast<const toolkit::CommandButton*>(&control) != nullptr) return "CommandButton";
  if (dynamic_cast<const toolkit::OptionButton*>(&control) != nullptr) return "OptionButton";
  if (dynamic_cast<const toolkit::Frame*>(&control) != nullptr) return "Frame";
  return "unknown kind";
}

std::string AlignmentText(Qt::Alignment alignment) {
  // Centre is tested before right, so a value holding both reads as centre; anything else,
  // including an unset value, reads as left.
  if (alignment & Qt::AlignHCenter) return "centre";
  if (alignment & Qt::AlignRight) return "right";
  return "left";
}

// "caption" or "text" and its value; a text of several lines is split after each line end,
// one numbered line each, so that a diff names the line that changed.
std::vector<std::string> TextLines(const std::string& prefix, const std::string& head,
                                   const std::string& name, const QString& text) {
  if (!text.contains(QLatin1Char('\n'))) return {head + " " + name + " " + Quote(text)};
  std::vector<std::string> lines;
  QStringList pieces;
  qsizetype start = 0;
  // Each piece ends just after its line end. "a", line end, "b" gives two pieces, the first ending
  // in the line end. A text whose only line end is its last character gives one piece, reported as
  // "in 1 lines".
  while (start < text.size()) {
    const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
    const qsizetype next = end < 0 ? text.size() : end + 1;
    pieces << text.mid(start, next - start);
    start = next;
  }
  lines.push_back(head + " " + name + " in " + std::to_string(pieces.size()) + " lines:");
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", static_cast<int>(i + 1));
    // Piece lines carry the section and path but not the head, so each stays tied to its control.
    lines.push_back(prefix + " " + name + " line " + number + ": " + Quote(pieces[i]));
  }
  return lines;
}

std::vector<std::string> ControlLines(const std::string& section, const QWidget& control) {
  // This is a reference cast, so a widget that is not a ControlInfo throws std::bad_cast here.
  // RecordWindow passes only ControlInfo children, while RecordControls passes whatever the names
  // find.
  const auto& info = dynamic_cast<const toolkit::ControlInfo&>(control);
  const toolkit::TwipsRect& place = info.PlaceTwips();
  const std::string prefix = section + " " + PathOf(control);
  std::string head = prefix + ": " + KindOf(control);
  head += " at " + std::to_string(place.left) + "," + std::to_string(place.top) + " size " +
          std::to_string(place.width) + "x" + std::to_string(place.height);
  head += " " + FontText(info.Font());
  head += " back " + ColourText(info.BackColor()) + " fore " + ColourText(info.ForeColor());
  head += " tab " + std::to_string(info.TabIndex());
  // The control's own visibility, as its layout or a handler set it; a frame's hides its contents.
  head += control.isHidden() ? " hidden" : " shown";

  // Each kind adds its own state and then its caption or text; a kind not listed here ends with
  // the head alone.
  if (const auto* label = dynamic_cast<const toolkit::Label*>(&control)) {
    head += " align " + AlignmentText(label->alignment());
    return TextLines(prefix, head, "caption", label->Caption());
  }
  if (const auto* box = dynamic_cast<const toolkit::TextBox*>(&control)) {
    return TextLines(prefix, head, "text", box->Text());
  }
  if (const auto* box = dynamic_cast<const toolkit::MultiLineTextBox*>(&control)) {
    return TextLines(prefix, head, "text", box->Text());
  }
  if (const auto* button = dynamic_cast<const toolkit::CommandButton*>(&control)) {
    return TextLines(prefix, head, "caption", button->Caption());
  }
  if (const auto* option = dynamic_cast<const toolkit::OptionButton*>(&control)) {
    head += option->Value() ? " selected" : " not selected";
    return TextLines(prefix, head, "caption", option->Caption());
  }
  if (const auto* frame = dynamic_cast<const toolkit::Frame*>(&control)) {
    return TextLines(prefix, head, "caption", frame->Caption());
  }
  return {head};
}

std::vector<std::string> Record(const std::string& section,
                                const std::vector<const QWidget*>& controls) {
  std::vector<std::pair<std::string, const QWidget*>> byPath;
  // Ordering by path makes the record independent of the order in which Qt returns children. The
  // stable sort keeps equal paths in input order.
  for (const QWidget* control : controls) byPath.emplace_back(PathOf(*control), control);
  std::stable_sort(byPath.begin(), byPath.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> lines;
  for (const auto& [path, control] : byPath) {
    const std::vector<std::string> controlLines = ControlLines(section, *control);
    lines.insert(lines.end(), controlLines.begin(), controlLines.end());
  }
  return lines;
}

}  // namespace

std::string Quote(const QString& text) {
  std::string quoted = "\"";
  for (const char32_t c : text.toUcs4()) {
    switch (c) {
      case U'\r': quoted += "\\r"; break;
      case U'\n': quoted += "\\n"; break;
      case U'\t': quoted += "\\t"; break;
      case U'"': quoted += "\\\""; break;
      case U'\\': quoted += "\\\\"; break;
      default:
        if (c >= 0x20 && c < 0x7F) {
          quoted += static_cast<char>(c);
        } else {
          quoted += "\\u{" + Hex(static_cast<unsigned>(c), 4) + "}";
        }
    }
  }
  return quoted + "\"";
}

std::string PathOf(const QWidget& control) {
  std::string path = control.objectName().toStdString();
  // Walks up to the window but not into it; ancestors that are not ControlInfo add no name.
  for (const QWidget* up = control.parentWidget(); up != nullptr && !up->isWindow();
       up = up->parentWidget()) {
    if (dynamic_cast<const toolkit::ControlInfo*>(up) != nullptr) {
      path = up->objectName().toStdString() + "/" + path;
    }
  }
  return path;
}

std::vector<const toolkit::ControlInfo*> ControlsOf(const toolkit::Window& window) {
  std::vector<const toolkit::ControlInfo*> controls;
  // findChildren searches all descendants, so controls nested in frames are included.
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    if (const auto* info = dynamic_cast<const toolkit::ControlInfo*>(child)) {
      controls.push_back(info);
    }
  }
  return controls;
}

std::vector<std::string> RecordWindow(const toolkit::Window& window, std::string_view section) {
  const std::string heading = "[" + std::string(section) + "]";
  std::string own = heading + " (window): caption " + Quote(window.windowTitle());
  own += " client " + std::to_string(window.WidthTwips()) + "x" +
         std::to_string(window.HeightTwips());
  own += " " + FontText(window.WindowFont());
  own += " back " + ColourText(window.BackColor()) + " fore " + ColourText(window.ForeColor());
  own += window.testAttribute(Qt::WA_SetWindowIcon) ? " icon yes" : " icon no";

  std::vector<const QWidget*> controls;
  // Uses the same filter as ControlsOf, but keeps each control as a QWidget for Record.
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    if (dynamic_cast<const toolkit::ControlInfo*>(child) != nullptr) controls.push_back(child);
  }
  std::vector<std::string> lines = {own};
  const std::vector<std::string> rest = Record(heading, controls);
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

std::vector<std::string> RecordControls(const toolkit::Window& window, std::string_view section,
                                        const std::vector<std::string_view>& names) {
  std::vector<const QWidget*> controls;
  // Names are looked up in the order given, so a name listed twice records its control twice.
  for (const std::string_view name : names) controls.push_back(&window.Get<QWidget>(name));
  return Record("[" + std::string(section) + "]", controls);
}

}  // namespace snapshot
