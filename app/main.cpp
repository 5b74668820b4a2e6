// Starts the program: Main alone, centred; then the event loop until the program ends.
#include <QApplication>
#include <QTimer>

#include "app/window_contents.h"
#include "app/window_set.h"
#include "resources/version_info.h"
#include "toolkit/text.h"
#include "toolkit/program.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The product name is also the caption of the run-time error box.
  QApplication::setApplicationName(toolkit::ToQString(resources::kProductName));
  QApplication::setApplicationVersion(toolkit::ToQString(resources::kVersionText));
  QGuiApplication::setDesktopFileName(QStringLiteral("marvane"));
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
