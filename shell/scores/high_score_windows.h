#pragma once
// The high score windows as the lists open them (scores/high_scores.h): the
// "Way to go !!!" prompt and the High Rollers window, over the main window.

#include "scores/high_scores.h"

class QWidget;

namespace tp {

class GameSettings;
class Prompts;

class QtHighScoreWindows final : public HighScoreWindows {
 public:
  QtHighScoreWindows(QWidget& mainWindow, GameSettings& settings, HighScores& scores, Prompts& prompts);

  bool showViewPrompt(const std::string& nameSpotKind) override;
  void showHighRollers() override;

 private:
  QWidget& mainWindow_;
  GameSettings& settings_;
  HighScores& scores_;
  Prompts& prompts_;
};

}  // namespace tp
