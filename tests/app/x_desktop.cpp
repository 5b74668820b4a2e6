/*
 * Reads, over its own xcb connection and apart from Qt, what the X server and window manager
 * report about client windows, and sends requests to the window manager as a taskbar would. Atoms
 * are interned once and cached, and 32-bit properties come back as vectors. WatchFrames subscribes
 * to the root's child events, drops what was already queued and snapshots the root's children.
 * Each later TakeEvents folds create, reparent, configure, map, unmap and destroy events into that
 * table and logs every move of a mapped frame, which FrameMovesWhileMapped returns.
 */
#include "tests/app/x_desktop.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace {

// Replies from xcb belong to the caller and are released with free; Own wraps one, null included,
// so each early return below still frees it.
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPtr<Reply> Own(Reply* reply) {
  return ReplyPtr<Reply>(reply, &std::free);
}

constexpr std::uint32_t kIconicState = 3;        // ICCCM WM_STATE and WM_CHANGE_STATE
constexpr std::uint32_t kSourceIsAPager = 2;     // EWMH: a request on the user's behalf

// Writes a window id in hex for the move log, e.g. 4194305 as "0x400001".
std::string Hex(xcb_window_t window) {
  std::ostringstream out;
  out << "0x" << std::hex << window;
  return out.str();
}

}  // namespace

XDesktop::XDesktop() {
  int screenNumber = 0;
  // With a null display name xcb_connect uses $DISPLAY and stores the default screen's number,
  // whose root is then found by stepping the roots iterator that many times.
  connection_ = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection_) != 0) {
    // xcb hands back a connection object even when connecting fails, and it must still be
    // disconnected.
    xcb_disconnect(connection_);
    throw std::runtime_error("no X display");
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
  root_ = screens.data->root;
}

XDesktop::~XDesktop() { xcb_disconnect(connection_); }

// The first call for a name asks the server with only_if_exists 0, so the atom is created if
// missing; later calls come from atoms_ without a round trip, and a failed request throws.
xcb_atom_t XDesktop::Atom(const char* name) {
  auto found = atoms_.find(name);
  if (found != atoms_.end()) return found->second;
  const auto reply = Own(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  if (!reply) throw std::runtime_error(std::string("no atom ") + name);
  return atoms_[name] = reply->atom;
}

std::vector<std::uint32_t> XDesktop::Property32(xcb_window_t window, xcb_atom_t property) {
  const auto reply = Own(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, property, XCB_ATOM_ANY, 0, 4096),
      nullptr));
  // Asks for up to 4096 32-bit values of any type; no reply, no property or a format other than 32
  // gives an empty vector. The value length is in bytes, so 12 bytes yield three values.
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

