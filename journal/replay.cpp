/*
 * Drives a Game object with a recorded game: Replayer calls the click handler that belongs to the
 * next action, and the Game tells Lockstep, its observer, what the rules made of the click.
 * Lockstep compares each event with the record and either moves its index on or keeps a message.
 * Replayer, Game and Lockstep share one GameState, and the index in Lockstep is the only record of
 * how far the walk has come. A caller may ask for a step only while recorded actions remain.
 * replay() runs the whole walk on a board of its own, while WatchedReplay takes one step per call
 * on the window's services.
 */
#include "journal/replay.h"

#include <algorithm>
#include <span>

#include "game/game.h"
#include "game/headless.h"
#include "game/new_game.h"
#include "game/status_texts.h"
#include "game/turn_phase.h"

namespace tp::journal {

namespace {

// The recorded faces of the coming roll in place of the die generator. The
// animation's faces are never kept, so any face does for them.
class RecordedDice final : public DieSource {
 public:
  explicit RecordedDice(DieSource* animation = nullptr) : animation_(animation) {}
  // Keeps only a view, so the recorded action must outlive the roll that uses it.
  void lay(std::string_view faces) { faces_ = faces; }
  int32_t roll(int32_t sides) override { return animation_ ? animation_->roll(sides) : 1; }
  void rollSix(std::span<int32_t> faces) override {
    // Dice beyond the laid faces show 1: with "35" laid and three dice asked for, they become 3,
    // 5, 1. The view is never read past its end, and difference() has a message for unequal
    // counts.
    for (size_t i = 0; i < faces.size(); ++i) faces[i] = i < faces_.size() ? faces_[i] - '0' : 1;
  }

 private:
  DieSource* animation_;
  std::string_view faces_;
};

// High scores were offered and computer turns started when the game was played; the end waits.
class ReplayHooks final : public GameHooks {
 public:
  void UpdateHSTS(const std::string&, int32_t) override {}
  // Only noted here. playNext() refuses any further action once this is set, and run() hands it
  // out as gameOverDue.
  void GameOver() override { gameOver = true; }
  void computerTurnAfterPass() override {}
  bool gameOver = false;
};

// Puts a dash between the faces, so "135" becomes "1-3-5"; no faces give an empty text.
std::string facesText(std::string_view faces) {
  std::string text;
  for (char face : faces) {
    if (!text.empty()) text += '-';
    text += face;
  }
  return text;
}

std::string scoresText(const std::vector<int32_t>& scores) {
  std::string text;
  for (const int32_t score : scores) {
    if (!text.empty()) text += ", ";
    text += std::to_string(score);
  }
  return text;
}

// One to six characters, each from 1 to 6. RecordedDice turns characters into numbers without a
// check, so a '7' let through here would become a die showing 7.
bool validFaces(std::string_view faces) {
  return !faces.empty() && faces.size() <= 6 &&
         std::all_of(faces.begin(), faces.end(), [](char c) { return c >= '1' && c <= '6'; });
}

// Seats count from 0, but the fallback name counts from 1: seat 2 in a game of two players gives
// "seat 3". The fallback lets a message name a seat that has no player row.
std::string seatName(const RecordedGame& game, uint8_t seat) {
  if (seat < game.setup.players.size()) return game.setup.players[seat].PlayerName;
  return "seat " + std::to_string(seat + 1);
}

std::string whatItIs(const RecordedAction& a) {
  switch (a.kind) {
    case ActionKind::Roll: return "roll of " + facesText(a.faces);
    case ActionKind::SetAside: return "set-aside of place " + std::to_string(a.place + 1);
    case ActionKind::Undo: return "undo";
    case ActionKind::Farkle: return "farkle";
    case ActionKind::Bank: return "bank of " + std::to_string(a.points);
    case ActionKind::Pass: return "pass";
    case ActionKind::WentOut: return "going out";
  }
  return "action";
}

// What differs between an action as recorded and as the rules play it now.
std::string difference(const RecordedGame& game, const RecordedAction& recorded, const RecordedAction& played) {
  const std::string what = describeAction(game, recorded);
  // Tested first, because faces and points mean little to compare when the kind or the player
  // differs. The tests after it go on to finer differences, and the last return takes whatever is
  // left.
  if (recorded.kind != played.kind || recorded.seat != played.seat) {
    return what + " is not what the rules do there: they make " + seatName(game, played.seat) + "'s " +
           whatItIs(played);
  }
  if (recorded.kind == ActionKind::Roll && recorded.faces.size() != played.faces.size()) {
    return what + " rolls " + std::to_string(recorded.faces.size()) + " dice where the rules roll " +
           std::to_string(played.faces.size());
  }
  // A code of zero is shown as '-', which keeps a null character out of the message.
  if (recorded.code != played.code || recorded.points != played.points) {
    return what + " scores " + std::to_string(played.points) + " by the rules (code " +
           std::string(1, played.code ? played.code : '-') + "), " + std::to_string(recorded.points) +
           " in the journal (code " + std::string(1, recorded.code ? recorded.code : '-') + ")";
  }
  return what + " leaves another position by the rules: faces " + facesText(played.faces) + ", turn score " +
         std::to_string(played.turnScore) + ", total " + std::to_string(played.total) + " where the journal has " +
         facesText(recorded.faces) + ", " + std::to_string(recorded.turnScore) + ", " + std::to_string(recorded.total);
}

// Walks the recorded actions beside what the rules do: each event the rules
// tell must be the next recorded action; past the last one, events are the tail.
class Lockstep final : public PlayObserver {
 public:
  Lockstep(const RecordedGame& game, GameState& state) : game_(game), state_(state) {}

