// Starts the program: Main alone, centred; then the event loop until the program ends.
#include <QApplication>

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
  return QApplication::exec();
}
