#include "pipcore/system_report.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "pipcore/system_collectors.h"
#include "pipcore/text_fit.h"

namespace tp::pipcore {

namespace {

constexpr std::size_t kLanguageNameBytes = 79;

std::string line(const char* element, const char* attribute, const std::string& value) {
  return std::string("\t<") + element + " " + attribute + "=\"" + value + "\" />\n";
}

std::string number(int64_t value) { return std::to_string(value); }

}  // namespace

std::string formatSystemReport(const SystemFacts& f) {
  std::string report = "<SysStats version=\"0.1\" scan=\"old\">\n";
  report += line("OS", "version", f.os);
  report += line("CPU", "info", f.cpu);
  report += line("Mouse", "lefty", number(f.lefty));
  report += line("Memory", "mb", number(f.memoryMb));
  report += line("IE", "version", f.ie);
  report += line("HD", "info", f.hd);
  report += line("CD", "info", f.cd);
  report += line("Screen", "info", f.screen);
  report += line("Monitors", "info", f.monitors);
  report += line("DirectX", "info", f.directX);
  report += line("Language", "info", f.language);
  report += line("Net", "info", f.net);
  report += line("Adapter", "info", f.adapter);
  report += line("GDI", "info", f.gdi);
  report += "</SysStats>\n";
  return report;
}

std::string osText(int32_t major, int32_t minor, int32_t build, int32_t platformId, const std::string& servicePack) {
  // Kernel 6.1.0 gives \"6.1.0.0.\" followed by the distribution's name, which the collector
  // passes as servicePack.
  return number(major) + "." + number(minor) + "." + number(build) + "." + number(platformId) + "." + servicePack;
}

std::string cpuText(const CpuFacts& c) {
  return number(c.processors) + "." + number(c.architecture) + "." + number(c.level) + "." + number(c.revision) + "." +
         number(c.mhz) + "." + c.vendor + "." + c.name;
}

int32_t memoryMegabytes(uint64_t bytes) {
  const float megabytes = static_cast<float>(bytes) / 1024.0f / 1024.0f;
  // Rounds up: 16318424 kB is 15935.96 MB and is reported as 15936.
  return static_cast<int32_t>(std::ceil(megabytes));
}

std::string hdText(const std::vector<uint64_t>& diskBytes) {
  uint32_t totalMb = 0;  // a 32-bit sum, as the report has always carried it
  // The shift by 20 drops the part megabyte of each disk before adding, so two disks of 1.5 MB
  // give \"2.2\": two disks, 1 + 1 MB.
  for (uint64_t bytes : diskBytes) totalMb += static_cast<uint32_t>(bytes >> 20);
  return number(static_cast<int64_t>(diskBytes.size())) + "." + number(static_cast<int32_t>(totalMb));
}

std::string cdText(int32_t optical, int32_t removable) { return number(optical) + "." + number(removable); }

std::string screenText(const std::optional<DisplayMode>& mode) {
  if (!mode) return "Unknown";
  return number(mode->width) + "x" + number(mode->height) + "x" + number(mode->bitsPerPixel) + "x" +
         number(mode->refreshHz);
}

std::string monitorsText(std::optional<int32_t> count) { return count ? number(*count) : "Unknown"; }

std::string languageText(int32_t systemId, int32_t userId, const std::string& systemName, const std::string& userName) {
  return number(systemId) + "." + number(userId) + "." + fitBytes(systemName, kLanguageNameBytes) + "." +
         fitBytes(userName, kLanguageNameBytes);
}

std::string displayDevicesText(const std::vector<std::pair<std::string, std::string>>& devices) {
  if (devices.empty()) return "Unknown";
  std::string text;
  // Every device ends in a comma, the last one too: a single unnamed screen on DP-1 gives
  // \"DP-1|Unknown,\".
  for (const auto& [name, description] : devices) text += name + "|" + description + ",";
  return text;
}

std::string withCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    // Expects bare LF line ends, as formatSystemReport writes them; a CR LF in the input would
    // come out as CR CR LF.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

bool WriteSystemReport(const std::string& path) {
  const std::string text = withCrLf(formatSystemReport(collectSystemFacts()));
  // Binary mode writes the CR LF pairs exactly as built, and trunc replaces any earlier report.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the buffer, so a full disk may show up only here; the stream is therefore
  // tested afterwards.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace tp::pipcore
