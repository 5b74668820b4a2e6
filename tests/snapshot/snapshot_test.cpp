// The regression guard for what a surgeon sees: every window as it loads, and the states that
// only handlers reach, read from the live widgets and compared line by line with the reviewed
// record tests/snapshot/windows.txt.
#include <QFile>
#include <QTextStream>
#include <string>
#include <vector>

#include "tests/snapshot/control_record.h"
#include "tests/snapshot/record_diff.h"
#include "tests/support/window_test.h"
#include "toolkit/font.h"
#include "toolkit/twips.h"

namespace {

using app::WindowClass;
using Lines = std::vector<std::string>;

constexpr const char* kHeader[] = {
    "# What every window of the program shows, written by the test_snapshot test from the live",
    "# windows. A line per control: [state] path: kind, place and size in twips (relative to its",
    "# container), font as named, program colours (0x00BBGGRR, 0x800000nn a system colour,",
    "# default: the control's own), TabIndex, its own visibility, then its caption or text.",
    "# Texts stand in double quotes with \\r, \\n, \\t, \\\" and \\\\ escaped, so blanks at either end",
    "# show inside the quotes; a text of several lines follows on numbered lines, one per line.",
    "# [Name] is a window as it loads; [Name after ...] lists only the controls that the clicks",
    "# and typing named there change. An intended change: review the test's diff, then copy the",
    "# new record that the failing test names over this file, in the same commit.",
};

// Builds one record in record_ by running several sections in turn, each reopening windows from a
// fresh program state and appending its lines; the test then compares the whole list, header
// included, with the stored record.
class WindowSnapshotTest : public testsupport::WindowTest {
 protected:
  // Tears the fixture down and sets it up again, so each recorded state starts from freshly loaded
  // windows; without it, clicks and typing from an earlier section would carry into the next one's
  // readings.
  void StartOver() {
    WindowTest::TearDown();
    WindowTest::SetUp();
  }

  // Every Main-based section begins here, so Main is loaded anew and every other window starts
  // unloaded.
  void OpenMain() {
    StartOver();
    app::OpenWindow(WindowClass::Main);
  }

  // Click into the box, select what it holds and type over it, as a person would.
  static void Retype(std::string_view box, const QString& text) {
    Click(WindowClass::Main, box);
    QWidget& control = Control<QWidget>(WindowClass::Main, box);
    // Ctrl+A selects the box's whole text so the typed keys replace it instead of appending;
    // RecordLensPowerStates relies on this to enter several lengths into Axl2 without reopening
    // Main.
    QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&control, text);
  }

  // Lines are appended in call order, so the order of the sections in the test body is also the
  // order of the record.
  void Add(const Lines& lines) { record_.insert(record_.end(), lines.begin(), lines.end()); }

  void RecordWindowsAsTheyLoad() {
    OpenMain();
    Add(snapshot::RecordWindow(Loaded(WindowClass::Main), "Main"));
    // Main is recorded first under the fixed name "Main", then each other class in
    // kAllWindowClasses order under its objectName, skipping Main so it appears only once.
    for (const WindowClass windowClass : app::kAllWindowClasses) {
      if (windowClass == WindowClass::Main) continue;
      app::OpenWindow(windowClass);
      const toolkit::Window& window = Loaded(windowClass);
      Add(snapshot::RecordWindow(window, window.objectName().toStdString()));
    }
  }

  // The advisor's outputs for every age and eye, each from a fresh Main; then Label3's light
  // blue kept by a later row, and "Reset".
  void RecordAdvisorStates() {
    // Only these three labels are recorded after each sequence, so a change to any other control
    // of Main in these states is not caught here.
    const std::vector<std::string_view> outputs = {"Label1", "Label2", "Label3"};
    // Each call starts from a fresh Main, clicks the names in order and builds the section title
    // from them, e.g. {"Option1", "Option4", "Command1"} gives "Main after clicks Option1 Option4
    // Command1".
    const auto record = [&](const std::vector<std::string_view>& clicks) {
      OpenMain();
      std::string section = "Main after clicks";
      for (const std::string_view name : clicks) {
        Click(WindowClass::Main, name);
        section += " " + std::string(name);
      }
      Add(snapshot::RecordControls(Loaded(WindowClass::Main), section, outputs));
    };
    // Three ages by three eyes gives nine sections, each clicking both options before Command1.
    for (const std::string_view age : {"Option1", "Option2", "Option3"}) {
      for (const std::string_view eye : {"Option4", "Option5", "Option6"}) {
        record({age, eye, "Command1"});
      }
    }
    // Both sequences keep one Main across a second Command1 or a Command2 click, so they read what
    // a handler leaves after an earlier handler run rather than after a fresh load.
    record({"Option6", "Command1", "Option3", "Option4", "Command1"});
    record({"Option6", "Command1", "Command2"});
  }

