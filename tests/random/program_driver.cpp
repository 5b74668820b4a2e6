/*
 * Replays scripted actions on the running program through Qt Test events and keeps a ProgramModel
 * in step, then reports every place where the program and the model disagree. RunScript builds a
 * ProgramDriver, calls Start to reset the toolkit and open Main, and for each action calls Perform
 * followed by Check. Perform activates the target window, sends the click, keys, paste, Tab, close
 * or move, tells model_ the same thing, and settles the event queue. Check first drains the
 * troubles gathered by the message handler and the modal-box timer, then compares program state,
 * windows and controls with the model. The trouble list and the previous message handler are
 * static and shared across drivers.
 */
#include "tests/random/program_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <map>

#include "app/window_contents.h"
#include "app/window_set.h"
#include "tests/random/model_numbers.h"
#include "toolkit/controls.h"
#include "toolkit/program.h"
#include "toolkit/window.h"

namespace randomuse {

namespace {

// Indexed by the numeric value of WindowClass, so its order must follow the enumeration. Check
// also walks classes 0 to 6 by the size of this array.
constexpr std::array<const char*, 7> kWindowNames = {"Main",    "Couns", "Invest", "Aphakia",
                                                     "Contact", "Iol",   "Ambly"};

QString NameOf(WindowClass windowClass) {
  return QLatin1String(kWindowNames[static_cast<std::size_t>(windowClass)]);
}

// Filled by CatchMessage and by the modal-box timer, and emptied only by TakeTroubles. Anything
// recorded after the last Check, even during a driver's teardown, shows up in the next driver's
// first Check.
QStringList& Troubles() {
  static QStringList troubles;
  return troubles;
}

// Holds the handler that was installed before the driver's constructor, so that the destructor can
// put it back.
QtMessageHandler& PreviousHandler() {
  static QtMessageHandler previous = nullptr;
  return previous;
}

// Qt Test itself says so when a key or click goes to a widget that ignores it, as keys on a
// button and clicks on a label do; that is what a person's stray key or click does too.
bool IsStrayInputNote(const QString& message) {
  return message.contains(QLatin1String("not accepted by receiving widget"));
}

// Debug and info messages and Qt Test's stray-input notes are dropped; every other message becomes
// a trouble. Only fatal messages are also passed to the previous handler.
void CatchMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg && !IsStrayInputNote(message)) {
    Troubles().append(QStringLiteral("message: ") + message);
  }
  if (type == QtFatalMsg && PreviousHandler() != nullptr) PreviousHandler()(type, context, message);
}

// Quotes text for a report, cutting it at 90 characters. A 1000-digit paste prints as its first 90
// digits, then "..." and "(1000 characters)".
QString Shown(const QString& text) {
  constexpr qsizetype kLongest = 90;
  if (text.size() <= kLongest) return QLatin1Char('"') + text + QLatin1Char('"');
  return QStringLiteral("\"%1...\" (%2 characters)").arg(text.left(kLongest)).arg(text.size());
}

// Adds a line only when the two texts differ, so an empty result means the place agreed with the
// model.
void Compare(QStringList& out, const QString& place, const QString& actual,
             const QString& expected) {
  if (actual != expected) {
    out << QStringLiteral("%1 shows %2 but should show %3")
               .arg(place, Shown(actual), Shown(expected));
  }
}

void CompareFlag(QStringList& out, const QString& place, bool actual, bool expected) {
  if (actual != expected) {
    out << QStringLiteral("%1 is %2 but should be %3")
               .arg(place, actual ? QStringLiteral("on") : QStringLiteral("off"),
                    expected ? QStringLiteral("on") : QStringLiteral("off"));
  }
}

// The control of the window that a widget belongs to (the widget itself, or the control that
// holds it, as an editor holds its viewport); the window itself when none.
QWidget* ControlOf(QWidget* widget, QWidget* window) {
  // Climbs the parent chain until it finds a toolkit control, and stops at the window. A null
  // widget, which childAt gives for an empty spot, yields the window itself.
  for (QWidget* w = widget; w != nullptr && w != window; w = w->parentWidget()) {
    if (dynamic_cast<toolkit::ControlInfo*>(w) != nullptr) return w;
  }
  return window;
}

