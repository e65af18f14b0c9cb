/*
 * Sounds are built by adding: a voice turns its start time into a sample index, computes its
 * samples one at a time and sums them into the Track, so overlapping sounds mix. Random values
 * come from the caller's Rng, so adding, removing or reordering draws changes what follows.
 * addRoom and finish rework the whole track in place: the room has to come after the sounds it
 * should echo, and finish last, since it trims and sets the level. Filters carry memory from
 * sample to sample, so one Biquad serves one continuous signal.
 */
#include "tools/soundgen/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;
constexpr double kLoudestRms = 0.16;  // of full scale, over the whole recording

// Rounds to the nearest sample and turns negative times into 0: 0.004 s is 176.4 samples, so 176.
std::size_t toIndex(double seconds) {
  return static_cast<std::size_t>(std::max(0.0, std::round(seconds * kSampleRate)));
}

// 0 at x = 0 rising smoothly to 1 at x = 1.
double easeIn(double x) {
  // The clamp lets callers pass times before the start or past the end of a ramp and get a flat 0
  // or 1.
  const double s = std::sin(0.5 * std::numbers::pi * std::clamp(x, 0.0, 1.0));
  return s * s;
}

// A feedback delay with a damped loop: one of the room's parallel echo paths.
class DampedComb {
 public:
  // length must be at least 1, because step() reads line_[pos_] at once and wraps by the line's
  // size.
  DampedComb(std::size_t length, double feedback, double damping)
      : line_(length, 0.0), feedback_(feedback), damping_(damping) {}
  double step(double x) {
    // Read before the slot is overwritten, which makes the delay exactly one line length.
    const double out = line_[pos_];
    // High frequencies lose more on every trip round the loop, so later echoes grow duller. With
    // feedback below 1 they also die away.
    lowpassed_ = out * (1.0 - damping_) + lowpassed_ * damping_;
    line_[pos_] = x + lowpassed_ * feedback_;
    pos_ = (pos_ + 1) % line_.size();
    return out;
  }

 private:
  std::vector<double> line_;
  double feedback_;
  double damping_;
  double lowpassed_ = 0.0;
  std::size_t pos_ = 0;
};

// Passes all frequencies equally loud but smears them in time, blurring distinct echoes into a
// diffuse tail.
class Allpass {
 public:
  Allpass(std::size_t length, double gain) : line_(length, 0.0), gain_(gain) {}
  double step(double x) {
    const double delayed = line_[pos_];
    const double y = -gain_ * x + delayed;
    line_[pos_] = x + gain_ * y;
    pos_ = (pos_ + 1) % line_.size();
    return y;
  }

 private:
  std::vector<double> line_;
  double gain_;
  std::size_t pos_ = 0;
};

}  // namespace

double Rng::uniform() {
  // xorshift64*: plenty for noise, and the same on every machine.
  state_ ^= state_ >> 12;
  // These shifts keep a state of zero at zero for good, which is why the constructor adds 1 to the
  // scaled seed.
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const std::uint64_t out = state_ * 2685821657736338717ull;
  // The top 53 bits, as many as a double holds exactly, divided by 2^53: the result can be 0 but
  // never reaches 1.
  return static_cast<double>(out >> 11) * (1.0 / 9007199254740992.0);
}

void Track::add(std::size_t index, double value) {
  // Any gap before index is filled with silence; even a value of 0 lengthens the track.
  if (index >= samples_.size()) samples_.resize(index + 1, 0.0f);
  samples_[index] += static_cast<float>(value);
}

void Track::mix(const Track& other, double at, double gain) {
  const std::size_t start = toIndex(at);
  // other must be a different track: mixed into itself at a later time, it would keep growing
  // ahead of the loop.
  for (std::size_t i = 0; i < other.samples_.size(); ++i) add(start + i, other.samples_[i] * gain);
}

