#pragma once
// TurnPhase: what the player may do next, as the letters r (roll), s (select
// dice) and p (pass). Computer players decide by it; for a person it only
// travels with the enabled state of the Roll and Pass buttons.

#include <cstdint>
#include <string_view>

namespace tp {

enum class Phase : uint8_t { none, r, s, p, sp, rp, rs, rsp };

constexpr std::string_view phaseText(Phase phase) {
  switch (phase) {
    case Phase::r: return "r";
    case Phase::s: return "s";
    case Phase::p: return "p";
    case Phase::sp: return "sp";
    case Phase::rp: return "rp";
    case Phase::rs: return "rs";
    case Phase::rsp: return "rsp";
    case Phase::none: break;
  }
  return "";
}

}  // namespace tp
