#pragma once
// The small synthesiser behind the game's sounds: a mono track of float samples and the few
// physical pieces the sounds are built from (struck resonances, filtered noise, bells, a brass
// voice, a small room). Everything is deterministic: the same build gives the same files.

#include <cstdint>
#include <span>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

// A fixed-seed generator, so every build writes identical recordings.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 2654435761u + 1) {}
  double uniform();                                      // [0, 1)
  double signedUnit() { return 2.0 * uniform() - 1.0; }  // [-1, 1)
  double around(double centre, double spread) { return centre * (1.0 + spread * signedUnit()); }

 private:
  std::uint64_t state_;
};

// A mono recording being built; it grows as sounds are added past its end.
class Track {
 public:
  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }
  double seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
  void add(std::size_t index, double value);
  void mix(const Track& other, double at, double gain);

 private:
  std::vector<float> samples_;
};

// A standard second-order filter (the familiar cookbook forms).
class Biquad {
 public:
  static Biquad lowPass(double freq, double q) { return shaped(freq, q, Kind::LowPass); }
  static Biquad highPass(double freq, double q) { return shaped(freq, q, Kind::HighPass); }
  static Biquad bandPass(double freq, double q) { return shaped(freq, q, Kind::BandPass); }
  double step(double x);
  // Takes another filter's shape but keeps this one's memory, for filters that glide.
  void retune(const Biquad& shape);
  void run(std::vector<float>& samples);

 private:
  enum class Kind { LowPass, HighPass, BandPass };
  static Biquad shaped(double freq, double q, Kind kind);

  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One vibration mode of a struck object: frequency, time to fall by 1/e, loudness.
struct Mode {
  double freq;
  double decay;
  double gain;
};

// A hard object striking another: a very short noise tick exciting the given modes,
// each detuned a little so no two strikes sound alike. strength scales the whole hit.
void addStrike(Track& t, double at, double strength, std::span<const Mode> modes, Rng& rng, double tickGain = 0.35,
               double detune = 0.03);

// Noise through a band-pass whose centre glides from f0 to f1, shaped by a smooth
// attack/release envelope: slides, scrapes and whooshes.
void addNoiseSweep(Track& t, double at, double length, double f0, double f1, double q, double gain, double attackShare,
                   Rng& rng);

// A struck metal bar: the inharmonic partials of a glockenspiel at the given pitch.
void addBell(Track& t, double at, double freq, double gain, double ring = 1.0);

// A wooden bar (marimba-like): a warm fundamental and its fourth-partial overtone.
void addWoodBar(Track& t, double at, double freq, double gain, double ring = 1.0);

// A brass-like voice: band-limited sawtooth through a low-pass that opens on the attack.
// glide is the pitch ratio reached at the end; vibrato depth is in semitones, reached late.
struct BrassNote {
  double at = 0;
  double length = 0.3;
  double freq = 220;
  double gain = 0.3;
  double glide = 1.0;
  double vibratoDepth = 0.0;
  double vibratoRate = 5.5;
  double brightness = 1.0;  // how far the filter opens, as a multiple of the pitch
};
void addBrass(Track& t, const BrassNote& note);

// A small wooden room: a few short echoes and a soft diffuse tail, mixed under the dry sound.
void addRoom(Track& t, double wet, double size = 1.0);

// Ready for writing: removes DC, cuts trailing silence (and anything past maxSeconds, faded
// out over its last quarter second), fades both ends so nothing clicks and scales the loudest
// sample to peakLevel (of full scale), or lower for a long loud tune.
void finish(Track& t, double maxSeconds, double peakLevel = 0.89);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteFreq(double midi);

}  // namespace soundgen
