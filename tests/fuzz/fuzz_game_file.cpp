// A game file from elsewhere: any bytes either read as a game or are refused
// with a GameFileError, never anything worse. A game read is written back to
// the very same text, and its replay through the rules says yes or names a
// problem without ever reaching the error report.

#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "history/game_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tp::fuzz::refuseInsteadOfEnding();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tp;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  journal::RecordedGame game;
  try {
    game = history::readGameFile(text);
  } catch (const history::GameFileError& e) {
    FUZZ_CHECK(std::string_view(e.what()).size() > 0);
    return 0;
  }
  const std::string written = history::gameFileText(game);
  FUZZ_CHECK(history::gameFileText(history::readGameFile(written)) == written);
  try {
    (void)history::checkGame(game);
  } catch (const fuzz::Refused&) {
    FUZZ_CHECK(false);  // the rules must take any game file without an error report
  }
  return 0;
}
