/*
 * Turns a recorded game into the JSON text of a game file and back, and moves that text to and
 * from disk. Writing builds the string by hand, field by field. Reading goes through json::Reader
 * with callbacks that fill a RecordedGame as the fields arrive, in whatever order, so checks that
 * need several fields wait until the object has been read. Reader errors carry a line and column
 * and become GameFileError on the way out; what is found afterwards is thrown as GameFileError
 * directly. A game read here has the right shape and ranges, but only checkGame, which the caller
 * must ask for, replays its actions through the rules.
 */
#include "history/game_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <optional>
#include <set>

#include "game/game_state.h"
#include "history/json_reader.h"
#include "history/json_writer.h"
#include "journal/replay.h"
#include "platform/file_io.h"
#include "platform/utf8.h"

namespace tp::history {

namespace {

using journal::ActionKind;
using journal::RecordedAction;
using journal::RecordedGame;

constexpr int64_t kLatestTime = 253402300799999;  // the last millisecond of the year 9999
// One bound for all point fields. It fits an int32_t, so the casts that follow numberIn lose
// nothing.
constexpr int64_t kMostPoints = 1000000;
constexpr size_t kMaxVersionBytes = 32;
// A name as the name boxes take it: kMaxNameLength characters at most, in
// UTF-8 up to four bytes each.
constexpr size_t kMaxNameBytes = 4 * kMaxNameLength;

// ---- writing ----

void appendNumbers(std::string& out, const auto& numbers) {
  // The flag puts a comma before each number but the first, and an empty list becomes [].
  out += '[';
  bool first = true;
  for (const auto n : numbers) {
    if (!first) out += ", ";
    first = false;
    out += std::to_string(n);
  }
  out += ']';
}

// The faces are kept as a string of digit characters, so each is copied as it stands: 155 becomes
// [1, 5, 5].
std::string facesOf(std::string_view digits) {
  std::string out = "[";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i) out += ", ";
    out += digits[i];
  }
  return out + "]";
}

// Writes one action on one line with just the fields its kind has. The conditions must stay in
// step with those in action(), which refuses a field too many as well as one too few: a farkle
// gets points, but no place, faces or code.
void appendAction(std::string& out, const RecordedAction& a) {
  out += "    {\"seat\": " + std::to_string(a.seat) + ", \"kind\": ";
  json::appendString(out, journal::kindName(a.kind));
  if (a.kind == ActionKind::SetAside || a.kind == ActionKind::Undo) out += ", \"place\": " + std::to_string(a.place);
  if (a.kind == ActionKind::Roll || a.kind == ActionKind::SetAside) out += ", \"faces\": " + facesOf(a.faces);
  if (a.kind == ActionKind::SetAside) {
    out += ", \"code\": ";
    json::appendString(out, std::string(1, a.code));
  }
  if (a.kind == ActionKind::SetAside || a.kind == ActionKind::Farkle || a.kind == ActionKind::Bank) {
    out += ", \"points\": " + std::to_string(a.points);
  }
  out += ", \"turn_score\": " + std::to_string(a.turnScore) + ", \"total\": " + std::to_string(a.total);
  // The reader does not require marks, so zero is simply left out.
  if (a.marks) out += ", \"marks\": " + std::to_string(a.marks);
  out += ", \"at\": " + std::to_string(a.at) + "}";
}

// ---- reading ----

// The fields of one object, each read once; a field it does not know is refused.
class Fields {
 public:
  // The text in what_ names the object in messages, such as "action 12". The reader is held by
  // reference and must outlive this object.
  Fields(json::Reader& in, std::string what) : in_(in), what_(std::move(what)) {}

  using Read = std::function<void()>;
  // Looks the key up among the fields and runs the matching callback, which must read exactly that
  // key's value: the reader next expects a comma or the closing brace.
  void read(std::initializer_list<std::pair<std::string_view, Read>> fields) {
    in_.object([&](const std::string& key) {
      for (const auto& [name, readValue] : fields) {
        if (name != key) continue;
        // The key is noted before its value is read, so a second one fails before it can overwrite
        // the first.
        if (!seen_.insert(key).second) in_.fail("\"" + key + "\" is given twice in " + what_);
        readValue();
        return;
      }
      // Reached only when no name matched, since a match returns from the lambda.
      in_.fail("\"" + key + "\" is no field of " + what_);
    });
  }
  bool has(std::string_view name) const { return seen_.count(std::string(name)) > 0; }
  // To be called after read(), when seen_ is complete. A missing field has no place in the text,
  // so the error names the object instead of a line and column.
  void require(std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names) {
      if (!has(name)) throw GameFileError(what_ + " has no \"" + std::string(name) + "\"");
    }
  }

 private:
  json::Reader& in_;
  std::string what_;
  std::set<std::string> seen_;
};