  // The SRK II powers for one biometry in each age group, and the table's power for a length
  // in each band.
  void RecordLensPowerStates() {
    // For each age a fresh Main gets Option7 and the same typed biometry; the section title spells
    // out every click and keystroke because it is the only trace of the inputs a reader of the
    // diff sees.
    for (const std::string_view age : {"Option1", "Option2", "Option3"}) {
      OpenMain();
      Click(WindowClass::Main, age);
      Click(WindowClass::Main, "Option7");
      Type(WindowClass::Main, "Axl", QStringLiteral("23"));
      Type(WindowClass::Main, "K1", QStringLiteral("43"));
      Type(WindowClass::Main, "K2", QStringLiteral("44"));
      Click(WindowClass::Main, "Command3");
      Add(snapshot::RecordControls(
          Loaded(WindowClass::Main),
          "Main after clicks " + std::string(age) +
              " Option7, typing Axl \"23\" K1 \"43\" K2 \"44\", clicks Command3",
          {"Frame9", "Frame10", "A2", "AA", "Label4", "Label5"}));
    }
    // Option8 is recorded once, and then the seven lengths run on this same Main in turn, each
    // typed over the last by Retype, with only Label14 recorded after each Command4.
    OpenMain();
    Click(WindowClass::Main, "Option8");
    Add(snapshot::RecordControls(Loaded(WindowClass::Main), "Main after clicks Option8",
                                 {"Frame9", "Frame10"}));
    for (const char* length : {"16.99", "17", "18.5", "19.99", "20.5", "21.99", "22"}) {
      Retype("Axl2", QString::fromLatin1(length));
      Click(WindowClass::Main, "Command4");
      Add(snapshot::RecordControls(
          Loaded(WindowClass::Main),
          "Main after clicks Option8, typing Axl2 \"" + std::string(length) + "\", clicks Command4",
          {"Label14"}));
    }
  }

  // Ambly is opened once and all seven options are clicked in sequence on that one window, so each
  // reading follows the previous click rather than a fresh load.
  void RecordRegimenStates() {
    StartOver();
    app::OpenWindow(WindowClass::Ambly);
    for (const std::string_view age :
         {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7"}) {
      Click(WindowClass::Ambly, age);
      Add(snapshot::RecordControls(Loaded(WindowClass::Ambly),
                                   "Ambly after clicks " + std::string(age),
                                   {"Label1", "Label2"}));
    }
  }

  // Filled only by the Record sections during one test; each test gets its own fixture object, so
  // it starts empty.
  Lines record_;
};

// An unopenable file yields an empty list, so a missing record fails with every live line shown as
// "+". Text mode turns CRLF into LF, and chop removes the final "\n", so a file ending in a
// newline gives no extra empty line.
Lines ReadLines(const QString& path) {
  Lines lines;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return lines;
  while (!file.atEnd()) {
    QByteArray line = file.readLine();
    if (line.endsWith('\n')) line.chop(1);
    lines.emplace_back(line.constData(), static_cast<std::size_t>(line.size()));
  }
  return lines;
}

// Writes each line followed by "\n", so ReadLines returns the same list from the file. The ASSERT
// inside this void helper returns only from WriteLines; the calling test goes on.
void WriteLines(const QString& path, const Lines& lines) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  for (const std::string& line : lines) {
    file.write(line.data(), static_cast<qint64>(line.size()));
    file.write("\n");
  }
}