  void played(const PlayEvent& event) override {
    // One click can bring several events. After the first mismatch the rest are ignored, so the
    // message stays about the first action that went wrong.
    if (!problem.empty()) return;
    const int32_t number = static_cast<int32_t>(next + 1);
    // The time 0 stays only on actions that are compared and then dropped; an action for the tail
    // gets the present time below.
    RecordedAction action = actionOf(event, number, 0);
    if (next >= game_.actions.size()) {
      action.at = millisecondsNow();
      tail.push_back(std::move(action));
      return;
    }
    const RecordedAction& recorded = game_.actions[next];
    if (!recorded.samePlay(action)) {
      problem = difference(game_, recorded, action);
      return;
    }
    // The computer player's marks as they stood then: the rules never read them, the player does.
    state_.ComputerKeep = PlaceFlags::fromMask(recorded.marks);
    // Moves only on a match. playNext() relies on this to tell whether a click had any effect.
    ++next;
  }

  // Index of the recorded action expected next, which is also the count matched so far. It stays
  // at the size of the list while the tail grows.
  size_t next = 0;
  std::string problem;
  std::vector<RecordedAction> tail;

 private:
  const RecordedGame& game_;
  GameState& state_;
};

bool has(Phase phase, char letter) { return phaseText(phase).find(letter) != std::string_view::npos; }

}  // namespace

class Replayer {
 public:
  Replayer(const RecordedGame& game, const PlayOptions& options, const WatchedServices* watched = nullptr)
      : recorded_(game), options_(options), dice_(watched ? watched->animationDice : nullptr), lockstep_(game, state_) {
    options_.SortDice = false;  // the faces lie as they were recorded, sorted or not
    startGame(state_, game.setup.players, game.setup.playTo, game.setup.breakIn);
    state_.CoachHelped = game.coached;
    // Must follow startGame(), since the picture takes its name and roll button from the first
    // player in state_.
    board_.emplace(startingPicture(state_));
    shown_ = watched ? &watched->board : &*board_;
    if (watched) {
      // Even when watched, the rules get dice_ and prompts_ from here: the rolls that count must
      // show the recorded faces, and only the tumbling passes on to the watcher's dice.
      game_.emplace(state_, options_,
                    GameServices{watched->board, watched->pacer, dice_, prompts_, watched->sounds, watched->scorepad});
    } else {
      game_.emplace(state_, options_, GameServices{*board_, pacer_, dice_, prompts_, sounds_, scorepad_});
    }
    game_->setHooks(&hooks_);
    // Without the observer the index would never move, and every click would be reported as not
    // allowed.
    game_->setObserver(&lockstep_);
  }