// Where a person clicks a control: an option on its circle, a button in its middle, anything
// else where the action says.
QPoint PointIn(const QWidget& control, QPointF where) {
  // An option is clicked 6 pixels in from its left edge, at half its height. For other controls
  // the fraction is clamped inside the widget: x = 1.0 on an 80-pixel-wide box gives 80, which is
  // clamped to 79.
  if (qobject_cast<const QRadioButton*>(&control) != nullptr) return {6, control.height() / 2};
  if (qobject_cast<const QPushButton*>(&control) != nullptr) return control.rect().center();
  const int x = std::clamp(static_cast<int>(where.x() * control.width()), 0, control.width() - 1);
  const int y = std::clamp(static_cast<int>(where.y() * control.height()), 0, control.height() - 1);
  return {x, y};
}

// One key: a character (two UTF-16 units for a surrogate pair, after kInputMethod when an
// input method commits it), " ", "\b" or one of the keys of window_model.h.
QStringList SplitKeys(const QString& keys) {
  // Splits the action's text into one piece per key. The input-method marker is one unit and stays
  // with the character that follows it, so marker plus surrogate pair makes one three-unit piece.
  QStringList split;
  for (qsizetype i = 0; i < keys.size(); ++i) {
    const qsizetype begin = i;
    if (keys[i] == kInputMethod && i + 1 < keys.size()) ++i;
    if (keys[i].isHighSurrogate() && i + 1 < keys.size() && keys[i + 1].isLowSurrogate()) ++i;
    split << keys.mid(begin, i - begin + 1);
  }
  return split;
}

// Only a line edit has a caret to report; any other widget gets a default CaretState. Type and
// PasteInto read it before sending the key, so the model sees the state the key acted on.
CaretState CaretOf(const QWidget* focus) {
  CaretState caret;
  if (const auto* line = qobject_cast<const QLineEdit*>(focus)) {
    caret.cursor = line->cursorPosition();
    caret.selectionStart = line->selectionStart();
    caret.selectionLength = line->selectionLength();
  }
  return caret;
}

void SendKey(QWidget* target, const QString& key) {
  if (key.startsWith(kInputMethod)) {
    // An input method commits only to a widget that takes its text.
    if (target->testAttribute(Qt::WA_InputMethodEnabled)) {
      QInputMethodEvent commit;
      commit.setCommitString(key.mid(1));
      QApplication::sendEvent(target, &commit);
    }
  } else if (key == kCut) {
    QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier);
  } else if (key == kEnter) {
    QTest::keyClick(target, Qt::Key_Return);
  } else if (key == kEscape) {
    QTest::keyClick(target, Qt::Key_Escape);
  } else if (key == kSelectAll) {
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
  } else if (key == kHome) {
    QTest::keyClick(target, Qt::Key_Home);
  } else if (key == kEnd) {
    QTest::keyClick(target, Qt::Key_End);
  } else if (key == QLatin1String("\b")) {
    QTest::keyClick(target, Qt::Key_Backspace);
  } else if (key == QLatin1String(" ")) {
    QTest::keyClick(target, Qt::Key_Space);
  } else if (key.size() == 1 && key[0].unicode() > 0x20 && key[0].unicode() < 0x7F) {
    QTest::keyClick(target, static_cast<char>(key[0].unicode()));
  } else {
    // A key the keyboard has no code for here, as an input method delivers it.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, key, Qt::NoModifier);
  }
}

// Writes keys so that Describe's u"..." reads as a C++ UTF-16 literal. Code points come from
// toUcs4, so a surrogate pair becomes one escape: U+1F600 gives \U0001f600, ESC gives \033 and
// backspace gives \b.
QString Escaped(const QString& keys) {
  QString out;
  for (const char32_t code : keys.toUcs4()) {
    if (code == U'\b')
      out += QStringLiteral("\\b");
    else if (code == U'"' || code == U'\\')
      out += QLatin1Char('\\') + QChar(code);
    else if (code < 0x20)
      out += QStringLiteral("\\%1").arg(static_cast<uint>(code), 3, 8, QLatin1Char('0'));
    else if (code < 0x7F)
      out += QChar(code);
    else if (code <= 0xFFFF)
      out += QStringLiteral("\\u%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0'));
    else
      out += QStringLiteral("\\U%1").arg(static_cast<uint>(code), 8, 16, QLatin1Char('0'));
  }
  return out;
}

}  // namespace

