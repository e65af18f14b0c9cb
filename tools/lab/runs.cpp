#include "tools/lab/runs.h"

#include "tools/lab/blocks.h"

namespace tp::lab {

namespace {

// Games played so far in one block (or a whole sequential run), and their text.
struct GamesDone {
  Summary summary;
  std::string log;
  std::string json;
  int64_t games = 0;
  std::vector<std::shared_ptr<const journal::RecordedGame>> journaled = {};
};

// The turn and game sinks that add into `done` and write its text.
struct Recorder {
  Recorder(GamesDone& done, const GameText& text) : done_(done), text_(text) {}
  TurnSink onTurn() {
    return [this](const TurnRecord& t) {
      done_.summary.addTurn(t);
      ++turnInGame_;
      if (text_.turn) text_.turn(done_.log, t, turnInGame_);
    };
  }
  void gameOver(int64_t number, const GameRecord& g) {
    done_.summary.addGame(g);
    ++done_.games;
    if (g.journaled) done_.journaled.push_back(g.journaled);
    turnInGame_ = 0;
    if (text_.game) text_.game(done_.log, done_.json, number, g);
  }

 private:
  GamesDone& done_;
  const GameText& text_;
  int turnInGame_ = 0;
};

void print(const GameText& text, GamesDone& done) {
  if (text.print && (!done.log.empty() || !done.json.empty())) text.print(done.log, done.json);
  done.log.clear();
  done.json.clear();
}

void keepJournaled(const RunControl& control, GamesDone& done) {
  if (control.journaled) {
    for (const auto& game : done.journaled) control.journaled(*game);
  }
  done.journaled.clear();
}

}  // namespace

Summary runGames(const LabSettings& settings, const RunControl& control, const GameText& text) {
  const int64_t total = settings.games;
  if (control.sequential) {
    GamesDone done{Summary(settings.seats.size()), {}, {}, 0};
    Recorder recorder(done, text);
    stream(settings, recorder.onTurn(), [&](const GameRecord& g) {
      recorder.gameOver(done.games + 1, g);
      print(text, done);
      keepJournaled(control, done);
      if (control.progress) control.progress(done.games, total);
    });
    return done.summary;
  }

  Summary summary(settings.seats.size());
  int64_t played = 0;
  const std::function<GamesDone(int64_t, int64_t)> work = [&](int64_t first, int64_t end) {
    GamesDone done{Summary(settings.seats.size()), {}, {}, 0};
    Recorder recorder(done, text);
    GameTable table(settings.sortDice, recorder.onTurn());
    for (int64_t k = first; k < end; ++k) recorder.gameOver(k + 1, table.play(settings, gameSeed(settings.seed, k)));
    return done;
  };
  const std::function<void(GamesDone&)> take = [&](GamesDone& done) {
    summary.merge(done.summary);
    print(text, done);
    keepJournaled(control, done);
    played += done.games;
    if (control.progress) control.progress(played, total);
  };
  runInBlocks(total, 64, control.jobs, work, take);
  return summary;
}

StyleTurns runTurns(const TurnSettings& settings, const RunControl& control) {
  StyleTurns turns;
  if (control.sequential) {
    streamTurns(settings, [&](const TurnRecord& t) { turns.add(t); });
    return turns;
  }
  int64_t played = 0;
  const std::function<StyleTurns(int64_t, int64_t)> work = [&](int64_t first, int64_t end) {
    TurnSettings block = settings;
    block.turns = end - first;
    block.seed = gameSeed(settings.seed, first / kTurnsPerSeed);
    StyleTurns done;
    streamTurns(block, [&](const TurnRecord& t) { done.add(t); });
    return done;
  };
  const std::function<void(StyleTurns&)> take = [&](StyleTurns& done) {
    turns.merge(done);
    played += done.points.count();
    if (control.progress) control.progress(played, settings.turns);
  };
  runInBlocks(settings.turns, kTurnsPerSeed, control.jobs, work, take);
  return turns;
}

}  // namespace tp::lab
