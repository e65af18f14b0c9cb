/*
 * Gathers facts about the machine for the system report from /proc, /sys, system calls, the
 * environment and Qt. collectSystemFacts runs the collectors one after another. Several of them
 * only fetch raw text and pass it to the parsers in the second half, which take their input as
 * arguments and so can be run on sample text. Sources that cannot be read mostly end as empty
 * text, zero or a fallback word, so one missing source does not stop the rest.
 */
#include "pipcore/system_collectors.h"

#include <dlfcn.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "pipcore/os_release.h"
#include "pipcore/text_fit.h"

namespace tp::pipcore {

namespace {

constexpr std::size_t kProcessorTextBytes = 89;  // 90-byte buffers
constexpr int32_t kMaxDisplayDevices = 6;        // devices 0 to 5
// Given for the "C" locale, which names no language.
constexpr int32_t kInvariantLanguage = 127;
// Given for a locale that kLanguages does not list.
constexpr int32_t kUnspecifiedLanguage = 4096;

// A file that cannot be opened gives an empty string, the same as an empty file. The stream is
// read to its end rather than by size, since files under /proc report a size of 0.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  return text.str();
}

// Returns a view into the caller's text, so that text must outlive the result. Line ends are
// removed only at the back.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Reads the leading number and ignores what follows, so "16318424 kB" gives 16318424. Text without
// a number gives 0. The copy provides the terminating NUL that strtoll needs.
int64_t toNumber(std::string_view s) {
  const std::string text(trimmed(s));
  return std::strtoll(text.c_str(), nullptr, 10);
}

// The lines of `text`, each split at its first ':' into key and value (both trimmed).
template <class Fn>
void forEachField(std::string_view text, Fn&& fn) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view row = text.substr(0, end);
    const size_t colon = row.find(':');
    // Rows without a colon are skipped, and fn ends the walk by returning false. "cpu MHz :
    // 2400.000" arrives as "cpu MHz" and "2400.000".
    if (colon != std::string_view::npos && !fn(trimmed(row.substr(0, colon)), trimmed(row.substr(colon + 1)))) return;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

// /proc/mounts writes a space in a folder's name as \040, and so on.
std::string decodeMountField(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    // Only a backslash followed by three octal digits counts as an escape; any other backslash is
    // copied as it is.
    const bool escape = field[i] == '\\' && i + 3 < field.size() &&
                        field.substr(i + 1, 3).find_first_not_of("01234567") == std::string::npos;
    if (escape) {
      // "My\040Disk" becomes "My Disk", as octal 040 is 32, the space.
      out += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

// --- one collector per line -------------------------------------------------

std::string collectOs() {
  utsname u{};
  if (uname(&u) != 0) return {};
  const KernelVersion k = parseKernelRelease(u.release);
  // Linux has no platform number of its own among the classic ones (0 to 2).
  constexpr int32_t kPlatformId = 0;
  std::string edition = distributionName();
  // Without a distribution name the kernel's own name and release stand in, such as "Linux 6.1.0".
  if (edition.empty()) edition = std::string(u.sysname) + " " + u.release;
  return osText(k.major, k.minor, k.patch, kPlatformId, edition);
}

std::string collectCpu() {
  utsname u{};
  const std::string machine = uname(&u) == 0 ? u.machine : "";
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  // This file is in kHz. Where it is absent the value is 0, and parseCpuInfo falls back to the
  // "cpu MHz" field.
  const int64_t maxKhz = toNumber(readFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
  // sysconf returns -1 when it cannot tell, which is reported as 0 processors.
  return cpuText(
      parseCpuInfo(readFile("/proc/cpuinfo"), machine, static_cast<int32_t>(online > 0 ? online : 0), maxKhz));
}

// The X server's pointer mapping, asked through libX11 when it and a display
// are there; a desktop without them reports buttons unswapped.
int32_t collectLefty() {
  if (!std::getenv("DISPLAY")) return 0;
  // Loading at run time keeps libX11 from being a link dependency. The function types are spelled
  // out by hand, with the display as a plain pointer, because no Xlib header is included.
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!x11) return 0;
  using OpenDisplay = void* (*)(const char*);
  using GetPointerMapping = int (*)(void*, unsigned char*, int);
  using CloseDisplay = int (*)(void*);
  auto open = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
  auto mapping = reinterpret_cast<GetPointerMapping>(dlsym(x11, "XGetPointerMapping"));
  auto close = reinterpret_cast<CloseDisplay>(dlsym(x11, "XCloseDisplay"));
  int32_t lefty = 0;
  if (open && mapping && close) {
    // A null name makes XOpenDisplay use DISPLAY. A null result means no connection, and lefty
    // stays 0.
    if (void* display = open(nullptr)) {
      unsigned char map[256] = {};
      // Returns the number of buttons the pointer has, which may be less than the array's 256
      // entries.
      const int count = mapping(display, map, 256);
      lefty = buttonsSwapped(map, count) ? 1 : 0;
      close(display);
    }
  }
  // Comes after the display is closed, since the function pointers are invalid once the library is
  // unloaded.
  dlclose(x11);
  return lefty;
}

int32_t collectMemory() { return memoryMegabytes(parseMemTotal(readFile("/proc/meminfo"))); }

std::string collectDisks() {
  std::vector<uint64_t> sizes;
  // localDiskMounts returns strings of its own, so the loop does not depend on the temporary file
  // text.
  for (const auto& [device, folder] : localDiskMounts(readFile("/proc/self/mounts"))) {
    struct statvfs fs {};
    // A mount that cannot be queried is left out rather than listed with size 0.
    if (statvfs(folder.c_str(), &fs) != 0) continue;
    // f_blocks counts units of f_frsize bytes. The widening comes first so that the product is
    // computed in 64 bits.
    sizes.push_back(static_cast<uint64_t>(fs.f_blocks) * fs.f_frsize);
  }
  return hdText(sizes);
}

// Optical drives are SCSI type 5 (sr*); removable ones carry the removable flag.
std::string collectDrives() {
  namespace fs = std::filesystem;
  int32_t optical = 0;
  int32_t removable = 0;
  std::error_code ec;
  // With the error code passed in, a /sys/block that cannot be opened gives an empty range instead
  // of an exception, and both counts stay 0.
  for (const fs::directory_entry& entry : fs::directory_iterator("/sys/block", ec)) {
    const std::string base = entry.path().string();
    const std::string scsiType = readFile(base + "/device/type");
    const bool isOptical = trimmed(scsiType) == "5" || entry.path().filename().string().rfind("sr", 0) == 0;
    // Tested first, so an optical drive that also carries the removable flag is counted once, as
    // optical.
    if (isOptical) {
      ++optical;
    } else if (toNumber(readFile(base + "/removable")) == 1) {
      ++removable;
    }
  }
  return cdText(optical, removable);
}

// QScreen needs a QGuiApplication. The cast gives null both when no application object exists and
// when it is a plain QCoreApplication.
bool haveScreens() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

std::string collectScreen() {
  const QScreen* screen = haveScreens() ? QGuiApplication::primaryScreen() : nullptr;
  if (!screen) return screenText(std::nullopt);
  // Qt's geometry is in device-independent pixels; 1920 x 1080 at a ratio of 2 is reported as 3840
  // x 2160.
  const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
  return screenText(DisplayMode{pixels.width(), pixels.height(), screen->depth(),
                                static_cast<int32_t>(std::lround(screen->refreshRate()))});
}

std::string collectMonitors() {
  // No value means that screens could not be asked for, which is kept apart from a count of 0.
  if (!haveScreens()) return monitorsText(std::nullopt);
  return monitorsText(static_cast<int32_t>(QGuiApplication::screens().size()));
}

std::string collectDisplayDevices() {
  std::vector<std::pair<std::string, std::string>> devices;
  if (haveScreens()) {
    for (const QScreen* screen : QGuiApplication::screens()) {
      if (static_cast<int32_t>(devices.size()) == kMaxDisplayDevices) break;
      // Trimming removes the joining space when the maker or the model is empty; when both are,
      // the text becomes "Unknown".
      const QString text = (screen->manufacturer() + " " + screen->model()).trimmed();
      devices.emplace_back(screen->name().toStdString(), text.isEmpty() ? "Unknown" : text.toStdString());
    }
  }
  return displayDevicesText(devices);
}

// The system's locale as the system locale file names it, the user's as the
// environment does.
std::string systemLocaleSetting() {
  for (const char* file : {"/etc/default/locale", "/etc/locale.conf"}) {
    std::istringstream in(readFile(file));
    std::string row;
    while (std::getline(in, row)) {
      // The first LANG line found decides, and the second file is read only if the first has none.
      // Matching quotes are removed, so LANG="en_US.UTF-8" gives en_US.UTF-8.
      if (row.rfind("LANG=", 0) != 0) continue;
      std::string value = row.substr(5);
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      return value;
    }
  }
  return "C";
}

std::string userLocaleSetting() {
  // The order is the precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable
  // set to empty text counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return "C";
}

std::string collectLanguage() {
  // Both settings are cut to their base first, because the table and the name lookup expect
  // "de_DE" without an encoding.
  const std::string system = baseLocale(systemLocaleSetting());
  const std::string user = baseLocale(userLocaleSetting());
  return languageText(languageIdentifier(system), languageIdentifier(user), languageName(system), languageName(user));
}

struct LanguageRow {
  const char* locale;
  int32_t id;
};

// Entries are compared whole, language and territory together, so a bare "de" finds none of them.
// The order has no effect on the result as long as no locale appears twice.
constexpr LanguageRow kLanguages[] = {
    {"ar_SA", 1025}, {"zh_TW", 1028}, {"cs_CZ", 1029},  {"da_DK", 1030},  {"de_DE", 1031}, {"el_GR", 1032},
    {"en_US", 1033}, {"fi_FI", 1035}, {"fr_FR", 1036},  {"he_IL", 1037},  {"hu_HU", 1038}, {"is_IS", 1039},
    {"it_IT", 1040}, {"ja_JP", 1041}, {"ko_KR", 1042},  {"nl_NL", 1043},  {"nb_NO", 1044}, {"pl_PL", 1045},
    {"pt_BR", 1046}, {"ro_RO", 1048}, {"ru_RU", 1049},  {"hr_HR", 1050},  {"sk_SK", 1051}, {"sv_SE", 1053},
    {"th_TH", 1054}, {"tr_TR", 1055}, {"id_ID", 1057},  {"uk_UA", 1058},  {"sl_SI", 1060}, {"et_EE", 1061},
    {"lv_LV", 1062}, {"lt_LT", 1063}, {"vi_VN", 1066},  {"ca_ES", 1027},  {"bg_BG", 1026}, {"hi_IN", 1081},
    {"zh_CN", 2052}, {"de_CH", 2055}, {"en_GB", 2057},  {"es_MX", 2058},  {"fr_BE", 2060}, {"it_CH", 2064},
    {"nl_BE", 2067}, {"nn_NO", 2068}, {"pt_PT", 2070},  {"de_AT", 3079},  {"en_AU", 3081}, {"es_ES", 3082},
    {"fr_CA", 3084}, {"zh_HK", 3076}, {"en_CA", 4105},  {"fr_CH", 4108},  {"zh_SG", 4100}, {"en_NZ", 5129},
    {"en_IE", 6153}, {"en_ZA", 7177}, {"es_AR", 11274}, {"en_IN", 16393},
};

}  // namespace

// --- parsers ----------------------------------------------------------------

KernelVersion parseKernelRelease(std::string_view release) {
  int32_t parts[3] = {0, 0, 0};
  size_t at = 0;
  for (int32_t& part : parts) {
    int64_t value = 0;
    bool any = false;
    // The bound stops at seven digits, at most 9999999, so the value fits in 32 bits however long
    // the number is.
    while (at < release.size() && release[at] >= '0' && release[at] <= '9' && value < 1000000) {
      value = value * 10 + (release[at++] - '0');
      any = true;
    }
    part = static_cast<int32_t>(value);
    // A part without digits, or one not followed by a dot, ends the reading.
    if (!any || at >= release.size() || release[at] != '.') break;
    ++at;
  }
  return {parts[0], parts[1], parts[2]};
}

int32_t architectureCode(std::string_view machine) {
  if (machine == "x86_64" || machine == "amd64") return 9;
  // Has to stand before the "arm" prefix test below, which would also accept "arm64".
  if (machine == "aarch64" || machine == "arm64") return 12;
  if (machine == "ia64") return 6;
  // Accepts i386 to i686. The size is checked first, as substr would throw on text shorter than
  // two characters.
  if (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86") return 0;
  if (machine.rfind("arm", 0) == 0) return 5;
  return 0xFFFF;
}

// Combines the text of /proc/cpuinfo with values the caller obtained elsewhere. Fields that do not
// occur keep their defaults, and an empty vendor or model name does not replace one.
CpuFacts parseCpuInfo(std::string_view cpuinfo, std::string_view machine, int32_t processors, int64_t maxKhz) {
  CpuFacts cpu;
  cpu.processors = processors;
  cpu.architecture = architectureCode(machine);
  int64_t model = 0;
  int64_t stepping = 0;
  double currentMhz = 0;
  bool seenProcessor = false;
  forEachField(cpuinfo, [&](std::string_view key, std::string_view value) {
    if (key == "processor") {
      // The file repeats its block for every processor; the second "processor" row ends the walk,
      // so later blocks cannot overwrite the first.
      if (seenProcessor) return false;  // the first processor only
      seenProcessor = true;
    } else if (key == "vendor_id" && !value.empty()) {
      cpu.vendor = fitBytes(value, kProcessorTextBytes);
    } else if (key == "model name" && !value.empty()) {
      cpu.name = fitBytes(value, kProcessorTextBytes);
    } else if (key == "cpu family") {
      cpu.level = static_cast<int32_t>(toNumber(value));
    } else if (key == "model") {
      model = toNumber(value);
    } else if (key == "stepping") {
      stepping = toNumber(value);
    } else if (key == "cpu MHz") {
      currentMhz = std::strtod(std::string(value).c_str(), nullptr);
    }
    return true;
  });
  // Model in the high byte, stepping in the low one: model 158 and stepping 10 give 0x9E0A. Both
  // are masked to 8 bits so that neither spills into the other.
  cpu.revision = static_cast<int32_t>(((model & 0xFF) << 8) | (stepping & 0xFF));
  // The maximum is preferred, as "cpu MHz" can change with load. 3600000 kHz gives 3600, and a
  // current 2399.998 rounds to 2400.
  cpu.mhz = maxKhz > 0 ? static_cast<int32_t>(maxKhz / 1000) : static_cast<int32_t>(std::lround(currentMhz));
  return cpu;
}

// Returns bytes, or 0 when there is no MemTotal row. The field counts units of 1024 bytes, so
// 16318424 kB is 16710066176 bytes. The walk stops at that row.
uint64_t parseMemTotal(std::string_view meminfo) {
  uint64_t bytes = 0;
  forEachField(meminfo, [&](std::string_view key, std::string_view value) {
    if (key != "MemTotal") return true;
    bytes = static_cast<uint64_t>(toNumber(value)) * 1024;  // "16318424 kB"
    return false;
  });
  return bytes;
}

// Returns device and folder pairs in the order of the mount table.
std::vector<std::pair<std::string, std::string>> localDiskMounts(std::string_view mounts) {
  std::vector<std::pair<std::string, std::string>> disks;
  std::set<std::string> seen;
  std::istringstream in{std::string(mounts)};
  std::string row;
  while (std::getline(in, row)) {
    std::istringstream fields(row);
    std::string device, folder;
    if (!(fields >> device >> folder)) continue;
    // Keeps real device paths, which drops entries such as tmpfs and proc, and leaves out loop
    // devices, which are backed by files.
    if (device.rfind("/dev/", 0) != 0 || device.rfind("/dev/loop", 0) == 0) continue;
    // A device mounted in several places counts once, with its first folder, so its size is not
    // listed twice.
    if (!seen.insert(device).second) continue;
    // Decoded only after the row is split, because an escaped space must not end the folder field.
    disks.emplace_back(device, decodeMountField(folder));
  }
  return disks;
}

// The usual mapping is 1, 2, 3 and the swapped one 3, 2, 1. With fewer than three buttons reported
// the answer is no.
bool buttonsSwapped(const unsigned char* map, int count) { return map && count >= 3 && map[0] == 3 && map[2] == 1; }

std::string baseLocale(std::string_view setting) {
  // Cuts at the first dot or at sign: "de_DE.UTF-8" and "de_DE@euro" both give "de_DE", and
  // "C.UTF-8" gives "C".
  std::string_view base = setting.substr(0, setting.find_first_of(".@"));
  if (base.empty() || base == "C" || base == "POSIX") return "C";
  return std::string(base);
}

int32_t languageIdentifier(std::string_view base) {
  if (base == "C") return kInvariantLanguage;
  for (const LanguageRow& row : kLanguages) {
    if (base == row.locale) return row.id;
  }
  return kUnspecifiedLanguage;
}

// Takes a result of baseLocale: "de_DE" gives "German (Germany)" and "de" gives "German".
std::string languageName(std::string_view base) {
  if (base == "C") return "Invariant Language (Invariant Country)";
  const QLocale locale(QString::fromUtf8(base.data(), static_cast<qsizetype>(base.size())));
  // QLocale falls back to its C locale for a name it does not know; the base itself is then
  // returned unchanged.
  if (locale.language() == QLocale::C) return std::string(base);
  QString name = QLocale::languageToString(locale.language());
  // The territory is added only when the setting names one, since QLocale would otherwise supply a
  // default of its own.
  if (base.find('_') != std::string_view::npos) name += " (" + QLocale::territoryToString(locale.territory()) + ")";
  return name.toStdString();
}

// Fills the fields in turn on the calling thread. ie, directX, net and adapter get fixed words,
// since nothing is looked up for them here.
SystemFacts collectSystemFacts() {
  SystemFacts f;
  f.os = collectOs();
  f.cpu = collectCpu();
  f.lefty = collectLefty();
  f.memoryMb = collectMemory();
  f.ie = "Unknown";
  f.hd = collectDisks();
  f.cd = collectDrives();
  f.screen = collectScreen();
  f.monitors = collectMonitors();
  f.directX = "None";
  f.language = collectLanguage();
  f.net = "None";
  f.adapter = "Unknown";
  f.gdi = collectDisplayDevices();
  return f;
}

}  // namespace tp::pipcore
