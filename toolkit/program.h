// The life of the program: which windows are loaded, running handlers, the error box, the end.
#pragma once

#include <QString>
#include <functional>

namespace toolkit {

class Window;

namespace program {

// Runs one event handler. An error that escapes it is shown in the standard error box,
// captioned with the application's name, and the program ends when the box is closed.
// Once the program has ended no handler runs any more.
void Dispatch(const std::function<void()>& handler);

// The standard error box for a run-time error, then the end of the program.
void ReportRunTimeError(const QString& message);

// Every window closes at once and the event loop is told to finish.
void End(int exitCode = 0);
bool HasEnded();

int LoadedWindowCount();

// Called by windows as they load and unload; the last unload ends the program.
void WindowLoaded(Window* window);
void WindowUnloaded(Window* window);

// For tests: unload whatever is left without ending anything, and start over.
void ResetForTests();

}  // namespace program
}  // namespace toolkit