// Renders the action as a call to the factory functions below, with click fractions at three
// significant digits, for example Click(Main, "Command3", 0.5, 0.25). For Move, where holds the
// offset.
QString Action::Describe() const {
  const QString win = NameOf(window);
  switch (kind) {
    case Kind::Click:
      return QStringLiteral("Click(%1, \"%2\", %3, %4)")
          .arg(win, control, QString::number(where.x(), 'g', 3),
               QString::number(where.y(), 'g', 3));
    case Kind::Keys: return QStringLiteral("Keys(%1, u\"%2\")").arg(win, Escaped(keys));
    case Kind::Paste: return QStringLiteral("Paste(%1, u\"%2\")").arg(win, Escaped(keys));
    case Kind::Tab: return QStringLiteral("Tab(%1)").arg(win);
    case Kind::BackTab: return QStringLiteral("BackTab(%1)").arg(win);
    case Kind::CloseBox: return QStringLiteral("CloseBox(%1)").arg(win);
    case Kind::Move:
      return QStringLiteral("Move(%1, %2, %3)")
          .arg(win)
          .arg(static_cast<int>(where.x()))
          .arg(static_cast<int>(where.y()));
  }
  return {};
}

// The aggregate fields run in the order kind, window, control, where, keys. Move reuses where for
// its pixel offset.
Action Click(WindowClass window, const QString& control, double x, double y) {
  return {Action::Kind::Click, window, control, QPointF(x, y), {}};
}
Action Keys(WindowClass window, const QString& keys) {
  return {Action::Kind::Keys, window, {}, {}, keys};
}
Action Keys(WindowClass window, const char16_t* keys) {
  return Keys(window, QString::fromUtf16(keys));
}
Action Paste(WindowClass window, const QString& text) {
  return {Action::Kind::Paste, window, {}, {}, text};
}
Action Tab(WindowClass window) { return {Action::Kind::Tab, window, {}, {}, {}}; }
Action BackTab(WindowClass window) { return {Action::Kind::BackTab, window, {}, {}, {}}; }
Action CloseBox(WindowClass window) { return {Action::Kind::CloseBox, window, {}, {}, {}}; }
Action Move(WindowClass window, int dx, int dy) {
  return {Action::Kind::Move, window, {}, QPointF(dx, dy), {}};
}

// Swapping leaves the shared list empty, so each trouble is reported once.
QStringList TakeTroubles() {
  QStringList troubles;
  troubles.swap(Troubles());
  return troubles;
}

// The handler is installed before anything else, so that messages raised while the program starts
// are caught as well.
ProgramDriver::ProgramDriver() : errorBoxWatch_(std::make_unique<QTimer>()) {
  PreviousHandler() = qInstallMessageHandler(CatchMessage);
  // The error box is modal and waits for a person: note it and close it, so that the run
  // goes on to report it.
  errorBoxWatch_->setInterval(20);
  // The timer fires only while events are processed: in Settle, inside Qt Test calls, or inside
  // the modal box's own loop. Any modal widget is recorded and closed, and its object name is used
  // when it is not a QMessageBox.
  QObject::connect(errorBoxWatch_.get(), &QTimer::timeout, errorBoxWatch_.get(), [] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    const auto* box = qobject_cast<QMessageBox*>(modal);
    Troubles().append(QStringLiteral("error box: ") +
                      (box != nullptr ? box->windowTitle() + QStringLiteral(": ") + box->text()
                                      : modal->objectName()));
    modal->close();
  });
  errorBoxWatch_->start();
}

