#include "settings/ini_document.h"

#include <cstddef>

#include "settings/text_util.h"

namespace tp::ini {

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// One line: its text runs from begin to end, its line ending from end to next.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t next = 0;
  bool hasEnding() const { return next > end; }
};

Line lineAt(std::string_view file, std::size_t begin) {
  const std::size_t end = file.find_first_of("\r\n", begin);
  if (end == npos) return {begin, file.size(), file.size()};
  const bool crLf = file[end] == '\r' && end + 1 < file.size() && file[end + 1] == '\n';
  return {begin, end, end + (crLf ? 2 : 1)};
}

// The first line starts after a byte order mark, which some editors add.
std::size_t firstLineStart(std::string_view file) { return file.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0; }

// The name of a section header line, or nullopt for any other line.
std::optional<std::string_view> sectionName(std::string_view text) {
  const std::string_view t = text::trimBlanks(text);
  if (!t.starts_with('[')) return std::nullopt;
  const std::size_t close = t.find(']');
  return text::trimBlanks(t.substr(1, close == npos ? npos : close - 1));
}

// A key line: its key, and where its value lies within the line's text.
struct KeyLine {
  std::string_view key;
  std::size_t valueBegin = 0;
  std::size_t valueEnd = 0;
};

std::optional<KeyLine> keyLine(std::string_view text) {
  if (text::trimBlanks(text).starts_with(';')) return std::nullopt;
  const std::size_t equals = text.find('=');
  if (equals == npos) return std::nullopt;
  const std::string_view afterEquals = text.substr(equals + 1);
  const std::string_view value = text::trimBlanks(afterEquals);
  KeyLine line;
  line.key = text::trimBlanks(text.substr(0, equals));
  if (value.empty()) {
    // Nothing but blanks: a new value goes right after them.
    line.valueBegin = line.valueEnd = text.size();
  } else {
    line.valueBegin = static_cast<std::size_t>(value.data() - text.data());
    line.valueEnd = line.valueBegin + value.size();
  }
  return line;
}

// The file's first line ending; LF for a file of one line.
std::string_view lineEndingOf(std::string_view file) {
  const std::size_t end = file.find_first_of("\r\n");
  if (end == npos || file[end] == '\n') return "\n";
  return end + 1 < file.size() && file[end + 1] == '\n' ? "\r\n" : "\r";
}

// Where the key was found, or where the section ends for an insertion.
struct Lookup {
  bool sectionFound = false;
  std::optional<Line> keyLine;
  Line lastNonBlank;  // the header itself when the section holds nothing else
};

Lookup lookUp(std::string_view file, std::string_view Key) {
  Lookup found;
  bool inSection = false;
  for (std::size_t at = firstLineStart(file); at < file.size();) {
    const Line line = lineAt(file, at);
    at = line.next;
    const std::string_view text = file.substr(line.begin, line.end - line.begin);
    if (const auto name = sectionName(text)) {
      if (inSection) break;  // only the first [Info] counts
      if (text::equalsIgnoringCase(*name, kSection)) {
        inSection = found.sectionFound = true;
        found.lastNonBlank = line;
      }
      continue;
    }
    if (!inSection) continue;
    if (!text::trimBlanks(text).empty()) found.lastNonBlank = line;
    const auto key = keyLine(text);
    if (key && text::equalsIgnoringCase(key->key, Key)) {
      found.keyLine = line;
      break;
    }
  }
  return found;
}

}  // namespace

std::optional<std::string_view> sectionNameOf(std::string_view line) { return sectionName(line); }

std::optional<std::string_view> keyOf(std::string_view line) {
  if (sectionName(line)) return std::nullopt;
  const auto key = keyLine(line);
  if (!key) return std::nullopt;
  return key->key;
}

std::optional<std::string_view> findInfoValue(std::string_view fileText, std::string_view Key) {
  const std::string_view wanted = text::trimBlanks(Key);
  const Lookup found = lookUp(fileText, wanted);
  if (!found.keyLine) return std::nullopt;
  const Line& line = *found.keyLine;
  const std::string_view text = fileText.substr(line.begin, line.end - line.begin);
  const KeyLine key = *keyLine(text);
  return text.substr(key.valueBegin, key.valueEnd - key.valueBegin);
}

bool storableKey(std::string_view Key) {
  const std::string_view key = text::trimBlanks(Key);
  return !key.empty() && key.find_first_of("=\r\n") == npos && !key.starts_with('[') && !key.starts_with(';');
}

std::string_view storableValue(std::string_view Value) { return Value.substr(0, Value.find_first_of("\r\n")); }

std::string withInfoValue(std::string_view fileText, std::string_view Key, std::string_view Value) {
  std::string result(fileText);
  if (!storableKey(Key)) return result;
  const std::string_view key = text::trimBlanks(Key);
  const std::string_view value = storableValue(Value);
  const Lookup found = lookUp(fileText, key);

  if (found.keyLine) {
    const Line& line = *found.keyLine;
    const KeyLine old = *keyLine(fileText.substr(line.begin, line.end - line.begin));
    result.replace(line.begin + old.valueBegin, old.valueEnd - old.valueBegin, value);
    return result;
  }

  const std::string_view eol = lineEndingOf(fileText);
  std::string entry;
  if (found.sectionFound && !found.lastNonBlank.hasEnding())
    entry.append(eol);  // the section's last line ends the file
  entry.append(key).append("=").append(value).append(eol);
  if (found.sectionFound) {
    result.insert(found.lastNonBlank.next, entry);
    return result;
  }

  if (!result.empty() && !result.ends_with('\n') && !result.ends_with('\r')) result.append(eol);
  result.append("[").append(kSection).append("]").append(eol).append(entry);
  return result;
}

std::string withoutInfoKey(std::string_view fileText, std::string_view Key) {
  std::string result(fileText);
  const Lookup found = lookUp(fileText, text::trimBlanks(Key));
  if (found.keyLine) result.erase(found.keyLine->begin, found.keyLine->next - found.keyLine->begin);
  return result;
}

}  // namespace tp::ini
