#include "support/tallied_games.h"

#include <algorithm>
#include <memory>

#include "journal/action_buffer.h"
#include "tools/lab/lab.h"

namespace tp::test {

namespace {

// One turn has ended: the seat's figures, and everyone's deficit after it.
void endTurn(TalliedGame& g, uint8_t seat, bool farkled, int32_t banked, bool onBoard,
             const std::vector<int32_t>& scores) {
  SeatTally& t = g.seats[seat];
  ++t.turns;
  t.banked += banked;
  t.bankedSquares += int64_t{banked} * banked;
  if (onBoard) {
    ++t.turnsOnBoard;
    t.bankedOnBoard += banked;
    t.bankedOnBoardSquares += int64_t{banked} * banked;
  }
  if (farkled) ++t.farkles;
  if (!farkled) t.bankedTurns.push_back(banked);
  t.bestTurn = std::max(t.bestTurn, banked);
  const int32_t best = *std::max_element(scores.begin(), scores.end());
  for (size_t s = 0; s < scores.size(); ++s) g.seats[s].maxDeficit = std::max(g.seats[s].maxDeficit, best - scores[s]);
  const auto round = static_cast<int32_t>(t.turns);
  g.rounds = std::max(g.rounds, round);
  g.turns.push_back({seat, round, farkled, banked, scores});
}

// Watches the live game: a person's and a computer player's actions alike.
class Tallier final : public PlayObserver {
 public:
  Tallier(TalliedGame& game, const GameState& state) : game_(game), state_(state) {}

  void played(const PlayEvent& e) override {
    buffer.played(e);
    if (recorder) recorder->played(e);
    std::vector<int32_t> scores;
    for (int i = 0; i < state_.NumPlayers; ++i) scores.push_back(state_.Players[static_cast<size_t>(i)].PlayerScore);
    switch (e.kind) {
      case PlayEvent::Kind::SetAside:
        // Every die of the roll is set aside: the player rolls all six again.
        if (state_.DiceInPlay.mask() == 0) ++game_.seats[e.seat].hotDice;
        break;
      case PlayEvent::Kind::Bank:
        // Told before the score is added.
        scores[e.seat] = e.total;
        endTurn(game_, e.seat, false, e.points, e.total - e.points > 0, scores);
        break;
      case PlayEvent::Kind::Farkle: endTurn(game_, e.seat, true, 0, scores[e.seat] > 0, scores); break;
      case PlayEvent::Kind::WentOut: game_.wentOutRound = static_cast<int32_t>(game_.seats[e.seat].turns); break;
      default: break;
    }
  }
  journal::ActionBuffer buffer;
  journal::GameRecorder* recorder = nullptr;

 private:
  TalliedGame& game_;
  const GameState& state_;
};

// Hot dice counted from the recorded dice alone: a roll puts its dice in
// play, a set-aside takes some, an undo puts back what the roll's set-asides took.
void countHotDice(TalliedGame& g) {
  size_t inPlay = 0;
  size_t rolled = 0;
  for (const journal::RecordedAction& a : g.recorded.actions) {
    if (a.kind == journal::ActionKind::Roll) inPlay = rolled = a.faces.size();
    if (a.kind == journal::ActionKind::Undo) inPlay = rolled;
    if (a.kind != journal::ActionKind::SetAside) continue;
    inPlay -= a.faces.size();
    if (inPlay == 0) ++g.seats[a.seat].hotDice;
  }
}

}  // namespace

TalliedGame playMixedGame(uint32_t seed, const std::vector<MixedSeat>& seats, int32_t playTo, int32_t breakIn,
                          journal::Journal* recordInto) {
  TalliedGame g;
  g.seats.resize(seats.size());
  MixedTable table(seed);
  table.start(seats, playTo, breakIn);
  Tallier tallier(g, table.state);
  table.recordTo(&tallier);
  g.recorded.setup = journal::setupOf(table.state, table.options, "test");
  std::unique_ptr<journal::GameRecorder> recorder;
  if (recordInto) recorder = recordInto->begin(g.recorded.setup);
  tallier.recorder = recorder.get();
  table.play();
  g.recorded.status = journal::GameStatus::Finished;
  g.recorded.actions = std::move(tallier.buffer.actions);
  g.recorded.end = journal::endOf(table.state);
  if (recorder) {
    recorder->finish(table.state);
    g.recorded = recordInto->load(recorder->game());
  }
  return g;
}

TalliedGame playLabGame(uint32_t seed, const std::vector<ComputerStyle>& seats, int32_t playTo, int32_t breakIn) {
  TalliedGame g;
  g.seats.resize(seats.size());
  std::vector<int32_t> scores(seats.size(), 0);
  lab::GameTable table(true, [&](const lab::TurnRecord& t) {
    scores[static_cast<size_t>(t.seat)] = t.total;
    endTurn(g, static_cast<uint8_t>(t.seat), t.farkled, t.banked, t.brokenIn(), scores);
  });
  lab::LabSettings settings;
  settings.seats = seats;
  settings.playTo = playTo;
  settings.breakIn = breakIn;
  settings.journaled = true;
  const lab::GameRecord record = table.play(settings, seed);
  g.recorded = *record.journaled;
  // The lab's last turn record comes when the dice pass back to the one who went out.
  for (const TalliedTurn& t : g.turns) {
    if (t.seat == record.journaled->end->wentOut && t.scores[t.seat] >= playTo && !g.wentOutRound) {
      g.wentOutRound = t.round;
    }
  }
  countHotDice(g);
  return g;
}

}  // namespace tp::test