std::optional<QRect> XDesktop::FrameOf(xcb_window_t client) {
  xcb_window_t window = client;
  // Walks up from the client, at most eight levels, to the ancestor whose parent is the root; that
  // ancestor is the frame. Geometry excludes the border, so it is added on both sides: 200 by 100
  // with a 1-pixel border gives 202 by 102.
  for (int depth = 0; depth < 8; ++depth) {
    const auto tree =
        Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    if (!tree) return std::nullopt;
    if (tree->parent == tree->root) {
      if (depth == 0) return std::nullopt;  // still the root's own child: not framed yet
      const auto geometry = Own(
          xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
      if (!geometry) return std::nullopt;
      const int border = geometry->border_width;
      return QRect(geometry->x, geometry->y, geometry->width + 2 * border,
                   geometry->height + 2 * border);
    }
    window = tree->parent;
  }
  return std::nullopt;
}

std::vector<xcb_window_t> XDesktop::Stacking() {
  return Property32(root_, Atom("_NET_CLIENT_LIST_STACKING"));
}

xcb_window_t XDesktop::ActiveWindow() {
  const std::vector<std::uint32_t> active = Property32(root_, Atom("_NET_ACTIVE_WINDOW"));
  return active.empty() ? 0 : active.front();
}

bool XDesktop::IsMinimised(xcb_window_t client) {
  const std::vector<std::uint32_t> state = Property32(client, Atom("WM_STATE"));
  return !state.empty() && state.front() == kIconicState;
}

void XDesktop::SendToRoot(xcb_window_t window, xcb_atom_t type, std::uint32_t data0,
                          std::uint32_t data1, std::uint32_t data2) {
  // Requests to the window manager reach it through the root with substructure redirect and notify
  // selected; propagate is 0, and the flush sends the message now rather than leaving it in xcb's
  // buffer.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = type;
  message.data.data32[0] = data0;
  message.data.data32[1] = data1;
  message.data.data32[2] = data2;
  xcb_send_event(connection_, 0, root_,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection_);
}

void XDesktop::Activate(xcb_window_t client) {
  SendToRoot(client, Atom("_NET_ACTIVE_WINDOW"), kSourceIsAPager, XCB_CURRENT_TIME);
}

void XDesktop::Minimise(xcb_window_t client) {
  SendToRoot(client, Atom("WM_CHANGE_STATE"), kIconicState, 0);
}

void XDesktop::Move(xcb_window_t client, const QPoint& frameCorner) {
  // North-west gravity: the place is that of the frame's outer corner. Only x and y are given.
  constexpr std::uint32_t kNorthWest = 1;
  // The first word packs gravity in bits 0-7, presence flags for x and y in bits 8 and 9, and the
  // source in bits 12-15: 1 | 0x300 | 0x2000 = 0x2301. Width and height stay zero with their flags
  // clear, so the size is kept.
  constexpr std::uint32_t kXAndY = (1u << 8) | (1u << 9);
  SendToRoot(client, Atom("_NET_MOVERESIZE_WINDOW"), kNorthWest | kXAndY | (kSourceIsAPager << 12),
             static_cast<std::uint32_t>(frameCorner.x()), static_cast<std::uint32_t>(frameCorner.y()));
}

void XDesktop::WatchFrames() {
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // A checked request reports a rejected event mask here, where it can be thrown, instead of as a
  // later error event.
  const auto error = Own(xcb_request_check(
      connection_, xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask)));
  if (error) throw std::runtime_error("cannot follow the root window's children");
  // What stands now is the starting point; what the server queued before that is old news.
  TakeEvents();
  frames_.clear();
  moves_.clear();
  const auto tree = Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
  if (!tree) return;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  // Each current root child starts mapped or unmapped as the server says, at its present place, so
  // the next configure event is measured from there.
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    const auto geometry = Own(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, children[i]), nullptr));
    const auto attributes = Own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
    if (!geometry || !attributes) continue;
    frames_[children[i]] = {QPoint(geometry->x, geometry->y),
                            attributes->map_state != XCB_MAP_STATE_UNMAPPED};
  }
}

void XDesktop::TakeEvents() {
  // A round trip: every event the server sent before answering it has arrived.
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    // The top bit flags events sent with SendEvent; masking it treats those like events the server
    // made.
    switch (event->response_type & 0x7f) {
      case XCB_CREATE_NOTIFY: {
        const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (e->parent == root_) frames_[e->window] = {QPoint(e->x, e->y), false};
        break;
      }
      case XCB_REPARENT_NOTIFY: {
        const auto* e = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
        // A window reparented to the root enters the table unmapped at its reported place; one
        // reparented elsewhere, as a client is when it gets framed, leaves it.
        if (e->parent == root_) {
          frames_[e->window] = {QPoint(e->x, e->y), false};
        } else {
          frames_.erase(e->window);
        }
        break;
      }
      case XCB_CONFIGURE_NOTIFY: {
        const auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(event);
        // Only root children count. A mapped frame configured from (100,50) to (140,80) logs
        // "frame 0x… (100,50) to (140,80)"; the same change while unmapped, or for a window not
        // yet in the table, which then enters unmapped, only updates its place.
        if (e->event != root_) break;
        FrameState& frame = frames_[e->window];
        const QPoint place(e->x, e->y);
        if (frame.mapped && place != frame.place) {
          std::ostringstream move;
          move << "frame " << Hex(e->window) << " (" << frame.place.x() << "," << frame.place.y()
               << ") to (" << place.x() << "," << place.y() << ")";
          moves_.push_back(move.str());
        }
        frame.place = place;
        break;
      }
      case XCB_MAP_NOTIFY: {
        const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (e->event == root_) frames_[e->window].mapped = true;
        break;
      }
      case XCB_UNMAP_NOTIFY: {
        const auto* e = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
        if (e->event == root_) frames_[e->window].mapped = false;
        break;
      }
      case XCB_DESTROY_NOTIFY: {
        const auto* e = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
        if (e->event == root_) frames_.erase(e->window);
        break;
      }
      default: break;
    }
    std::free(event);
  }
}

std::vector<std::string> XDesktop::FrameMovesWhileMapped() {
  // Drains pending events first so the log covers moves up to this call; it keeps growing until
  // WatchFrames clears it.
  TakeEvents();
  return moves_;
}

}  // namespace testsupport
