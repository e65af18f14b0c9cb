#include "tools/lab/positions.h"

#include "game/win_chance/win_tables.h"
#include "tools/lab/format.h"

namespace tp::lab {

namespace {

std::string facesText(const std::vector<int>& faces, const char* between) {
  std::string text;
  for (size_t i = 0; i < faces.size(); ++i) append(text, "%s%d", i ? between : "", faces[i]);
  return text;
}

// Six decimals, or `missing` where the move is not allowed.
std::string chanceOr(const std::optional<double>& chance, const char* missing) {
  std::string text = missing;
  if (chance) {
    text.clear();
    append(text, "%.6f", *chance);
  }
  return text;
}

}  // namespace

std::string winChanceText(const LabSettings& lab, double firstPlayerWins) {
  std::string out;
  append(out, "Two players, both playing best for the win  (target %d, break-in %d)\n", lab.playTo, lab.breakIn);
  append(out, "P(first player wins): %.6f\n", firstPlayerWins);
  return out;
}

std::string winChanceJson(const LabSettings& lab, double firstPlayerWins) {
  std::string out;
  append(out, "{\"winprob\":{\"target\":%d,\"breakin\":%d,\"first_player_wins\":%.6f}}\n", lab.playTo, lab.breakIn,
         firstPlayerWins);
  return out;
}

std::string adviceText(const LabSettings& lab, const PositionSettings& p, const win::PositionAdvice& advice) {
  std::string out;
  append(out, "Score %d against %d, turn total %d, roll %s  (target %d, break-in %d)\n", p.score, p.opponent,
         p.turnScore, facesText(p.faces, " ").c_str(), lab.playTo, lab.breakIn);
  if (advice.farkle) {
    append(out, "FARKLE: the turn scores nothing. Chance to win: %.6f\n", advice.winChance);
    return out;
  }
  append(out, "Chance to win, playing best: %.6f\n", advice.winChance);
  append(out, "  %-16s %6s  %-5s %-9s  %s\n", "Keep", "Turn", "Left", "Bank", "Roll on");
  bool allSix = false;
  for (const win::PositionChoice& c : advice.choices) {
    const bool passes = c.keep.empty();
    const std::string keep = passes ? "(pass at once)" : facesText(c.keep, " ");
    std::string left = "-";
    if (!passes) {
      left.clear();
      append(left, "%d%s", c.diceLeft == 0 ? 6 : c.diceLeft, c.diceLeft == 0 ? "*" : "");
    }
    allSix = allSix || (!passes && c.diceLeft == 0);
    append(out, "  %-16s %6d  %-5s %-9s  %s\n", keep.c_str(), c.turnScore, left.c_str(), chanceOr(c.bank, "-").c_str(),
           chanceOr(c.roll, "-").c_str());
  }
  if (allSix) out += "  (*: every die set aside, so all six must be rolled)\n";
  return out;
}

std::string adviceJson(const win::PositionAdvice& advice) {
  std::string out;
  append(out, "{\"advice\":{\"win_chance\":%.6f,\"choices\":[", advice.winChance);
  for (size_t i = 0; i < advice.choices.size(); ++i) {
    const win::PositionChoice& c = advice.choices[i];
    append(out, "%s{\"keep\":[%s],\"bank\":%s,\"roll\":%s}", i ? "," : "", facesText(c.keep, ",").c_str(),
           chanceOr(c.bank, "null").c_str(), chanceOr(c.roll, "null").c_str());
  }
  out += "]}}\n";
  return out;
}

std::string answerPosition(const Options& o) {
  const win::Rules rules{o.lab.playTo, o.lab.breakIn};
  if (o.mode == Mode::WinChance) {
    const double first = win::winTable(rules).chance(0, 0);
    return o.json ? winChanceJson(o.lab, first) : winChanceText(o.lab, first);
  }
  const PositionSettings& p = o.position;
  const win::PositionAdvice advice = win::advisePosition(rules, p.score, p.opponent, p.turnScore, p.faces);
  return o.json ? adviceJson(advice) : adviceText(o.lab, p, advice);
}

}  // namespace tp::lab
