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

// The margins of the frame that the window system put around the window, asked of it now
// (the widget keeps an older answer); none while there is no frame, or while the answer is no
// frame around the window, as when a window manager that is still framing the window has it
// in a bare frame one pixel square.
std::optional<QMargins> FrameMargins(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr) return std::nullopt;
  const QMargins margins = handle->frameMargins();
  if (margins.isNull() || margins.left() < 0 || margins.top() < 0 || margins.right() < 0 ||
      margins.bottom() < 0) {
    return std::nullopt;
  }
  return margins;
}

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
  return QWidget::event(event);
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
  // On the screen at last: the window manager has framed the window by now, or it gives it no
  // frame. Either way this is the last time the program places it.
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
  // X11 the window manager adds the frame only once the window is mapped; every window here
  // gets the same frame, so one placed with the margins of an earlier window is mapped where it
  // stays. The first is centred again once its frame is known, before a user can move it.
  setWindowState(Qt::WindowNoState);
  winId();  // created first, so that its place is always that of its client area
  CentreOnScreen(KnownFrameMargins().value_or(QMargins()));
  show();
  centrePending_ = true;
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

void Window::CentreOnScreen(const QMargins& frameMargins) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QSize frame = size().grownBy(frameMargins);
  const QRect area = screen->availableGeometry();
  // The client area's corner, inside the frame by the margins. Placing the client area, not
  // the frame, leaves nothing to what Qt last heard of the frame.
  const QPoint client(area.x() + (area.width() - frame.width()) / 2 + frameMargins.left(),
                      area.y() + (area.height() - frame.height()) / 2 + frameMargins.top());
  if (geometry().topLeft() != client) setGeometry(QRect(client, size()));
}

void Window::CentreOnceFramed() {
  const std::optional<QMargins> margins = FrameMargins(*this);
  if (!centrePending_ || !margins) return;
  StopWaitingForFrame();
  KnownFrameMargins() = margins;
  CentreOnScreen(*margins);  // placed with these margins already, it does not move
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