// The centre or cutoff is held to 0.45 of the sample rate, 19845 Hz, so w stays below pi. q
// divides and must not be 0; a larger q gives a sharper resonance or a narrower band.
Biquad Biquad::shaped(double freq, double q, Kind kind) {
  // The familiar cookbook forms: all three share their poles and differ in their zeros.
  const double w = kTau * std::min(freq, 0.45 * kSampleRate) / kSampleRate;
  const double cosw = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  Biquad f;
  switch (kind) {
    case Kind::LowPass:
      f.b0_ = (1.0 - cosw) / 2.0;
      f.b1_ = 1.0 - cosw;
      f.b2_ = f.b0_;
      break;
    case Kind::HighPass:
      f.b0_ = (1.0 + cosw) / 2.0;
      f.b1_ = -(1.0 + cosw);
      f.b2_ = f.b0_;
      break;
    case Kind::BandPass:
      f.b0_ = alpha;
      f.b1_ = 0.0;
      f.b2_ = -alpha;
      break;
  }
  // Dividing by a0 lets step() do without that coefficient. It also brings the low-pass to unit
  // gain at 0 Hz and the band-pass to unit gain at its centre.
  f.b0_ /= a0;
  f.b1_ /= a0;
  f.b2_ /= a0;
  f.a1_ = -2.0 * cosw / a0;
  f.a2_ = (1.0 - alpha) / a0;
  return f;
}

