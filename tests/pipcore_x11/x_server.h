#pragma once
// The private X server of these tests (started by their main).

namespace tp::test {

// Whether Xvfb, with xdotool to drive it, is up for these tests.
bool xServerReady();

}  // namespace tp::test
