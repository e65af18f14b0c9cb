// Little tunes for how a turn ends: chimes for banked points, a dull wooden fall for nothing
// banked, the sad trombone for a farkle, a brass fanfare for the end of the game and a run of
// bells for the player who goes out.

#include "tools/soundgen/recipes.h"

#include <array>

namespace soundgen {

Track passWithPoints() {
  Rng rng(104);
  Track t;
  t.mix(scoopDice(1.0, rng), 0.004, 0.8);
  // A bright rising fourth, the second note with a sparkle an octave up.
  addBell(t, 0.24, noteFreq(88), 0.5, 0.6);
  addBell(t, 0.37, noteFreq(93), 0.55, 0.7);
  addBell(t, 0.37, noteFreq(105), 0.12, 0.4);
  addRoom(t, 0.18);
  finish(t, 1.3);
  return t;
}

Track passWithoutPoints() {
  Rng rng(105);
  Track t;
  t.mix(scoopDice(0.7, rng), 0.004, 0.8);
  // Two soft wooden notes falling a fourth: nothing to show for it.
  addWoodBar(t, 0.24, noteFreq(67), 0.6, 0.9);
  addWoodBar(t, 0.42, noteFreq(62), 0.7, 1.2);
  addRoom(t, 0.15);
  finish(t, 1.1);
  return t;
}

Track farkle() {
  Track t;
  // Wah, wah, wah, waaah: three short falling steps and a long drooping note.
  const std::array<double, 4> notes{58, 57, 56, 55};
  double at = 0.004;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const bool last = i + 1 == notes.size();
    BrassNote n;
    n.at = at;
    n.freq = noteFreq(notes[i]);
    n.length = last ? 0.85 : 0.29;
    n.gain = 0.32;
    n.glide = last ? 0.96 : 0.99;
    n.vibratoDepth = last ? 0.45 : 0.0;
    n.vibratoRate = 5.2;
    n.brightness = 0.8;
    addBrass(t, n);
    at += 0.31;
  }
  addRoom(t, 0.2);
  finish(t, 1.9);
  return t;
}

Track gameOver() {
  Rng rng(108);
  Track t;
  // A pickup run up the major chord...
  const std::array<double, 4> run{67, 72, 76, 79};
  double at = 0.004;
  for (std::size_t i = 0; i < run.size(); ++i) {
    BrassNote n;
    n.at = at;
    n.freq = noteFreq(run[i]);
    n.length = i + 1 == run.size() ? 0.26 : 0.13;
    n.gain = 0.2;
    n.brightness = 1.1;
    addBrass(t, n);
    at += i + 1 == run.size() ? 0.28 : 0.14;
  }
  // ...and the held chord, with a timpani stroke under it.
  for (const double note : {60.0, 72.0, 76.0, 79.0, 84.0}) {
    BrassNote n;
    n.at = at;
    n.freq = noteFreq(note);
    n.length = 0.95;
    n.gain = note == 60.0 ? 0.14 : 0.11;
    n.vibratoDepth = 0.12;
    n.vibratoRate = 5.0 + (note - 72.0) * 0.05;
    n.brightness = 1.0;
    addBrass(t, n);
  }
  const std::array<Mode, 3> drum{{{98.0, 0.22, 0.9}, {151.0, 0.14, 0.45}, {211.0, 0.09, 0.2}}};
  addStrike(t, at, 0.6, drum, rng, 0.1, 0.0);
  addRoom(t, 0.25, 1.2);
  finish(t, 1.9);
  return t;
}

Track goingOut() {
  Rng rng(109);
  Track t;
  // A whoosh rising under a quick run of bells up the pentatonic scale...
  addNoiseSweep(t, 0.004, 0.5, 700.0, 6500.0, 2.0, 0.35, 0.85, rng);
  const std::array<double, 8> run{79, 81, 84, 86, 88, 91, 93, 96};
  double at = 0.01;
  for (std::size_t i = 0; i < run.size(); ++i) {
    addBell(t, at, noteFreq(run[i]), 0.16 + 0.03 * static_cast<double>(i), 0.35);
    at += 0.055;
  }
  // ...to a sparkling chord, struck again softly as it rings.
  for (const double repeat : {0.0, 0.11, 0.22}) {
    const double gain = repeat == 0.0 ? 0.3 : 0.12;
    for (const double note : {84.0, 88.0, 91.0, 96.0}) addBell(t, at + repeat, noteFreq(note), gain, 0.8);
  }
  addRoom(t, 0.22);
  finish(t, 1.6);
  return t;
}

}  // namespace soundgen
