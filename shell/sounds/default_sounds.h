#pragma once
// The default recordings carried inside the program (the Qt resource
// ":/sounds/<file name>") and their copies in the temporary folder.

#include <cstdint>
#include <string>

namespace tp {

// Where the program's own recordings are read from (":/sounds/"), ending in "/".
std::string programSoundResources();

// Writes the recording numbered iResourceNum (its type is "CUSTOM") to
// sDestFileName, replacing the whole file. Returns 0. A recording missing from
// the program or a file that cannot be written is a run-time error.
int SaveResItemToDisk(int16_t iResourceNum, const std::string& sResourceType, const std::string& sDestFileName,
                      const std::string& resourceFolder);

// Start-up: writes the nine default recordings to the temporary folder, in
// order. Nothing is written without a temporary folder (bare names would land
// in whatever folder the program was started from) or without recordings.
void writeDefaultSounds(const std::string& tempPath, const std::string& resourceFolder);

}  // namespace tp
