// The sound effects without a sound card: how long a recording plays, the
// "Sound FX" option, one sound at a time, and sounds that cannot be played.

#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/settings_fixture.h"
#include "settings/sound_fx.h"
#include "settings/wave_file.h"
#include "support/wav_fixture.h"

namespace tp {
namespace {

using test::SettingsFolders;
using test::wavBytes;
using testing::ElementsAre;
using testing::IsEmpty;

// The length is the data present divided by the byte rate in the header. The cut-off file keeps
// 400 bytes after a 44-byte header; at 8000 bytes a second that is 50 ms, although its header
// still promises a full second.
TEST(WaveFile, LengthComesFromTheByteRateAndTheDataChunk) {
  const std::string second = wavBytes(1000);
  EXPECT_EQ(waveLengthMs(second, second.size()), 1000);
  const std::string quarter = wavBytes(250, 16000);
  EXPECT_EQ(waveLengthMs(quarter, quarter.size()), 250);
  // A cut-off file plays what it holds.
  EXPECT_EQ(waveLengthMs(second.substr(0, 44 + 400), 44 + 400), 50);
  // Chunks before the data are skipped, padded to even sizes.
  std::string withList = second.substr(0, 36) +
                         std::string(
                             "LIST\x03\x00\x00\x00"
                             "abc\x00",
                             12) +
                         second.substr(36);
  // The extra chunk states 3 bytes but takes 4 with its padding, so the data chunk begins at 36 +
  // 8 + 4 = 48. A reader that ignored the padding would look at 47 and miss it.
  EXPECT_EQ(waveLengthMs(withList, withList.size()), 1000);
}

// Having no length is how a file is known to be unplayable. The copy of 40 bytes stops before the
// size of its data chunk, and wavBytes(0) is well formed but holds no sound.
TEST(WaveFile, AnythingElseIsNoRecording) {
  const std::string good = wavBytes(100);
  std::string noFormat = good;
  // Offset 12 is where the format chunk's name stands, so the reader finds no format at all.
  noFormat.replace(12, 4, "junk");
  std::string compressed = good;
  compressed[20] = 2;  // ADPCM
  const std::string cases[] = {"",         "RIFF",     "not a wave file at all", good.substr(0, 40), noFormat,
                               compressed, wavBytes(0)};
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    EXPECT_EQ(waveLengthMs(bytes, bytes.size()), std::nullopt);
  }
  EXPECT_EQ(waveFileLengthMs("/nonexistent/bust.wav"), std::nullopt);
  EXPECT_EQ(waveFileLengthMs(""), std::nullopt);
  EXPECT_EQ(waveFileLengthMs("/tmp"), std::nullopt);
}

// An output like a machine without a sound card: it never says a sound has ended.
class SilentCard : public WavOutput {
 public:
  // File and ticket are stored at the same index. A test hands the ticket back through end() to
  // report that this very sound is over.
  void start(const std::string& file, uint64_t ticket) override {
    started.push_back(file);
    tickets.push_back(ticket);
  }
  void end(uint64_t ticket) { ended(ticket); }
  std::vector<std::string> started;
  std::vector<uint64_t> tickets;
};

// Time is the plain member now, read through the lambda at each request, so tests move the clock
// by adding milliseconds and never wait. The sounds object is declared last, so it is destroyed
// before the settings, card and clock it uses.
class SoundFxTest : public testing::Test {
 protected:
  SoundFxTest() {
    f.put("short.wav", wavBytes(200));
    f.put("long.wav", wavBytes(1500));
    f.put("broken.wav", "RIFF....WAVEjunk");
    settings = f.load();
    sounds = std::make_unique<SoundFx>(*settings, card, [this] { return now; });
  }
  std::string file(const char* name) const { return f.path(name); }