  const GameState& state() const { return state_; }
  size_t played() const { return lockstep_.next; }
  bool gameOver() const { return hooks_.gameOver; }

  // Plays the next recorded action (with what the rules make of it); empty, or what went wrong.
  std::string step() {
    std::string problem = setupProblem();
    if (problem.empty()) problem = playNext();
    // playNext() returns empty when Lockstep found the mismatch, so that message is picked up
    // here.
    if (problem.empty()) problem = lockstep_.problem;
    return problem;
  }

  ReplayOutcome run() {
    ReplayOutcome out;
    // Checked before the loop as well as in step(), because a game without actions never enters
    // the loop.
    out.problem = setupProblem();
    while (out.problem.empty() && lockstep_.next < recorded_.actions.size()) out.problem = step();
    if (!out.problem.empty()) return out;
    out.state = state_;
    // board_ is the board played on only when nobody watches; replay(), the one caller of run(),
    // passes no watched services.
    out.board = board_->picture();
    out.gameOverDue = hooks_.gameOver;
    out.tail = std::move(lockstep_.tail);
    return out;
  }

 private:
  std::string setupProblem() const {
    const GameSetup& setup = recorded_.setup;
    if (setup.players.size() < 2 || setup.players.size() > static_cast<size_t>(kMaxPlayers)) {
      return "the game has " + std::to_string(setup.players.size()) + " players; a game has 2 to " +
             std::to_string(kMaxPlayers);
    }
    for (const PlayerRow& p : setup.players) {
      // Only a computer player's style is checked; a person's may hold anything.
      if (p.PlayerIsComputer && (p.PlayerStyle < 1 || p.PlayerStyle > static_cast<uint8_t>(ComputerStyle::Expert))) {
        return p.PlayerName + " plays a style this game does not know (" + std::to_string(p.PlayerStyle) + ")";
      }
    }
    return {};
  }

  // Plays the action the walk has come to; the rules' events move the walk on.
  std::string playNext() {
    // Kept to see after the click whether the walk moved. The index is not checked against the
    // list, so callers must make sure an action remains.
    const size_t index = lockstep_.next;
    const RecordedAction& a = recorded_.actions[index];
    const std::string what = describeAction(recorded_, a);
    if (hooks_.gameOver) return what + " comes after the end of the game";
    if (a.seat != state_.WhoTurn) {
      return what + " is played on " + seatName(recorded_, state_.WhoTurn) + "'s turn";
    }
    const bool computer = state_.current().PlayerIsComputer;
    const Board& board = *shown_;
    // A computer player's move is judged by a letter in the phase text, 'r' for a roll and 'p' for
    // a bank or pass; a person's by the state of the button on the board in play.
    const auto offered = [&](char letter, bool personsButton) {
      return computer ? has(state_.TurnPhase, letter) : personsButton;
    };
    switch (a.kind) {
      case ActionKind::Roll:
        if (!validFaces(a.faces)) return what + " shows faces that no die has";
        if (!offered('r', board.rollEnabled())) return notOffered(what);
        // The faces must lie ready before the click, because the dice are rolled during that call.
        dice_.lay(a.faces);
        game_->cmdRoll_Click();
        break;
      case ActionKind::SetAside: {
        // Comes before the place is used as an index into the dice arrays.
        if (a.place < 0 || a.place > 5) return what + " names no place of the rolling row";
        const auto place = static_cast<size_t>(a.place);
        if (!state_.DiceInPlay[place]) return what + " takes a die that is not in play";
        if (!state_.DiceCode[place].scores()) {
          return what + " takes a " + std::to_string(state_.DiceValue[place]) +
                 ", which scores nothing there by the rules";
        }
        game_->Picture1_MouseUp(a.place, 1, 0, 100, 100);
        break;
      }
      case ActionKind::Undo:
        if (a.place < 0 || a.place > 5) return what + " names no kept slot";
        // Kept slots follow from picture 10, while the rolling row uses 0 to 5: slot 2 is picture
        // 12.
        game_->Picture1_MouseUp(static_cast<int16_t>(10 + a.place), 1, 0, 100, 100);
        break;
      // Both go through the same button, and the rules decide which it is. If the journal names
      // the other one, Lockstep reports the difference.
      case ActionKind::Bank:
      case ActionKind::Pass:
        if (!offered('p', board.passEnabled())) return notOffered(what);
        game_->cmdPassDice_Click();
        break;
      case ActionKind::Farkle:
      case ActionKind::WentOut:
        // Outcomes of an earlier action: reached here, the rules did not make them.
        return what + " does not happen by the rules";
    }
    // No event came, so the rules ignored the click: index was 4 and next is still 4. When a click
    // also brings its consequence, such as a farkle after a roll, next moves by more than one.
    if (lockstep_.problem.empty() && lockstep_.next == index) return notOffered(what);
    return {};
  }