TEST_F(WindowSnapshotTest, EveryWindowAndHandlerStateMatchesTheReviewedRecord) {
  RecordWindowsAsTheyLoad();
  RecordAdvisorStates();
  RecordLensPowerStates();
  RecordRegimenStates();

  Lines live(std::begin(kHeader), std::end(kHeader));
  live.insert(live.end(), record_.begin(), record_.end());
  const QString recordPath = QStringLiteral(MARVANE_SNAPSHOT_RECORD);
  const Lines expected = ReadLines(recordPath);
  // Equality is exact, line for line; when the lists match, nothing is written and the test
  // passes.
  if (live == expected) return;

  // On a mismatch the live record goes to a second path, so the reviewed record is never
  // overwritten by the test; the message carries the diff and the cp command that accepts the
  // change.
  const QString newPath = QStringLiteral(MARVANE_SNAPSHOT_NEW);
  WriteLines(newPath, live);
  std::string message = "What the program shows differs from the reviewed record\n  " +
                        recordPath.toStdString() + "\n(- only in the record, + only in the live "
                        "program):\n";
  for (const std::string& line : snapshot::DiffLines(expected, live)) message += line + "\n";
  message += "The live record is written to " + newPath.toStdString() +
             "\nIf the change is intended, review it and accept it with\n  cp " +
             newPath.toStdString() + " " + recordPath.toStdString();
  ADD_FAILURE() << message;
}

// The record reads the program values kept on each control; here the widgets themselves must
// agree with them, so that a fault in converting twips or applying a font is still caught.
TEST_F(WindowSnapshotTest, EveryWidgetShowsThePlaceAndFontItWasGiven) {
  app::OpenWindow(WindowClass::Main);
  // Main is opened first and then every class, Main included again, so all windows are loaded
  // together before any is checked.
  for (const WindowClass windowClass : app::kAllWindowClasses) app::OpenWindow(windowClass);
  for (const WindowClass windowClass : app::kAllWindowClasses) {
    const toolkit::Window& window = Loaded(windowClass);
    SCOPED_TRACE(window.objectName().toStdString());
    // The window's pixel size must equal its program twips converted, so a change in TwipsToPixels
    // rounding shows here even when the record is unchanged.
    EXPECT_EQ(window.size(), QSize(toolkit::TwipsToPixels(window.WidthTwips()),
                                   toolkit::TwipsToPixels(window.HeightTwips())));
    const QFont windowFont = toolkit::MakeFont(window.WindowFont());
    // Only family, point size and boldness are compared; other font attributes are not checked.
    EXPECT_EQ(window.font().families(), windowFont.families());
    EXPECT_EQ(window.font().pointSizeF(), windowFont.pointSizeF());
    EXPECT_EQ(window.font().bold(), windowFont.bold());

    const std::vector<const toolkit::ControlInfo*> controls = snapshot::ControlsOf(window);
    // ASSERT ends the whole test at the first window whose control list is empty.
    ASSERT_FALSE(controls.empty());
    for (const toolkit::ControlInfo* info : controls) {
      // A reference dynamic_cast throws std::bad_cast if a ControlInfo is not also a QWidget.
      const auto& widget = dynamic_cast<const QWidget&>(*info);
      SCOPED_TRACE(snapshot::PathOf(widget));
      const toolkit::TwipsRect& place = info->PlaceTwips();
      EXPECT_EQ(widget.geometry(),
                toolkit::TwipsToPixels(place.left, place.top, place.width, place.height));
      const QFont expected = toolkit::MakeFont(info->Font());
      EXPECT_EQ(widget.font().families(), expected.families());
      EXPECT_EQ(widget.font().pointSizeF(), expected.pointSizeF());
      EXPECT_EQ(widget.font().bold(), expected.bold());
      // A multi-line box keeps its program text with CRLF line ends while the widget shows LF, so
      // "a\r\nb" is turned into "a\nb" before it is compared with toPlainText.
      if (const auto* box = dynamic_cast<const toolkit::MultiLineTextBox*>(info)) {
        QString shown = box->Text();
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(box->toPlainText(), shown);
      }
    }
  }
}

// Common lines "a", "c" and "d" produce no output; the changed line comes out as its "-" then its
// "+", and the inserted "e" as a "+", in file order.
TEST(RecordDiff, NamesTheLinesThatChangedInOrder) {
  const Lines expected = {"a", "b 1", "c", "d"};
  const Lines actual = {"a", "b 2", "c", "e", "d"};
  EXPECT_EQ(snapshot::DiffLines(expected, actual), (Lines{"- b 1", "+ b 2", "+ e"}));
  EXPECT_TRUE(snapshot::DiffLines(actual, actual).empty());
}

TEST(RecordQuote, ShowsLineEndsAndBlanks) {
  EXPECT_EQ(snapshot::Quote(QStringLiteral(" a\tb \"c\"\\\r\n")), "\" a\\tb \\\"c\\\"\\\\\\r\\n\"");
  EXPECT_EQ(snapshot::Quote(QString(QChar(0x00A0))), "\"\\u{00A0}\"");
}

}  // namespace