// The timer is stopped and the program reset before the old handler comes back. Messages raised
// during that teardown still go to the shared trouble list.
ProgramDriver::~ProgramDriver() {
  errorBoxWatch_->stop();
  toolkit::program::ResetForTests();
  Settle();
  qInstallMessageHandler(PreviousHandler());
  PreviousHandler() = nullptr;
}

// Deferred deletions are flushed explicitly on both sides of processEvents, because events handled
// in between can post more. Windows closed with deleteLater are therefore gone before any check
// runs.
void ProgramDriver::Settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

toolkit::Window* ProgramDriver::WindowOf(WindowClass windowClass) {
  return app::DefaultInstance::Of(windowClass).Window();
}

// The reset and settle come before the contents are registered again, and Main opens through
// Dispatch as a program start would. RunScript calls this again whenever the model says the
// program has ended.
void ProgramDriver::Start() {
  toolkit::program::ResetForTests();
  Settle();
  app::RegisterWindowContents();
  toolkit::program::Dispatch([] { app::OpenWindow(WindowClass::Main); });
  Settle();
  model_.Start();
}

// A person works in a window after bringing it to the front; coming back to a window gives
// its control the focus again without that control's GotFocus.
void ProgramDriver::Activate(toolkit::Window& window) const {
  // An already active window is left alone, so its focus does not move. When activateWindow does
  // not take effect, as on a windowing system that ignores it, activation is forced.
  if (QApplication::activeWindow() == &window) return;
  window.activateWindow();
  QCoreApplication::processEvents();
  if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
}

// Returns false without touching the model when the window is missing, the model has ended, or the
// aimed control is absent or hidden. RunScript fails on false only under Applying::EveryAction.
bool ProgramDriver::Perform(const Action& action) {
  toolkit::Window* window = WindowOf(action.window);
  if (window == nullptr || model_.Ended()) return false;
  switch (action.kind) {
    case Action::Kind::Click: {
      auto* aimed = window->findChild<QWidget*>(action.control);
      if (aimed == nullptr || !aimed->isVisibleTo(window)) return false;
      Activate(*window);
      Press(*window, action);
      break;
    }
    case Action::Kind::Keys:
      Activate(*window);
      Type(*window, action);
      break;
    case Action::Kind::Paste:
      Activate(*window);
      PasteInto(*window, action);
      break;
    case Action::Kind::Tab:
    case Action::Kind::BackTab: {
      Activate(*window);
      // With nothing focused, the Tab key goes to the window itself.
      QWidget* focus = window->focusWidget() != nullptr ? window->focusWidget() : window;
      const bool backwards = action.kind == Action::Kind::BackTab;
      QTest::keyClick(focus, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                      backwards ? Qt::ShiftModifier : Qt::NoModifier);
      model_.Tab(action.window, backwards);
      break;
    }
    case Action::Kind::CloseBox:
      // The close box acts without bringing the window to the front first.
      window->close();
      model_.CloseBox(action.window);
      break;
    case Action::Kind::Move: {
      window->move(window->pos() + action.where.toPoint());
      // Where the window lands is the window system's (the offscreen one adds its frame once
      // more); what matters is that the program leaves it there.
      Settle();
      // The model records the frame position actually reached, so later checks require the window
      // to stay exactly there.
      const QPoint place = window->frameGeometry().topLeft();
      model_.Move(action.window, place.x(), place.y());
      break;
    }
  }
  // Settling after every action leaves no posted events or deletions pending when Check runs.
  Settle();
  return true;
}

// Aims at the named control, then looks at what really lies at that point, since another control
// may cover it. A different button found there is re-aimed at its own centre, or at the circle for
// an option. The model is told of the control actually hit, with an empty name when the click
// lands on the window.
void ProgramDriver::Press(toolkit::Window& window, const Action& action) {
  QWidget* aimed = window.findChild<QWidget*>(action.control);
  QPoint inWindow = aimed->mapTo(&window, PointIn(*aimed, action.where));
  QWidget* hit = window.childAt(inWindow);
  QWidget* target = ControlOf(hit, &window);
  // A button lying where the person aimed is clicked as a person clicks a button.
  if (target != aimed && qobject_cast<QAbstractButton*>(target) != nullptr) {
    inWindow = target->mapTo(&window, PointIn(*target, {}));
    hit = window.childAt(inWindow);
  }
  QWidget* receiver = hit != nullptr ? hit : &window;
  QTest::mouseClick(receiver, Qt::LeftButton, Qt::NoModifier, receiver->mapFrom(&window, inWindow));
  model_.Click(action.window, target == &window ? QString() : target->objectName());
}

