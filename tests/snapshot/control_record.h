// Writes what a window shows as plain text lines, read from the live window and its controls:
// one line per control, texts escaped so that every blank and line end can be seen.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace snapshot {

// A text in double quotes: \r, \n, \t, \" and \\ escaped, and any character other than
// printable ASCII as \u{XXXX}, so that no blank or line end hides.
std::string Quote(const QString& text);

// The control's names from the window down to it, joined by '/': "Frame4/Frame9/Frame5/Axl".
std::string PathOf(const QWidget& control);

// The window's own line (caption, client size, colours, font, icon) under the heading
// "[section]", then every control of the window, ordered by path.
std::vector<std::string> RecordWindow(const toolkit::Window& window, std::string_view section);

// Only the named controls, ordered by path: what a handler changed.
std::vector<std::string> RecordControls(const toolkit::Window& window, std::string_view section,
                                        const std::vector<std::string_view>& names);

// Every control of the window, as ControlInfo, in no particular order.
std::vector<const toolkit::ControlInfo*> ControlsOf(const toolkit::Window& window);

}  // namespace snapshot
