#pragma once
// Generator states for scripted rolls. The die generator is a linear
// congruential generator, so a state that gives a wanted run of faces can be
// found by a short search and then stepped back over the draws that come
// before those faces (a person's roll draws its animation first).

#include <cstdint>
#include <vector>

namespace tp::test {

// Draws a person's roll of n dice (1 to 6) makes before its final faces:
// the animation's frames times n.
int personRollDraws(int n);

// The generator state from which, after `drawsBefore` draws, the next draws
// show exactly `faces` (1 to 6 each, before the game sorts them).
uint32_t stateForFaces(const std::vector<int>& faces, int drawsBefore);

// The state `steps` draws before `state`.
uint32_t stepBack(uint32_t state, int steps);

}  // namespace tp::test
