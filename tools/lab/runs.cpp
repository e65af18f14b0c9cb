/*
 * Plays games, pairings or single turns and adds them up into one result, on one thread or in
 * blocks spread over several. Games flow from a table through a Recorder into a GamesDone, whose
 * summary is merged at the end while its text and journals are handed out and cleared on the way.
 * Runs without text or journals keep one tally per thread; the others return a result per block,
 * so that output can follow game order. Seeds come from the game or block number, not from the
 * thread, which keeps results independent of the number of jobs.
 */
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
  // The sink captures `this`, so the Recorder must stay alive and at the same address for as long
  // as a table may call it.
  TurnSink onTurn() {
    return [this](const TurnRecord& t) {
      done_.summary.addTurn(t);
      // Counted before the text is made, so a game's first turn is number 1; gameOver sets the
      // count back to 0 for the next game.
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

// The buffers are emptied even when nothing prints them, so a long sequential run does not pile up
// text and no line is printed twice.
void print(const GameText& text, GamesDone& done) {
  if (text.print && (!done.log.empty() || !done.json.empty())) text.print(done.log, done.json);
  done.log.clear();
  done.json.clear();
}

void keepJournaled(const RunControl& control, GamesDone& done) {
  if (control.journaled) {
    for (const auto& game : done.journaled) control.journaled(*game);
  }
  // Dropping the shared pointers here releases this run's hold on the games once they are handed
  // over.
  done.journaled.clear();
}

}  // namespace

Summary runGames(const LabSettings& settings, const RunControl& control, const GameText& text) {
  const int64_t total = settings.games;
  if (control.sequential) {
    GamesDone done{Summary(settings.seats.size()), {}, {}, 0};
    Recorder recorder(done, text);
    stream(settings, recorder.onTurn(), [&](const GameRecord& g) {
      // The number is worked out before gameOver raises the count, so the first game is 1.
      recorder.gameOver(done.games + 1, g);
      print(text, done);
      keepJournaled(control, done);
      if (control.progress) control.progress(done.games, total);
    });
    return done.summary;
  }

  const auto report = [&](int64_t done) {
    if (control.progress) control.progress(done, total);
  };
  // Only text and journals need the games in order; the figures add up the same in any order.
  if (!text.turn && !text.game && !settings.journaled) {
    // Member order matters: the recorder refers to `done`, and the table's sink refers to the
    // recorder, so each must be built after what it uses. Holding the whole in a unique_ptr keeps
    // those addresses fixed while the pointer itself moves.
    struct ThreadGames {
      ThreadGames(const LabSettings& s, const GameText& t)
          : done{Summary(s.seats.size()), {}, {}, 0}, recorder(done, t), table(s.sortDice, recorder.onTurn()) {}
      GamesDone done;
      Recorder recorder;
      GameTable table;
    };
    const std::function<std::unique_ptr<ThreadGames>()> fresh = [&] {
      return std::make_unique<ThreadGames>(settings, text);
    };
    const std::function<void(ThreadGames&, int64_t, int64_t)> work = [&](ThreadGames& mine, int64_t first,
                                                                         int64_t end) {
      for (int64_t k = first; k < end; ++k) {
        // Seeds count games from 0 and printed numbers from 1: k = 0 plays with seed number 0 and
        // is reported as game 1.
        mine.recorder.gameOver(k + 1, mine.table.play(settings, gameSeed(settings.seed, k)));
      }
    };
    Summary summary(settings.seats.size());
    for (const auto& mine : tallyInBlocks(total, 64, control.jobs, fresh, work, report))
      summary.merge(mine->done.summary);
    return summary;
  }

  Summary summary(settings.seats.size());
  int64_t played = 0;
  // A block gathers its text and journals in its own GamesDone and returns it by value; the
  // recorder and table that point into it are finished with by then.
  const std::function<GamesDone(int64_t, int64_t)> work = [&](int64_t first, int64_t end) {
    GamesDone done{Summary(settings.seats.size()), {}, {}, 0};
    Recorder recorder(done, text);
    GameTable table(settings.sortDice, recorder.onTurn());
    for (int64_t k = first; k < end; ++k) recorder.gameOver(k + 1, table.play(settings, gameSeed(settings.seed, k)));
    return done;
  };
  // The shared summary and the count of games played change only here, not in the block's work, so
  // blocks being played share no tally.
  const std::function<void(GamesDone&)> take = [&](GamesDone& done) {
    summary.merge(done.summary);
    print(text, done);
    keepJournaled(control, done);
    played += done.games;
    report(played);
  };
  runInBlocks(total, 64, control.jobs, work, take);
  return summary;
}

Matrix runMatrix(const LabSettings& settings, const RunControl& control) {
  Matrix matrix(settings.seats);
  const int64_t perPair = settings.games;
  const int64_t total = perPair * static_cast<int64_t>(matrix.pairCount());
  // Each thread's own table and tally; the tallies add up the same in any order.
  struct ThreadPairs {
    explicit ThreadPairs(const LabSettings& s) : done(s.seats), table(s.sortDice, {}), heads(s) {}
    Matrix done;
    GameTable table;
    // A private copy of the settings, because the seats are rewritten for every game while the
    // original is read by all threads.
    LabSettings heads;
  };
  const std::function<std::unique_ptr<ThreadPairs>()> fresh = [&] { return std::make_unique<ThreadPairs>(settings); };
  const std::function<void(ThreadPairs&, int64_t, int64_t)> work = [&](ThreadPairs& mine, int64_t first, int64_t end) {
    for (int64_t i = first; i < end; ++i) {
      // Games are numbered through all pairs in turn: with 1000 per pair, game 2500 is pair 2, k =
      // 500. With no games per pair the total is 0 and this division must not be reached.
      const size_t p = static_cast<size_t>(i / perPair);
      const int64_t k = i % perPair;
      const auto [a, b] = matrix.pair(p);
      // The two styles take turns at going first: `a` starts for even k, `b` for odd k, so an even
      // number of games splits the first seat equally.
      const bool aFirst = k % 2 == 0;
      const ComputerStyle styleA = settings.seats[a];
      const ComputerStyle styleB = settings.seats[b];
      mine.heads.seats = {aFirst ? styleA : styleB, aFirst ? styleB : styleA};
      // The seed depends on k alone, so game k of every pair starts from the same seed; aFirst
      // tells the tally which style sat in the first seat.
      mine.done.add(p, mine.table.play(mine.heads, gameSeed(settings.seed, k)), aFirst);
    }
  };
  const std::function<void(int64_t)> report = [&](int64_t done) {
    if (control.progress) control.progress(done, total);
  };
  for (const auto& mine : tallyInBlocks(total, 64, control.jobs, fresh, work, report)) matrix.merge(mine->done);
  return matrix;
}

StyleTurns runTurns(const TurnSettings& settings, const RunControl& control) {
  StyleTurns turns;
  if (control.sequential) {
    streamTurns(settings, [&](const TurnRecord& t) { turns.add(t); });
    return turns;
  }
  const std::function<std::unique_ptr<StyleTurns>()> fresh = [] { return std::make_unique<StyleTurns>(); };
  const std::function<void(StyleTurns&, int64_t, int64_t)> work = [&](StyleTurns& mine, int64_t first, int64_t end) {
    TurnSettings block = settings;
    block.turns = end - first;
    // The block's number picks its seed: turns 20000 to 29999 give 20000 / 10000 = 2. This relies
    // on blocks starting at multiples of kTurnsPerSeed, which is why that constant is also the
    // block size passed to tallyInBlocks below.
    block.seed = gameSeed(settings.seed, first / kTurnsPerSeed);
    streamTurns(block, [&](const TurnRecord& t) { mine.add(t); });
  };
  const std::function<void(int64_t)> report = [&](int64_t done) {
    if (control.progress) control.progress(done, settings.turns);
  };
  for (const auto& mine : tallyInBlocks(settings.turns, kTurnsPerSeed, control.jobs, fresh, work, report)) {
    turns.merge(*mine);
  }
  return turns;
}

}  // namespace tp::lab
