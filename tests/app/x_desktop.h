// The test's own connection to the X server: what the server and its window manager say of the
// program's windows (frames, stacking, the active window, minimised or not, moves), and the
// requests a taskbar or pager sends. Nothing here asks Qt.
#pragma once

#include <xcb/xcb.h>

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class XDesktop {
 public:
  // Connects to $DISPLAY; throws std::runtime_error when it cannot.
  XDesktop();
  ~XDesktop();
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;

  // The frame the window manager put around a client window: its ancestor just below the root,
  // border included, in root coordinates. None while the window is not framed.
  std::optional<QRect> FrameOf(xcb_window_t client);
  // The managed client windows from the lowest to the topmost (_NET_CLIENT_LIST_STACKING).
  std::vector<xcb_window_t> Stacking();
  xcb_window_t ActiveWindow();  // _NET_ACTIVE_WINDOW, or 0
  bool IsMinimised(xcb_window_t client);  // WM_STATE says iconic

  // As a taskbar does when the user picks a window or minimises one, and as the user drags a
  // window by its title bar: its frame's corner to that place.
  void Activate(xcb_window_t client);
  void Minimise(xcb_window_t client);
  void Move(xcb_window_t client, const QPoint& frameCorner);

  // From now on, every frame the window manager makes, maps or moves is followed.
  void WatchFrames();
  // Every move of a frame while it was mapped, up to now, as "frame 0x… (x,y) to (x,y)".
  std::vector<std::string> FrameMovesWhileMapped();

 private:
  struct FrameState {
    QPoint place;
    bool mapped = false;
  };

  xcb_atom_t Atom(const char* name);
  std::vector<std::uint32_t> Property32(xcb_window_t window, xcb_atom_t property);
  void SendToRoot(xcb_window_t window, xcb_atom_t type, std::uint32_t data0, std::uint32_t data1,
                  std::uint32_t data2 = 0);
  void TakeEvents();

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  std::map<std::string, xcb_atom_t> atoms_;
  std::map<xcb_window_t, FrameState> frames_;
  std::vector<std::string> moves_;
};

}  // namespace testsupport
