// Dice on a wooden table. A die is a small hard plastic cube: struck, it rings for a few
// milliseconds in modes of several kHz. The table answers each landing with a short, low
// knock. A throw is a run of bounces whose gaps and strengths shrink geometrically, then a
// short tumble over the edges, then a rock or two as the die settles.

#include "tools/soundgen/recipes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {
namespace {

// Modes of one die, scaled by `pitch` so dice of a handful differ a little.
std::array<Mode, 4> dieModes(double pitch) {
  return {{
      {3150.0 * pitch, 0.011, 0.50},
      {4870.0 * pitch, 0.008, 0.34},
      {6420.0 * pitch, 0.006, 0.24},
      {8900.0 * pitch, 0.004, 0.14},
  }};
}

// The table top: a low thud and two woody overtones.
constexpr std::array<Mode, 3> kTable{{
    {180.0, 0.032, 0.55},
    {730.0, 0.018, 0.22},
    {1380.0, 0.010, 0.12},
}};

// The die lands on the table: both ring, the table more for heavy landings.
void landing(Track& t, double at, double strength, double pitch, Rng& rng) {
  const auto die = dieModes(pitch);
  addStrike(t, at, strength, die, rng);
  addStrike(t, at, strength * (0.5 + 0.6 * strength), kTable, rng, 0.0, 0.06);
}

// One die thrown at `at` with the given energy (1 = a firm throw).
void throwDie(Track& t, double at, double energy, double pitch, Rng& rng) {
  double time = at;
  double strength = energy;
  double gap = rng.around(0.10, 0.12) * std::sqrt(energy);
  // Bounces: each lower and sooner than the last; a turning die often lands edge then face.
  while (gap > 0.014 && strength > 0.05) {
    landing(t, time, strength, pitch, rng);
    if (rng.uniform() < 0.45) landing(t, time + rng.around(0.006, 0.3), strength * rng.around(0.35, 0.3), pitch, rng);
    time += gap;
    gap *= rng.around(0.64, 0.08);
    strength *= rng.around(0.6, 0.1);
  }
  // Tumbling over its edges: light, uneven knocks.
  const int edges = 3 + static_cast<int>(rng.uniform() * 4);
  for (int i = 0; i < edges; ++i) {
    time += rng.around(0.032, 0.4);
    strength *= rng.around(0.85, 0.1);
    landing(t, time, std::max(0.04, strength * rng.around(1.0, 0.35)), pitch, rng);
  }
  // Rocking to rest.
  double rock = 0.022;
  for (int i = 0; i < 3; ++i) {
    time += rock;
    rock *= 0.6;
    strength *= 0.6;
    landing(t, time, std::max(0.02, strength), pitch, rng);
  }
}

// Dice rattling against each other inside a closed hand: muffled, dense clicks.
Track handShake(double length, Rng& rng) {
  Track t;
  double time = 0.0;
  while (time < length) {
    const double swing = 0.5 + 0.5 * std::sin(6.2832 * time / 0.11);  // the hand's back and forth
    addStrike(t, time, 0.08 + 0.28 * swing * rng.uniform(), dieModes(rng.around(1.0, 0.1)), rng, 0.2);
    time += rng.around(0.011, 0.6);
  }
  Biquad palm = Biquad::lowPass(2600.0, 0.7);
  palm.run(t.samples());
  return t;
}

}  // namespace

Track oneDieRoll() {
  Rng rng(11);
  Track t;
  throwDie(t, 0.004, 1.0, 1.0, rng);
  addRoom(t, 0.12);
  finish(t, 1.0);
  return t;
}

Track severalDiceRoll() {
  Rng rng(33);
  Track t;
  t.mix(handShake(0.2, rng), 0.004, 0.8);
  // Four dice leave the hand together but land a few milliseconds apart.
  const double release = 0.24;
  for (int die = 0; die < 4; ++die)
    throwDie(t, release + rng.uniform() * 0.05, rng.around(0.9, 0.15), rng.around(1.0, 0.1), rng);
  // And knock into each other while they bounce.
  for (int i = 0; i < 9; ++i) {
    const double at = release + 0.02 + std::pow(rng.uniform(), 1.6) * 0.38;
    addStrike(t, at, rng.around(0.3, 0.5), dieModes(rng.around(1.05, 0.1)), rng, 0.5);
  }
  addRoom(t, 0.14);
  finish(t, 1.4);
  return t;
}

Track moveDie() {
  Rng rng(103);
  Track t;
  // A short slide across the cloth...
  addNoiseSweep(t, 0.004, 0.085, 2400.0, 1500.0, 1.3, 0.35, 0.3, rng);
  // ...then the die is set down with a firm tock and a tiny rebound.
  landing(t, 0.085, 0.7, 0.92, rng);
  landing(t, 0.085 + 0.021, 0.12, 0.92, rng);
  addRoom(t, 0.1);
  finish(t, 0.4);
  return t;
}

Track undoMove() {
  Rng rng(107);
  // A woody knock with its echo, played backwards, swells up instead of dying away.
  Track knock;
  const std::array<Mode, 3> wood{{{620.0, 0.05, 0.6}, {1510.0, 0.025, 0.3}, {2950.0, 0.012, 0.15}}};
  addStrike(knock, 0.0, 1.0, wood, rng);
  addStrike(knock, 0.0, 0.5, dieModes(0.8), rng);
  addRoom(knock, 0.35, 0.7);
  std::reverse(knock.samples().begin(), knock.samples().end());
  // Only the last moments of the swell: an undo should be quick.
  const auto keep = static_cast<std::ptrdiff_t>(0.16 * kSampleRate);
  auto& swell = knock.samples();
  if (static_cast<std::ptrdiff_t>(swell.size()) > keep) swell.erase(swell.begin(), swell.end() - keep);
  const std::size_t ease = std::min<std::size_t>(swell.size(), kSampleRate / 50);
  for (std::size_t i = 0; i < ease; ++i)
    swell[i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(ease));
  // The struck attack, reversed, would end in a hard click: stop just short of it, softly.
  swell.resize(swell.size() - std::min<std::size_t>(swell.size(), kSampleRate / 250));
  const std::size_t soften = std::min<std::size_t>(swell.size(), kSampleRate / 330);
  for (std::size_t i = 0; i < soften; ++i)
    swell[swell.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(soften));
  Track t;
  t.mix(knock, 0.004, 0.7);
  // A quick upward blip lands where the knock would have been: the die hops back.
  BrassNote blip;
  blip.at = knock.seconds() - 0.01;
  blip.length = 0.09;
  blip.freq = 520.0;
  blip.glide = 1.9;
  blip.gain = 0.55;
  blip.brightness = 0.15;
  addBrass(t, blip);
  finish(t, 0.6);
  return t;
}

Track scoopDice(double energy, Rng& rng) {
  Track t;
  // The palm sweeps the dice together across the table...
  addNoiseSweep(t, 0.0, 0.2, 900.0, 650.0, 0.9, 0.22 * energy, 0.4, rng);
  // ...and they clack into one another as they bunch up.
  double time = 0.02;
  while (time < 0.2) {
    addStrike(t, time, energy * rng.around(0.25, 0.6), dieModes(rng.around(1.0, 0.1)), rng, 0.4);
    time += rng.around(0.024, 0.6);
  }
  return t;
}

}  // namespace soundgen
