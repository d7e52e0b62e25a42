// Another X client that takes the clipboard from a program in the middle of
// its Copy: told "grab", it holds every other client's requests (the
// program, stopped and let go by the test, is then waiting on the server
// in the middle of handling the click); told "take", it takes the CLIPBOARD
// selection, at a time later than any event that program has seen, and
// lets the others go on. The program then takes the clipboard with its
// older time, which the X server ignores, and asks this client for what it
// holds: every such request is refused.
//
//   clipboard_refuser    (on $DISPLAY; answers "ready", "grabbed" and
//                         "taken" on its standard output, and runs until
//                         it is ended)
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct ConnectionCloser {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
struct Freer {
  void operator()(void* memory) const { std::free(memory); }
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, Freer> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t Owner(xcb_connection_t* connection, xcb_atom_t selection) {
  const std::unique_ptr<xcb_get_selection_owner_reply_t, Freer> reply(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
  return reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
}

// Waits until the server has done every request sent.
void Sync(xcb_connection_t* connection) {
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

int main() {
  const std::unique_ptr<xcb_connection_t, ConnectionCloser> connection(xcb_connect(nullptr, nullptr));
  if (xcb_connection_has_error(connection.get())) {
    std::fprintf(stderr, "clipboard_refuser: no X display\n");
    return 1;
  }
  xcb_connection_t* const x = connection.get();
  const xcb_screen_t* const screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const xcb_window_t window = xcb_generate_id(x);
  xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t clipboard = Atom(x, "CLIPBOARD");
  std::printf("ready\n");
  std::fflush(stdout);

  // Told "grab": holds every other client's requests. Told "take": takes
  // the clipboard, with a time later than any event the program has seen,
  // and lets the others go on.
  char line[16];
  if (std::fgets(line, sizeof line, stdin) == nullptr || std::strcmp(line, "grab\n") != 0) return 1;
  xcb_grab_server(x);
  Sync(x);
  std::printf("grabbed\n");
  std::fflush(stdout);
  if (std::fgets(line, sizeof line, stdin) == nullptr || std::strcmp(line, "take\n") != 0) return 1;
  xcb_set_selection_owner(x, window, clipboard, XCB_CURRENT_TIME);
  const bool taken = Owner(x, clipboard) == window;
  xcb_ungrab_server(x);
  Sync(x);
  if (!taken) {
    std::fprintf(stderr, "clipboard_refuser: could not take the clipboard\n");
    return 1;
  }
  std::printf("taken\n");
  std::fflush(stdout);

  while (const std::unique_ptr<xcb_generic_event_t, Freer> event{xcb_wait_for_event(x)}) {
    if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST) continue;
    const auto* request = reinterpret_cast<const xcb_selection_request_event_t*>(event.get());
    xcb_selection_notify_event_t refusal{};
    refusal.response_type = XCB_SELECTION_NOTIFY;
    refusal.time = request->time;
    refusal.requestor = request->requestor;
    refusal.selection = request->selection;
    refusal.target = request->target;
    refusal.property = XCB_ATOM_NONE;
    xcb_send_event(x, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&refusal));
    xcb_flush(x);
  }
  return 0;
}
