// The program's seven window classes, the one instance of each, and the only ways windows open
// and close: OpenWindow, UnloadWindow, QuitProgram, ReturnToMain and the close box.
#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <string_view>

#include "toolkit/window.h"

namespace app {

enum class WindowClass { Main, Couns, Invest, Aphakia, Contact, Iol, Ambly };

inline constexpr std::array kAllWindowClasses = {
    WindowClass::Main,    WindowClass::Couns, WindowClass::Invest, WindowClass::Aphakia,
    WindowClass::Contact, WindowClass::Iol,   WindowClass::Ambly};

inline constexpr std::string_view kProductTitle = "Marvane";

// Window-level properties of a class (caption, client size, colours, font, icon).
struct WindowClassSpec {
  toolkit::WindowSpec window;
  bool hasIcon;
};
const WindowClassSpec& SpecOf(WindowClass windowClass);

// The one instance of a window class. Taking it neither loads nor shows it.
class DefaultInstance {
 public:
  static DefaultInstance& Of(WindowClass windowClass);

  bool IsLoaded() const;
  // The loaded window, or null.
  toolkit::Window* Window() const;
  // Loads the window first if it is not loaded (design-time values, then its Load handler),
  // then shows it; a loaded window keeps all it holds and comes forward (restored, raised, active).
  void SetVisible();
  void Unload();

 private:
  explicit DefaultInstance(WindowClass windowClass) : class_(windowClass) {}
  WindowClass class_;
  QPointer<toolkit::Window> window_;
};

void OpenWindow(WindowClass windowClass);
void UnloadWindow(WindowClass windowClass);
// Unloads Main, then ends the program at once.
void QuitProgram();
// What every guidance window's "Back" does: show Main (a fresh one if it was unloaded), then
// unload the button's own window.
void ReturnToMain(WindowClass own);

// What a window holds is built at each load by the builders added for its class, in order:
// later builders' controls lie above earlier ones'.
using ContentBuilder = std::function<void(toolkit::Window&)>;
void AddWindowContent(WindowClass windowClass, ContentBuilder builder);
void ClearWindowContents();

}  // namespace app