double Biquad::step(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value moves first; the other way round, both slots would hold the newest sample.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

// The past inputs and outputs stay as they are, since clearing them in the middle of a sound would
// click.
void Biquad::retune(const Biquad& shape) {
  b0_ = shape.b0_;
  b1_ = shape.b1_;
  b2_ = shape.b2_;
  a1_ = shape.a1_;
  a2_ = shape.a2_;
}

void Biquad::run(std::vector<float>& samples) {
  for (float& s : samples) s = static_cast<float>(step(s));
}

void addStrike(Track& t, double at, double strength, std::span<const Mode> modes, Rng& rng, double tickGain,
               double detune) {
  const std::size_t start = toIndex(at);
  // The contact itself: about a millisecond of bright noise.
  const int tickLength = static_cast<int>(0.0012 * kSampleRate);
  // 0.0012 s is 52 whole samples; the half-sine window below starts the tick at zero and brings it
  // back close to zero.
  Biquad bright = Biquad::highPass(2500.0, 0.7);
  for (int i = 0; i < tickLength; ++i) {
    const double window = std::sin(std::numbers::pi * i / tickLength);
    t.add(start + static_cast<std::size_t>(i), bright.step(rng.signedUnit()) * window * tickGain * strength);
  }
  // Then the body rings in its own modes.
  for (const Mode& mode : modes) {
    // The draw is made even when detune is 0, so changing detune leaves the later random values
    // where they were.
    const double freq = mode.freq * (1.0 + detune * rng.signedUnit());
    const double phase = kTau * rng.uniform();
    const double amp = mode.gain * strength * rng.around(1.0, 0.25);
    // Six decay times bring the mode down to e^-6, about 0.25% of its level, where stopping goes
    // unnoticed. A decay of 0.011 s gives 2910 samples.
    const auto length = static_cast<std::size_t>(mode.decay * 6.0 * kSampleRate);
    for (std::size_t i = 0; i < length; ++i) {
      const double time = static_cast<double>(i) / kSampleRate;
      // The random phase can start the sine far from zero; this very short rise keeps that from
      // being a jump.
      const double attack = 1.0 - std::exp(-time / 0.00015);
      t.add(start + i, amp * attack * std::exp(-time / mode.decay) * std::sin(kTau * freq * time + phase));
    }
  }
}

void addNoiseSweep(Track& t, double at, double length, double f0, double f1, double q, double gain, double attackShare,
                   Rng& rng) {
  const std::size_t start = toIndex(at);
  const auto count = toIndex(length);
  Biquad filter = Biquad::bandPass(f0, q);
  for (std::size_t i = 0; i < count; ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(count);
    // Refresh the filter every few samples as its centre glides (keeping its memory).
    if (i % 16 == 0) {
      // The glide covers equal ratios in equal times: from 2400 to 1500 Hz it passes about 1897 Hz
      // halfway. Both frequencies must be above 0.
      filter.retune(Biquad::bandPass(f0 * std::pow(f1 / f0, x), q));
    }
    // Both branches reach 1 at x = attackShare, so the envelope has no step there. The floor of
    // 1e-6 avoids dividing by zero when attackShare is 1.
    const double env =
        x < attackShare ? easeIn(x / attackShare) : easeIn((1.0 - x) / std::max(1e-6, 1.0 - attackShare));
    t.add(start + i, filter.step(rng.signedUnit()) * env * gain);
  }
}

namespace {

// ratio multiplies the note's frequency, gain is relative to the note's, and decay is the time in
// seconds to fall by 1/e.
struct Partial {
  double ratio;
  double gain;
  double decay;
};

void addPartials(Track& t, double at, double freq, double gain, std::span<const Partial> partials, double attack) {
  const std::size_t start = toIndex(at);
  for (const Partial& p : partials) {
    const double f = freq * p.ratio;
    // A partial too near half the sample rate is dropped, as beyond it it would fold back as a
    // false lower tone. A bell at 3520 Hz keeps its 5.40 partial (19008 Hz) and loses the 8.93
    // one.
    if (f > 0.45 * kSampleRate) continue;
    const auto length = static_cast<std::size_t>(p.decay * 7.0 * kSampleRate);
    for (std::size_t i = 0; i < length; ++i) {
      const double time = static_cast<double>(i) / kSampleRate;
      const double env = (1.0 - std::exp(-time / attack)) * std::exp(-time / p.decay);
      t.add(start + i, gain * p.gain * env * std::sin(kTau * f * time));
    }
  }
}

}  // namespace

void addBell(Track& t, double at, double freq, double gain, double ring) {
  // The bending modes of a free metal bar stand at 1 : 2.76 : 5.40 : 8.93.
  const std::array<Partial, 4> partials{{
      {1.0, 1.0, 0.9 * ring},
      {2.76, 0.42, 0.28 * ring},
      {5.40, 0.2, 0.11 * ring},
      {8.93, 0.09, 0.05 * ring},
  }};
  addPartials(t, at, freq, gain, partials, 0.0008);
}

void addWoodBar(Track& t, double at, double freq, double gain, double ring) {
  // A marimba bar is cut so its first overtone sits two octaves up; wood damps it fast.
  const std::array<Partial, 3> partials{{
      {1.0, 1.0, 0.32 * ring},
      {3.99, 0.28, 0.07 * ring},
      {9.2, 0.07, 0.025 * ring},
  }};
  addPartials(t, at, freq, gain, partials, 0.002);
}

void addBrass(Track& t, const BrassNote& n) {
  const std::size_t start = toIndex(n.at);
  const auto count = toIndex(n.length);
  // Short notes give at most 30% of their length to the release: 0.039 s for a note of 0.13 s, but
  // 0.08 s for one of 0.29 s.
  const double release = std::min(0.08, n.length * 0.3);
  double phase = 0.0;
  Biquad filter = Biquad::lowPass(n.freq * 2.0, 1.1);
  Biquad filter2 = filter;
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double x = time / n.length;
    // The depth grows with the square of the time and is full at 55% of the note.
    const double vibrato =
        n.vibratoDepth * std::pow(std::min(1.0, x / 0.55), 2.0) * std::sin(kTau * n.vibratoRate * time);
    const double freq = n.freq * std::pow(n.glide, x) * std::pow(2.0, vibrato / 12.0);
    // The phase is summed step by step because the pitch moves; computing it from the time and the
    // current pitch would make it jump.
    phase += kTau * freq / kSampleRate;
    // A sawtooth built from its harmonics, stopping below the Nyquist limit.
    const int harmonics = std::clamp(static_cast<int>(0.42 * kSampleRate / freq), 1, 48);
    // At 220 Hz the limit of 48 harmonics applies; at 1046.5 Hz only 17 fit.
    double saw = 0.0;
    for (int k = 1; k <= harmonics; ++k) saw += std::sin(phase * k) / k;
    // The lips buzz harder as the note speaks, then settle: the filter opens and closes a little.
    const double open = easeIn(time / 0.09) * (1.0 - 0.35 * easeIn((time - 0.09) / 0.4));
    if (i % 16 == 0) {
      // With brightness 1 the cutoff climbs from 1.2 to 6.2 times the pitch in 0.09 s, then eases
      // back to 4.45 times by 0.49 s.
      const double cutoff = freq * (1.2 + 5.0 * n.brightness * open);
      filter.retune(Biquad::lowPass(cutoff, 1.2));
      filter2.retune(Biquad::lowPass(cutoff * 1.5, 0.7));
    }
    const double attack = easeIn(time / 0.03);
    const double tail = easeIn((n.length - time) / release);
    const double env = attack * tail * (0.85 + 0.15 * std::exp(-time / 0.12));
    t.add(start + i, filter2.step(filter.step(saw)) * env * n.gain);
  }
}

