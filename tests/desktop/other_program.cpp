// Another program's window, where a button can go up that the program under test never hears of:
//
//   other_program X Y WIDTH HEIGHT
//
// The window stays above every other, outside the window manager's care. Once it shows, the program
// writes "ready" on standard output; it ends when it is killed.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) return 1;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_window_t window = xcb_generate_id(connection);
  // It takes the buttons, so that none of their events reach the window beneath.
  const std::uint32_t values[] = {
      screen->white_pixel, 1,
      XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE};
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root,
                    static_cast<std::int16_t>(std::atoi(argv[1])),
                    static_cast<std::int16_t>(std::atoi(argv[2])),
                    static_cast<std::uint16_t>(std::atoi(argv[3])),
                    static_cast<std::uint16_t>(std::atoi(argv[4])), 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
  xcb_map_window(connection, window);
  xcb_flush(connection);
  bool told = false;
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    if ((event->response_type & 0x7F) == XCB_EXPOSE && !told) {
      told = true;
      std::puts("ready");
      std::fflush(stdout);
    }
    std::free(event);
  }
  return 0;
}
