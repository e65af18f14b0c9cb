#pragma once
// The nine recordings of the game, each built from the synthesiser's physical pieces.

#include "tools/soundgen/synth.h"

namespace soundgen {

// Dice on a wooden table (dice_sounds.cpp).
Track oneDieRoll();                        // 11d.wav: one die dropped, bouncing and settling
Track severalDiceRoll();                   // 33d.wav: a handful of dice shaken, thrown and knocking together
Track moveDie();                           // moveit.wav: a die slid aside and set down
Track undoMove();                          // undo.wav: a knock played backwards and a rising blip
Track scoopDice(double energy, Rng& rng);  // dice gathered up before they are passed on

// Tunes for the turn's outcome (tune_sounds.cpp).
Track passWithPoints();     // passem1.wav: dice gathered, then a bright two-note chime
Track passWithoutPoints();  // passem2.wav: dice gathered, then two falling wooden notes
Track farkle();             // bust.wav: the sad trombone
Track gameOver();           // gameover.wav: a short brass fanfare ending on a held chord
Track goingOut();           // overtop.wav: a rising run of bells and a sparkling chord

}  // namespace soundgen
