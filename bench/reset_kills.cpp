#include "reset_kills.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "scores/high_score_file.h"
#include "support/temp_folder.h"

namespace tp::bench {

namespace {

namespace fs = std::filesystem;

// Lists of the player's own, longer than the defaults, so that a save over
// the defaults leaves no older tail: the file is always one of two texts.
std::string ownLists() {
  std::string text;
  for (int i = 0; i < 20; ++i) text += "Annabelle Quince\xC2\xA4" + std::to_string(9000 - 10 * i) + "\r\n";
  return text;
}

struct Tally {
  const char* what;
  long runs = 0;
  long missing = 0;
  long cutOff = 0;
  long defaults = 0;
  long own = 0;
  long temporaries = 0;

  // The file after a kill: there, and whole.
  void look(const std::string& path) {
    ++runs;
    const auto text = readWholeFile(path);
    if (!text)
      ++missing;
    else if (*text == defaultHighScoreText())
      ++defaults;
    else if (*text == ownLists())
      ++own;
    else
      ++cutOff;
    // What a write cut short leaves beside the file (start-up clears it when it is old).
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
      if (entry.path().filename().string().starts_with("highscores.dat.")) {
        ++temporaries;
        fs::remove(entry.path());
      }
    }
  }
  bool report() const {
    const bool ok = missing == 0 && cutOff == 0 && runs > 0;
    std::printf(
        "%s: %ld kills: file missing %ld, cut off %ld; whole: the defaults %ld, the old lists %ld "
        "(temporaries left by a kill %ld): %s\n\n",
        what, runs, missing, cutOff, defaults, own, temporaries, ok ? "nothing lost" : "LOST");
    std::fflush(stdout);
    return ok;
  }
};

// Waits for `pid` a random moment in [0, longest), then kills it with SIGKILL.
void killSoon(pid_t pid, std::mt19937& random, std::chrono::microseconds longest) {
  std::this_thread::sleep_for(std::chrono::microseconds(random() % longest.count()));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

}  // namespace

bool soakResetKills(long runs) {
  test::TempFolder folder;
  const std::string path = folder.file("highscores.dat");
  folder.write("highscores.dat", ownLists());
  std::mt19937 random(7);
  Tally tally{"reset kills"};
  for (long run = 0; run < runs; ++run) {
    const pid_t child = fork();
    if (child == 0) {
      while (true) {
        ResetHighScores(path);
        SaveHighScores(ownLists(), path);
      }
    }
    killSoon(child, random, std::chrono::milliseconds(5));
    tally.look(path);
  }
  return tally.report();
}

bool soakStartupKills(long runs) {
  const std::string game = programFolder() + "/Tumblepip";
  if (!fs::exists(game)) {
    std::printf("startup kills: %s is not built\n\n", game.c_str());
    return false;
  }
  test::TempFolder home;
  test::TempFolder runtime;
  const std::string data = home.file("Tumblepip");
  const std::string path = data + "/highscores.dat";
  std::mt19937 random(11);
  Tally tally{"startup kills"};
  for (long run = 0; run < runs; ++run) {
    // A returning player whose high score file is older than version 3: start-up resets it.
    home.write("Tumblepip/Tumblepip.ini",
               "[Info]\nScanned=True\nLastUpdateCheck=" + std::to_string(std::time(nullptr)) +
                   "\nHighScoreVersion=2\nShowWelcomeMessage=0\n");
    home.write("Tumblepip/highscores.dat", ownLists());
    const pid_t child = fork();
    if (child == 0) {
      setenv("XDG_DATA_HOME", home.path().c_str(), 1);
      setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      // Nothing answers there: no update check or report reaches anyone.
      setenv("TUMBLEPIP_WEB_HOST", "127.0.0.1:9", 1);
      setenv("TUMBLEPIP_UPDATE_HOST", "127.0.0.1:9", 1);
      if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, STDERR_FILENO);
      execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    killSoon(child, random, std::chrono::milliseconds(400));
    tally.look(path);
  }
  return tally.report();
}

}  // namespace tp::bench