// Both bounds are allowed values. The test is made on the full int64_t before callers narrow the
// result: a seat of 256 cast to uint8_t first would pass as 0.
int64_t numberIn(json::Reader& in, int64_t low, int64_t high, const char* what) {
  const int64_t value = in.integer();
  if (value < low || value > high) {
    in.fail(std::string(what) + " must be from " + std::to_string(low) + " to " + std::to_string(high) + ", not " +
            std::to_string(value));
  }
  return value;
}

// The faces of a roll or a set-aside: one to six dice, each 1 to 6.
std::string faces(json::Reader& in) {
  std::string digits;
  in.array([&] {
    // Tested before the next item is read, so a seventh one fails whatever it holds.
    if (digits.size() == 6) in.fail("more than six dice");
    // The face is stored as its digit character: 4 becomes '0' + 4, which is '4'.
    digits += static_cast<char>('0' + numberIn(in, 1, 6, "a face"));
  });
  if (digits.empty()) in.fail("no dice");
  return digits;
}

// The length is tested first, so fromText gets exactly one character here. action() relies on this
// when it takes code[0].
bool isScoringLetter(const std::string& code) { return code.size() == 1 && ScoringCode::fromText(code).scores(); }

// The characters of a name, or nullopt for a name that no name box takes:
// "¤", line breaks, other control characters (the text is valid UTF-8).
std::optional<size_t> nameLength(std::string_view name) {
  // The body moves i by whole sequences while the loop header counts characters: "Zoë" is four
  // bytes long and gives 3.
  size_t characters = 0;
  for (size_t i = 0; i < name.size(); ++characters) {
    // Reader::string lets only valid UTF-8 through, so the length is at least 1. A length of 0
    // would keep the loop from moving on.
    const size_t length = utf8SequenceLength(name, i);
    const uint32_t c = utf8CodePoint(name, i, length);
    // U+007F to U+009F are delete and the second block of control characters, U+00A4 is "¤", and
    // U+2028 and U+2029 are the line and paragraph separators.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xA4 || c == 0x2028 || c == 0x2029) return std::nullopt;
    i += length;
  }
  return characters;
}

// Reads an action in two steps: the callbacks check each field's own range, then the fields
// present are compared with those of the kind, which may come after them in the text. The number
// is the action's place in the list, counted from 1, and not a field of the file.
RecordedAction action(json::Reader& in, size_t number) {
  RecordedAction a;
  a.number = static_cast<int32_t>(number);
  const std::string what = "action " + std::to_string(number);
  Fields f(in, what);
  std::string kind;
  std::string code;
  f.read({
      {"seat", [&] { a.seat = static_cast<uint8_t>(numberIn(in, 0, kMaxPlayers - 1, "a seat")); }},
      {"kind",
       [&] {
         kind = in.string(16);
         if (!journal::kindNamed(kind)) in.fail("\"" + kind + "\" is no kind of action");
       }},
      {"place", [&] { a.place = static_cast<int8_t>(numberIn(in, 0, 5, "a place")); }},
      {"faces", [&] { a.faces = faces(in); }},
      {"code",
       [&] {
         // Two bytes are let through, so a code like "AB" is refused as no scoring code and not
         // for its length.
         code = in.string(2);
         if (!isScoringLetter(code)) in.fail("\"" + code + "\" is no scoring code");
       }},
      {"points", [&] { a.points = static_cast<int32_t>(numberIn(in, 0, kMostPoints, "points")); }},
      {"turn_score", [&] { a.turnScore = static_cast<int32_t>(numberIn(in, 0, kMostPoints, "a turn score")); }},
      {"total", [&] { a.total = static_cast<int32_t>(numberIn(in, 0, kMostPoints, "a total")); }},
      {"marks", [&] { a.marks = static_cast<uint8_t>(numberIn(in, 0, 63, "marks")); }},
      {"at", [&] { a.at = numberIn(in, 0, kLatestTime, "a time"); }},
  });
  // The fields that depend on the kind are tested below; marks and at may be missing for any kind.
  f.require({"seat", "kind", "turn_score", "total"});
  // The kind was required just above and its callback refused unknown names, so the optional holds
  // a value.
  a.kind = *journal::kindNamed(kind);
  // Each kind has its own fields, and no others.
  const bool placed = a.kind == ActionKind::SetAside || a.kind == ActionKind::Undo;
  const bool faced = a.kind == ActionKind::Roll || a.kind == ActionKind::SetAside;
  const bool coded = a.kind == ActionKind::SetAside;
  const bool pointed = coded || a.kind == ActionKind::Farkle || a.kind == ActionKind::Bank;
  const std::pair<const char*, bool> expected[] = {
      {"place", placed}, {"faces", faced}, {"code", coded}, {"points", pointed}};
  for (const auto& [field, belongs] : expected) {
    // Present and belonging or absent and not belonging are both right. An undo with faces is
    // refused, because the field is there while belongs is false; a roll without faces is refused
    // the other way round.
    if (f.has(field) == belongs) continue;
    throw GameFileError(what + " (" + kind + ") " + (belongs ? "has no \"" : "has a \"") + field +
                        (belongs ? "\"" : "\", which does not belong to it"));
  }
  if (coded) a.code = code[0];
  return a;
}

