#include "toolkit/program.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <exception>
#include <vector>

#include "toolkit/window.h"

namespace toolkit::program {

namespace {

struct State {
  std::vector<QPointer<Window>> loaded;
  bool ended = false;
};

State& TheState() {
  static State state;
  return state;
}

void Forget(Window* window) {
  auto& loaded = TheState().loaded;
  std::erase_if(loaded, [window](const QPointer<Window>& w) { return w.isNull() || w == window; });
}

}  // namespace

void Dispatch(const std::function<void()>& handler) {
  if (TheState().ended) return;
  // Exceptions must not cross Qt's event loop: everything is caught here, inside the slot.
  try {
    handler();
  } catch (const std::exception& error) {
    ReportRunTimeError(QString::fromUtf8(error.what()));
  } catch (...) {
    ReportRunTimeError(QStringLiteral("Unknown error"));
  }
}

void ReportRunTimeError(const QString& message) {
  if (TheState().ended) return;
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message,
                  QMessageBox::Ok);
  box.setObjectName(QStringLiteral("RunTimeErrorBox"));
  box.exec();
  End(1);
}

void End(int exitCode) {
  State& state = TheState();
  if (state.ended) return;
  state.ended = true;
  const auto windows = state.loaded;
  for (const QPointer<Window>& window : windows) {
    if (window) window->Unload();
  }
  state.loaded.clear();
  // Telling an event loop to finish while none runs would make the next one (the program's
  // own, or a dialog's) return at once.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(exitCode);
}

bool HasEnded() { return TheState().ended; }

int LoadedWindowCount() {
  Forget(nullptr);
  return static_cast<int>(TheState().loaded.size());
}

void WindowLoaded(Window* window) { TheState().loaded.emplace_back(window); }

void WindowUnloaded(Window* window) {
  Forget(window);
  State& state = TheState();
  if (!state.ended && state.loaded.empty()) End(0);
}

void ResetForTests() {
  State& state = TheState();
  state.ended = true;  // unloading the rest must not count as the program's end
  const auto windows = state.loaded;
  for (const QPointer<Window>& window : windows) {
    if (window) window->Unload();
  }
  state.loaded.clear();
  state.ended = false;
}

}  // namespace toolkit::program
