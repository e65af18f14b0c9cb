#pragma once
// The text of the settings file and its one section "Info", as pure functions:
// find a key's value, and produce the text with one key set. IniInfo adds the
// file reads and writes around them.
//
// Lines end in LF, CR LF or a lone CR (files saved by older editors). A section header is a line whose first non-blank
// character is '['; a key line holds '=' and does not start with ';'. Section
// and key names match without regard to letter case; the first [Info] section
// and the first line of a key in it count. Everything else (comments, blank
// lines, other sections, lines we do not understand) is left exactly as it is.

#include <optional>
#include <string>
#include <string_view>

namespace tp::ini {

inline constexpr std::string_view kSection = "Info";

// The trimmed value of Key in [Info] (possibly empty), or nullopt when absent.
// The view points into fileText.
std::optional<std::string_view> findInfoValue(std::string_view fileText, std::string_view Key);

// The name of a section header line ("[Info]" gives "Info"), nullopt for any other line.
std::optional<std::string_view> sectionNameOf(std::string_view line);

// The key a key line names, nullopt for a line that is not one.
std::optional<std::string_view> keyOf(std::string_view line);

// Whether a key can be stored as a line of its own: not blank, no '=', CR or LF,
// and not read as a section header or a comment.
bool storableKey(std::string_view Key);

// The part of a value that fits on its line: everything before the first CR or
// LF, so that a value can never add lines of its own to the file.
std::string_view storableValue(std::string_view Value);

// fileText with Key set to Value in [Info]. An existing key keeps its spelling
// and everything around its value; a new key goes after the last non-blank line
// of the section; a missing section is appended. Lines we add use the file's own
// line ending. An unstorable key leaves the text unchanged.
std::string withInfoValue(std::string_view fileText, std::string_view Key, std::string_view Value);

// fileText without the line of Key in [Info] (the one a read finds), line ending
// and all; unchanged when the key is absent.
std::string withoutInfoKey(std::string_view fileText, std::string_view Key);

}  // namespace tp::ini
