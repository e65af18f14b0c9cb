#pragma once
// The History window: every game that has ended, newest first; the chosen
// game's turn-by-turn log and its race chart; and what can be done with a
// finished game: watch it again on the board, or export it as a game file.
// Modal over the window that opens it (the Game menu's "History", or the
// congratulations window with the game just finished chosen).
//
//   FrmHistory window(owner, journal, prompts);
//   window.choose(gameId);                       // optional
//   if (auto replay = window.ask()) ...          // the player asked to watch a game

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "history/game_log.h"
#include "journal/journal.h"
#include "platform/prompts.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace tp {

class GameListModel;
class GameLogModel;
class RaceChartView;

class FrmHistory : public QDialog {
  Q_OBJECT
 public:
  // A game to watch again on the board, at one of the computer players' speeds.
  struct ReplayRequest {
    int64_t game = 0;
    int32_t speed = 0;  // speed::Normal, Fast or Ridiculous
  };
  // Where to export a game: a path, or empty when the player thought better of it.
  using SavePathAsker = std::function<QString(QWidget& over, const QString& suggested)>;

  // `speed` is the replay's speed to start with (the computer players' setting).
  FrmHistory(QWidget& owner, journal::Journal& journal, Prompts& prompts, int32_t speed = 0);
  ~FrmHistory() override;

  // A replay covers no game being played: while one is, "Watch on the Board" stays off and says why.
  void setReplayAllowed(bool allowed);
  // Chooses game `id` in the list (the game just finished); false when it is not among the newest.
  bool choose(int64_t id);
  // Shows the window modally; the game to replay, when the player asked for one.
  std::optional<ReplayRequest> ask();

  // Exports the chosen game to `path`; false (the player told why) when it cannot.
  bool exportChosen(const QString& path);
  void setSavePathAsker(SavePathAsker asker) { askSavePath_ = std::move(asker); }

  std::optional<int64_t> chosenGame() const { return chosen_; }

 private:
  void build();
  void showGame(int row);
  void cmdReplay_Click();
  void cmdExport_Click();
  void tellProblem(const QString& text);

  journal::Journal& journal_;
  Prompts& prompts_;
  std::unique_ptr<GameListModel> games_;
  std::unique_ptr<history::GameLogs> logs_;
  GameLogModel* logModel_ = nullptr;
  std::optional<int64_t> chosen_;
  bool chosenFinished_ = false;
  bool replayAllowed_ = true;
  std::optional<ReplayRequest> replay_;
  SavePathAsker askSavePath_;
  int32_t speed_ = 0;

  QLabel* lblGames = nullptr;
  QTableView* lstGames = nullptr;
  QLabel* lblNoGames = nullptr;
  QLabel* lblLog = nullptr;
  QTableView* lstLog = nullptr;
  QLabel* lblChart = nullptr;
  RaceChartView* chtRace = nullptr;
  QLabel* lblSpeed = nullptr;
  QComboBox* cboSpeed = nullptr;
  QPushButton* cmdReplay = nullptr;
  QPushButton* cmdExport = nullptr;
  QPushButton* cmdClose = nullptr;
};

}  // namespace tp
