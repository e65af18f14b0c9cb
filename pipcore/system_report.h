#pragma once
// The system-information report: a small XML-like text of 16 lines describing
// the machine, written to report.txt, uploaded as the hardware report and sent
// in part with every error report. This header holds the pure formatting; the
// collectors that ask the system live in system_collectors.h.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tp::pipcore {

// The texts of the report's 14 variable lines, as the collectors give them.
struct SystemFacts {
  std::string os;
  std::string cpu;
  int32_t lefty = 0;
  int32_t memoryMb = 0;
  std::string ie;
  std::string hd;
  std::string cd;
  std::string screen;
  std::string monitors;
  std::string directX;
  std::string language;
  std::string net;
  std::string adapter;
  std::string gdi;
};

// The 16 lines, each ended by "\n"; values go in as they are, unescaped.
std::string formatSystemReport(const SystemFacts& facts);

// "%d.%d.%d.%d.%s": major, minor, build, platform identifier, service-pack text.
std::string osText(int32_t major, int32_t minor, int32_t build, int32_t platformId, const std::string& servicePack);

// "%d.%d.%d.%d.%d.%s": processors, architecture, level, revision, MHz and the
// processor text "vendor.name".
struct CpuFacts {
  int32_t processors = 0;
  int32_t architecture = 0;
  int32_t level = 0;
  int32_t revision = 0;
  int32_t mhz = 0;
  std::string vendor = "Unknown";
  std::string name = "Unknown";
};
std::string cpuText(const CpuFacts& cpu);

// Physical memory in MB: the bytes divided twice by 1024 in single precision,
// rounded up (1073217536 bytes give 1024).
int32_t memoryMegabytes(uint64_t bytes);

// "%d.%d": the number of disks and the sum of their sizes in MB (each size
// shifted right by 20 bits), the sum as a 32-bit number.
std::string hdText(const std::vector<uint64_t>& diskBytes);

// "%d.%d": optical drives, removable drives.
std::string cdText(int32_t optical, int32_t removable);

// "%dx%dx%dx%d": width, height, bits per pixel, refresh rate; "Unknown" without a mode.
struct DisplayMode {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 0;
  int32_t refreshHz = 0;
};
std::string screenText(const std::optional<DisplayMode>& mode);

// "%d", or "Unknown" when the monitors can't be counted.
std::string monitorsText(std::optional<int32_t> count);

// "%d.%d.%s.%s": system and user language identifiers and names (each name cut
// to 79 bytes).
std::string languageText(int32_t systemId, int32_t userId, const std::string& systemName, const std::string& userName);

// "name|text," per display device, trailing "," kept; "Unknown" when none.
std::string displayDevicesText(const std::vector<std::pair<std::string, std::string>>& devices);

// CR LF line ends, as the report file holds them.
std::string withCrLf(const std::string& text);

// Writes the report of this machine to `path`, replacing the file. False when
// the file could not be written.
bool WriteSystemReport(const std::string& path);

}  // namespace tp::pipcore
