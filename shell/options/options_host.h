#pragma once
// What the options panel asks of the main window, in two seams: room for it on
// the window's left side (SidePanelHost, the main window's side panels), and
// the board's own controls held while it is open and the look of the board
// (BoardTheme, the board: the background picture, the dice set, the tray
// colours, the sample dice and the text colour). The panel never touches
// their widgets.

#include <QColor>
#include <array>
#include <optional>
#include <string>

class QWidget;

namespace tp {

// The enabled states of "Roll Dice", "Pass Dice" and "New Game".
struct GameButtonStates {
  bool roll = false;
  bool pass = false;
  bool newGame = false;
};

// The felt of both dice rows and of the twelve die places (0-5 rolling, 6-11 kept).
struct TrayColours {
  QColor rolling;
  QColor kept;
  std::array<QColor, 12> dice;
};

class SidePanelHost {
 public:
  virtual ~SidePanelHost() = default;
  // Widens the window by `widthTwips` on its left, keeping the board where it
  // stood on the screen, and shows `panel` there; the reverse.
  virtual void showSidePanel(QWidget* panel, int widthTwips) = 0;
  virtual void hideSidePanel() = 0;
};

class BoardTheme {
 public:
  virtual ~BoardTheme() = default;

  // "Options", "High Rollers", "Exit", the menus and the game area.
  virtual void setWindowControlsEnabled(bool enabled) = 0;
  virtual GameButtonStates gameButtons() const = 0;
  virtual void setGameButtons(GameButtonStates states) = 0;

  // An empty file shows no picture. False when the picture does not load; the
  // board then shows none.
  virtual bool showBackground(const std::string& file) = 0;
  // False when the file is no dice set picture; the set shown stays.
  virtual bool loadDiceSet(const std::string& file) = 0;

  virtual TrayColours trayColours() const = 0;
  virtual void setTrayColours(const TrayColours& colours) = 0;
  // Both rows, the twelve die places and the sample dice panel in one colour.
  virtual void colourTrays(const QColor& colour) = 0;
  // The "(Sample Dice)" panel in front of the kept row.
  virtual void setSampleDiceVisible(bool visible) = 0;

  // Recolours the board's texts (omitted: they keep their colour).
  virtual void ResetForeColors(std::optional<QColor> DefaultColor = std::nullopt) = 0;
};

}  // namespace tp
