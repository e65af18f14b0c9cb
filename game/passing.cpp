// Ending a turn: banking (or losing the turn after a farkle), going out and
// the last round, handing the dice to the next player.

#include <algorithm>
#include <charconv>

#include "diagnostics/trap.h"
#include "game/game.h"
#include "game/sound_names.h"
#include "game/status_texts.h"
#include "platform/shown_text.h"

namespace tp {

namespace {
// A pass settles the turn that just ended, clears the dice, moves WhoTurn to the next seat, then
// either reports the game over or opens the next turn. Scoring and going out are judged while
// WhoTurn still names the passing player. The last-round caption is worked out after TurnScore is
// zeroed, because HowMuchToWin subtracts it. A computer player's turn is started as the last step,
// once the state is ready for it.
constexpr int kPassPauseMs = 1000;
constexpr int kStatusLiftTwips = 180;
constexpr int kAttentionPauseMs = 200;
}  // namespace

void Game::cmdPassDice_Click() {
  const Move moving(*this);
  // cmdRoll_Click compares this count before and after TPRoll to notice a pass made inside the
  // roll, and then saves no undo point.
  ++passes_;
  trapped(
      "frmMain.cmdPassDice_Click(WhoTurn)",
      [&] {
        Board& board = io_.board;
        s_.TurnPhase = Phase::r;
        if (shown_) board.hideDivider();
        if (options_.MarkScorers) hideAllMarkers();

        if (!s_.Farkled) {
          tell(PlayEvent::Kind::Bank, s_.TurnScore);
          board.setPassEnabled(false);
          playEvent(sound::Passem1);
          if (options_.ComputerSpeed < speed::Ridiculous) io_.pacer.pause(kPassPauseMs);
          PlayerRow& player = s_.current();
          player.PlayerScore += s_.TurnScore;
          io_.scorepad.setPlayerScore(s_.WhoTurn, player.PlayerScore);
          if (!player.PlayerIsComputer && hooks_) hooks_->UpdateHSTS(player.PlayerName, s_.TurnScore);

          // Only the first player to reach the target goes out; a later one who passes it in the
          // last round does not start another.
          if (s_.WentOutPlayer == kNoPlayer && player.PlayerScore >= s_.PlayToScore) {
            io_.sounds.playGoingOut();
            s_.WentOutPlayer = s_.WhoTurn;
            tell(PlayEvent::Kind::WentOut);
            bool anyPerson = false;
            for (int i = 0; i < s_.NumPlayers; ++i) anyPerson = anyPerson || !s_.Players[i].PlayerIsComputer;
            if (anyPerson) {
              const int score = player.PlayerScore;
              io_.prompts.messageBox(withArgs(translate("Game",
                                                        "%1 has gone out.  Everybody else gets one more roll "
                                                        "to try and beat %n points.",
                                                        "", score),
                                              {player.PlayerName}));
            }
            // This visibility is also state: it is read back below to decide whether a person's
            // turn opens with the blinking caption.
            board.setLastRollVisible(true);
            board.moveStatusLine(-kStatusLiftTwips);
            board.repaint();
          }
        } else {
          tell(PlayEvent::Kind::Pass);
          board.setPassEnabled(false);
          playEvent(sound::Passem2);
          if (options_.ComputerSpeed < speed::Ridiculous) io_.pacer.pause(kPassPauseMs);
        }

        s_.DiceInPlay.fill(false);
        // cmdRoll_Click rolls six dice less the kept ones, so three slots left filled here would
        // give the next player only three dice.
        s_.KeptFilled.fill(false);
        s_.DiceCode.fill(ScoringCode::nothing());
        s_.RolledValue.fill(0);
        s_.KeptValue.fill(0);
        if (shown_) {
          for (int i = 0; i < 6; ++i) {
            clearDie(i);
            clearDie(10 + i);
          }
        }

        s_.WhoTurn = static_cast<uint8_t>(s_.WhoTurn + 1);
        if (s_.WhoTurn == s_.NumPlayers) s_.WhoTurn = 0;
        io_.scorepad.setActivePlayer(s_.WhoTurn);
        // This is also where a farkled turn loses its points, since that branch never adds them to
        // PlayerScore.
        s_.TurnScore = 0;
        if (shown_) {
          board.setTurnScore(0);
          board.setPlayerName(s_.current().PlayerName);
        }
        const bool person = !s_.current().PlayerIsComputer;
        board.setRollEnabled(person);

        // Everybody else has had one more turn by now. With three players and seat 1 out, seats 2
        // and 0 play, then the turn reaches 1 and the game ends.
        if (s_.WhoTurn == s_.WentOutPlayer) {
          if (hooks_) hooks_->GameOver();
          return;
        }
        if (shown_) board.setLastRollCaption(lastRollCaption());
        if (person && board.lastRollVisible()) callAttentionToLastRound();
        if (person) board.setRollEnabled(true);
        sts(texts::kRollTheDice);
        if (person) return;
        if (hooks_) hooks_->computerTurnAfterPass();
      },
      s_.WhoTurn);
}

const std::string& Game::lastRollCaption() {
  char need[16];
  const auto end = std::to_chars(need, need + sizeof need, HowMuchToWin()).ptr;
  const std::string pattern = s_.NumPlayers == 2 ? translate("Game", "(Last Roll - Need %1 To Win)")
                                                 : translate("Game", "(Last Roll - Need %1 To Take The Lead)");
  // to_chars writes no terminating zero, so the length comes from its end pointer. The returned
  // reference is to caption_, which the next call overwrites.
  caption_ = withArgs(pattern, {std::string_view(need, static_cast<size_t>(end - need))});
  return caption_;
}

// Three blinks of the last-round caption, each with a beep unless sounds are off.
void Game::callAttentionToLastRound() {
  Board& board = io_.board;
  const std::string caption = lastRollCaption();  // a copy: the blinks blank the label
  sts("");
  for (int blink = 0; blink < 3; ++blink) {
    if (!options_.SoundDisabled) board.beep();
    board.setLastRollCaption(caption);
    io_.pacer.pumpEvents();
    // The third blink stops here, leaving the caption showing.
    if (blink == 2) break;
    io_.pacer.pause(kAttentionPauseMs);
    board.setLastRollCaption("");
    io_.pacer.pumpEvents();
    io_.pacer.pause(kAttentionPauseMs);
  }
}

int32_t Game::HowMuchToWin() {
  int32_t i = 0;
  return trapped(
      "Module1.HowMuchToWin(WhoTurn,i)",
      [&]() -> int32_t {
        if (s_.WhoTurn == kNoPlayer) return 0;
        int32_t best = s_.PlayToScore;
        for (i = 0; i < s_.NumPlayers; ++i) {
          if (i != s_.WhoTurn) best = std::max(best, s_.Players[i].PlayerScore);
        }
        // The extra 50, the worth of a single 5, turns a tie into a lead. With a target of 10000,
        // a best rival at 10500 and 9000 banked, the need is 10500 - 9000 + 50 = 1550.
        return best - (s_.current().PlayerScore + s_.TurnScore) + 50;
      },
      s_.WhoTurn, i);
}

}  // namespace tp
