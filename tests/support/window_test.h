// A fixture that gives each window test the program's window set, fresh, and helpers that act
// as a person would: click a control, type into it, press Tab.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <ostream>
#include <string_view>

#include "app/window_set.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

// Lets test failures print texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace testsupport {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The loaded window of a class; fails the test when it is not loaded.
  static toolkit::Window& Loaded(app::WindowClass windowClass);
  static bool IsLoaded(app::WindowClass windowClass);
  static int LoadedCount();

  template <class ControlType>
  static ControlType& Control(app::WindowClass windowClass, std::string_view name) {
    return Loaded(windowClass).Get<ControlType>(name);
  }

  // Makes the window the active one, as a click on it or on its title bar would.
  static void Activate(app::WindowClass windowClass);
  // A real mouse click in the middle of the control.
  static void Click(app::WindowClass windowClass, std::string_view name);
  // Focus the box as a click does, then type the text key by key.
  static void Type(app::WindowClass windowClass, std::string_view name, const QString& text);
  static void PressTab(app::WindowClass windowClass, bool backwards = false);
  static QString FocusedName(app::WindowClass windowClass);

  // Deletes what unloading left for later, as the event loop would.
  static void Settle();

  // Saves the window as a PNG under the build folder, for people to look at, and checks that
  // the picture is the window's: its size, and each uncovered coloured label without a caption
  // shows its own back colour.
  static void SaveScreenshot(app::WindowClass windowClass, const QString& fileName);
};

}  // namespace testsupport
