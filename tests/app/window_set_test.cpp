// The window set as a person meets it: what opens at start, what opening and closing do, and
// when the program ends.
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "tests/support/window_test.h"
#include "toolkit/layout.h"
#include "toolkit/program.h"

namespace {

using app::WindowClass;
using testsupport::WindowTest;

// Adds to WindowTest a centring check shared by the tests below, each of which drives the app's
// open, unload and return calls and then inspects the loaded windows.
class WindowSetTest : public WindowTest {
 protected:
  // Compares the centre of the frame, title bar and borders included, with the centre of the
  // primary screen's available area, allowing one pixel either way so that rounding when halving
  // an odd difference does not fail the check.
  static void ExpectCentred(const toolkit::Window& window) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(window.frameGeometry().center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(window.frameGeometry().center().y() - area.center().y()), 1);
  }
};

TEST_F(WindowSetTest, StartUpShowsMainAloneCentredAndCaptioned) {
  app::OpenWindow(WindowClass::Main);
  ASSERT_EQ(LoadedCount(), 1);
  toolkit::Window& main = Loaded(WindowClass::Main);
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(main.windowTitle(), "Marvane");
  EXPECT_EQ(main.objectName(), "Main");
  EXPECT_EQ(main.size(), QSize(856, 600));  // 12840 x 9000 twips
  ExpectCentred(main);
  EXPECT_FALSE(main.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(main.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(main.windowFlags() & Qt::WindowCloseButtonHint);
  // Start-up must load Main alone: every other class in kAllWindowClasses is checked to be
  // unloaded.
  for (WindowClass other : app::kAllWindowClasses) {
    if (other != WindowClass::Main) {
      EXPECT_FALSE(IsLoaded(other));
    }
  }
}

TEST_F(WindowSetTest, EveryClassHasItsCaptionAndClientSize) {
  struct Case {
    WindowClass windowClass;
    const char* caption;
    QSize size;
  };
  const Case cases[] = {
      {WindowClass::Main, "Marvane", {856, 600}},
      {WindowClass::Couns, "Counselling", {916, 564}},
      {WindowClass::Invest, "Investigations", {758, 568}},
      {WindowClass::Aphakia, "Aphakic Glassess", {744, 568}},
      {WindowClass::Contact, "Contact Lense", {769, 568}},
      {WindowClass::Iol, "IOL ", {729, 521}},
      {WindowClass::Ambly, "Anti Amblyopia Treatment", {728, 564}},
  };
  // Earlier windows stay loaded as each class opens, so after the seven rows all seven are loaded;
  // each new one is still centred whatever is already shown.
  for (const Case& c : cases) {
    app::OpenWindow(c.windowClass);
    toolkit::Window& window = Loaded(c.windowClass);
    EXPECT_EQ(window.windowTitle(), c.caption) << c.caption;
    EXPECT_EQ(window.size(), c.size) << c.caption;
    ExpectCentred(window);
  }
  EXPECT_EQ(LoadedCount(), 7);
}

TEST_F(WindowSetTest, OpeningAnOpenWindowKeepsTheOneWindowAndItsPlace) {
  app::OpenWindow(WindowClass::Main);
  app::OpenWindow(WindowClass::Couns);
  toolkit::Window* first = &Loaded(WindowClass::Couns);
  // Moves the window off its centred place so that a repeat open which re-centred or rebuilt it
  // would show as a changed position or a different address.
  first->move(first->pos() + QPoint(40, 30));
  const QPoint moved = first->pos();
  app::OpenWindow(WindowClass::Couns);
  EXPECT_EQ(&Loaded(WindowClass::Couns), first);
  EXPECT_EQ(first->pos(), moved);
  EXPECT_EQ(LoadedCount(), 2);
}

TEST_F(WindowSetTest, UnloadingLosesStateAndTheNextOpenIsFresh) {
  // Gives Couns a text box whose design-time text is "design"; the test then types over it and
  // moves the window to see that neither change survives an unload.
  app::AddWindowContent(WindowClass::Couns, [](toolkit::Window& window) {
    const toolkit::ControlRow rows[] = {
        {toolkit::Kind::TextBox, "Entry", 10, 10, 1500, 375, "design"}};
    toolkit::BuildControls(window, window, rows);
  });
  app::OpenWindow(WindowClass::Main);
  app::OpenWindow(WindowClass::Couns);
  Loaded(WindowClass::Couns).Get<toolkit::TextBox>("Entry").SetText("typed");
  Loaded(WindowClass::Couns).move(5, 5);
  app::UnloadWindow(WindowClass::Couns);
  EXPECT_FALSE(IsLoaded(WindowClass::Couns));
  Settle();
  app::OpenWindow(WindowClass::Couns);
  // The reopened window shows the design text and sits centred again, not at (5, 5).
  EXPECT_EQ(Control<toolkit::TextBox>(WindowClass::Couns, "Entry").Text(), "design");
  ExpectCentred(Loaded(WindowClass::Couns));
}

TEST_F(WindowSetTest, IolThenBackBringsAFreshMainWhileOtherWindowsStay) {
  app::OpenWindow(WindowClass::Main);
  toolkit::Window* firstMain = &Loaded(WindowClass::Main);
  app::OpenWindow(WindowClass::Couns);
  app::OpenWindow(WindowClass::Iol);
  app::UnloadWindow(WindowClass::Main);
  EXPECT_FALSE(toolkit::program::HasEnded());
  // ReturnToMain from Couns builds a new Main, since the first was unloaded, while Iol stays
  // loaded; ReturnToMain from Iol then reuses that Main, and by the end Couns and Iol are both
  // unloaded, leaving Main the only window.
  app::ReturnToMain(WindowClass::Couns);
  toolkit::Window* secondMain = &Loaded(WindowClass::Main);
  EXPECT_NE(secondMain, firstMain);
  EXPECT_TRUE(IsLoaded(WindowClass::Iol));
  app::ReturnToMain(WindowClass::Iol);
  EXPECT_EQ(&Loaded(WindowClass::Main), secondMain);
  EXPECT_EQ(LoadedCount(), 1);
}

TEST_F(WindowSetTest, AnErrorEscapingAHandlerShowsTheErrorBoxAndEndsTheProgram) {
  app::OpenWindow(WindowClass::Main);
  QString caption;
  QString text;
  // Set before Dispatch so it can run while the error box is up: it records the box's caption and
  // text and accepts it; if the active modal widget is not a message box, nothing is recorded and
  // the expectations below fail.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      caption = box->windowTitle();
      text = box->text();
      box->accept();
    }
  });
  toolkit::program::Dispatch([] { throw std::runtime_error("Type mismatch"); });
  EXPECT_EQ(caption, "Project_kelvo");
  EXPECT_EQ(text, "Type mismatch");
  // Once the box is accepted the program counts as ended and every window is unloaded.
  EXPECT_TRUE(toolkit::program::HasEnded());
  EXPECT_EQ(LoadedCount(), 0);
}

}  // namespace

namespace {

TEST_F(WindowSetTest, EveryWindowButContactShowsTheEyeIcon) {
  for (WindowClass windowClass : app::kAllWindowClasses) {
    app::OpenWindow(windowClass);
    const QIcon icon = Loaded(windowClass).windowIcon();
    // An icon with no available sizes counts as none; Contact alone must have none, and every
    // other window's icon must offer both the 16 and the 32 pixel size.
    const bool ownIcon = !icon.availableSizes().isEmpty();
    EXPECT_EQ(ownIcon, windowClass != WindowClass::Contact) << app::SpecOf(windowClass).window.name;
    if (ownIcon) {
      EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
      EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    }
  }
}

}  // namespace