// The coached flag goes out by reference because the game keeps it by seat, beside the players.
// Without the field it stays as the caller set it.
PlayerRow player(json::Reader& in, size_t seat, bool& coached) {
  PlayerRow p;
  Fields f(in, "player " + std::to_string(seat + 1));
  f.read({
      {"name",
       [&] {
         // The byte limit stops an overlong text while it is being read, with room for the longest
         // name of four-byte characters. The limit in characters can only be tested once the name
         // is whole.
         p.PlayerName = in.string(kMaxNameBytes);
         const std::optional<size_t> length = nameLength(p.PlayerName);
         if (!length) in.fail("a name may not hold \"\xC2\xA4\", line breaks or control characters");
         if (*length > static_cast<size_t>(kMaxNameLength)) {
           in.fail("a name is at most " + std::to_string(kMaxNameLength) + " characters long");
         }
       }},
      {"computer", [&] { p.PlayerIsComputer = in.boolean(); }},
      {"style",
       [&] {
         p.PlayerStyle = static_cast<uint8_t>(numberIn(in, 1, static_cast<int>(ComputerStyle::Expert), "a style"));
       }},
      {"coached", [&] { coached = in.boolean(); }},
  });
  f.require({"name", "computer", "style"});
  return p;
}

// The seats and the number of scores are held only to kMaxPlayers here, since the end may come
// before the players in the text. checkWhole compares them with the seats the game really has.
journal::GameEnd gameEnd(json::Reader& in) {
  journal::GameEnd end;
  Fields f(in, "the end");
  f.read({
      {"final_scores",
       [&] {
         in.array([&] {
           if (end.finalScores.size() == static_cast<size_t>(kMaxPlayers)) in.fail("more scores than players");
           end.finalScores.push_back(static_cast<int32_t>(numberIn(in, 0, kMostPoints, "a final score")));
         });
       }},
      {"winner", [&] { end.winner = static_cast<uint8_t>(numberIn(in, 0, kMaxPlayers - 1, "the winner's seat")); }},
      {"went_out", [&] { end.wentOut = static_cast<uint8_t>(numberIn(in, 0, kMaxPlayers - 1, "a seat")); }},
  });
  f.require({"final_scores", "winner", "went_out"});
  return end;
}

// What the rules of a game allow, beyond each field's own range.
void checkWhole(const RecordedGame& game, bool haveEnd) {
  const size_t seats = game.setup.players.size();
  // Too many players were already refused while the list was read, so only too few are left to
  // catch.
  if (seats < 2) throw GameFileError("a game has 2 to 8 players, this one " + std::to_string(seats));
  const int32_t target = game.setup.playTo;
  if (target != 5000 && target != 10000) {
    throw GameFileError("a game is played to 5000 or 10000 points, not " + std::to_string(target));
  }
  const int32_t breakIn = game.setup.breakIn;
  if (breakIn != 500 && breakIn != 1000) {
    throw GameFileError("the break-in is 500 or 1000 points, not " + std::to_string(breakIn));
  }
  if (game.status == journal::GameStatus::Finished && !haveEnd) throw GameFileError("a finished game has an \"end\"");
  if (game.status != journal::GameStatus::Finished && haveEnd) {
    throw GameFileError("only a finished game has an \"end\"");
  }
  if (game.end) {
    if (game.end->finalScores.size() != seats) {
      throw GameFileError("the end has " + std::to_string(game.end->finalScores.size()) + " final scores for " +
                          std::to_string(seats) + " players");
    }
    if (game.end->winner >= seats || game.end->wentOut >= seats) {
      throw GameFileError("the end names a seat the game does not have");
    }
  }
  for (const RecordedAction& a : game.actions) {
    // The field's own range allows any seat below kMaxPlayers. In a game of three players, seat 3
    // gets that far and is refused here, and the message counts from 1 and calls it seat 4.
    if (a.seat >= seats) {
      throw GameFileError("action " + std::to_string(a.number) + " is played by seat " + std::to_string(a.seat + 1) +
                          " of a game of " + std::to_string(seats) + " players");
    }
  }
}

