// Tells each window class what it holds: its frame, its panels or text, its "Back".
#pragma once

namespace app {

// Replaces whatever was registered, so that every load builds the full design.
void RegisterWindowContents();

}  // namespace app
