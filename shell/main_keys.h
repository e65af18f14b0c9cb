#pragma once
// The main window's keyboard map. The window hands it every key it sees; a
// key acts when it is let go, with the modifiers held when it was pressed
// (Shift+F2 restarts whichever of the two keys is released first), and only
// when this window saw it pressed (a key pressed in another window, Escape
// closing a dialog, must not act here when it is let go).
//
//   Escape       the options panel's Cancel while it is open; else every other
//                window of the program closes, then the main window (it asks
//                "Quit?" while a game is on)
//   F2           a new game; Shift+F2 the saved setup at once, without asking
//   F3           the statistics
//   1-6          the first die in play showing that face (keypad 1-6 too)
//   R, P         roll, pass (keypad 0, keypad decimal point)
//   Backspace    undo
//   F4           the History window
//   F1           the help; F10 or Alt+G the Game menu, Alt+H the Help menu
//   H            the coach

#include <QObject>
#include <Qt>
#include <map>

class QKeyEvent;

namespace tp {

struct AppState;
class Game;
class GameFlow;
class MainMenus;
class SidePanels;

class MainKeys : public QObject {
  Q_OBJECT
 public:
  // The person's keys go to `game`, a new game to `flow`; `app` says whether
  // the options panel is open.
  MainKeys(const AppState& app, Game& game, GameFlow& flow, MainMenus& menus, SidePanels& panels, QObject* parent);

  void pressed(const QKeyEvent& event);
  // False when the key is not the map's (the window passes it on).
  bool released(const QKeyEvent& event);
  // The window lost the keyboard: keys still down are let go elsewhere.
  void forgetPressed() { keysDown_.clear(); }

  void Form_KeyUp(int KeyCode, int Shift);

 signals:
  // Escape while the options panel is open: the panel's Cancel.
  void optionsCancelRequested();
  // Escape otherwise: the program's other windows close, then the main window.
  void escapePressed();

 private:
  const AppState& app_;
  Game& game_;
  GameFlow& flow_;
  MainMenus& menus_;
  SidePanels& panels_;
  // Keys whose press this window saw, with the modifiers held at the press.
  std::map<quint32, Qt::KeyboardModifiers> keysDown_;
};

}  // namespace tp
