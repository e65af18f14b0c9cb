#pragma once
// The default recordings carried inside the program (the Qt resource
// ":/sounds/<file name>") and their copies in the temporary folder.

#include <cstdint>
#include <string>

namespace tp {

// Where the recordings live among the program's resources.
inline constexpr const char* kSoundResourceFolder = ":/sounds/";

// Writes the recording numbered iResourceNum (its type is "CUSTOM") to
// sDestFileName, replacing the whole file. Returns 0. A recording missing from
// the program or a file that cannot be written is a run-time error.
int SaveResItemToDisk(int16_t iResourceNum, const std::string& sResourceType, const std::string& sDestFileName,
                      const std::string& resourceFolder = kSoundResourceFolder);

// Start-up: writes the nine default recordings to the temporary folder, in
// order. Nothing is written without a temporary folder: bare names would land
// in whatever folder the program was started from.
void writeDefaultSounds(const std::string& tempPath, const std::string& resourceFolder = kSoundResourceFolder);

}  // namespace tp
