// Starts the program: Main alone, centred; then the event loop until the program ends.
#include <QApplication>
#include <QTimer>

#include "app/window_contents.h"
#include "app/window_set.h"
#include "toolkit/program.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Project_kelvo"));
  QApplication::setApplicationVersion(QStringLiteral("1.00"));
  // The program decides when it ends: at "Quit", or when its last window is unloaded.
  QApplication::setQuitOnLastWindowClosed(false);

  app::RegisterWindowContents();
  toolkit::program::Dispatch([] { app::OpenWindow(app::WindowClass::Main); });
  if (toolkit::program::HasEnded()) return 1;
#ifdef MARVANE_QUIT_WHEN_IDLE
  // Only in the start-up benchmark's build: stop once Main is up and nothing is pending.
  QTimer::singleShot(0, &application, &QApplication::quit);
#endif
  return QApplication::exec();
}
