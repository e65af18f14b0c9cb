// libpipcore.so as the game meets it: loaded with dlopen from the program's
// folder, each export bound by name.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <zlib.h>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "diagnostics/trap.h"
#include "pipcore/die_generator.h"
#include "platform/paths.h"
#include "platform/pipcore_binding.h"
#include "support/error_capture.h"
#include "support/temp_folder.h"

namespace {

// Examines the built library from outside and through the game's binding. The raw route lists its
// symbols with nm or loads a private copy with dlmopen; the other constructs a PipcoreLibrary for
// a folder, then a Pipcore on top of it, and calls the exports as members. The die generator is
// state inside a loaded copy, which is why the seeding test needs a copy that nobody has used. The
// binding tests run a call inside trapped and read the error text that CapturedErrors collects.
std::string libraryFile() { return tp::programFolder() + "/libpipcore.so"; }

TEST(PipcoreLibrary, ExportsExactlyTheImplementedEntryPoints) {
  // With these options nm lists just the dynamic symbols that the library itself defines, one to a
  // line with the name last.
  const std::string command = "nm -D --defined-only " + libraryFile();
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::set<std::string> symbols;
  std::array<char, 512> line{};
  while (fgets(line.data(), line.size(), pipe)) {
    std::string text = line.data();
    const size_t lastSpace = text.find_last_of(' ');
    // If a line had no space, lastSpace would be npos, and adding 1 wraps it to 0, so the whole
    // line would be taken as the name.
    std::string name = text.substr(lastSpace + 1);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    symbols.insert(name);
  }
  // pclose hands back the exit status of the command, so a missing nm or an unreadable library
  // fails here instead of showing up as an empty set of symbols.
  ASSERT_EQ(pclose(pipe), 0);
  // All 17 of them, and nothing else of ours.
  const std::set<std::string> expected = {"SetAppName",
                                          "SetAppPath",
                                          "SetAppVersion",
                                          "GetCoffee",
                                          "utilGetTime",
                                          "CalcCRC32",
                                          "PostErrorReport",
                                          "MakeCoffee",
                                          "CheckForTavisham",
                                          "ShowScorepadWindow",
                                          "ScorepadSetGameInfo",
                                          "ScorepadSetPlayer",
                                          "ScorepadSetPlayerScore",
                                          "ScorepadSetActivePlayer",
                                          "CloseScorepadWindow",
                                          "ShowAboutWindow",
                                          "ShowCreditsWindow"};
  // A set drops duplicates silently, so a name entered twice in the list above would show up as a
  // count below 17.
  ASSERT_EQ(expected.size(), 17u);
  EXPECT_EQ(symbols, expected);
}

TEST(PipcoreLibrary, GetCoffeeGivesFacesOneToSixWhateverTheSides) {
  tp::PipcoreLibrary library(tp::programFolder());
  tp::Pipcore pipcore(library);
  // Seven slots let a face serve as its own index; slot 0 stays unused.
  std::array<int, 7> seen{};
  for (int sides : {4, 6, 20, 0, -3}) {
    for (int i = 0; i < 2000; ++i) {
      const int face = pipcore.GetCoffee(sides);
      // These two must be ASSERTs: they leave the test before a face out of range could index past
      // the array.
      ASSERT_GE(face, 1);
      ASSERT_LE(face, 6);
      ++seen[static_cast<size_t>(face)];
    }
  }
  // Five values of sides times 2000 rolls make 10,000, or about 1667 for each face. The standard
  // deviation is about 37, so a fair die stays above 1300 by a wide margin.
  for (int face = 1; face <= 6; ++face) EXPECT_GT(seen[static_cast<size_t>(face)], 1300) << "face " << face;
}

// The first die seeds the generator from the clock; later dice never reseed.
// A copy of the library in a namespace of its own has rolled nothing yet.
TEST(PipcoreLibrary, SeedsLazilyFromTheClockAtTheFirstDie) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a second copy of an instrumented library cannot load under AddressSanitizer";
#endif
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Each attempt opens another namespace, because the copy from the attempt before has already
    // been seeded by its first roll.
    void* fresh = dlmopen(LM_ID_NEWLM, libraryFile().c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(fresh, nullptr) << dlerror();
    auto roll = reinterpret_cast<int32_t (*)(int32_t)>(dlsym(fresh, "GetCoffee"));
    ASSERT_NE(roll, nullptr);
    const auto before = static_cast<uint32_t>(std::time(nullptr));
    std::array<int, 20> faces{};
    for (int& f : faces) f = roll(6);
    const auto after = static_cast<uint32_t>(std::time(nullptr));
    // The seed is taken somewhere between the two readings. When they agree it can only be that
    // second, which makes the expected sequence certain.
    if (before != after) continue;  // the second turned over meanwhile; try again
    // A generator in the test, given the same seed, must yield the same faces in step with the
    // library's, so neither side may take an extra number.
    tp::DieGenerator expected(before);
    for (int f : faces) ASSERT_EQ(f, expected.nextFace());
    // Later dice continue the same sequence rather than reseeding.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(roll(6), expected.nextFace());
    return;
  }
  FAIL() << "the clock kept turning over";
}