void addRoom(Track& t, double wet, double size) {
  std::vector<float>& s = t.samples();
  // The track is lengthened first so that the echoes of its last sounds have somewhere to ring.
  s.resize(s.size() + toIndex(0.35 * size), 0.0f);
  const std::array<double, 4> combMs{29.7, 37.1, 41.1, 43.7};
  std::vector<DampedComb> combs;
  // The unequal lengths, 1310 to 1927 samples at size 1, keep the echoes from piling up at the
  // same moments. size stretches them and the added tail, but not the two diffusers.
  for (const double ms : combMs) combs.emplace_back(toIndex(ms * 0.001 * size), 0.72, 0.35);
  Allpass diffuse1(toIndex(0.005), 0.7);
  Allpass diffuse2(toIndex(0.0017), 0.7);
  Biquad darken = Biquad::lowPass(5000.0, 0.7);
  for (float& sample : s) {
    const double dry = sample;
    double sum = 0.0;
    for (DampedComb& c : combs) sum += c.step(dry);
    // The four combs run side by side on the dry sample, and 0.25 averages them before the
    // diffusers and the darkening filter in series.
    const double tail = darken.step(diffuse2.step(diffuse1.step(sum * 0.25)));
    sample = static_cast<float>(dry + wet * tail);
  }
}

void finish(Track& t, double maxSeconds, double peakLevel) {
  std::vector<float>& s = t.samples();
  if (s.empty()) return;
  // DC and sub-audible rumble out: a one-pole high-pass at about 15 Hz.
  const double pole = std::exp(-kTau * 15.0 / kSampleRate);
  double prevIn = 0.0, prevOut = 0.0;
  for (float& sample : s) {
    const double out = sample - prevIn + pole * prevOut;
    prevIn = sample;
    prevOut = out;
    sample = static_cast<float>(out);
  }
  float peak = 0.0f;
  for (const float sample : s) peak = std::max(peak, std::abs(sample));
  // A silent track stops here, before the level is divided by its peak.
  if (peak <= 0.0f) return;
  // Cut the tail once it has fallen 60 dB below the peak, keeping a little air.
  std::size_t end = s.size();
  while (end > 0 && std::abs(s[end - 1]) < peak * 0.001f) --end;
  s.resize(std::min(s.size(), end + toIndex(0.02)));
  if (s.size() > toIndex(maxSeconds)) {
    const std::size_t stop = toIndex(maxSeconds);
    // Bounded by stop, so the backward fade cannot index before the first sample.
    const std::size_t fade = std::min(stop, toIndex(0.25));
    for (std::size_t i = 0; i < fade; ++i)
      s[stop - 1 - i] *= static_cast<float>(easeIn(static_cast<double>(i) / static_cast<double>(fade)));
    s.resize(stop);
  }
  const std::size_t fadeIn = std::min(s.size(), toIndex(0.0015));
  const std::size_t fadeOut = std::min(s.size(), toIndex(0.03));
  for (std::size_t i = 0; i < fadeIn; ++i)
    s[i] *= static_cast<float>(easeIn(static_cast<double>(i) / static_cast<double>(fadeIn)));
  for (std::size_t i = 0; i < fadeOut; ++i)
    s[s.size() - 1 - i] *= static_cast<float>(easeIn(static_cast<double>(i) / static_cast<double>(fadeOut)));
  // Loud by their peaks, but no sustained tune may sound much louder than a clatter of dice.
  double top = 0.0, energy = 0.0;
  // Measured after trimming and fading, since both change the peak and the average.
  for (const float sample : s) {
    top = std::max(top, static_cast<double>(std::abs(sample)));
    energy += static_cast<double>(sample) * sample;
  }
  const double rms = std::sqrt(energy / static_cast<double>(s.size()));
  // The stricter limit wins: with a peak of 0.5 and an RMS of 0.2, the default peakLevel allows a
  // gain of 1.78 but the RMS only 0.8, so the peak ends at 0.4.
  const double gain = std::min(peakLevel / top, kLoudestRms / rms);
  for (float& sample : s) sample = static_cast<float>(sample * gain);
}

// Twelve notes double the frequency, so 81 gives 880 Hz; fractions fall between the keys.
double noteFreq(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace soundgen
