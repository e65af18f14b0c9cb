#pragma once
// The collectors of the system report, the Linux way: the kernel's release,
// /proc/cpuinfo, /proc/meminfo, the mounted local disks, the block devices, the
// X server's pointer mapping, the screens Qt knows and the locale. There is no
// DirectX, browser component, DirectDraw adapter or runtime framework here:
// those lines say "None" or "Unknown".
//
// The parsers take the text they read, so tests can feed them any machine.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pipcore/system_report.h"

namespace tp::pipcore {

// Every line of the report for this machine, now. Nothing is cached.
SystemFacts collectSystemFacts();

// "6.1.0-18-amd64" -> 6, 1, 0 (missing numbers are 0).
struct KernelVersion {
  int32_t major = 0;
  int32_t minor = 0;
  int32_t patch = 0;
};
KernelVersion parseKernelRelease(std::string_view release);

// The classic processor-architecture numbers: 0 x86, 5 ARM, 6 IA-64, 9 x86-64,
// 12 ARM64, 0xFFFF anything else.
int32_t architectureCode(std::string_view machine);

// The first processor of /proc/cpuinfo: family as the level, model and
// stepping packed as the revision (model << 8 | stepping), vendor and model
// name (at most 89 bytes each, "Unknown" when absent). `maxKhz` is the
// nominal clock from cpufreq, 0 when unknown; the clock then comes from "cpu MHz".
CpuFacts parseCpuInfo(std::string_view cpuinfo, std::string_view machine, int32_t processors, int64_t maxKhz);

// MemTotal of /proc/meminfo in bytes; 0 when absent.
uint64_t parseMemTotal(std::string_view meminfo);

// The block devices of /proc/mounts that back local disks ("/dev/..." but not
// loop devices), each device once, with the first folder it is mounted on.
std::vector<std::pair<std::string, std::string>> localDiskMounts(std::string_view mounts);

// True when the pointer mapping swaps the first and third buttons.
bool buttonsSwapped(const unsigned char* map, int count);

// The locale a setting such as LANG names, reduced to language_TERRITORY
// ("de_DE.UTF-8@euro" -> "de_DE"); "C" for C, POSIX or nothing.
std::string baseLocale(std::string_view localeSetting);

// The classic language identifier of a base locale (en_US 1033, de_DE 1031 ...):
// 127 for C, 4096 for a locale without one.
int32_t languageIdentifier(std::string_view base);

// The English name of a base locale, "English (United States)";
// "Invariant Language (Invariant Country)" for C.
std::string languageName(std::string_view base);

}  // namespace tp::pipcore
