/*
 * Answers a question about a two-player position by building the rules from the lab's target and
 * break-in, asking the win code for the figures and formatting them as text or JSON. Control
 * enters at answerPosition, which picks the question by mode and the format by the json flag. The
 * formatters compute no chances; they lay out what they are given, and a choice without a bank or
 * roll chance shows as a dash in text and null in JSON.
 */
#include "tools/lab/positions.h"

#include "game/win_chance/win_tables.h"
#include "tools/lab/format.h"

namespace tp::lab {

namespace {

std::string facesText(const std::vector<int>& faces, const char* between) {
  std::string text;
  // The separator goes before every face but the first: {1, 5, 5} with a space gives "1 5 5", and
  // an empty list gives an empty string.
  for (size_t i = 0; i < faces.size(); ++i) append(text, "{}{}", i ? between : "", faces[i]);
  return text;
}

// Six decimals for a person, or `missing` where the move is not allowed.
std::string chanceOr(const std::optional<double>& chance, const char* missing) {
  return chance ? fmt::format("{:.6f}", *chance) : missing;
}

// In full for JSON (the shortest text that reads back as the same double), or null.
std::string jsonChance(const std::optional<double>& chance) { return chance ? fmt::format("{}", *chance) : "null"; }

}  // namespace

std::string winChanceText(const LabSettings& lab, double firstPlayerWins) {
  std::string out;
  append(out, "Two players, both playing best for the win  (target {}, break-in {})\n", lab.playTo, lab.breakIn);
  append(out, "P(first player wins): {:.6f}\n", firstPlayerWins);
  return out;
}

std::string winChanceJson(const LabSettings& lab, double firstPlayerWins) {
  std::string out;
  // Doubled braces are the format string's escape for one literal brace; the chance prints in full
  // here, not cut to six decimals as in the text.
  append(out, "{{\"winprob\":{{\"target\":{},\"breakin\":{},\"first_player_wins\":{}}}}}\n", lab.playTo, lab.breakIn,
         firstPlayerWins);
  return out;
}

std::string adviceText(const LabSettings& lab, const PositionSettings& p, const win::PositionAdvice& advice) {
  std::string out;
  append(out, "Score {} against {}, turn total {}, roll {}  (target {}, break-in {})\n", p.score, p.opponent,
         p.turnScore, facesText(p.faces, " ").c_str(), lab.playTo, lab.breakIn);
  // A farkle leaves nothing to choose, so the text ends before the table.
  if (advice.farkle) {
    append(out, "FARKLE: the turn scores nothing. Chance to win: {:.6f}\n", advice.winChance);
    return out;
  }
  append(out, "Chance to win, playing best: {:.6f}\n", advice.winChance);
  append(out, "  {:<16} {:>6}  {:<5} {:<9}  {}\n", "Keep", "Turn", "Left", "Bank", "Roll on");
  bool allSix = false;
  for (const win::PositionChoice& c : advice.choices) {
    // An empty keep stands for passing without setting dice aside, so it gets words instead of
    // faces and a dash for dice left.
    const bool passes = c.keep.empty();
    const std::string keep = passes ? "(pass at once)" : facesText(c.keep, " ");
    std::string left = "-";
    if (!passes) {
      left.clear();
      // No dice left means six to roll next, so 0 is shown as "6*", and 2 stays "2".
      append(left, "{}{}", c.diceLeft == 0 ? 6 : c.diceLeft, c.diceLeft == 0 ? "*" : "");
    }
    allSix = allSix || (!passes && c.diceLeft == 0);
    append(out, "  {:<16} {:6}  {:<5} {:<9}  {}\n", keep.c_str(), c.turnScore, left.c_str(),
           chanceOr(c.bank, "-").c_str(), chanceOr(c.roll, "-").c_str());
  }
  if (allSix) out += "  (*: every die set aside, so all six must be rolled)\n";
  return out;
}

std::string adviceJson(const win::PositionAdvice& advice) {
  std::string out;
  append(out, "{{\"advice\":{{\"win_chance\":{},\"choices\":[", advice.winChance);
  for (size_t i = 0; i < advice.choices.size(); ++i) {
    const win::PositionChoice& c = advice.choices[i];
    append(out, "{}{{\"keep\":[{}],\"bank\":{},\"roll\":{}}}", i ? "," : "", facesText(c.keep, ",").c_str(),
           jsonChance(c.bank), jsonChance(c.roll));
  }
  out += "]}}\n";
  return out;
}

std::string answerPosition(const Options& o) {
  const win::Rules rules{o.lab.playTo, o.lab.breakIn};
  if (o.mode == Mode::WinChance) {
    // Both scores are 0 at the start of a game, so this entry is the opening chance.
    const double first = win::winTable(rules).chance(0, 0);
    return o.json ? winChanceJson(o.lab, first) : winChanceText(o.lab, first);
  }
  const PositionSettings& p = o.position;
  const win::PositionAdvice advice = win::advisePosition(rules, p.score, p.opponent, p.turnScore, p.faces);
  return o.json ? adviceJson(advice) : adviceText(o.lab, p, advice);
}

}  // namespace tp::lab
