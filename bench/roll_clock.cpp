// roll_clock: how long after the R key is released the dice come to rest, as
// the screen shows it. It presses and releases R in the given window, then
// grabs the given rectangle of it (the rolling row) as fast as the X server
// answers, and prints the time of the last change in milliseconds after the
// release, and how many different frames it saw: "<rest ms> <frames>". The
// dice count as at rest once nothing changed for a second.
//
//   roll_clock window x y width height

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kAtRestAfter = std::chrono::seconds(1);
constexpr xcb_keysym_t kKeysymR = 0x72;  // 'r'

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_keycode_t keycodeOf(xcb_connection_t* x, xcb_keysym_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(x);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  Reply<xcb_get_keyboard_mapping_reply_t> map(
      xcb_get_keyboard_mapping_reply(x, xcb_get_keyboard_mapping(x, setup->min_keycode, static_cast<uint8_t>(count)),
                                     nullptr),
      &std::free);
  if (!map) return 0;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
  for (int k = 0; k < count; ++k) {
    if (syms[k * map->keysyms_per_keycode] == keysym) return static_cast<xcb_keycode_t>(setup->min_keycode + k);
  }
  return 0;
}

void sendKey(xcb_connection_t* x, xcb_window_t root, xcb_window_t window, xcb_keycode_t key, uint8_t type) {
  xcb_key_press_event_t event{};
  event.response_type = type;
  event.detail = key;
  event.time = XCB_CURRENT_TIME;
  event.root = root;
  event.event = window;
  event.same_screen = 1;
  const uint32_t mask = type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE;
  xcb_send_event(x, 0, window, mask, reinterpret_cast<const char*>(&event));
}

std::vector<uint8_t> grab(xcb_connection_t* x, xcb_window_t window, int16_t left, int16_t top, uint16_t width,
                          uint16_t height) {
  Reply<xcb_get_image_reply_t> image(
      xcb_get_image_reply(x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, left, top, width, height, ~0u),
                          nullptr),
      &std::free);
  if (!image) return {};
  const uint8_t* data = xcb_get_image_data(image.get());
  return {data, data + xcb_get_image_data_length(image.get())};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: roll_clock window x y width height\n");
    return 2;
  }
  const auto window = static_cast<xcb_window_t>(std::stoul(argv[1], nullptr, 0));
  const auto left = static_cast<int16_t>(std::stoi(argv[2]));
  const auto top = static_cast<int16_t>(std::stoi(argv[3]));
  const auto width = static_cast<uint16_t>(std::stoi(argv[4]));
  const auto height = static_cast<uint16_t>(std::stoi(argv[5]));

  int screenNumber = 0;
  xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "roll_clock: cannot open the display\n");
    return 2;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  const xcb_keycode_t key = keycodeOf(x, kKeysymR);
  std::vector<uint8_t> last = grab(x, window, left, top, width, height);
  if (!key || last.empty()) {
    std::fprintf(stderr, "roll_clock: no key R, or window %s cannot be grabbed\n", argv[1]);
    return 2;
  }

  sendKey(x, screens.data->root, window, key, XCB_KEY_PRESS);
  sendKey(x, screens.data->root, window, key, XCB_KEY_RELEASE);
  // A round trip: the release has reached the server when the clock starts.
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
  const Clock::time_point released = Clock::now();

  Clock::time_point lastChange = released;
  int frames = 0;
  while (Clock::now() - lastChange < kAtRestAfter) {
    std::vector<uint8_t> now = grab(x, window, left, top, width, height);
    if (now.empty()) break;
    if (now != last) {
      lastChange = Clock::now();
      ++frames;
      last.swap(now);
    }
  }
  xcb_disconnect(x);
  if (frames == 0) {
    std::fprintf(stderr, "roll_clock: the dice never moved\n");
    return 1;
  }
  std::printf("%.1f %d\n", std::chrono::duration<double, std::milli>(lastChange - released).count(), frames);
  return 0;
}
