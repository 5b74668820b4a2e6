// Runs GoogleTest inside a QApplication on Qt's offscreen platform, named as the program is.
#include <gtest/gtest.h>

#include <QApplication>

#include "resources/version_info.h"
#include "toolkit/text.h"

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setApplicationName(toolkit::ToQString(resources::kProductName));
  QApplication::setApplicationVersion(toolkit::ToQString(resources::kVersionText));
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
