// The farkle announcement. A person's farkle then passes the dice; a
// computer player passes on its own when it sees the phase "p".

#include "diagnostics/trap.h"
#include "game/game.h"
#include "game/sound_names.h"
#include "game/status_texts.h"

namespace tp {

void Game::Farkle() {
  trapped("frmMain.Farkle", [&] {
    // The announcement is paced for people, and for computer players at the Normal speed.
    const bool paced = options_.ComputerSpeed == speed::Normal || !currentIsComputer();
    const auto pacedPause = [&](int ms) {
      if (paced) io_.pacer.pause(ms);
    };

    if (shown_) io_.board.setBusyCursor(true);
    pacedPause(250);
    playEvent(sound::Farkle);
    for (size_t i = 0; i < texts::kFarkleBlink.size(); ++i) {
      sts(texts::kFarkleBlink[i]);
      if (i + 1 < texts::kFarkleBlink.size()) pacedPause(100);
    }
    if (paced) {
      io_.pacer.pause(300);
      for (std::string_view typed : texts::kFarkleTyping) {
        sts(typed);
        io_.pacer.pause(20);
      }
    }
    sts(texts::kFarkleEnd1);
    io_.pacer.pause(20);
    sts(texts::kFarkleEnd2);
    if (shown_) io_.board.setTurnScore(0);

    if (!currentIsComputer()) {
      io_.pacer.pause(300);
      if (shown_) io_.board.setBusyCursor(false);
      cmdPassDice_Click();
    } else if (shown_) {
      io_.board.setBusyCursor(false);
    }
  });
}

}  // namespace tp
