#pragma once
// What must hold between two actions of a turn, whatever input came before:
// the board shows the dice the state holds, no more than six dice in all, the
// turn score is the points of the kept groups, and a person's turn can always
// go on. Returns the broken rules, one per line; empty when all hold.

#include <string>

namespace tp::test {

class AppFixture;

std::string brokenTurnRules(AppFixture& f);

}  // namespace tp::test