  static std::string notOffered(const std::string& what) { return what + " is not allowed there by the rules"; }

  // Not a copy: the recorded game must outlive the Replayer.
  const RecordedGame& recorded_;
  PlayOptions options_;
  GameState state_;
  // Optional because it can be built only once the constructor has started the game in state_.
  std::optional<PictureBoard> board_;
  Board* shown_ = nullptr;  // the board the rules play on: board_, or the watcher's
  InstantPacer pacer_;
  RecordedDice dice_;
  UnaskedPrompts prompts_;  // the going-out message was read when the game was played
  SilentSounds sounds_;
  NoScorepad scorepad_;
  ReplayHooks hooks_;
  Lockstep lockstep_;
  // Declared last, so it is destroyed before the hooks, observer and services it was given.
  std::optional<Game> game_;
};

BoardPicture startingPicture(const GameState& s) {
  BoardPicture picture;
  picture.status = texts::kRollTheDice;
  picture.rollEnabled = !s.Players[0].PlayerIsComputer;
  picture.playerName = s.Players[0].PlayerName;
  return picture;
}

ReplayOutcome replay(const RecordedGame& game, const PlayOptions& options) { return Replayer(game, options).run(); }

// The Replayer is given the member game_, not the argument, so the caller's game may go away while
// the replay is still being watched.
WatchedReplay::WatchedReplay(const RecordedGame& game, const PlayOptions& options, const WatchedServices& services)
    : game_(game), replayer_(std::make_unique<Replayer>(game_, options, &services)) {}

// Defined here because unique_ptr needs the complete Replayer to delete it, and the header only
// declares that class.
WatchedReplay::~WatchedReplay() = default;

std::string WatchedReplay::playNext() {
  // Empty also means success, so a caller has to ask finished() to know that nothing was left to
  // play.
  if (finished()) return {};
  return replayer_->step();
}

bool WatchedReplay::finished() const { return replayer_->played() >= game_.actions.size(); }

size_t WatchedReplay::played() const { return replayer_->played(); }

const GameState& WatchedReplay::state() const { return replayer_->state(); }

std::string checkEnd(const RecordedGame& game, const ReplayOutcome& replayed) {
  // The state is filled in only when every action matched, so nothing below may read it before
  // this test.
  if (!replayed.matched()) return replayed.problem;
  if (!game.end) return "the journal holds no end for this game";
  if (!replayed.gameOverDue) return "the game does not end with its last action by the rules";
  // A copy, because finishGame() changes the state it is given and the outcome belongs to the
  // caller.
  GameState ended = replayed.state;
  finishGame(ended);
  const GameEnd end = endOf(ended);
  if (end.finalScores != game.end->finalScores) {
    return "final scores " + scoresText(end.finalScores) + " by the rules, " + scoresText(game.end->finalScores) +
           " in the journal";
  }
  if (end.winner != game.end->winner) {
    return seatName(game, end.winner) + " wins by the rules, " + seatName(game, game.end->winner) + " in the journal";
  }
  return {};
}

std::string describeAction(const RecordedGame& game, const RecordedAction& action) {
  return seatName(game, action.seat) + "'s " + whatItIs(action) + " (action " + std::to_string(action.number) + ")";
}

}  // namespace tp::journal
