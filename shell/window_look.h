#pragma once
// The look every window of the game shares, named once: the colours of the
// layouts, their fonts (this desktop's look-alikes stand in for the ones the
// layouts name), and the frame of the dialogs.

#include <QColor>
#include <QFont>

class QDialog;
class QWidget;

namespace tp {

namespace colour {
// Behind every dialog of the game.
inline const QColor kWindowBlue{2, 127, 255};
// The texts on it, and the menu labels of the board.
inline const QColor kYellow{255, 255, 0};
// "Reset List" in the High Rollers window.
inline const QColor kLightYellow{255, 255, 128};
// Captions that keep their own colour whatever the text colour, and the tick boxes' check mark.
inline const QColor kNavy{0, 0, 128};
// The outline of the game's name in the welcome window.
inline const QColor kDeepNavy{0, 0, 96};
inline const QColor kWhite{255, 255, 255};
// The keyboard focus ring on dark or blue faces (navy on light ones).
inline const QColor kFocusYellow{255, 230, 0};
// The read-only sound file box of "Customize Sounds".
inline const QColor kSilver{192, 192, 192};

// The buttons that the layouts give colours of their own (unless the desktop's
// button face replaces them, AdjustButtonColours).
inline const QColor kCongratsPlayButtons{0, 0, 225};  // "Same Game", "Different Game"
inline const QColor kCongratsQuitButton{0, 128, 255};
inline const QColor kWayToGoButtons{159, 202, 255};  // "Yes", "No"
inline const QColor kWelcomeTipsButton{165, 205, 255};
inline const QColor kWelcomeStartButton{145, 195, 255};
inline const QColor kCustomizeSoundsButtons{137, 189, 255};

// The coach panel: dark felt, cream text, a gold title, the best choice on green.
inline const QColor kCoachFelt{24, 40, 28};
inline const QColor kCoachText{240, 236, 214};
inline const QColor kCoachTitle{245, 215, 110};
inline const QColor kCoachBest{47, 93, 52};
}  // namespace colour

// The layouts name Verdana, Courier New and Comic Sans MS; this desktop's
// look-alikes stand in for them. Set once, before any window is made.
void installFontSubstitutes();

// The fonts of the layouts at `points` of the layout scale (twips.h). Verdana
// is always of the weight asked for; the others, and Verdana at its design
// size (for a layout drawn in pixels rather than twips), leave a weight that
// is not bold to the parent of the widget they are given to.
QFont verdana(double points, bool bold = false);
QFont courierNew(double points, bool bold = false);
QFont comicSans(double points, bool bold = false);
QFont verdanaAtDesignSize(double points, bool bold = false);

// The colour of a label's (or any widget's) text.
void setTextColour(QWidget* widget, const QColor& colour);
// The window blue behind a window that paints no picture of its own.
void fillWithWindowBlue(QWidget& window);

// Whether a dialog's title bar carries a close box.
enum class CloseBox { Shown, Hidden };
// The frame of every dialog of the game: a fixed size and a title bar, never a
// minimise or maximise button, and modal over the whole program.
void setDialogLook(QDialog& dialog, CloseBox closeBox = CloseBox::Shown);

}  // namespace tp
