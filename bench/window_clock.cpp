// window_clock: how long a program takes to show its first window, on the X
// display in DISPLAY. It starts the program, waits for its first top-level
// window to be mapped, then for the window's middle lines to stop being all
// one colour (the first paint has reached the screen), ends the program and
// prints both times in milliseconds and the window's size: "<mapped> <painted> <width>x<height>".
//
//   window_clock program [arguments...]

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kGiveUpAfter = std::chrono::seconds(20);

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Waits for the next map of a window that is not override-redirect (no menu,
// no tooltip); 0 when none came in time.
xcb_window_t waitForMap(xcb_connection_t* x, Clock::time_point start) {
  pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
  while (Clock::now() - start < kGiveUpAfter) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      const xcb_window_t window = mapped && !map->override_redirect ? map->window : 0;
      std::free(event);
      if (window) return window;
    }
    if (xcb_connection_has_error(x)) return 0;
    poll(&fd, 1, 50);
  }
  return 0;
}

// True when the strip of the window's pixels shows more than one colour.
bool manyColours(xcb_connection_t* x, xcb_window_t window, int16_t left, int16_t top, uint16_t width, uint16_t height) {
  Reply<xcb_get_image_reply_t> image(
      xcb_get_image_reply(x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, left, top, width, height, ~0u),
                          nullptr),
      &std::free);
  if (!image) return false;
  const uint8_t* data = xcb_get_image_data(image.get());
  const int length = xcb_get_image_data_length(image.get());
  for (int i = 4; i + 4 <= length; i += 4) {
    if (std::memcmp(data, data + i, 3) != 0) return true;
  }
  return false;
}

// True once the window's middle row or middle column shows more than one
// colour. Only the two lines are read: the single-threaded X server is
// shared with the program being timed, and reading every pixel a thousand
// times a second held a large window's own drawing back by several
// milliseconds (a first paint covers the whole window, so the lines see it).
// Also gives the window's size.
bool painted(xcb_connection_t* x, xcb_window_t window, uint16_t& width, uint16_t& height) {
  Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &std::free);
  if (!geometry || geometry->width == 0 || geometry->height == 0) return false;
  width = geometry->width;
  height = geometry->height;
  return manyColours(x, window, 0, static_cast<int16_t>(height / 2), width, 1) ||
         manyColours(x, window, static_cast<int16_t>(width / 2), 0, 1, height);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_clock program [arguments...]\n");
    return 2;
  }
  int screenNumber = 0;
  xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "window_clock: cannot open the display\n");
    return 2;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screens.data->root, XCB_CW_EVENT_MASK, &mask);
  // A round trip: the server has the mask before the program starts.
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    std::perror("window_clock: exec");
    _exit(127);
  }
  double mappedMs = -1;
  double paintedMs = -1;
  uint16_t width = 0;
  uint16_t height = 0;
  if (const xcb_window_t window = waitForMap(x, start)) {
    mappedMs = msSince(start);
    while (Clock::now() - start < kGiveUpAfter) {
      if (painted(x, window, width, height)) {
        paintedMs = msSince(start);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  xcb_disconnect(x);
  if (paintedMs < 0) {
    std::fprintf(stderr, "window_clock: %s showed no painted window\n", argv[1]);
    return 1;
  }
  std::printf("%.1f %.1f %dx%d\n", mappedMs, paintedMs, width, height);
  return 0;
}
