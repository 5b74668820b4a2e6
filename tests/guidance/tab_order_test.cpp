// Each guidance window's Tab cycle, one table for all six: the focus starts on the window's
// first stop, Tab goes to "Back" and wraps from it, Shift+Tab goes back, and moving the focus
// chooses nothing and changes no caption.
#include <map>
#include <string>

#include "tests/support/window_test.h"

namespace {

using app::WindowClass;

struct TabCase {
  const char* name;
  const char* button;  // Main's navigation button that opens the window
  WindowClass window;
  const char* first;
  const char* back;
};

void PrintTo(const TabCase& c, std::ostream* out) { *out << c.name; }

const TabCase kTabCases[] = {
    {"Couns", "Command5", WindowClass::Couns, "Text2", "Command1"},
    {"Invest", "Command11", WindowClass::Invest, "Text1", "Back"},
    {"Aphakia", "Command6", WindowClass::Aphakia, "Text1", "Command1"},
    {"Contact", "Command7", WindowClass::Contact, "Text1", "Command1"},
    {"Iol", "Command10", WindowClass::Iol, "Text1", "Command1"},
    // The age options are one stop: within the group the arrows move.
    {"Ambly", "Command8", WindowClass::Ambly, "Option1", "Command1"},
};

class GuidanceTabTest : public testsupport::WindowTest,
                        public ::testing::WithParamInterface<TabCase> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    app::OpenWindow(WindowClass::Main);
    Click(WindowClass::Main, GetParam().button);
  }

  // What the user would see change if moving the focus chose an option or ran a handler.
  static std::map<std::string, std::string> Shown(WindowClass windowClass) {
    std::map<std::string, std::string> shown;
    const toolkit::Window& window = Loaded(windowClass);
    for (const toolkit::Label* label : window.findChildren<toolkit::Label*>()) {
      shown[label->objectName().toStdString()] = label->Caption().toStdString();
    }
    for (const toolkit::OptionButton* option : window.findChildren<toolkit::OptionButton*>()) {
      shown[option->objectName().toStdString()] = option->Value() ? "selected" : "not selected";
    }
    return shown;
  }
};

TEST_P(GuidanceTabTest, TheFirstStopHasTheFocusAndTabGoesToBackAndWraps) {
  const TabCase& c = GetParam();
  const auto before = Shown(c.window);
  EXPECT_EQ(FocusedName(c.window), QString::fromLatin1(c.first));
  PressTab(c.window);
  EXPECT_EQ(FocusedName(c.window), QString::fromLatin1(c.back));
  PressTab(c.window);
  EXPECT_EQ(FocusedName(c.window), QString::fromLatin1(c.first));
  PressTab(c.window, /*backwards=*/true);
  EXPECT_EQ(FocusedName(c.window), QString::fromLatin1(c.back));
  EXPECT_EQ(Shown(c.window), before);
}

INSTANTIATE_TEST_SUITE_P(Guidance, GuidanceTabTest, ::testing::ValuesIn(kTabCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
