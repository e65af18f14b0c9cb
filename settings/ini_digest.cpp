/*
 * Condenses a settings file of any size into a bounded text that holds its [Info] key lines.
 * digestOfFile passes each piece it reads to feed, which splits the bytes into lines and calls
 * endLine at each line ending; endLine advances the state and collects the key lines. The open
 * line, the CR flag and the state outlive a call, so a piece may end anywhere, even between CR and
 * LF. finish comes last, as it also closes a line the file left without an ending.
 */
#include "settings/ini_digest.h"

#include <algorithm>

#include "platform/file_io.h"
#include "settings/ini_document.h"
#include "settings/setting_keys.h"
#include "settings/text_util.h"

namespace tp::ini {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The position of a key in keys::kGameKeys, or kGameKeys.size() for another key.
std::size_t gameKeyIndex(std::string_view key) {
  const auto found = std::find_if(keys::kGameKeys.begin(), keys::kGameKeys.end(),
                                  [&](std::string_view own) { return text::equalsIgnoringCase(own, key); });
  return static_cast<std::size_t>(found - keys::kGameKeys.begin());
}

}  // namespace

std::string readableText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    if (c != '\0') text += c;
  }
  return text;
}

void InfoDigest::feed(std::string_view bytes) {
  // The length 3 is given because a view built from the literal alone would end before its NUL.
  constexpr std::string_view kStops("\r\n\0", 3);
  while (!bytes.empty() && !done()) {
    if (afterCr_) {
      afterCr_ = false;
      if (bytes.front() == '\n') {  // the LF of a CR LF
        bytes.remove_prefix(1);
        continue;
      }
    }
    const std::size_t stop = bytes.find_first_of(kStops);
    if (line_.size() < kDigestLine) line_.append(bytes.substr(0, std::min(stop, kDigestLine - line_.size())));
    if (stop == std::string_view::npos) return;
    const char c = bytes[stop];
    bytes.remove_prefix(stop + 1);
    // A NUL ends no line: what follows it is appended to the same line_, so a header with a NUL
    // inside still reads as one header.
    if (c == '\0') continue;
    afterCr_ = c == '\r';
    endLine();
  }
}

void InfoDigest::endLine() {
  std::string_view line = line_;
  if (state_ == State::Start) {
    if (line.starts_with(kUtf8Bom)) line.remove_prefix(kUtf8Bom.size());
    state_ = State::Before;
  }
  if (const auto name = sectionNameOf(line)) {
    if (state_ == State::Inside)
      state_ = State::After;
    else if (text::equalsIgnoringCase(*name, kSection))
      state_ = State::Inside;
  } else if (state_ == State::Inside) {
    if (const auto key = keyOf(line)) {
      if (gameKeyKept_.empty()) gameKeyKept_.assign(keys::kGameKeys.size(), false);
      const std::size_t own = gameKeyIndex(*key);
      const bool ownFirst = own < keys::kGameKeys.size() && !gameKeyKept_[own];
      // Room is checked before the append, so the last line let in may run past the budget. Beyond
      // it a game key passes only once: a lookup takes the first line of a key, so a repeat would
      // add nothing.
      if (kept_.size() < kDigestBudget || ownFirst) {
        kept_.append(line).append("\n");
        if (own < keys::kGameKeys.size()) gameKeyKept_[own] = true;
      }
    }
  }
  line_.clear();
}

std::string InfoDigest::finish() {
  if (!line_.empty()) endLine();
  std::string text = "[";
  text.append(kSection).append("]\n").append(kept_);
  return text;
}

std::optional<std::string> digestOfFile(const std::string& path, int& error) {
  InfoDigest digest;
  error = readFileInPieces(path, [&](std::string_view piece) {
    digest.feed(piece);
    return !digest.done();
  });
  if (error != 0) return std::nullopt;
  return digest.finish();
}

}  // namespace tp::ini