void ProgramDriver::Type(toolkit::Window& window, const Action& action) {
  // A key such as Enter, Escape or a space on a button can unload or delete the window in the
  // middle of the text. The guard stops the loop then, or once the model has ended.
  const QPointer<toolkit::Window> guard(&window);
  for (const QString& key : SplitKeys(action.keys)) {
    if (guard.isNull() || guard->IsUnloaded() || model_.Ended()) return;
    QWidget* focus = guard->focusWidget();
    // Where the focus is not where the model has it, Check tells; the keys would only blur it.
    if (focus == nullptr || focus->objectName() != model_.Of(action.window).focus) return;
    const CaretState caret = CaretOf(focus);
    SendKey(focus, key);
    model_.Key(action.window, key, caret);
  }
}

void ProgramDriver::PasteInto(toolkit::Window& window, const Action& action) {
  QWidget* focus = window.focusWidget();
  if (focus == nullptr || focus->objectName() != model_.Of(action.window).focus) return;
  // The text is placed on the clipboard and stays there after the paste. Ctrl+V delivers it in one
  // change, and the model receives the same caret and text.
  QGuiApplication::clipboard()->setText(action.keys);
  const CaretState caret = CaretOf(focus);
  QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
  model_.Paste(action.window, action.keys, caret);
}

// Lists only named toolkit controls visible within the window. Sorting keeps the order independent
// of findChildren, so a seed's weighted pick in the generator stays repeatable.
QStringList ProgramDriver::ShownControls(WindowClass windowClass) const {
  QStringList names;
  toolkit::Window* window = WindowOf(windowClass);
  if (window == nullptr) return names;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (dynamic_cast<toolkit::ControlInfo*>(child) != nullptr && child->isVisibleTo(window) &&
        !child->objectName().isEmpty()) {
      names << child->objectName();
    }
  }
  names.sort();
  return names;
}

// An empty result means the program and the model agree. Otherwise each mismatch is one line.
QString ProgramDriver::Check() const {
  QStringList out;
  for (const QString& trouble : TakeTroubles()) out << QStringLiteral("Program: ") + trouble;

  if (toolkit::program::HasEnded() != model_.Ended()) {
    out << (model_.Ended() ? QStringLiteral("Program: goes on but should have ended")
                           : QStringLiteral("Program: has ended but should go on"));
  }
  std::map<QString, int> shownWindows;
  // Counts visible top-level windows by object name. Any other visible top-level widget, such as a
  // box the timer has not closed yet, is reported.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    if (dynamic_cast<toolkit::Window*>(top) != nullptr) {
      ++shownWindows[top->objectName()];
    } else {
      out << QStringLiteral("Program: a window that is none of its own is open: %1 \"%2\"")
                 .arg(QLatin1String(top->metaObject()->className()), top->windowTitle());
    }
  }
  for (std::size_t i = 0; i < kWindowNames.size(); ++i) {
    const auto windowClass = static_cast<WindowClass>(i);
    const QString name = NameOf(windowClass);
    const bool expected = model_.Of(windowClass).loaded;
    if (app::DefaultInstance::Of(windowClass).IsLoaded() != expected) {
      out << QStringLiteral("%1: is %2 but should be %3")
                 .arg(name, expected ? QStringLiteral("not loaded") : QStringLiteral("loaded"),
                      expected ? QStringLiteral("loaded") : QStringLiteral("unloaded"));
    }
    // operator[] gives 0 for a name never seen, so a loaded class needs exactly one shown window
    // and an unloaded class needs none.
    if (shownWindows[name] != (expected ? 1 : 0)) {
      out << QStringLiteral("%1: %2 such windows are shown").arg(name).arg(shownWindows[name]);
    }
    const toolkit::Window* window = WindowOf(windowClass);
    if (expected && window != nullptr) {
      const QString found = CheckWindow(windowClass, *window);
      if (!found.isEmpty()) out << found;
    }
  }
  if (toolkit::program::LoadedWindowCount() != model_.LoadedCount()) {
    out << QStringLiteral("Program: %1 windows loaded but should be %2")
               .arg(toolkit::program::LoadedWindowCount())
               .arg(model_.LoadedCount());
  }
  return out.join(QLatin1Char('\n'));
}