TEST(PipcoreLibrary, UtilGetTimeIsUnixSeconds) {
  tp::PipcoreLibrary library(tp::programFolder());
  tp::Pipcore pipcore(library);
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_LE(std::llabs(pipcore.utilGetTime() - now), 1);
}

TEST(PipcoreLibrary, CalcCrc32MatchesTheStandardVectors) {
  tp::PipcoreLibrary library(tp::programFolder());
  tp::Pipcore pipcore(library);
  EXPECT_EQ(pipcore.CalcCRC32(""), 0u);
  EXPECT_EQ(pipcore.CalcCRC32("123456789"), 0xCBF43926u);
  EXPECT_EQ(pipcore.CalcCRC32("abc"), 0x352441C2u);
  // A single byte above 0x7F shows that characters enter the sum as unsigned values, since sign
  // extension would give another result.
  EXPECT_EQ(pipcore.CalcCRC32("\xE9"), 0x0BD4B551u);
}

TEST(PipcoreLibrary, CalcCrc32MatchesZlibOnRandomStrings) {
  tp::PipcoreLibrary library(tp::programFolder());
  tp::Pipcore pipcore(library);
  // The fixed seed repeats the same strings from run to run, so a failure can be reproduced.
  std::mt19937 random(20261213);
  // Values start at 1 because a zero byte would end a C string early, while zlib is given the full
  // length.
  std::uniform_int_distribution<int> byte(1, 255);
  std::uniform_int_distribution<int> length(0, 300);
  for (int i = 0; i < 2000; ++i) {
    std::string text(static_cast<size_t>(length(random)), ' ');
    for (char& c : text) c = static_cast<char>(byte(random));
    const uLong reference = crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    ASSERT_EQ(pipcore.CalcCRC32(text), static_cast<uint32_t>(reference)) << "length " << text.size();
  }
}

TEST(PipcoreBinding, AMissingLibraryIsAnErrorOfTheCaller) {
  tp::test::CapturedErrors errors;
  // Constructing the two objects must not raise the error. It has to come from the call inside
  // trapped, so that the report names the calling routine.
  tp::PipcoreLibrary library("/nonexistent-folder");
  tp::Pipcore pipcore(library);
  const std::string report = errors.reportOf([&] {
    tp::trapped(
        "Module1.Roll0(NumSides)", [&] { pipcore.GetCoffee(6); }, uint8_t{6});
  });
  // The space after the number keeps a longer one, such as 530, from matching.
  EXPECT_NE(report.find("Number: 53 "), std::string::npos) << report;
  EXPECT_NE(report.find("File not found: /nonexistent-folder/libpipcore.so"), std::string::npos) << report;
  EXPECT_NE(report.find("Call Stack: Module1.Roll0(NumSides=6)"), std::string::npos) << report;
}

TEST(PipcoreBinding, AMissingExportIsAnErrorOfTheCaller) {
  // Any shared library that lacks the export will do: zlib's, under our name.
  Dl_info info{};
  // dladdr names the file that holds crc32, which spares the test a fixed path to zlib; it returns
  // 0 when it finds none.
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&crc32), &info), 0);
  tp::test::TempFolder folder;
  // Under this name the file opens normally and the failure moves to the symbol lookup, hence
  // error 453 and not 53.
  std::filesystem::copy_file(info.dli_fname, folder.file("libpipcore.so"));
  tp::test::CapturedErrors errors;
  tp::PipcoreLibrary library(folder.path());
  tp::Pipcore pipcore(library);
  const std::string report = errors.reportOf([&] {
    tp::trapped(
        "Module1.Roll0(NumSides)", [&] { pipcore.GetCoffee(6); }, uint8_t{6});
  });
  EXPECT_NE(report.find("Number: 453 "), std::string::npos) << report;
  EXPECT_NE(report.find("Can't find DLL entry point GetCoffee in libpipcore.so"), std::string::npos) << report;
}

}  // namespace
