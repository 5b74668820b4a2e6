// Acts on the running program as a person does (clicks anywhere, keys into whatever has the
// focus, Tab, close boxes) and checks after every action that its windows show what the
// model says they must.
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "tests/random/window_model.h"

class QTimer;
class QWidget;

namespace toolkit {
class Window;
}

namespace randomuse {

struct Action {
  enum class Kind { Click, Keys, Paste, Tab, BackTab, CloseBox, Move };
  Kind kind = Kind::Click;
  WindowClass window = WindowClass::Main;
  QString control;  // Click: the control aimed at
  QPointF where;    // Click: where in it, as fractions of its width and height;
                    // Move: by how many pixels
  QString keys;     // Keys: one key a character (a surrogate pair is one), "\b" Backspace,
                    // and the keys of window_model.h; Paste: the clipboard's text

  // As a line of a regression script: Click(Main, "Axl", 0.5, 0.5), Keys(Main, u"23"), ...
  QString Describe() const;
};

Action Click(WindowClass window, const QString& control, double x = 0.5, double y = 0.5);
Action Keys(WindowClass window, const QString& keys);
Action Keys(WindowClass window, const char16_t* keys);
Action Paste(WindowClass window, const QString& text);
Action Tab(WindowClass window);
Action BackTab(WindowClass window);
Action CloseBox(WindowClass window);
Action Move(WindowClass window, int dx, int dy);

struct Failure {
  std::size_t action = 0;  // the index of the action after which the check failed
  QString what;            // what differed; its first word names the place
};

class ProgramDriver {
 public:
  ProgramDriver();
  ~ProgramDriver();
  ProgramDriver(const ProgramDriver&) = delete;
  ProgramDriver& operator=(const ProgramDriver&) = delete;

  // A fresh program: whatever was loaded is dropped, then Main opens alone, as at start-up.
  void Start();
  // Performs the action when it applies to the program as it stands (its window loaded, its
  // control shown); false when it does not.
  bool Perform(const Action& action);
  // Where the windows differ from the model; empty when they agree.
  QString Check() const;

  const ProgramModel& Model() const { return model_; }
  // The named controls of a loaded window that can be seen, for choosing what to click.
  QStringList ShownControls(WindowClass windowClass) const;

 private:
  static void Settle();
  static toolkit::Window* WindowOf(WindowClass windowClass);
  void Activate(toolkit::Window& window) const;
  void Press(toolkit::Window& window, const Action& action);
  void Type(toolkit::Window& window, const Action& action);
  void PasteInto(toolkit::Window& window, const Action& action);
  QString CheckWindow(WindowClass windowClass, const toolkit::Window& window) const;
  QString CheckMain(const toolkit::Window& main) const;
  QString CheckAmbly(const toolkit::Window& ambly) const;
  QString CheckGuidanceText(WindowClass windowClass, const toolkit::Window& window) const;

  ProgramModel model_;
  std::unique_ptr<QTimer> errorBoxWatch_;
};

// Runs the actions on a fresh program, restarting it whenever it ends, and checks after each;
// the first failure, or nothing. A written script asks that every action applies; a cut-down
// random run may hold actions that no longer do.
enum class Applying { EveryAction, AsItComes };
std::optional<Failure> RunScript(const std::vector<Action>& actions,
                                 Applying applying = Applying::AsItComes);

// Messages the program or Qt printed that point at a fault, and error boxes seen; cleared by
// taking them.
QStringList TakeTroubles();

}  // namespace randomuse
