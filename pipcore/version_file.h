#pragma once
// The version file of the update host and its comparison with the running
// version: pure text and arithmetic, no network.
//
// The file's first three fields, separated by ".", are the newest version's
// major, minor and revision numbers ("1.3.6" and a line end). Versions compare
// packed into one number, major << 16 | minor << 8 | revision, so a minor or
// revision above 255 spills into its neighbour; that is the comparison the
// update host has always been judged by.

#include <cstdint>
#include <string_view>

namespace tp::pipcore {

// What CheckForTavisham answers.
enum class VersionVerdict : int32_t {
  Unknown = 0,  // the transfer failed, or the file's numbers are all 0
  Latest = 1,   // the file names the running version or an older one
  Newer = 2,    // the file names a newer version
};

struct VersionFields {
  int32_t major = 0;
  int32_t minor = 0;
  int32_t revision = 0;
};

// A decimal integer read the way atoi reads one: leading white space skipped,
// an optional sign, digits up to the first non-digit; no digits give 0. Values
// beyond 32 bits are clamped.
int32_t leadingInteger(std::string_view text);

// The first three fields of the version file: runs of "." separate fields
// (empty fields are skipped), later fields are ignored, missing ones are 0.
// The file is text: a NUL byte ends it.
VersionFields parseVersionFile(std::string_view text);

uint32_t packVersion(int32_t major, int32_t minor, int32_t revision);

VersionVerdict compareVersions(uint32_t server, uint32_t running);

// The verdict on a version file fetched for the running version.
VersionVerdict judgeVersionFile(std::string_view text, int32_t major, int32_t minor, int32_t revision);

}  // namespace tp::pipcore