QString ProgramDriver::CheckWindow(WindowClass windowClass, const toolkit::Window& window) const {
  QStringList out;
  const QWidget* focus = window.focusWidget();
  Compare(out, NameOf(windowClass) + QStringLiteral(".focus"),
          focus != nullptr ? focus->objectName() : QString(), model_.Of(windowClass).focus);
  // Each window opens centred on the screen every time it loads, and stays where it was put.
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const WindowModel& placed = model_.Of(windowClass);
    const QPoint expected = placed.moved ? QPoint(placed.placeX, placed.placeY)
                                         : QPoint(area.x() + (area.width() - frame.width()) / 2,
                                                  area.y() + (area.height() - frame.height()) / 2);
    if ((frame.topLeft() - expected).manhattanLength() > (placed.moved ? 0 : 2)) {
      out << QStringLiteral("%1.place is %2,%3 but should be %4,%5")
                 .arg(NameOf(windowClass))
                 .arg(frame.x())
                 .arg(frame.y())
                 .arg(expected.x())
                 .arg(expected.y());
    }
  }
  QString inside;
  switch (windowClass) {
    case WindowClass::Main: inside = CheckMain(window); break;
    case WindowClass::Ambly: inside = CheckAmbly(window); break;
    default: inside = CheckGuidanceText(windowClass, window); break;
  }
  if (!inside.isEmpty()) out << inside;
  return out.join(QLatin1Char('\n'));
}

QString ProgramDriver::CheckMain(const toolkit::Window& main) const {
  QStringList out;
  const MainModel& m = model_.Of(WindowClass::Main).main;
  const auto place = [](const char* name) { return QStringLiteral("Main.") + QLatin1String(name); };
  const auto text = [&main](const char* name) { return main.Get<toolkit::TextBox>(name).Text(); };
  const auto caption = [&main](const char* name) {
    return main.Get<toolkit::Label>(name).Caption();
  };

  // Main's options 1 to 8 are shared among the age, eye and method fields: an option is expected
  // on when any of the three holds its number. Method 7 goes with Frame9 and method 8 with
  // Frame10.
  for (int option = 1; option <= 8; ++option) {
    const QByteArray name = "Option" + QByteArray::number(option);
    CompareFlag(out, place(name.constData()),
                main.Get<toolkit::OptionButton>(name.constData()).Value(),
                m.age == option || m.eye == option || m.method == option);
  }
  const bool srkShown = main.Get<toolkit::Frame>("Frame9").isVisibleTo(&main);
  const bool axialShown = main.Get<toolkit::Frame>("Frame10").isVisibleTo(&main);
  CompareFlag(out, place("Frame9"), srkShown, m.method == 7);
  CompareFlag(out, place("Frame10"), axialShown, m.method == 8);
  // Each method panel is shown exactly while its option is selected.
  CompareFlag(out, QStringLiteral("Main.Frame9 against Option7"), srkShown,
              main.Get<toolkit::OptionButton>("Option7").Value());
  CompareFlag(out, QStringLiteral("Main.Frame10 against Option8"), axialShown,
              main.Get<toolkit::OptionButton>("Option8").Value());

  Compare(out, place("Axl"), text("Axl"), m.axl);
  Compare(out, place("K1"), text("K1"), m.k1);
  Compare(out, place("K2"), text("K2"), m.k2);
  Compare(out, place("A"), text("A"), m.a);
  Compare(out, place("A2"), text("A2"), m.a2);
  Compare(out, place("AA"), text("AA"), m.aa);
  Compare(out, place("Axl2"), text("Axl2"), m.axl2);
  // A2 holds the correction of the band of the length shown, once the length has changed.
  if (m.axlChanged && !m.a2Typed) {
    Compare(out, QStringLiteral("Main.A2 against Axl"), text("A2"),
            ProgramModel::CorrectionText(ModelLeadingNumber(text("Axl"))));
  }

  const char* advice[] = {"Label1", "Label2", "Label3"};
  for (std::size_t i = 0; i < 3; ++i) {
    Compare(out, place(advice[i]), caption(advice[i]), m.advice[i]);
    // Colours are compared as numbers and printed in hexadecimal.
    const std::uint32_t back = main.Get<toolkit::Label>(advice[i]).BackColor();
    if (back != m.adviceBack[i]) {
      out << QStringLiteral("%1.BackColor is %2 but should be %3")
                 .arg(place(advice[i]), QString::number(back, 16),
                      QString::number(m.adviceBack[i], 16));
    }
  }
  Compare(out, place("Label4"), caption("Label4"), m.power);
  Compare(out, place("Label5"), caption("Label5"), m.adjusted);
  Compare(out, place("Label14"), caption("Label14"), m.axialPower);
  return out.join(QLatin1Char('\n'));
}