// Reads the fields, makes sure that only space follows the closing brace, then looks for missing
// fields and last for contradictions between them. checkWhole comes after require, so it never
// judges a target or status that was not given.
RecordedGame parse(std::string_view text) {
  json::Reader in(text);
  RecordedGame game;
  std::string format;
  int64_t version = 0;
  std::string status;
  Fields f(in, "the game");
  f.read({
      {"format",
       [&] {
         format = in.string(64);
         if (format != kGameFileFormat) in.fail("this is not a Tumblepip game file (format \"" + format + "\")");
       }},
      {"version",
       [&] {
         version = in.integer();
         // Tested as soon as it is read. gameFileText writes the version second, so a file of a
         // later version laid out that way gets this message before any field unknown here comes
         // up.
         if (version > kGameFileVersion) {
           in.fail("the game file is of version " + std::to_string(version) +
                   ", written by a newer Tumblepip; this one reads version " + std::to_string(kGameFileVersion));
         }
         if (version < 1) in.fail("there is no game file version " + std::to_string(version));
       }},
      {"game_version",
       [&] {
         game.setup.gameVersion = in.string(kMaxVersionBytes);
         for (const char c : game.setup.gameVersion) {
           // Spaces are refused along with control characters. A byte of a longer UTF-8 sequence
           // fails too: it is negative where char is signed and above 0x7E where it is not.
           if (c < 0x21 || c > 0x7E) in.fail("a version is written in letters, digits and signs");
         }
       }},
      {"target", [&] { game.setup.playTo = static_cast<int32_t>(numberIn(in, 1, kMostPoints, "the target")); }},
      {"break_in", [&] { game.setup.breakIn = static_cast<int32_t>(numberIn(in, 0, kMostPoints, "the break-in")); }},
      {"sort_dice", [&] { game.setup.sortDice = in.boolean(); }},
      {"started_at", [&] { game.startedAt = numberIn(in, 0, kLatestTime, "a time"); }},
      {"ended_at", [&] { game.endedAt = numberIn(in, 0, kLatestTime, "a time"); }},
      {"status",
       [&] {
         status = in.string(16);
         if (status == "finished") {
           game.status = journal::GameStatus::Finished;
         } else if (status == "abandoned") {
           game.status = journal::GameStatus::Abandoned;
         } else {
           in.fail("a game file holds a finished or an abandoned game, not \"" + status + "\"");
         }
       }},
      {"players",
       [&] {
         in.array([&] {
           const size_t seat = game.setup.players.size();
           // Tested before the player is read, so seat stays below kMaxPlayers when it indexes
           // coached.
           if (seat == static_cast<size_t>(kMaxPlayers)) in.fail("a game has at most 8 players");
           bool coached = false;
           game.setup.players.push_back(player(in, seat, coached));
           game.coached[seat] = coached;
         });
       }},
      {"actions",
       [&] {
         in.array([&] {
           if (game.actions.size() == kMaxGameFileActions) {
             in.fail("a game file holds at most " + std::to_string(kMaxGameFileActions) + " actions");
           }
           // The size before the push gives the number, so actions count 1, 2, 3 without gaps.
           game.actions.push_back(action(in, game.actions.size() + 1));
         });
       }},
      {"end", [&] { game.end = gameEnd(in); }},
  });
  in.end();
  f.require({"format", "version", "game_version", "target", "break_in", "sort_dice", "started_at", "status", "players",
             "actions"});
  checkWhole(game, f.has("end"));
  return game;
}

}  // namespace

