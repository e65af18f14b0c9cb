#pragma once
// The lab's questions about two-player positions, answered from the exact
// chance-to-win tables: the first player's chance at the start (--winprob),
// and every choice of a roll (--advise). Text for a person, or one JSON object.

#include <string>

#include "game/win_chance/position_advice.h"
#include "tools/lab/options.h"

namespace tp::lab {

std::string winChanceText(const LabSettings& lab, double firstPlayerWins);
std::string winChanceJson(const LabSettings& lab, double firstPlayerWins);

std::string adviceText(const LabSettings& lab, const PositionSettings& position, const win::PositionAdvice& advice);
std::string adviceJson(const win::PositionAdvice& advice);

// Both answers for the options' study, as the options ask.
std::string answerPosition(const Options& options);

}  // namespace tp::lab
