// Runs GoogleTest inside a QApplication on Qt's offscreen platform, named as the program is.
#include <gtest/gtest.h>

#include <QApplication>

#include "resources/version_info.h"

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(resources::kProductName.data(), resources::kProductName.size()));
  QApplication::setApplicationVersion(QString::fromUtf8(resources::kVersionText.data(), resources::kVersionText.size()));
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
