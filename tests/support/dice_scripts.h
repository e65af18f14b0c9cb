#pragma once
// Rolls for scripts: a farkle of any number of dice.

#include <vector>

namespace tp::test {

// n dice (1 to 6) that score nothing: 2, 3, 4, 6, 6, 3 cut to n (six of them are no three pairs).
inline std::vector<int> farkleOf(int n) {
  const std::vector<int> faces = {2, 3, 4, 6, 6, 3};
  return {faces.begin(), faces.begin() + n};
}

}  // namespace tp::test
