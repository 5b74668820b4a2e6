// An independent model of the program's windows: what each must show after every thing a
// person does, written from the program's rules and tables rather than from its code, so
// that the random run can check the real windows against it.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <map>

#include "app/window_set.h"

namespace randomuse {

using app::WindowClass;

// How a control answers clicks and keys. Labels, frames and the window itself are inert.
enum class ControlKind { Inert, TextBox, MultiLineTextBox, CommandButton, OptionButton };

// The caret and selection of a one-line box before a key: the toolkit's own, read off the box.
struct CaretState {
  int cursor = 0;
  int selectionStart = -1;
  int selectionLength = 0;
};

// Keys other than characters, as they stand in a string of keys: Ctrl+A, Home and End, which
// only select or move the caret; Enter and Esc, which no window gives a meaning; and Ctrl+X,
// which cuts the selection.
inline const QString kSelectAll = QStringLiteral("\x01");
inline const QString kHome = QStringLiteral("\x02");
inline const QString kEnd = QStringLiteral("\x03");
inline const QString kEnter = QStringLiteral("\r");
inline const QString kEscape = QStringLiteral("\x1b");
inline const QString kCut = QStringLiteral("\x04");
// Before a character: it comes from an input method, committed, rather than from a key.
inline const QChar kInputMethod = QLatin1Char('\x0e');

inline constexpr std::uint32_t kModelWhite = 0x00FFFFFF;

struct MainModel {
  int age = 1;                    // Option1 to Option3
  int eye = 4;                    // Option4 to Option6
  int method = 0;                 // none, or Option7 (Biometry) or Option8 (Axial Length)
  std::array<QString, 3> advice;  // Label1 to Label3
  std::array<std::uint32_t, 3> adviceBack = {kModelWhite, kModelWhite, kModelWhite};
  QString axl = QStringLiteral("00");
  QString k1 = QStringLiteral("00");
  QString k2 = QStringLiteral("00");
  QString a = QStringLiteral("118.5");
  QString a2 = QStringLiteral("Text1");
  QString aa = QStringLiteral("Text1");
  QString axl2 = QStringLiteral("00");
  QString power;            // Label4
  QString adjusted;         // Label5
  QString axialPower;       // Label14
  bool axlChanged = false;  // since Main was loaded
  bool a2Typed = false;     // the user typed into A2 since Axl last changed
};

struct AmblyModel {
  int age = 0;  // none, or Option1 to Option7
  QString better;
  QString worse;
};

struct WindowModel {
  bool loaded = false;
  // Where the user put the window; until then it stands where it opened, centred.
  bool moved = false;
  int placeX = 0;
  int placeY = 0;
  QString focus;
  // Per option group, the one option that Tab still reaches once an option of the group has
  // had the focus (the toolkit's rule); empty while none has.
  std::map<int, QString> tabMember;
  MainModel main;
  AmblyModel ambly;
};

class ProgramModel {
 public:
  // The program starts: Main alone.
  void Start();
  bool Ended() const { return ended_; }
  const WindowModel& Of(WindowClass windowClass) const { return windows_[Index(windowClass)]; }
  int LoadedCount() const;

  // A mouse click on a control ("" for a window's bare background).
  void Click(WindowClass windowClass, const QString& control);
  // One key to the focused control: a character (one or two UTF-16 units), " ", "\b", or a
  // key that only moves the caret or selects.
  void Key(WindowClass windowClass, const QString& key, const CaretState& caret);
  // Ctrl+V with the text on the clipboard.
  void Paste(WindowClass windowClass, const QString& text, const CaretState& caret);
  void Tab(WindowClass windowClass, bool backwards);
  void CloseBox(WindowClass windowClass);
  // The user dragged the window by its title bar to this place (its frame's top left).
  void Move(WindowClass windowClass, int x, int y);

  static ControlKind KindOf(WindowClass windowClass, const QString& control);
  // Whether a control of the window can be seen: only Main's method panels ever hide.
  bool IsShown(WindowClass windowClass, const QString& control) const;

  // The tables, as the random run also checks them directly.
  static QString CorrectionText(double lengthMm);

 private:
  static std::size_t Index(WindowClass windowClass) {
    return static_cast<std::size_t>(windowClass);
  }
  WindowModel& At(WindowClass windowClass) { return windows_[Index(windowClass)]; }

  void Open(WindowClass windowClass);
  void Unload(WindowClass windowClass);
  void End();
  void SetFocus(WindowClass windowClass, const QString& control, bool raisesGotFocus);
  void Press(WindowClass windowClass, const QString& control);
  // An edit of the focused one-line box: the selection goes, the text comes in at the caret.
  void Edit(WindowClass windowClass, const CaretState& caret, const QString& inserted,
            bool backspace);

  // Main's handlers.
  void SetMainText(const QString& box, const QString& text);
  void ChangeOf(const QString& box);
  void ShowSurgicalPlan();
  void ClearSurgicalPlan();
  void ShowSrkIIPower();
  void ShowAxialLengthPower();
  QString* MainBox(const QString& box);

  std::array<WindowModel, 7> windows_{};
  bool ended_ = false;
};

}  // namespace randomuse
