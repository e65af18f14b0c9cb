// The nine default recordings compiled into the program: complete, playable WAV files of
// a sensible length, loud enough, centred on zero and silent at both ends (no clicks).

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/sounds/default_sounds.h"
#include "settings/setting_keys.h"

namespace tp::test {
namespace {

// Loads each shipped sound through its resource path and decodes it into samples, so that the
// tests can judge the header fields and the audio itself. The parser reports trouble as text in
// fault, and the other fields may be half filled when it does, so a test has to see fault empty
// before it uses them. The names come from the settings' sound table plus one fixed name. The
// format and level checks and the comparison between files both run over that list, so a sound
// added to the table is covered without a change here.
struct PcmSound {
  int format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  int byteRate = 0;
  int blockAlign = 0;
  std::vector<double> samples;  // of full scale
  std::string fault;            // empty when the file parsed
};

// Walks the RIFF chunks as a player would: "fmt " must come before "data".
PcmSound parseWav(const QByteArray& bytes) {
  PcmSound s;
  // Neither reader checks its offset, so a size test has to come before each use.
  auto u16 = [&](qsizetype at) { return static_cast<int>(qFromLittleEndian<quint16>(bytes.constData() + at)); };
  auto u32 = [&](qsizetype at) { return static_cast<qsizetype>(qFromLittleEndian<quint32>(bytes.constData() + at)); };
  if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") {
    s.fault = "not RIFF/WAVE";
    return s;
  }
  // The stored size leaves out the first 8 bytes: a 1044-byte file has to say 1036. A cut file and
  // one with bytes added at the end both fail here.
  if (u32(4) != bytes.size() - 8) {
    s.fault = "RIFF size " + std::to_string(u32(4)) + " for a file of " + std::to_string(bytes.size());
    return s;
  }
  bool haveFormat = false;
  for (qsizetype at = 12; at + 8 <= bytes.size();) {
    const QByteArray id = bytes.mid(at, 4);
    const qsizetype size = u32(at + 4);
    const qsizetype body = at + 8;
    if (body + size > bytes.size()) {
      s.fault = "chunk " + id.toStdString() + " runs past the end";
      return s;
    }
    if (id == "fmt " && size >= 16) {
      s.format = u16(body);
      s.channels = u16(body + 2);
      s.rate = static_cast<int>(u32(body + 4));
      s.byteRate = static_cast<int>(u32(body + 8));
      s.blockAlign = u16(body + 12);
      s.bits = u16(body + 14);
      haveFormat = true;
    } else if (id == "data") {
      // A block size of 0 would keep the sample loop below from ever advancing.
      if (!haveFormat || s.bits != 16 || s.blockAlign == 0) {
        s.fault = "data before a 16-bit format";
        return s;
      }
      // Stepping by whole blocks takes the first channel's sample from each, and i + 1 keeps a
      // lone last byte from being read as a sample. A stored 16384 becomes 0.5.
      for (qsizetype i = body; i + 1 < body + size; i += s.blockAlign)
        s.samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + i) / 32768.0);
      return s;
    }
    // Chunks start at even offsets: a 5-byte body at 20 is followed by one pad byte, so the next
    // chunk is at 26.
    at = body + size + (size & 1);
  }
  s.fault = "no data chunk";
  return s;
}

std::vector<std::string> defaultSoundFiles() {
  std::vector<std::string> files;
  for (const keys::SoundKey& sound : keys::kSounds) files.emplace_back(sound.defaultFile);
  files.emplace_back("overtop.wav");  // going out: not customisable, but shipped the same way
  return files;
}

TEST(DefaultSounds, EveryRecordingIsAShortCleanPcmWave) {
  for (const std::string& file : defaultSoundFiles()) {
    SCOPED_TRACE(file);
    QFile resource(defaultSoundPath(file));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << resource.fileName().toStdString();
    const PcmSound s = parseWav(resource.readAll());
    ASSERT_EQ(s.fault, "");
    EXPECT_EQ(s.format, 1);  // integer PCM
    EXPECT_EQ(s.channels, 1);
    EXPECT_TRUE(s.rate == 22050 || s.rate == 44100) << s.rate;
    EXPECT_EQ(s.blockAlign, 2);
    EXPECT_EQ(s.byteRate, s.rate * 2);

    const double seconds = static_cast<double>(s.samples.size()) / s.rate;
    EXPECT_GE(seconds, 0.15);
    EXPECT_LE(seconds, 2.5);
    double peak = 0, sum = 0;
    for (const double v : s.samples) {
      peak = std::max(peak, std::abs(v));
      sum += v;
    }
    EXPECT_GE(peak, 0.3) << "too quiet";
    EXPECT_LT(peak, 0.99) << "clipped";
    EXPECT_LT(std::abs(sum / static_cast<double>(s.samples.size())), 0.002) << "DC offset";
    // Starting or stopping away from zero clicks.
    const std::size_t edge = static_cast<std::size_t>(s.rate / 1000);
    // One millisecond at each end, 22 samples at 22050 Hz or 44 at 44100 Hz, with i counting
    // inwards from both ends at once.
    for (std::size_t i = 0; i < edge; ++i) {
      EXPECT_LT(std::abs(s.samples[i]), 0.01) << "start, sample " << i;
      EXPECT_LT(std::abs(s.samples[s.samples.size() - 1 - i]), 0.01) << "end, sample " << i;
    }
  }
}

// Whole files are compared with those already read, so a name listed twice fails just as a copied
// recording does.
TEST(DefaultSounds, NoTwoEventsShareARecording) {
  std::vector<QByteArray> seen;
  for (const std::string& file : defaultSoundFiles()) {
    QFile resource(defaultSoundPath(file));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << file;
    const QByteArray bytes = resource.readAll();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), bytes), 0) << file;
    seen.push_back(bytes);
  }
}

TEST(DefaultSounds, AnUnknownNameOpensNothing) { EXPECT_FALSE(QFile::exists(defaultSoundPath("applause.wav"))); }

}  // namespace
}  // namespace tp::test
