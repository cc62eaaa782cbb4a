// Another program that holds the desktop's clipboard, and answers as its argument says:
//
//   silent          never answers
//   at-owners-time  takes the clipboard at the very time at which the present owner took it, and
//                   never answers
//   no-data         offers the subtree format, and never sends it
//   refuses         offers it, and refuses to send it
//   dies            offers it, and ends in the middle of sending it
//   serves F        offers it, and sends the bytes of the file F
//
// Once it holds the clipboard it writes "ready" on standard output, then the name of each target
// that it is asked for, a line each.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

xcb_connection_t* connection;

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
  return {reply, &std::free};
}

xcb_atom_t Atom(std::string_view name) {
  const auto reply = Owned(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, name.size(), name.data()), nullptr));
  return reply ? reply->atom : XCB_NONE;
}

std::string NameOf(xcb_atom_t atom) {
  const auto reply =
      Owned(xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr));
  if (!reply) return "?";
  return {xcb_get_atom_name_name(reply.get()),
          static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get()))};
}

void Answer(const xcb_selection_request_event_t& request, xcb_atom_t property) {
  xcb_selection_notify_event_t notify{};
  notify.response_type = XCB_SELECTION_NOTIFY;
  notify.time = request.time;
  notify.requestor = request.requestor;
  notify.selection = request.selection;
  notify.target = request.target;
  notify.property = property;
  xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&notify));
  xcb_flush(connection);
}

template <typename Item>
void SetProperty(const xcb_selection_request_event_t& request, xcb_atom_t type,
                 const std::vector<Item>& items) {
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property, type,
                      8 * sizeof(Item), items.size(), items.data());
}

// Starts an incremental transfer, sends its first piece once the requestor has taken the header,
// and ends before the rest.
[[noreturn]] void DieWhileSending(const xcb_selection_request_event_t& request) {
  const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection, request.requestor, XCB_CW_EVENT_MASK, &mask);
  SetProperty(request, Atom("INCR"), std::vector<std::uint32_t>{4096});
  Answer(request, request.property);
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
    const bool taken = (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY &&
                       change->window == request.requestor && change->atom == request.property &&
                       change->state == XCB_PROPERTY_DELETE;
    std::free(event);
    if (taken) break;
  }
  SetProperty(request, request.target, std::vector<std::uint8_t>(1024, 1));
  xcb_flush(connection);
  std::_Exit(0);
}

// When the present owner took the clipboard, by its own answer.
std::optional<xcb_timestamp_t> OwnersTime(xcb_window_t window, xcb_atom_t clipboard) {
  const xcb_atom_t property = Atom("OWNERS_TIME");
  xcb_convert_selection(connection, window, clipboard, Atom("TIMESTAMP"), property,
                        XCB_CURRENT_TIME);
  xcb_flush(connection);
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const bool answered = (event->response_type & 0x7F) == XCB_SELECTION_NOTIFY;
    std::free(event);
    if (answered) break;
  }
  const auto reply = Owned(xcb_get_property_reply(
      connection, xcb_get_property(connection, 1, window, property, XCB_ATOM_ANY, 0, 1), nullptr));
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) return {};
  return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  std::vector<std::uint8_t> block;
  if (mode == "serves") {
    std::ifstream file(argc > 2 ? argv[2] : "", std::ios::binary);
    if (!file) return 2;
    block.assign(std::istreambuf_iterator<char>(file), {});
  } else if (mode != "silent" && mode != "at-owners-time" && mode != "no-data" &&
             mode != "refuses" && mode != "dies") {
    std::fprintf(stderr,
                 "usage: clipboard_owner silent|at-owners-time|no-data|refuses|dies|serves FILE\n");
    return 2;
  }

  int screenNumber = 0;
  connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection)) return 1;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  const xcb_window_t window = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t clipboard = Atom("CLIPBOARD");
  const xcb_atom_t targets = Atom("TARGETS");
  const xcb_atom_t format = Atom("application/x-vtm0");
  const std::optional<xcb_timestamp_t> time =
      mode == "at-owners-time" ? OwnersTime(window, clipboard) : XCB_CURRENT_TIME;
  if (!time) return 1;
  xcb_set_selection_owner(connection, window, clipboard, *time);
  const auto owner = Owned(xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, clipboard), nullptr));
  if (!owner || owner->owner != window) return 1;
  std::printf("ready\n");
  std::fflush(stdout);

  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const std::uint8_t type = event->response_type & 0x7F;
    if (type == XCB_SELECTION_CLEAR) return 0;
    if (type == XCB_SELECTION_REQUEST) {
      const auto request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
      std::printf("%s\n", NameOf(request.target).c_str());
      std::fflush(stdout);
      if (mode == "silent" || mode == "at-owners-time" || request.property == XCB_NONE) {
        // No answer at all.
      } else if (request.target == targets) {
        SetProperty(request, XCB_ATOM_ATOM, std::vector<xcb_atom_t>{targets, format});
        Answer(request, request.property);
      } else if (request.target != format || mode == "refuses") {
        Answer(request, XCB_NONE);
      } else if (mode == "serves") {
        SetProperty(request, format, block);
        Answer(request, request.property);
      } else if (mode == "dies") {
        DieWhileSending(request);
      }
    }
    std::free(event);
  }
  return 1;
}
