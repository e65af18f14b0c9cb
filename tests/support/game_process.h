#pragma once
// The game itself, the build's Tumblepip, as a child process on the test's X
// server: in a user data folder of its own that it finds as a returning
// player's (no start-up questions, no welcome window), ended at will by
// SIGKILL as a crash or a power cut would end it.

#include <QImage>
#include <QProcess>
#include <QString>
#include <string>

#include "support/temp_folder.h"

namespace tp::test {

class GameProcess {
 public:
  // Prepares the user data folder: a returning player, whose saved setup is
  // two people, Ann and Bob.
  GameProcess();
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Starts the game; false when it would not start.
  bool start();
  // SIGKILL, then waits until it is gone.
  void kill();
  bool running() const { return process_.state() != QProcess::NotRunning; }
  // The user data folder and its files.
  std::string userData() const { return data_.path() + "/Tumblepip"; }

 private:
  TempFolder data_;
  TempFolder runtime_;
  QProcess process_;
};

// Waits until a window whose title is exactly `title` is shown.
bool waitForWindowTitled(const QString& title, int timeoutMs = 20000);
// The whole X screen once it has stopped changing (two grabs `quietMs` apart alike).
QImage steadyScreen(int quietMs = 600, int timeoutMs = 15000);

}  // namespace tp::test
