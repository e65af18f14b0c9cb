#!/usr/bin/python3
"""A whole game of Tumblepip played through the accessibility bus alone, as a
screen reader user plays it: the controls are found by their roles and names,
worked by their actions, and the game is read from their names as text. No
coordinates, no pixels, no keys.

    whole_game.py PID

Plays the program with process id PID (its new-game button showing): a new
game of two people to 5000, every turn rolled, its scoring dice set aside and
banked at 500 or more, to the congratulations window; then Different Game and
Cancel. Prints what it read, one line a step; exits 0 when the game ended."""

import re
import sys
import time

import pyatspi

PID = int(sys.argv[1])
DEADLINE = time.time() + 240
TRACE = []


def say(*words):
    line = " ".join(str(w) for w in words)
    TRACE.append(line)
    print(line, flush=True)


def fail(why):
    say("FAILED:", why)
    sys.exit(1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == PID:
                return app
        except Exception:  # an application that went away meanwhile
            continue
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def has(node, state):
    return node.getState().contains(state)


def usable(node):
    return has(node, pyatspi.STATE_SHOWING) and has(node, pyatspi.STATE_SENSITIVE)


def windows():
    app = application()
    if app is None:
        fail("the program is not on the accessibility bus")
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def window(name_start, exact=False):
    for w in windows():
        named = w is not None and (w.name == name_start if exact else w.name.startswith(name_start))
        if named and has(w, pyatspi.STATE_SHOWING):
            return w
    return None


def find(root, role, name=None, pattern=None):
    for node in walk(root):
        if node.getRole() != role:
            continue
        if name is not None and node.name != name:
            continue
        if pattern is not None and not re.match(pattern, node.name):
            continue
        return node
    return None


def act(node, *wanted):
    """Runs the first of the actions `wanted` the control offers."""
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    for want in wanted:
        if want in names:
            action.doAction(names.index(want))
            return
    fail("%s %r offers %s, not %s" % (node.getRoleName(), node.name, names, wanted))


def wait_for(what, condition, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    fail("waited in vain for " + what)


def text_of(label):
    return label.name if label is not None else ""


def read_board(board):
    """The status line, the player and the turn score, as the labels name them."""
    status = player = score = ""
    for node in walk(board):
        if node.getRole() != pyatspi.ROLE_LABEL:
            continue
        if node.description == "Status line":
            status = node.name
        elif node.name.startswith("Current player: "):
            player = node.name[len("Current player: "):]
        elif node.name.startswith("Score this turn: "):
            score = node.name[len("Score this turn: "):]
    return status, player, score


def read_scorepad():
    pad = window("Tumblepip Scorepad")
    if pad is None:
        return []
    rows = find(pad, pyatspi.ROLE_LIST, name="Scores")
    if rows is None:
        fail("the scorepad has no list of scores")
    read = []
    for i in range(rows.childCount):
        row = rows.getChildAtIndex(i)
        if row.getRole() != pyatspi.ROLE_LIST_ITEM:
            fail("a scorepad row is a " + row.getRoleName())
        if not re.match(r"^.+, \d+$", row.name):
            fail("a scorepad row reads %r" % row.name)
        read.append(row.name + (" (to play)" if has(row, pyatspi.STATE_SELECTED) else ""))
    return read


def start_game():
    main = wait_for("the game's frame", lambda: window("Tumblepip", exact=True))
    if main.getRole() != pyatspi.ROLE_FRAME:
        fail("the game's window is a " + main.getRoleName())
    new_game = wait_for("New Game", lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, name="New Game"))
    say("key binding of New Game:", new_game.queryAction().getKeyBinding(0))
    act(new_game, "press")
    dialog = wait_for("the new-game dialog", lambda: window(" Start New Game"))
    # One player: the computer opponent's style box, named by its player.
    act(find(dialog, pyatspi.ROLE_RADIO_BUTTON, name="One"), "toggle", "press")
    style = wait_for("the opponent's style", lambda: find(dialog, pyatspi.ROLE_COMBO_BOX, name="Style of player 2"))
    say("style box:", style.name, "showing" if has(style, pyatspi.STATE_SHOWING) else "hidden")
    # Two people: no style box is shown.
    act(find(dialog, pyatspi.ROLE_RADIO_BUTTON, name="Two"), "toggle", "press")
    time.sleep(0.2)
    shown = [n.name for n in walk(dialog) if n.getRole() == pyatspi.ROLE_COMBO_BOX and has(n, pyatspi.STATE_SHOWING)]
    say("style boxes shown for two people:", shown)
    act(find(dialog, pyatspi.ROLE_RADIO_BUTTON, name="5000"), "toggle", "press")
    act(find(dialog, pyatspi.ROLE_PUSH_BUTTON, name="Play !!!"), "press")
    wait_for("the dialog to close", lambda: window(" Start New Game") is None)
    return main


def play(main):
    last = None
    turns = 0
    while time.time() < DEADLINE:
        congrats = window("Congratulations")
        if congrats is not None:
            return congrats
        board = main
        status, player, score = read_board(board)
        seen = (status, player, score, tuple(read_scorepad()))
        if seen != last:
            say("status: %r  player: %s  turn score: %s  scorepad: %s" % (status, player, score, list(seen[3])))
            last = seen
        scorers = [d for d in walk(board) if d.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                   re.match(r"^Die \d: \w+, in play, scores$", d.name) and usable(d)]
        if scorers:
            say("set aside:", scorers[0].name)
            act(scorers[0], "press")
            time.sleep(0.1)
            continue
        roll = find(board, pyatspi.ROLE_PUSH_BUTTON, name="Roll Dice")
        passing = find(board, pyatspi.ROLE_PUSH_BUTTON, name="Pass Dice")
        turn_score = int(score) if score.isdigit() else 0
        if passing is not None and usable(passing) and turn_score >= 500:
            say("pass with", turn_score)
            act(passing, "press")
            turns += 1
        elif roll is not None and usable(roll):
            act(roll, "press")
        time.sleep(0.1)
    fail("the game did not end in time")


def finish(congrats):
    said = [n.name for n in walk(congrats) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
    say("congratulations window:", congrats.name, said)
    say("final scorepad:", read_scorepad())
    act(find(congrats, pyatspi.ROLE_PUSH_BUTTON, name="Different Game"), "press")
    dialog = wait_for("the new-game dialog again", lambda: window(" Start New Game"))
    act(find(dialog, pyatspi.ROLE_PUSH_BUTTON, name="Cancel"), "press")
    wait_for("the dialog to close", lambda: window(" Start New Game") is None)
    say("the game ended")


finish(play(start_game()))