// The layout is fixed, so the same game gives the same text. Texts go through json::appendString,
// while numbers and booleans are written as they are.
std::string gameFileText(const RecordedGame& game) {
  if (game.status == journal::GameStatus::Playing) throw GameFileError("the game is still being played");
  for (const PlayerRow& p : game.setup.players) {
    // The format has no field for a starting score, so a game begun with points would come back as
    // one begun from 0.
    if (p.PlayerScore != 0) throw GameFileError("a game file holds games begun from 0 points");
  }
  std::string out = "{\n  \"format\": ";
  json::appendString(out, kGameFileFormat);
  out += ",\n  \"version\": " + std::to_string(kGameFileVersion) + ",\n  \"game_version\": ";
  json::appendString(out, game.setup.gameVersion);
  out += ",\n  \"target\": " + std::to_string(game.setup.playTo);
  out += ",\n  \"break_in\": " + std::to_string(game.setup.breakIn);
  out += std::string(",\n  \"sort_dice\": ") + (game.setup.sortDice ? "true" : "false");
  out += ",\n  \"started_at\": " + std::to_string(game.startedAt);
  if (game.endedAt) out += ",\n  \"ended_at\": " + std::to_string(*game.endedAt);
  out += ",\n  \"status\": ";
  json::appendString(out, journal::statusName(game.status));
  out += ",\n  \"players\": [\n";
  for (size_t seat = 0; seat < game.setup.players.size(); ++seat) {
    const PlayerRow& p = game.setup.players[seat];
    out += "    {\"name\": ";
    json::appendString(out, p.PlayerName);
    out += std::string(", \"computer\": ") + (p.PlayerIsComputer ? "true" : "false");
    out += ", \"style\": " + std::to_string(p.PlayerStyle);
    out += std::string(", \"coached\": ") + (game.coached[seat] ? "true" : "false") + "}";
    // The last item gets no comma, since the reader refuses one before a closing bracket.
    out += seat + 1 < game.setup.players.size() ? ",\n" : "\n";
  }
  out += "  ],\n  \"actions\": [\n";
  for (size_t i = 0; i < game.actions.size(); ++i) {
    appendAction(out, game.actions[i]);
    out += i + 1 < game.actions.size() ? ",\n" : "\n";
  }
  out += "  ]";
  // An abandoned game is written without an end, as checkWhole accepts one only for a finished
  // game.
  if (game.status == journal::GameStatus::Finished && game.end) {
    out += ",\n  \"end\": {\"final_scores\": ";
    appendNumbers(out, game.end->finalScores);
    out += ", \"winner\": " + std::to_string(game.end->winner);
    out += ", \"went_out\": " + std::to_string(game.end->wentOut) + "}";
  }
  out += "\n}\n";
  return out;
}

// Failures leave as GameFileError either way: those thrown as such pass the catch by, and a
// ParseError is wrapped with its line and column kept in the message.
RecordedGame readGameFile(std::string_view text) {
  if (text.size() > kMaxGameFileBytes) {
    throw GameFileError("the file is larger than a game file can be (" +
                        std::to_string(kMaxGameFileBytes / 1024 / 1024) + " MB)");
  }
  try {
    return parse(text);
  } catch (const json::ParseError& e) {
    throw GameFileError(e.what());
  }
}

void saveGameFile(const RecordedGame& game, const std::string& path) {
  // The text is complete before the path is touched, so a game that cannot be written leaves an
  // existing file as it was.
  const std::string text = gameFileText(game);
  if (const int error = writeFileAtomically(path, text); error != 0) {
    throw GameFileError(path + " cannot be written (" + systemErrorText(error) + ")");
  }
}

RecordedGame loadGameFile(const std::string& path) {
  int error = 0;
  const std::optional<long long> size = regularFileSize(path, error);
  if (!size) {
    throw GameFileError(path + (error == ENOENT ? ": no such file" : ": " + systemErrorText(error)));
  }
  // The size is compared before any reading, so a huge file is refused without filling memory.
  if (*size > static_cast<long long>(kMaxGameFileBytes)) {
    throw GameFileError(path + ": the file is larger than a game file can be (" +
                        std::to_string(kMaxGameFileBytes / 1024 / 1024) + " MB)");
  }
  std::string text;
  error = readFileInPieces(path, [&](std::string_view piece) {
    text.append(piece);
    return text.size() <= kMaxGameFileBytes;  // the file may have grown since
  });
  if (error != 0) throw GameFileError(path + ": " + systemErrorText(error));
  try {
    // readGameFile tests the size of the text again, which covers a file that grew after its size
    // was taken.
    return readGameFile(text);
  } catch (const GameFileError& e) {
    // The path is added here because readGameFile knows only the text. The message then runs from
    // path to line and column to reason.
    throw GameFileError(path + ": " + e.what());
  }
}

// A finished game's replay is also held against its recorded end. Any other game has no end to
// compare, so the replay's own problem is the whole answer.
std::string checkGame(const RecordedGame& game) {
  const journal::ReplayOutcome replayed = journal::replay(game);
  if (game.status == journal::GameStatus::Finished) return journal::checkEnd(game, replayed);
  return replayed.problem;
}

}  // namespace tp::history
