/*
 * Holds the expected state of the program's seven window slots and replays each user action on it.
 * Click, Key, Paste, Tab, CloseBox and Move first drop the action when the model has ended or the
 * target window is not loaded, then route through SetFocus, Press and Edit. Press sends Main's
 * buttons to handlers that fill the advice labels, the power labels and the axial-length text, or
 * it opens and unloads other windows. Box writes go through MainBox and ChangeOf, so a new Axl
 * rewrites A2 and a new A2 rewrites AA in a chain. Start must come first, and after End every
 * action returns early.
 */
#include "tests/random/window_model.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "tests/random/model_numbers.h"

namespace randomuse {

namespace {

// The controls that take the focus, in each window's tab order, with their option group
// (0: none) and the method panel that holds them (0: none, 9 or 10).
struct Focusable {
  const char* name;
  ControlKind kind;
  // Options that share a nonzero group form one stop for Tab once any of them has had the focus.
  int group;
  // A panel-9 control is shown only while Main's method is 7, and a panel-10 control only while it
  // is 8.
  int panel;
};

constexpr ControlKind kText = ControlKind::TextBox;
constexpr ControlKind kLines = ControlKind::MultiLineTextBox;
constexpr ControlKind kButton = ControlKind::CommandButton;
constexpr ControlKind kOption = ControlKind::OptionButton;

// Tab walks this vector cyclically. Open gives the focus to the first entry IsShown accepts, which
// is Option1 because it sits on no panel.
const std::vector<Focusable> kMainOrder = {
    {"Option1", kOption, 1, 0},   {"Option2", kOption, 1, 0},   {"Option3", kOption, 1, 0},
    {"Option4", kOption, 2, 0},   {"Option5", kOption, 2, 0},   {"Option6", kOption, 2, 0},
    {"Command1", kButton, 0, 0},  {"Command2", kButton, 0, 0},  {"Option7", kOption, 3, 0},
    {"Option8", kOption, 3, 0},   {"A", kText, 0, 9},           {"K2", kText, 0, 9},
    {"K1", kText, 0, 9},          {"Axl", kText, 0, 9},         {"AA", kText, 0, 9},
    {"A2", kText, 0, 9},          {"Axl2", kText, 0, 10},       {"Command4", kButton, 0, 10},
    {"Command3", kButton, 0, 9},  {"Command5", kButton, 0, 0},  {"Command6", kButton, 0, 0},
    {"Command7", kButton, 0, 0},  {"Command8", kButton, 0, 0},  {"Command9", kButton, 0, 0},
    {"Command10", kButton, 0, 0}, {"Command11", kButton, 0, 0},
};
// Press treats the one button in each of these windows as going back to Main.
const std::vector<Focusable> kCounsOrder = {{"Text2", kLines, 0, 0}, {"Command1", kButton, 0, 0}};
const std::vector<Focusable> kInvestOrder = {{"Text1", kLines, 0, 0}, {"Back", kButton, 0, 0}};
const std::vector<Focusable> kTextOrder = {{"Text1", kLines, 0, 0}, {"Command1", kButton, 0, 0}};
// Seven age options in one group. The number taken from the name indexes kBetterEyeDays.
const std::vector<Focusable> kAmblyOrder = {
    {"Option1", kOption, 1, 0}, {"Option2", kOption, 1, 0},  {"Option3", kOption, 1, 0},
    {"Option4", kOption, 1, 0}, {"Option5", kOption, 1, 0},  {"Option6", kOption, 1, 0},
    {"Option7", kOption, 1, 0}, {"Command1", kButton, 0, 0},
};

// Any class without its own table falls to the two-entry kTextOrder.
const std::vector<Focusable>& OrderOf(WindowClass windowClass) {
  switch (windowClass) {
    case WindowClass::Main: return kMainOrder;
    case WindowClass::Couns: return kCounsOrder;
    case WindowClass::Invest: return kInvestOrder;
    case WindowClass::Ambly: return kAmblyOrder;
    default: return kTextOrder;
  }
}

// Linear search by name. It returns nullptr for the "" background and for any name missing from
// the table, and KindOf turns that into Inert.
const Focusable* Find(WindowClass windowClass, const QString& control) {
  for (const Focusable& entry : OrderOf(windowClass)) {
    if (control == QLatin1String(entry.name)) return &entry;
  }
  return nullptr;
}

// Reads the digits after the six letters of "Option", so "Option7" gives 7. A name with no digits
// there gives 0 from toInt.
int OptionNumber(const QString& control) { return control.mid(6).toInt(); }  // "OptionN"

// The advice for each age group and eye, tested in this order; eye 0 stands for "not both".
struct AdviceRow {
  int age;
  // Compared with MainModel::eye, which is 4 to 6. A row eye of 0 matches any eye except 6.
  int eye;
  const char* procedure;
  const char* option1;
  const char* option2;
  // When false, ShowSurgicalPlan leaves the third label's background as it was.
  bool paintsOption2;
};

// ShowSurgicalPlan takes the first row whose age and eye both hold. For example, age 2 with eye 6
// stops at the fourth row before the catch-all fifth. The age-1 rows cover eyes 4, 5 and 6 one by
// one.
const AdviceRow kAdvice[] = {
    {1, 6, "Cataract Extraction+ PCC+Vitrectomy ", " Aphakic Glasses  ",
     " Contact Lense After 2 weeks  ", true},
    {1, 4, " Cataract Extraction+ PCC+Vitrectomy", " Contact Lense After 2 weeks  ",
     " IOL Under Correct 20% (+- IOL Exchange after the age 2 year)", true},
    {1, 5, "Cataract Extraction+ PCC+Vitrectomy", " Contact Lense After 2 weeks  ",
     " IOL Under Correct 20% (+- IOL Exchange after the age 2 year)", true},
    {2, 6, "Cataract Extraction+ PCC+Vitrectomy", "IOL under corrected 10 %", " ", false},
    {2, 0, "Cataract Extraction + PCC+Vitrectomy", "IOL under corrected 10 %", " ", false},
    {3, 6, "Cataract Extraction", "IOL", " ", false},
    {3, 0, "Cataract Extraction", "IOL", "", false},
};

constexpr std::uint32_t kLightGreen = 0x00C0FFC0;
constexpr std::uint32_t kLightCyan = 0x00FFFFC0;
constexpr std::uint32_t kLightBlue = 0x00FFC0C0;
constexpr std::uint32_t kHighlightText = 0x8000000E;

// Maps the length to a fixed text in one-millimetre bands. For example, 18.4 fails the < 17 and <
// 18 tests and stops at < 19, giving "+ 24 D". Lengths below 17 or above 21.99 get the range
// message, and so does NaN, which fails every test.
QString AxialLengthText(double length) {
  const QString range = QStringLiteral("This formula is for axial length 17 to 21 mm only");
  if (length < 17) return range;
  if (length < 18) return QStringLiteral("+ 25 D");
  if (length < 19) return QStringLiteral("+ 24 D");
  if (length < 20) return QStringLiteral("+ 23 D");
  if (length < 21) return QStringLiteral("+ 21 D");
  if (length <= 21.99) return QStringLiteral("+ 19 D");
  return range;
}

// Days of occlusion of the better eye for each age option; the worse eye always has 1.
constexpr int kBetterEyeDays[] = {0, 1, 2, 3, 4, 5, 6, 6};

}  // namespace

QString ProgramModel::CorrectionText(double length) {
  if (length < 20) return QStringLiteral("3");
  if (length <= 21) return QStringLiteral("2");
  if (length <= 22) return QStringLiteral("1");
  if (length <= 24.5) return QStringLiteral("0");
  return QStringLiteral("-0.5");
}

// Static, so the result comes from the tables alone: any name absent from the window's order is
// Inert.
ControlKind ProgramModel::KindOf(WindowClass windowClass, const QString& control) {
  const Focusable* entry = Find(windowClass, control);
  return entry != nullptr ? entry->kind : ControlKind::Inert;
}

// It reads the method from the given window's own MainModel. Only Main's table has panel entries,
// so only Main's method matters.
bool ProgramModel::IsShown(WindowClass windowClass, const QString& control) const {
  const Focusable* entry = Find(windowClass, control);
  if (entry == nullptr || entry->panel == 0) return true;
  return Of(windowClass).main.method == (entry->panel == 9 ? 7 : 8);
}

// Clears every slot and the ended flag before opening Main, so a fresh run can follow End.
void ProgramModel::Start() {
  windows_ = {};
  ended_ = false;
  Open(WindowClass::Main);
}

int ProgramModel::LoadedCount() const {
  return static_cast<int>(std::count_if(windows_.begin(), windows_.end(),
                                        [](const WindowModel& w) { return w.loaded; }));
}

// Opening a window that is already loaded keeps its state and focus. Otherwise the slot is reset
// to defaults, so a reopened window forgets its earlier text, place and tab-group members.
void ProgramModel::Open(WindowClass windowClass) {
  WindowModel& window = At(windowClass);
  if (window.loaded) return;
  window = WindowModel{};
  window.loaded = true;
  // The first control of the tab order that can be seen has the focus.
  for (const Focusable& entry : OrderOf(windowClass)) {
    if (IsShown(windowClass, QLatin1String(entry.name))) {
      // raisesGotFocus is false here, so opening a window never empties a box.
      SetFocus(windowClass, QLatin1String(entry.name), false);
      break;
    }
  }
}

// Resetting the slot also clears loaded, so Of returns the defaults until the next Open.
void ProgramModel::Unload(WindowClass windowClass) { At(windowClass) = WindowModel{}; }

void ProgramModel::End() {
  windows_ = {};
  ended_ = true;
}

void ProgramModel::SetFocus(WindowClass windowClass, const QString& control, bool raisesGotFocus) {
  WindowModel& window = At(windowClass);
  // Refocusing the control that already has the focus does nothing, so a second click in Axl does
  // not empty it again.
  if (window.focus == control) return;
  window.focus = control;
  const Focusable* entry = Find(windowClass, control);
  // Records the last focused option of its group, and Tab then stops only at that option.
  if (entry != nullptr && entry->group != 0) window.tabMember[entry->group] = control;
  const bool emptiesItself = control == QLatin1String("Axl") || control == QLatin1String("K1") ||
                             control == QLatin1String("K2");
  // Only a focus the user causes, by Click or Tab, on Axl, K1 or K2 in Main blanks the box.
  // SetMainText then raises ChangeOf, so blanking Axl recomputes A2 and then AA.
  if (raisesGotFocus && windowClass == WindowClass::Main && emptiesItself) {
    SetMainText(control, QString());
  }
}

void ProgramModel::Click(WindowClass windowClass, const QString& control) {
  if (ended_ || !Of(windowClass).loaded) return;
  // Clicks on inert targets, the "" background included, change neither the focus nor any state.
  if (KindOf(windowClass, control) == ControlKind::Inert) return;
  // The press gives the focus; the release clicks.
  SetFocus(windowClass, control, true);
  Press(windowClass, control);
}

void ProgramModel::Tab(WindowClass windowClass, bool backwards) {
  if (ended_ || !Of(windowClass).loaded) return;
  const WindowModel& window = Of(windowClass);
  const std::vector<Focusable>& order = OrderOf(windowClass);
  const auto count = static_cast<int>(order.size());
  int at = -1;
  for (int i = 0; i < count; ++i) {
    if (window.focus == QLatin1String(order[static_cast<std::size_t>(i)].name)) at = i;
  }
  // If the current focus is not in the table, Tab does nothing.
  if (at < 0) return;
  // Tries every other entry once. If none qualifies, the focus stays where it is.
  for (int step = 1; step < count; ++step) {
    // The double modulo keeps the index in range when stepping backwards past 0. At 0 with step 1
    // and count 26, -1 % 26 is -1 in C++, and (-1 + 26) % 26 gives 25.
    const int i = ((backwards ? at - step : at + step) % count + count) % count;
    const Focusable& entry = order[static_cast<std::size_t>(i)];
    const QString name = QLatin1String(entry.name);
    if (!IsShown(windowClass, name)) continue;
    if (entry.group != 0) {
      const auto member = window.tabMember.find(entry.group);
      // A group with a remembered member is entered only at that member. Before any option of the
      // group has had the focus, every option is a stop.
      if (member != window.tabMember.end() && member->second != name) continue;
    }
    SetFocus(windowClass, name, true);
    return;
  }
}

void ProgramModel::CloseBox(WindowClass windowClass) {
  if (ended_ || !Of(windowClass).loaded) return;
  Unload(windowClass);
  // Closing the last loaded window ends the program.
  if (LoadedCount() == 0) End();
}

void ProgramModel::Move(WindowClass windowClass, int x, int y) {
  if (ended_ || !Of(windowClass).loaded) return;
  // Only records the place. Open resets it to unmoved when the window is loaded again.
  At(windowClass).moved = true;
  At(windowClass).placeX = x;
  At(windowClass).placeY = y;
}

void ProgramModel::Key(WindowClass windowClass, const QString& key, const CaretState& caret) {
  if (ended_ || !Of(windowClass).loaded) return;
  const QString focus = Of(windowClass).focus;
  switch (KindOf(windowClass, focus)) {
    case ControlKind::CommandButton:
      // Return presses a focused button as Space does.
      if (key == QLatin1String(" ") || key == kEnter) Press(windowClass, focus);
      return;
    case ControlKind::OptionButton:
      if (key == QLatin1String(" ")) Press(windowClass, focus);
      return;
    case ControlKind::TextBox:
      // Caret and selection keys, Enter and Esc change no text and raise no Change.
      if (key == kSelectAll || key == kHome || key == kEnd || key == kEnter || key == kEscape)
        return;
      if (key == kCut) {
        // Cut with nothing selected does nothing. With a selection, it deletes the selection
        // through Edit.
        if (caret.selectionLength > 0) Edit(windowClass, caret, QString(), false);
        return;
      }
      if (key == QLatin1String("\b")) {
        Edit(windowClass, caret, QString(), true);
        return;
      }
      // Text from an input method arrives with the kInputMethod marker in front, and the marker is
      // dropped before insertion.
      Edit(windowClass, caret, key.startsWith(kInputMethod) ? key.mid(1) : key, false);
      return;
    default: return;  // the guidance texts are read-only; labels and frames take no keys
  }
}

void ProgramModel::Paste(WindowClass windowClass, const QString& text, const CaretState& caret) {
  if (ended_ || !Of(windowClass).loaded) return;
  if (KindOf(windowClass, Of(windowClass).focus) != ControlKind::TextBox) return;
  // Empty text over no selection would change nothing, so it raises no Change. Empty text over a
  // selection still deletes the selection.
  if (!text.isEmpty() || caret.selectionLength > 0) Edit(windowClass, caret, text, false);
}

// Works on a copy of the box text. A selection is removed first and the caret moves to its start;
// otherwise Backspace removes the unit before the caret. Inserted text then goes in at the caret.
// Example: "21.5" with 2 selected at 1 becomes "25", and typing "9" at caret 1 gives "295".
void ProgramModel::Edit(WindowClass windowClass, const CaretState& caret, const QString& inserted,
                        bool backspace) {
  // Only Main has one-line boxes.
  const QString focus = Of(windowClass).focus;
  // MainBox throws for any name it does not know. Only Main's table has TextBox entries, so Key
  // and Paste reach this point only with a Main one-line box focused.
  QString text = *MainBox(focus);
  int cursor = caret.cursor;
  bool edited = false;
  if (caret.selectionLength > 0) {
    text.remove(caret.selectionStart, caret.selectionLength);
    cursor = caret.selectionStart;
    edited = true;
  } else if (backspace && cursor > 0) {
    const bool pair =
        cursor >= 2 && text[cursor - 1].isLowSurrogate() && text[cursor - 2].isHighSurrogate();
    text.remove(cursor - (pair ? 2 : 1), pair ? 2 : 1);
    edited = true;
  }
  // Any edit other than Backspace counts, even one that inserts empty text after removing a
  // selection.
  if (!backspace) {
    text.insert(cursor, inserted);
    edited = true;
  }
  // Every edit by the user raises Change, even one that leaves the same text.
  if (!edited) return;
  *MainBox(focus) = text;
  // Marks A2 as holding the user's own text. A later change to Axl clears the mark.
  if (focus == QLatin1String("A2")) At(WindowClass::Main).main.a2Typed = true;
  ChangeOf(focus);
}

void ProgramModel::Press(WindowClass windowClass, const QString& control) {
  const ControlKind kind = KindOf(windowClass, control);
  // In Ambly an option sets the age and both occlusion texts; age 7 reads the eighth entry, 6
  // days. Ambly's button falls through to the branch below.
  if (windowClass == WindowClass::Ambly) {
    if (kind == ControlKind::OptionButton) {
      AmblyModel& ambly = At(windowClass).ambly;
      ambly.age = OptionNumber(control);
      ambly.better = QStringLiteral("Better Eye %1 day occlusion ").arg(kBetterEyeDays[ambly.age]);
      ambly.worse = QStringLiteral("Worse 1 day occlusion ");
      return;
    }
  }
  // A button in any other window goes back. Main opens first (keeping its state if it is still
  // loaded), then this window unloads.
  if (windowClass != WindowClass::Main) {
    if (kind == ControlKind::CommandButton) {  // "Back"
      Open(WindowClass::Main);
      Unload(windowClass);
    }
    return;
  }

  MainModel& main = At(WindowClass::Main).main;
  if (kind == ControlKind::OptionButton) {
    // Options 1 to 3 set the age, 4 to 6 the eye, and 7 and 8 the method. The method in turn
    // decides which panels IsShown reveals.
    const int option = OptionNumber(control);
    if (option <= 3)
      main.age = option;
    else if (option <= 6)
      main.eye = option;
    else
      main.method = option;
    return;
  }
  if (control == QLatin1String("Command1"))
    ShowSurgicalPlan();
  else if (control == QLatin1String("Command2"))
    ClearSurgicalPlan();
  else if (control == QLatin1String("Command3"))
    ShowSrkIIPower();
  else if (control == QLatin1String("Command4"))
    ShowAxialLengthPower();
  else if (control == QLatin1String("Command5"))
    Open(WindowClass::Couns);
  else if (control == QLatin1String("Command11"))
    Open(WindowClass::Invest);
  else if (control == QLatin1String("Command6"))
    Open(WindowClass::Aphakia);
  else if (control == QLatin1String("Command7"))
    Open(WindowClass::Contact);
  else if (control == QLatin1String("Command8"))
    Open(WindowClass::Ambly);
  else if (control == QLatin1String("Command10")) {
    // Command10 replaces Main with Iol without ending the run. Command9 unloads Main and ends the
    // program whatever other windows are open.
    Open(WindowClass::Iol);
    Unload(WindowClass::Main);
  } else if (control == QLatin1String("Command9")) {
    Unload(WindowClass::Main);
    End();
  }
}

// Returns a pointer into Main's stored model, so writes through it change the box itself. Any
// other name throws logic_error.
QString* ProgramModel::MainBox(const QString& box) {
  MainModel& main = At(WindowClass::Main).main;
  if (box == QLatin1String("Axl")) return &main.axl;
  if (box == QLatin1String("K1")) return &main.k1;
  if (box == QLatin1String("K2")) return &main.k2;
  if (box == QLatin1String("A")) return &main.a;
  if (box == QLatin1String("A2")) return &main.a2;
  if (box == QLatin1String("AA")) return &main.aa;
  if (box == QLatin1String("Axl2")) return &main.axl2;
  throw std::logic_error("no box " + box.toStdString());
}

// A handler setting a box raises its Change every time, also when the text stays the same.
void ProgramModel::SetMainText(const QString& box, const QString& text) {
  *MainBox(box) = text;
  ChangeOf(box);
}

// Only Axl and A2 have Change handlers, chained as Axl to A2 (the correction) to AA (A plus the
// correction). Example: Axl "20.5" gives A2 "2", and with A "118.5" AA gets ModelWriteNumber of
// 120.5.
void ProgramModel::ChangeOf(const QString& box) {
  MainModel& main = At(WindowClass::Main).main;
  if (box == QLatin1String("Axl")) {
    main.axlChanged = true;
    main.a2Typed = false;
    SetMainText(QStringLiteral("A2"), CorrectionText(ModelLeadingNumber(main.axl)));
  } else if (box == QLatin1String("A2")) {
    const double correction = ModelLeadingNumber(main.a2);
    const double aConstant = ModelLeadingNumber(main.a);
    SetMainText(QStringLiteral("AA"), ModelWriteNumber(aConstant + correction));
  }
}

// When no row matches, the labels and colours stay as they were.
void ProgramModel::ShowSurgicalPlan() {
  MainModel& main = At(WindowClass::Main).main;
  for (const AdviceRow& row : kAdvice) {
    const bool eyeHolds = row.eye == 0 ? main.eye != 6 : main.eye == row.eye;
    if (row.age != main.age || !eyeHolds) continue;
    main.advice = {QString::fromLatin1(row.procedure), QString::fromLatin1(row.option1),
                   QString::fromLatin1(row.option2)};
    main.adviceBack[0] = kLightGreen;
    main.adviceBack[1] = kLightCyan;
    if (row.paintsOption2) main.adviceBack[2] = kLightBlue;
    return;
  }
}

// Empties all three labels and sets each background to kHighlightText, which differs from the
// initial white.
void ProgramModel::ClearSurgicalPlan() {
  MainModel& main = At(WindowClass::Main).main;
  main.advice = {};
  main.adviceBack = {kHighlightText, kHighlightText, kHighlightText};
}

// With method 7, power = A - 0.45(K1+K2) - 2.5·AxL, in this order of floating-point steps.
// Example: A 118.5, K1 43, K2 44 and AxL 23 give 118.5 - 39.15 - 57.5 = 21.85. With any other
// method the earlier power text stays.
void ProgramModel::ShowSrkIIPower() {
  MainModel& main = At(WindowClass::Main).main;
  if (main.method == 7) {
    const double k1 = ModelLeadingNumber(main.k1);
    const double k2 = ModelLeadingNumber(main.k2);
    const double length = ModelLeadingNumber(main.axl);
    // A corrected A constant beyond the range of a double is carried on, not read as 0.
    const double a = main.aa == kModelOutOfRange ? std::numeric_limits<double>::infinity()
                                                 : ModelLeadingNumber(main.aa);
    const double sum = k2 + k1;
    const double keratometry = sum * 0.45;
    const double difference = a - keratometry;
    const double lengthTerm = length * 2.5;
    main.power = ModelWriteNumber(difference - lengthTerm);
  }
  // Age 3 copies the power unchanged, whatever text it holds.
  if (main.age == 3) {
    main.adjusted = main.power;
    return;
  }
  const std::optional<double> power = ModelStrictNumber(main.power);
  // For ages 1 and 2, a power label that does not read as a strict number throws logic_error.
  if (!power) throw std::logic_error("the power shown is no number: " + main.power.toStdString());
  // Age 1 takes off 20% and age 2 takes off 10%. A power of 21.85 at age 1 gives 21.85 - 4.37 =
  // 17.48.
  const double cut = *power * (main.age == 1 ? 0.2 : 0.1);
  main.adjusted = ModelWriteNumber(*power - cut);
}

void ProgramModel::ShowAxialLengthPower() {
  MainModel& main = At(WindowClass::Main).main;
  // Acts only with method 8; otherwise Label14 keeps its text.
  if (main.method != 8) return;
  main.axialPower = AxialLengthText(ModelLeadingNumber(main.axl2));
}

}  // namespace randomuse
