// A top-level window of fixed layout in twips, its controls found by name, its event handlers.
#pragma once

#include <QIcon>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/colour.h"
#include "toolkit/controls.h"
#include "toolkit/font.h"
#include "toolkit/text.h"

namespace toolkit {

struct WindowSpec {
  std::string_view name;     // the window's own name, also its Qt object name
  std::string_view caption;  // title bar
  int widthTwips = 0;        // client area
  int heightTwips = 0;
  Colour back = kDefaultColour;
  FontSpec font;
  Colour fore = kDefaultColour;  // stored only: nothing is drawn on a window itself
};

class Window;
using Handler = std::function<void(Window&)>;

class Window : public QWidget {
 public:
  explicit Window(const WindowSpec& spec);

  const FontSpec& WindowFont() const { return font_; }
  Colour BackColor() const { return back_; }
  Colour ForeColor() const { return fore_; }
  // The client size as given, in twips.
  int WidthTwips() const { return widthTwips_; }
  int HeightTwips() const { return heightTwips_; }

  // The control of this window with that name; a missing one is a program error.
  template <class ControlType>
  ControlType& Get(std::string_view name) const {
    auto* control = findChild<ControlType*>(ToQString(name));
    if (control == nullptr) {
      throw std::logic_error("No control " + std::string(name) + " on " + objectName().toStdString());
    }
    return *control;
  }

  // Handlers run through the program's dispatcher and get this window.
  void OnClick(std::string_view control, Handler handler);   // CommandButton, OptionButton
  void OnChange(std::string_view control, Handler handler);  // TextBox
  void OnGotFocus(std::string_view control, Handler handler);
  void OnLoad(Handler handler) { load_ = std::move(handler); }

  // Loading: the layout is built by the caller; this runs the Load handler, orders the
  // focus by TabIndex and shows the window centred, modeless and active.
  void LoadAndShow();
  // A loaded window called for again: restored if minimised, in front of the others and
  // active, with its place, its focused control and everything it holds as they were.
  void BringForward();
  // Closes at once; the object goes once the running handler has returned.
  void Unload();
  bool IsUnloaded() const { return unloaded_; }

  // Focus order by TabIndex over every control of the window.
  void ApplyTabOrder();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyColours();
  void RaiseAndActivate();
  // Puts the window's frame, of these margins, in the middle of the screen.
  void CentreOnScreen(const QMargins& frameMargins);
  void CentreOnceFramed();
  void StopWaitingForFrame();
  std::vector<QWidget*> FocusOrder() const;

  FontSpec font_;
  Colour back_;
  Colour fore_;
  int widthTwips_;
  int heightTwips_;
  Handler load_;
  bool loaded_ = false;
  bool unloaded_ = false;
  // Loaded, but not yet centred with its frame, whose size the window manager may tell late.
  bool centrePending_ = false;
};

}  // namespace toolkit