QString ProgramDriver::CheckAmbly(const toolkit::Window& ambly) const {
  QStringList out;
  const AmblyModel& m = model_.Of(WindowClass::Ambly).ambly;
  // Ambly's options 1 to 7 form one group that follows m.age, and Label3 must always show the same
  // fixed caption.
  for (int option = 1; option <= 7; ++option) {
    const QByteArray name = "Option" + QByteArray::number(option);
    CompareFlag(out, QStringLiteral("Ambly.") + QLatin1String(name),
                ambly.Get<toolkit::OptionButton>(name.constData()).Value(), m.age == option);
  }
  Compare(out, QStringLiteral("Ambly.Label1"), ambly.Get<toolkit::Label>("Label1").Caption(),
          m.better);
  Compare(out, QStringLiteral("Ambly.Label2"), ambly.Get<toolkit::Label>("Label2").Caption(),
          m.worse);
  Compare(out, QStringLiteral("Ambly.Label3"), ambly.Get<toolkit::Label>("Label3").Caption(),
          QStringLiteral("Never open both eye same time during treatment"));
  return out.join(QLatin1Char('\n'));
}

// The guidance texts are fixed: each must show, whatever is done to it, what it showed when
// it was first loaded.
QString ProgramDriver::CheckGuidanceText(WindowClass windowClass,
                                         const toolkit::Window& window) const {
  // Static for the whole test process: emplace never replaces an entry, so the first text a class
  // ever showed is its reference across every driver and restart.
  static std::map<WindowClass, QString> firstShown;
  const char* box = windowClass == WindowClass::Couns ? "Text2" : "Text1";
  const QString shown = window.Get<toolkit::MultiLineTextBox>(box).toPlainText();
  const auto [first, inserted] = firstShown.emplace(windowClass, shown);
  QStringList out;
  if (shown.isEmpty()) out << NameOf(windowClass) + QStringLiteral(": shows no text");
  if (!inserted)
    Compare(out, NameOf(windowClass) + QLatin1Char('.') + QLatin1String(box), shown, first->second);
  return out.join(QLatin1Char('\n'));
}

// Each script gets a fresh driver and a fresh program, and the program is restarted whenever the
// model has ended. The run stops at the first mismatch, with that action's index. Under other
// Applying modes, actions that do not apply are skipped, but Check still runs after them.
std::optional<Failure> RunScript(const std::vector<Action>& actions, Applying applying) {
  ProgramDriver driver;
  driver.Start();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (driver.Model().Ended()) driver.Start();
    if (!driver.Perform(actions[i]) && applying == Applying::EveryAction) {
      return Failure{i, QStringLiteral("Script: %1 does not apply").arg(actions[i].Describe())};
    }
    const QString what = driver.Check();
    if (!what.isEmpty()) return Failure{i, what};
  }
  return std::nullopt;
}

}  // namespace randomuse
