#include "toolkit/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <vector>

#include "toolkit/program.h"
#include "toolkit/text.h"
#include "toolkit/twips.h"

namespace toolkit {

namespace {

// The window manager's frame margins, learnt from the last window it framed. Every window here
// has the same border and title bar, so a window placed with them before it is shown is mapped
// where it stays.
std::optional<QMargins>& KnownFrameMargins() {
  static std::optional<QMargins> margins;
  return margins;
}

bool FrameKnown(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

}  // namespace

Window::Window(const WindowSpec& spec)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                  Qt::WindowCloseButtonHint),
      font_(spec.font),
      back_(spec.back),
      fore_(spec.fore),
      widthTwips_(spec.widthTwips),
      heightTwips_(spec.heightTwips) {
  setObjectName(ToQString(spec.name));
  setWindowTitle(ToQString(spec.caption));
  setFont(MakeFont(spec.font));
  setAutoFillBackground(true);
  resize(TwipsToPixels(spec.widthTwips), TwipsToPixels(spec.heightTwips));
  ApplyColours();
}

void Window::ApplyColours() {
  QPalette palette = QApplication::palette();
  if (back_ != kDefaultColour) palette.setColor(QPalette::Window, ResolveColour(back_, palette));
  setPalette(palette);
}

bool Window::event(QEvent* event) {
  // Only windows hear that the desktop's palette changed: system colours are resolved anew
  // on the window and on every control in it.
  if (event->type() == QEvent::ApplicationPaletteChange) {
    ApplyColours();
    for (QWidget* child : findChildren<QWidget*>()) {
      if (auto* control = dynamic_cast<ControlInfo*>(child)) control->ApplyColours();
    }
  }
  const bool handled = QWidget::event(event);
  // A window manager that frames the window once it is mapped tells the frame along with
  // the move (or resize) that the framing causes.
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize) CentreOnceFramed();
  return handled;
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
  // On the screen at last: a window with no frame by now gets none (no window manager, or one
  // that draws none), so it stays where it was first placed and is never centred again.
  if (centrePending_ && watched == windowHandle() && event->type() == QEvent::Expose &&
      windowHandle()->isExposed()) {
    CentreOnceFramed();
    StopWaitingForFrame();
  }
  return QWidget::eventFilter(watched, event);
}

void Window::OnClick(std::string_view control, Handler handler) {
  auto* button = findChild<QAbstractButton*>(ToQString(control));
  if (button == nullptr) throw std::logic_error("No button " + std::string(control));
  connect(button, &QAbstractButton::clicked, this,
          [this, handler = std::move(handler)] { program::Dispatch([&] { handler(*this); }); });
}

void Window::OnChange(std::string_view control, Handler handler) {
  Get<TextBox>(control).SetChange(
      [this, handler = std::move(handler)] { program::Dispatch([&] { handler(*this); }); });
}

void Window::OnGotFocus(std::string_view control, Handler handler) {
  Get<TextBox>(control).SetGotFocus(
      [this, handler = std::move(handler)] { program::Dispatch([&] { handler(*this); }); });
}

std::vector<QWidget*> Window::FocusOrder() const {
  std::vector<std::pair<int, QWidget*>> focusable;
  for (QWidget* child : findChildren<QWidget*>()) {
    const auto* info = dynamic_cast<const ControlInfo*>(child);
    if (info != nullptr && info->TakesFocus()) focusable.emplace_back(info->TabIndex(), child);
  }
  std::stable_sort(focusable.begin(), focusable.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<QWidget*> order;
  order.reserve(focusable.size());
  for (const auto& entry : focusable) order.push_back(entry.second);
  return order;
}

void Window::ApplyTabOrder() {
  const std::vector<QWidget*> order = FocusOrder();
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Window::LoadAndShow() {
  if (loaded_) return;
  loaded_ = true;
  program::WindowLoaded(this);
  ApplyTabOrder();
  if (load_) program::Dispatch([this] { load_(*this); });
  if (unloaded_ || program::HasEnded()) return;

  // Centred on the screen every time the window loads, title bar and border included. Under
  // X11 the window manager adds the frame only after the window is mapped: a window placed
  // before any frame was seen is centred again once, as soon as its frame is known, so that a
  // later move by the user stands.
  setWindowState(Qt::WindowNoState);
  centrePending_ = true;
  winId();  // created first, so that a place given before it is shown means the client area
  CentreOnScreen();
  show();
  CentreOnceFramed();  // platforms that know the frame at once
  if (centrePending_ && windowHandle() != nullptr) windowHandle()->installEventFilter(this);
  RaiseAndActivate();
  // The first control of the tab order that can take the focus has it.
  for (QWidget* control : FocusOrder()) {
    if (control->isVisibleTo(this) && control->isEnabled()) {
      control->setFocus(Qt::OtherFocusReason);
      break;
    }
  }
}

void Window::BringForward() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  RaiseAndActivate();
}

void Window::RaiseAndActivate() {
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
  activateWindow();
}

std::optional<QPoint> Window::CentredFramePlace() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return std::nullopt;
  QSize frame = frameGeometry().size();
  if (!FrameKnown(*this) && KnownFrameMargins()) frame = size().grownBy(*KnownFrameMargins());
  const QRect area = screen->availableGeometry();
  return QPoint(area.x() + (area.width() - frame.width()) / 2,
                area.y() + (area.height() - frame.height()) / 2);
}

void Window::CentreOnScreen() {
  const std::optional<QPoint> place = CentredFramePlace();
  if (!place) return;
  // A created window is placed by its frame once Qt knows the frame, and by its client area
  // until then: that lies inside the frame by the margins an earlier window showed.
  const std::optional<QMargins>& margins = KnownFrameMargins();
  if (!FrameKnown(*this) && margins) {
    move(*place + QPoint(margins->left(), margins->top()));
  } else {
    move(*place);
  }
}

void Window::CentreOnceFramed() {
  if (!centrePending_ || !FrameKnown(*this)) return;
  StopWaitingForFrame();
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  KnownFrameMargins() = QMargins(client.left() - frame.left(), client.top() - frame.top(),
                                 frame.right() - client.right(), frame.bottom() - client.bottom());
  // Placed with the margins of an earlier window it already stands there and is not moved.
  const std::optional<QPoint> place = CentredFramePlace();
  if (place && *place != frame.topLeft()) move(*place);
}

void Window::StopWaitingForFrame() {
  centrePending_ = false;
  if (windowHandle() != nullptr) windowHandle()->removeEventFilter(this);
}

void Window::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  hide();
  deleteLater();
  if (loaded_) program::WindowUnloaded(this);
}

void Window::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

}  // namespace toolkit
