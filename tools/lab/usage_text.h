#pragma once
// What tumblepip-sim prints of its command line, written from the declared
// options (optionList in options.h): the usage after a mistake, --help and --version.

#include <string>

namespace tp::lab {

// The form of each study's command line, one "usage:" line each, and the styles.
std::string usage();
// --help: the usage, then every option with what it does.
std::string helpText();
// --version.
std::string versionText();

}  // namespace tp::lab