  SettingsFolders f;
  std::unique_ptr<GameSettings> settings;
  SilentCard card;
  int64_t now = 1000;
  std::unique_ptr<SoundFx> sounds;
};

// The long sound starts at 1000 and lasts 1500 ms, so at 2499 it still has one millisecond to go.
// Requests made meanwhile are dropped, not queued.
TEST_F(SoundFxTest, ASoundRequestedWhileAnotherPlaysIsDropped) {
  sounds->PlayASound(file("long.wav"), false);
  now += 1499;
  sounds->PlayASound(file("short.wav"), false);
  sounds->PlayASound(file("short.wav"), true);  // forcing does not interrupt either
  EXPECT_THAT(card.started, ElementsAre(file("long.wav")));
}

// The end of the span is already free: at exactly 2500 the short sound may start, and 200 ms later
// the next one. Without this limit a card that never reports an end would block sounds for good.
TEST_F(SoundFxTest, WithoutWordFromTheCardASoundBlocksNoLongerThanItsLength) {
  sounds->PlayASound(file("long.wav"), false);
  now += 1500;
  sounds->PlayASound(file("short.wav"), false);
  now += 200;
  sounds->PlayASound(file("long.wav"), false);
  EXPECT_THAT(card.started, ElementsAre(file("long.wav"), file("short.wav"), file("long.wav")));
}

// The clock stands still here, so only the card's report can have let the second sound start.
TEST_F(SoundFxTest, ASoundThatEndedEarlyFreesTheWayAtOnce) {
  sounds->PlayASound(file("long.wav"), false);
  card.end(card.tickets.back());
  sounds->PlayASound(file("short.wav"), false);
  EXPECT_THAT(card.started, ElementsAre(file("long.wav"), file("short.wav")));
}

// The report for the first sound arrives late, while the long one plays. Its ticket does not match
// the current one, so it is ignored; otherwise the last request would start a third sound.
TEST_F(SoundFxTest, WordOfAnOlderSoundEndingDoesNotFreeTheOnePlaying) {
  sounds->PlayASound(file("short.wav"), false);
  const uint64_t first = card.tickets.back();
  now += 200;
  sounds->PlayASound(file("long.wav"), false);
  card.end(first);
  sounds->PlayASound(file("short.wav"), false);
  EXPECT_THAT(card.started, ElementsAre(file("short.wav"), file("long.wav")));
}

// Going out has one recording, written to the temporary folder at start-up.
TEST_F(SoundFxTest, GoingOutPlaysItsRecordingFromTheTemporaryFolder) {
  const std::string overtop = f.tempPath() + "overtop.wav";
  // The unnamed stream closes at the end of this statement, so the file is complete before it is
  // played.
  std::ofstream(overtop, std::ios::binary) << wavBytes(200);
  sounds->playGoingOut();
  EXPECT_THAT(card.started, ElementsAre(overtop));
}

TEST_F(SoundFxTest, SoundEffectsOffSilenceEverythingButATest) {
  // The recording is put in place so that the silence of playGoingOut comes from the option and
  // not from a missing file.
  std::ofstream(f.tempPath() + "overtop.wav", std::ios::binary) << wavBytes(200);
  settings->setSoundDisabled(true);
  sounds->PlayASound(file("short.wav"), false);
  sounds->playEvent("Farkle");
  sounds->playGoingOut();
  EXPECT_THAT(card.started, IsEmpty());
  sounds->PlayASound(file("short.wav"), true);
  EXPECT_THAT(card.started, ElementsAre(file("short.wav")));
}

// The clock never moves, so the last request would be dropped if one of the bad files had been
// counted as playing. Forcing does not help such a file either.
TEST_F(SoundFxTest, MissingOrUnplayableFilesPlayNothingAndBlockNothing) {
  for (const std::string& bad : {file("missing.wav"), file("broken.wav"), std::string(), f.userData()}) {
    sounds->PlayASound(bad, false);
    sounds->PlayASound(bad, true);
  }
  EXPECT_THAT(card.started, IsEmpty());
  sounds->PlayASound(file("short.wav"), false);
  EXPECT_THAT(card.started, ElementsAre(file("short.wav")));
}

TEST_F(SoundFxTest, AnEventPlaysTheFileItsSoundNameHolds) {
  settings->SetSound("Undo", file("short.wav"));
  sounds->playEvent("Undo");
  // Lets the first sound run out. Otherwise the next two events would be dropped because a sound
  // is playing, and would show nothing about missing files.
  now += 200;
  sounds->playEvent("NoSuchEvent");  // no file: nothing
  sounds->playEvent("Farkle");       // its default in the temporary folder is missing here
  EXPECT_THAT(card.started, ElementsAre(file("short.wav")));
}

}  // namespace
}  // namespace tp
