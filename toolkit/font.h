// Fonts as the layouts name them: a face, a point size and a weight.
#pragma once

#include <QFont>
#include <string_view>

namespace toolkit {

inline constexpr std::string_view kArialUnicode = "@Arial Unicode MS";
inline constexpr std::string_view kMsSansSerif = "MS Sans Serif";

struct FontSpec {
  std::string_view face;  // empty: the control uses its window's font
  double points = 0;
  bool bold = false;

  bool IsSet() const { return !face.empty(); }
};

// A face the desktop lacks falls back to a metric-compatible sans face, keeping size and weight.
QFont MakeFont(const FontSpec& spec);

}  // namespace toolkit
