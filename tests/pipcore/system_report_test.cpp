// The system-information report: its 16 lines, the arithmetic of its fields,
// the parsers behind the Linux collectors, and the report of this machine.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "pipcore/system_collectors.h"
#include "pipcore/system_report.h"
#include "support/temp_folder.h"

namespace tp::pipcore {
namespace {

// Checks the system report in three layers: functions that turn plain values into field texts,
// parsers that are handed samples of Linux text, and WriteSystemReport run on the actual machine.
// The first two need no hardware, so their results are compared exactly, while the last is held to
// patterns. This helper splits text at a given line ending for that last layer. An ending at the
// very end adds no empty line, so "a\r\nb\r\n" gives two lines, and empty text gives none.
std::vector<std::string> linesOf(const std::string& text, const std::string& ending) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find(ending, at);
    if (end == std::string::npos) {
      lines.push_back(text.substr(at));
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + ending.size();
  }
  return lines;
}

TEST(SystemReport, SixteenLinesInTheirOrderWithValuesUnescaped) {
  SystemFacts f;
  f.os = "6.1.7601.2.Service Pack 1";
  f.cpu = "4.9.6.15363.2400.GenuineIntel.Intel(R) Core(TM)";
  f.lefty = 1;
  f.memoryMb = 1024;
  f.ie = "Unknown";
  f.hd = "2.1430809";
  f.cd = "1.0";
  f.screen = "1920x1080x32x60";
  f.monitors = "2";
  f.directX = "None";
  f.language = "1033.1033.English (United States).English (United States)";
  f.net = "None";
  f.adapter = "Unknown";
  // Quotes and angle brackets in a monitor's name must come out exactly as they went in.
  f.gdi = "DP-1|Dell \"U2415\" <x>,";
  const std::string expected =
      "<SysStats version=\"0.1\" scan=\"old\">\n"
      "\t<OS version=\"6.1.7601.2.Service Pack 1\" />\n"
      "\t<CPU info=\"4.9.6.15363.2400.GenuineIntel.Intel(R) Core(TM)\" />\n"
      "\t<Mouse lefty=\"1\" />\n"
      "\t<Memory mb=\"1024\" />\n"
      "\t<IE version=\"Unknown\" />\n"
      "\t<HD info=\"2.1430809\" />\n"
      "\t<CD info=\"1.0\" />\n"
      "\t<Screen info=\"1920x1080x32x60\" />\n"
      "\t<Monitors info=\"2\" />\n"
      "\t<DirectX info=\"None\" />\n"
      "\t<Language info=\"1033.1033.English (United States).English (United States)\" />\n"
      "\t<Net info=\"None\" />\n"
      "\t<Adapter info=\"Unknown\" />\n"
      "\t<GDI info=\"DP-1|Dell \"U2415\" <x>,\" />\n"
      "</SysStats>\n";
  EXPECT_EQ(formatSystemReport(f), expected);
  // The formatter ends its lines with LF alone; turning them into CR LF is a separate step.
  EXPECT_EQ(withCrLf("a\nb\n"), "a\r\nb\r\n");
}

TEST(SystemReport, FieldTextsAndArithmetic) {
  EXPECT_EQ(memoryMegabytes(1073217536), 1024);  // 1023.5 MB rounds up
  EXPECT_EQ(memoryMegabytes(1073741824), 1024);
  // Both halves go up: 1024.5 gives 1025, where rounding to the even neighbour would give 1024.
  EXPECT_EQ(memoryMegabytes(1074266112), 1025);  // 1024.5
  // Near 2 to the 30th, neighbouring floats lie 128 apart, so the extra byte vanishes before the
  // division and the quotient is exactly 1024.
  EXPECT_EQ(memoryMegabytes(1073741825), 1024);  // single precision loses the last byte
  EXPECT_EQ(memoryMegabytes(0), 0);
  EXPECT_EQ(memoryMegabytes(uint64_t{16} << 30), 16384);  // no 4 GB ceiling here

  // The number before the dot counts the disks and the one after it is the sum of their sizes in
  // whole megabytes.
  EXPECT_EQ(hdText({500107862016, 1000204886016}), "2.1430809");  // 476940 + 953869 MB
  EXPECT_EQ(hdText({}), "0.0");
  // A disk one byte short of a megabyte counts as 0 MB. Two of them would still give 0, although
  // their bytes added first would make 1.
  EXPECT_EQ(hdText({(uint64_t{1} << 20) - 1}), "1.0");  // each size shifted, then summed

  EXPECT_EQ(osText(6, 1, 7601, 2, "Service Pack 1"), "6.1.7601.2.Service Pack 1");
  // An empty service pack still leaves its dot, so the text ends in one.
  EXPECT_EQ(osText(6, 1, 0, 0, ""), "6.1.0.0.");
  CpuFacts cpu;
  cpu.processors = 2;
  cpu.architecture = 9;
  cpu.level = 26;
  // The revision is printed in decimal: 0x0201 is 2 times 256 plus 1, or 513.
  cpu.revision = 0x0201;
  cpu.mhz = 2096;
  cpu.vendor = "AuthenticAMD";
  cpu.name = "AMD EPYC";
  EXPECT_EQ(cpuText(cpu), "2.9.26.513.2096.AuthenticAMD.AMD EPYC");
  EXPECT_EQ(cpuText(CpuFacts{}), "0.0.0.0.0.Unknown.Unknown");

  EXPECT_EQ(cdText(1, 2), "1.2");
  EXPECT_EQ(screenText(DisplayMode{1920, 1080, 32, 60}), "1920x1080x32x60");
  EXPECT_EQ(screenText(std::nullopt), "Unknown");
  EXPECT_EQ(monitorsText(2), "2");
  EXPECT_EQ(monitorsText(std::nullopt), "Unknown");
  // The comma closes each device rather than separating two, so it follows the last one too.
  EXPECT_EQ(displayDevicesText({{"HDMI-1", "Dell U2415"}}), "HDMI-1|Dell U2415,");
  EXPECT_EQ(displayDevicesText({{"A", "a"}, {"B", "b"}}), "A|a,B|b,");
  EXPECT_EQ(displayDevicesText({}), "Unknown");
  EXPECT_EQ(languageText(1033, 1031, "English (United States)", "German (Germany)"),
            "1033.1031.English (United States).German (Germany)");
  // A language name is cut to 79 characters; the shorter second name passes whole.
  EXPECT_EQ(languageText(1, 2, std::string(100, 'x'), "y"), "1.2." + std::string(79, 'x') + ".y");
}

TEST(SystemCollectors, ParseWhatLinuxGives) {
  // Whatever follows the third number is ignored, and a release with just two numbers, as below,
  // gets patch 0.
  const KernelVersion k = parseKernelRelease("6.1.0-18-amd64");
  EXPECT_EQ(k.major, 6);
  EXPECT_EQ(k.minor, 1);
  EXPECT_EQ(k.patch, 0);
  const KernelVersion shortRelease = parseKernelRelease("5.15");
  EXPECT_EQ(shortRelease.major, 5);
  EXPECT_EQ(shortRelease.minor, 15);
  EXPECT_EQ(shortRelease.patch, 0);

  EXPECT_EQ(architectureCode("x86_64"), 9);
  EXPECT_EQ(architectureCode("i686"), 0);
  EXPECT_EQ(architectureCode("aarch64"), 12);
  EXPECT_EQ(architectureCode("armv7l"), 5);
  // A machine name that is not recognised gives 0xFFFF, which appears as 65535 in the CPU text
  // further down.
  EXPECT_EQ(architectureCode("riscv64"), 0xFFFF);

  const std::string cpuinfo =
      "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 158\n"
      "model name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\nstepping\t: 10\ncpu MHz\t\t: 800.123\n\n"
      "processor\t: 1\nvendor_id\t: Other\nmodel name\t: Second\n";
  // The processor count comes from the argument, 12, not from the two blocks in the text, and the
  // first block supplies the rest. The revision packs model and stepping: 158 times 256 plus 10 is
  // 40458. The clock of 800.123 loses its fraction.
  const CpuFacts cpu = parseCpuInfo(cpuinfo, "x86_64", 12, 0);
  EXPECT_EQ(cpuText(cpu), "12.9.6.40458.800.GenuineIntel.Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz");
  // The last argument is in kHz, so 4600000 becomes 4600 MHz and takes precedence over the
  // momentary "cpu MHz" value.
  EXPECT_EQ(parseCpuInfo(cpuinfo, "x86_64", 12, 4600000).mhz, 4600);  // the nominal clock when known
  EXPECT_EQ(cpuText(parseCpuInfo("", "riscv64", 1, 0)), "1.65535.0.0.0.Unknown.Unknown");
  EXPECT_EQ(parseCpuInfo("model name\t: " + std::string(120, 'n') + "\n", "x86_64", 1, 0).name.size(), 89u);

  // The file counts in units of 1024 bytes: 1048064 times 1024 is 1073217536, the 1023.5 MB that
  // the arithmetic test above rounds up to 1024.
  EXPECT_EQ(parseMemTotal("MemTotal:        1048064 kB\nMemFree:  1 kB\n"), 1073217536u);
  EXPECT_EQ(parseMemTotal("nothing here"), 0u);

  const std::string mounts =
      "proc /proc proc rw 0 0\n"
      "/dev/nvme0n1p2 / ext4 rw 0 0\n"
      "/dev/loop3 /snap/core/1 squashfs ro 0 0\n"
      "/dev/nvme0n1p1 /boot/efi vfat rw 0 0\n"
      "/dev/nvme0n1p2 /home/bind ext4 rw 0 0\n"
      "/dev/sdb1 /media/My\\040Disk ext4 rw 0 0\n"
      "tmpfs /tmp tmpfs rw 0 0\n";
  using Mount = std::pair<std::string, std::string>;
  // The proc and tmpfs entries and the loop device drop out. A device mounted twice counts once,
  // under its first mount point, or its size would be added twice. The octal escape \040 turns
  // back into a space so that the path can be used.
  EXPECT_EQ(
      localDiskMounts(mounts),
      (std::vector<Mount>{{"/dev/nvme0n1p2", "/"}, {"/dev/nvme0n1p1", "/boot/efi"}, {"/dev/sdb1", "/media/My Disk"}}));

  const unsigned char rightHanded[] = {1, 2, 3, 4, 5};
  const unsigned char leftHanded[] = {3, 2, 1, 4, 5};
  EXPECT_FALSE(buttonsSwapped(rightHanded, 5));
  EXPECT_TRUE(buttonsSwapped(leftHanded, 5));
  // The same swapped map with a count of 2 does not qualify, as the swap concerns the first and
  // third buttons.
  EXPECT_FALSE(buttonsSwapped(leftHanded, 2));
}

TEST(SystemCollectors, LanguagesByTheirClassicIdentifiersAndEnglishNames) {
  // The encoding after the dot and the modifier after the at sign are cut off; an empty name and
  // POSIX both become C.
  EXPECT_EQ(baseLocale("en_US.UTF-8"), "en_US");
  EXPECT_EQ(baseLocale("de_DE@euro"), "de_DE");
  EXPECT_EQ(baseLocale("C.UTF-8"), "C");
  EXPECT_EQ(baseLocale("POSIX"), "C");
  EXPECT_EQ(baseLocale(""), "C");

  EXPECT_EQ(languageIdentifier("en_US"), 1033);
  // The low ten bits hold the language and the bits above them the regional variety: 1033 is 0x409
  // and 2057 is 0x809, both with 9 for English.
  EXPECT_EQ(languageIdentifier("en_GB"), 2057);
  EXPECT_EQ(languageIdentifier("de_DE"), 1031);
  EXPECT_EQ(languageIdentifier("C"), 127);
  // A locale without an identifier of its own gets 4096 rather than an error.
  EXPECT_EQ(languageIdentifier("tlh_QO"), 4096);

  EXPECT_EQ(languageName("en_US"), "English (United States)");
  EXPECT_EQ(languageName("de_DE"), "German (Germany)");
  // With no country in the locale, the name has no parentheses.
  EXPECT_EQ(languageName("fr"), "French");
  EXPECT_EQ(languageName("C"), "Invariant Language (Invariant Country)");
}

// The report of the machine the tests run on: every line in its format.
TEST(SystemReport, ThisMachineGivesSixteenWellFormedLinesWithCrLf) {
  test::TempFolder folder;
  const std::string path = folder.file("report.txt");
  ASSERT_TRUE(WriteSystemReport(path));
  const std::string bytes = folder.read("report.txt");
  ASSERT_GE(bytes.size(), 2u);
  // This pins down the final line end, which linesOf would not reveal: it gives 16 lines with or
  // without it.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  const std::vector<std::string> lines = linesOf(bytes, "\r\n");
  ASSERT_EQ(lines.size(), 16u) << bytes;
  // The patterns stand in report order, one for each line. They fix the shape and leave room for
  // what varies between machines: an empty service pack, a screen or monitor list that is Unknown.
  // Memory must not be zero.
  const char* formats[] = {
      R"re(<SysStats version="0\.1" scan="old">)re",
      R"re(\t<OS version="\d+\.\d+\.\d+\.\d+\..*" />)re",
      R"re(\t<CPU info="\d+\.\d+\.\d+\.\d+\.\d+\..+\..+" />)re",
      R"re(\t<Mouse lefty="[01]" />)re",
      R"re(\t<Memory mb="[1-9]\d*" />)re",
      R"re(\t<IE version="Unknown" />)re",
      R"re(\t<HD info="\d+\.-?\d+" />)re",
      R"re(\t<CD info="\d+\.\d+" />)re",
      R"re(\t<Screen info="(\d+x\d+x\d+x\d+|Unknown)" />)re",
      R"re(\t<Monitors info="(\d+|Unknown)" />)re",
      R"re(\t<DirectX info="None" />)re",
      R"re(\t<Language info="\d+\.\d+\..+\..+" />)re",
      R"re(\t<Net info="None" />)re",
      R"re(\t<Adapter info="Unknown" />)re",
      R"re(\t<GDI info="(([^|,]*\|[^,]*,)+|Unknown)" />)re",
      R"re(</SysStats>)re",
  };
  for (size_t i = 0; i < 16; ++i) {
    // regex_match has to cover the whole line, so stray text before or after the element fails
    // too.
    EXPECT_TRUE(std::regex_match(lines[i], std::regex(formats[i]))) << "line " << i + 1 << ": " << lines[i];
  }
  // A second report replaces the first rather than adding to it.
  ASSERT_TRUE(WriteSystemReport(path));
  // Appending would have given 32 lines.
  EXPECT_EQ(linesOf(folder.read("report.txt"), "\r\n").size(), 16u);
}

TEST(SystemReport, AFolderThatIsNotThereGetsNoReport) {
  // The missing folder is not created; the caller learns of the failure from the result.
  EXPECT_FALSE(WriteSystemReport("/nonexistent-folder/report.txt"));
}

}  // namespace
}  // namespace tp::pipcore
