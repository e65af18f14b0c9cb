#pragma once
// The chance-to-win tables the build computes for the targets and break-in
// scores the game offers (tools/win_tables writes them as a source file).

#include <cstddef>
#include <cstdint>
#include <span>

namespace tp::win {

struct BuiltInTable {
  int32_t target;
  int32_t breakIn;
  const double* chances;  // possibleScores² values, the mover's score number major
  std::size_t count;
};

std::span<const BuiltInTable> builtInTables();

}  // namespace tp::win
