#pragma once
// Where the game finds its files on a Linux desktop.

#include <string>

namespace tp {

// Folder of the running executable, without a trailing slash.
std::string programFolder();

// $XDG_DATA_HOME/Tumblepip, or $HOME/.local/share/Tumblepip when XDG_DATA_HOME is
// unset, empty or relative; empty text when neither names an absolute folder. No
// trailing slash. The folder is not created here.
std::string GetUserDataPath();

// A private per-user folder for the default sounds: $XDG_RUNTIME_DIR/tumblepip/,
// else /tmp/tumblepip-<uid>/. Created with mode 0700; refused (empty text) when
// it is a symbolic link, not a folder, or owned by another user. Ends in "/".
std::string GetTmpPath();

// The folder of the shipped pictures and data (Dice/, Background/, Data/):
// share/tumblepip beside the program's bin folder in the build tree, and
// share/games/tumblepip of the prefix whose lib/games/tumblepip holds the
// installed program. Empty when none is found.
std::string shippedDataFolder();

// First start: when the user data folder does not exist, creates it and copies
// the shipped Dice/, Background/ and Data/ folders into it. In an existing folder
// (made by an earlier version, or emptied) every shipped window picture missing
// from Data/ is put back, one by one, and a Dice/ or Background/ folder that is
// missing altogether is made and filled; what is there, the player's own files
// included, is never overwritten. Returns false when the folder could not be made,
// or something that is not a folder stands in its place; `error`, when given, then
// receives the errno (ENOTDIR for a file in the folder's place).
bool prepareUserDataFolder(const std::string& userDataPath, const std::string& shippedFolder, int* error = nullptr);

}  // namespace tp
