#pragma once
// A settings file too large to keep whole, read as it streams past: what a
// read can find in it, in bounded memory. Only the first [Info] section
// counts, so reading stops where it ends. Its key lines are kept in order, each
// cut to what a read may return; once the digest holds kDigestBudget bytes,
// only the game's own keys (setting_keys.h) not seen yet are added, so that
// they are found wherever the file holds them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tp::ini {

// The most of a settings file that is kept as it is.
inline constexpr std::size_t kKeptWhole = 1 << 20;
// About the most a digest keeps of the other keys.
inline constexpr std::size_t kDigestBudget = 1 << 20;
// The most of one line a digest keeps: a key and the longest value a read returns.
inline constexpr std::size_t kDigestLine = 4096;

// The text as the settings store reads it: NUL bytes, which a text file never
// holds and damage leaves behind (a "[Info\0]" header, a NUL before each line
// end), are dropped.
std::string readableText(std::string_view bytes);

class InfoDigest {
 public:
  // The file's next bytes.
  void feed(std::string_view bytes);
  // The first [Info] section has ended: nothing more can change the digest.
  bool done() const { return state_ == State::After; }
  // After the last bytes: "[Info]" and the key lines kept, each ended by LF.
  std::string finish();

 private:
  enum class State { Start, Before, Inside, After };
  void endLine();

  State state_ = State::Start;
  std::string line_;  // the line being read, cut to kDigestLine
  bool afterCr_ = false;
  std::string kept_;
  std::vector<bool> gameKeyKept_;
};

// The digest of the file at `path`; nullopt with `error` set when it cannot be read.
std::optional<std::string> digestOfFile(const std::string& path, int& error);

}  // namespace tp::ini
