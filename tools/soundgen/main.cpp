// soundgen: synthesises the game's nine default sounds.
//
//   soundgen DIR
//
// DIR receives bust.wav, gameover.wav, moveit.wav, passem1.wav, passem2.wav, 33d.wav, 11d.wav,
// undo.wav and overtop.wav, which the build compiles into the program.

#include "tools/soundgen/recipes.h"
#include "tools/soundgen/wav_file.h"

#include <filesystem>
#include <iostream>

namespace {

struct Recording {
  const char* fileName;
  soundgen::Track (*make)();
};

constexpr Recording kRecordings[] = {
    {"bust.wav", soundgen::farkle},
    {"gameover.wav", soundgen::gameOver},
    {"moveit.wav", soundgen::moveDie},
    {"passem1.wav", soundgen::passWithPoints},
    {"passem2.wav", soundgen::passWithoutPoints},
    {"33d.wav", soundgen::severalDiceRoll},
    {"11d.wav", soundgen::oneDieRoll},
    {"undo.wav", soundgen::undoMove},
    {"overtop.wav", soundgen::goingOut},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: soundgen DIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  bool ok = true;
  for (const Recording& r : kRecordings) {
    const std::string path = (dir / r.fileName).string();
    if (!soundgen::writeWav(r.make(), path)) {
      std::cerr << "soundgen: could not write " << path << '\n';
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
