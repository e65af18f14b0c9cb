// Turn dispatch, the loop every style shares, and the actions the styles share.

#include "players/computer_players.h"

#include <algorithm>

#include "diagnostics/trap.h"
#include "game/dice_bits.h"

namespace tp {

namespace {
constexpr int kBeforeTurnPauseMs = 1000;  // Normal speed, before a turn that follows a pass
constexpr int kCyclePauseMs = 100;        // Normal and Fast, each cycle
constexpr int kAfterRollPauseMs = 1000;   // Normal speed, after a roll
}  // namespace

// Only references are kept, so the game, the program control and the random source must outlive
// this object.
ComputerPlayers::ComputerPlayers(Game& game, ProgramControl& program, ProgramRandom& random)
    : game_(game), s_(game.state()), program_(program), random_(random) {}

void ComputerPlayers::afterPass() { request(Dispatch::AfterPass); }
void ComputerPlayers::afterPlay() { request(Dispatch::AfterPlay); }

// Runs the requested turn, then every turn requested while it ran, one after another.
void ComputerPlayers::request(Dispatch kind) {
  // There is room for one waiting request; a newer one replaces it.
  pending_ = kind;
  // A turn is already running further up the stack, and its loop below will pick the request up.
  if (dispatching_) return;
  dispatching_ = true;
  // The destructor clears the flag even when an exception leaves the loop. Left set, it would make
  // every later request wait for a loop that no longer runs.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{dispatching_};
  while (pending_ != Dispatch::None) {
    const Dispatch next = pending_;
    // Cleared before the turn starts, so that a request made during the turn is still there for
    // the next round.
    pending_ = Dispatch::None;
    dispatch(next);
  }
}

// Errors here belong to the handler the dispatch stands in: the pass, or Play.
void ComputerPlayers::dispatch(Dispatch kind) {
  if (kind == Dispatch::AfterPass) {
    trapped(
        "frmMain.cmdPassDice_Click(WhoTurn)",
        [&] {
          if (!s_.gameInProgress() || !s_.current().PlayerIsComputer) return;
          if (game_.options().ComputerSpeed == speed::Normal) game_.services().pacer.pause(kBeforeTurnPauseMs);
          // Tested after the pause, so a game that has ended by then gets no further turn.
          if (s_.GameEnded) return;
          playStyle(static_cast<ComputerStyle>(s_.current().PlayerStyle));
        },
        s_.WhoTurn);
  } else {
    trapped("frmNewGame.cmdPlay_Click", [&] {
      if (!s_.gameInProgress() || !s_.current().PlayerIsComputer) return;
      playStyle(static_cast<ComputerStyle>(s_.current().PlayerStyle));
    });
  }
}

void ComputerPlayers::playStyle(ComputerStyle style) {
  switch (style) {
    case ComputerStyle::Normal: Bot_Normal(); break;
    case ComputerStyle::Cautious: Bot_Cautious(); break;
    case ComputerStyle::Fearless: Bot_Fearless(); break;
    case ComputerStyle::Simple: Bot_Simple(); break;
    case ComputerStyle::Moron: Bot_Moron(); break;
    case ComputerStyle::Random: playRandom(); break;
    case ComputerStyle::Genius: Bot_Genius(); break;
    case ComputerStyle::Expert: Bot_Expert(); break;
    case ComputerStyle::MaxPoints: Bot_MaxPoints(); break;
  }
}

// Random: Normal, Cautious or Fearless, chosen anew each turn.
void ComputerPlayers::playRandom() {
  // next() stays below 1, so r is 1, 2 or 3: 0.70 gives 2.1, cut to 2, plus 1 is 3. The cast
  // relies on the three styles having these values.
  const int r = static_cast<int>(random_.next() * 3) + 1;
  playStyle(static_cast<ComputerStyle>(r));
}

// Genius: Fearless when trailing the leader by more than 1000, else Normal.
void ComputerPlayers::Bot_Genius() {
  ComputerStyle style = ComputerStyle::Normal;
  trapped("frmMain.Bot_Genius", [&] {
    int32_t leader = 0;
    for (int i = 0; i < s_.NumPlayers; ++i) leader = std::max(leader, s_.Players[i].PlayerScore);
    const int32_t total = s_.TurnScore + s_.current().PlayerScore;
    // Points of the running turn count for the player. With a leader at 5000, 3600 banked plus 300
    // in the turn is 3900, below 4000, so Fearless; exactly 4000 stays Normal.
    if (total < leader - 1000) style = ComputerStyle::Fearless;
  });
  // Called outside the trap above, so the chosen style runs under its own procedure name.
  playStyle(style);
}

// Repeats pause, decision and event pumping until the turn is marked done. Since a decision takes
// at most one action, closing the window or ending the turn is noticed between actions.
template <class Decide>
void ComputerPlayers::styleLoop(bool waitsForOptions, Decide&& decide) {
  if (program_.quitting()) return;
  Board& board = game_.services().board;
  Pacer& pacer = game_.services().pacer;
  board.setRollingRowEnabled(false);
  // The previous computer turn left this true when it passed; without the reset the loop would not
  // start.
  s_.ComputerTurnDone = false;
  while (!s_.ComputerTurnDone) {
    if (program_.quitting()) return;
    while (waitsForOptions && program_.optionsOpen() && !program_.quitting()) pacer.waitForEvents();
    if (game_.options().ComputerSpeed != speed::Ridiculous) pacer.pause(kCyclePauseMs);
    // EndProcedure leaves at once, without touching the rolling row again.
    if (decide() == Step::EndProcedure) return;
    pacer.pumpEvents();
  }
  // Pumping events may have begun the closing of the window, so the board is left alone then.
  if (program_.quitting()) return;
  board.setRollingRowEnabled(true);
}

void ComputerPlayers::Bot_Normal() { playThresholdStyle(ComputerStyle::Normal, kNormalStyle); }
void ComputerPlayers::Bot_Cautious() { playThresholdStyle(ComputerStyle::Cautious, kCautiousStyle); }
void ComputerPlayers::Bot_Fearless() { playThresholdStyle(ComputerStyle::Fearless, kFearlessStyle); }

void ComputerPlayers::playThresholdStyle(ComputerStyle style, const ThresholdStyle& numbers) {
  // Recorded here and not in playStyle, so a Random or Genius turn is remembered as the style it
  // turned into.
  lastStyle_ = style;
  trapped(numbers.botName, [&] { styleLoop(numbers.waitsForOptions, [&] { return thresholdDecision(numbers); }); });
}

void ComputerPlayers::Bot_Simple() {
  lastStyle_ = ComputerStyle::Simple;
  trapped("frmMain.Bot_Simple", [&] { styleLoop(true, [&] { return simpleDecision(); }); });
}

void ComputerPlayers::Bot_Moron() {
  lastStyle_ = ComputerStyle::Moron;
  trapped("frmMain.Bot_Moron", [&] { styleLoop(true, [&] { return moronDecision(); }); });
}

void ComputerPlayers::Bot_Expert() {
  lastStyle_ = ComputerStyle::Expert;
  trapped("frmMain.Bot_Expert", [&] { styleLoop(true, [&] { return solverDecision(Objective::Win); }); });
}

void ComputerPlayers::Bot_MaxPoints() {
  lastStyle_ = ComputerStyle::MaxPoints;
  trapped("frmMain.Bot_MaxPoints", [&] { styleLoop(true, [&] { return solverDecision(Objective::MostPoints); }); });
}

void ComputerPlayers::RollDice() {
  trapped("frmMain.RollDice", [&] {
    // The marks belong to the dice of the roll before; left standing, they would make GetNumDiceUp
    // leave out places of the new roll.
    s_.ComputerKeep.fill(false);
    rollAsPerson();
  });
}

void ComputerPlayers::PassDice() {
  trapped("frmMain.PassDice", [&] { passNow(); });
}

uint8_t ComputerPlayers::GetNumDiceUp() {
  return trapped("frmMain.GetNumDiceUp", [&] {
    using namespace dice_bits;
    const unsigned noDie = placesWith(s_.DiceCode, ScoringCode::noDie());
    // Joining the masks first counts a place that is both empty and marked only once. The
    // complement also sets bits beyond the dice, which kAllPlaces cuts off again.
    return static_cast<uint8_t>(placeCount(~(noDie | s_.ComputerKeep.mask()) & kAllPlaces));
  });
}

void ComputerPlayers::rollAsPerson() {
  game_.cmdRoll_Click();
  if (game_.options().ComputerSpeed == speed::Normal) game_.services().pacer.pause(kAfterRollPauseMs);
}

void ComputerPlayers::passNow() {
  // Set before the click, so the turn already counts as over for whatever runs inside the pass. A
  // computer turn requested there waits in pending_ until this procedure has returned.
  s_.ComputerTurnDone = true;
  game_.cmdPassDice_Click();
}

void ComputerPlayers::pauseFor(int normalMs, int fastMs) {
  const int32_t speed = game_.options().ComputerSpeed;
  // Any other speed gets no pause here.
  if (speed == speed::Normal)
    game_.services().pacer.pause(normalMs);
  else if (speed == speed::Fast)
    game_.services().pacer.pause(fastMs);
}

void ComputerPlayers::clickDie(int place) {
  game_.Picture1_MouseUp(static_cast<int16_t>(place), 1, 0, 100, 100);
  pauseFor(200, 100);
}

void ComputerPlayers::keepAndClick(int place) {
  // Marked before the click, so code that runs during the click or its pause already sees the die
  // as taken.
  s_.ComputerKeep[place] = true;
  clickDie(place);
}

void ComputerPlayers::keepAndClickAll(unsigned places) {
  dice_bits::forEachPlace(places, [&](int place) { keepAndClick(place); });
}

}  // namespace tp
