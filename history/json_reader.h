#pragma once
// A small reader of JSON text from outside (a game file someone sent), read
// in one pass straight into what it describes, without a tree of values: the
// caller says what it expects at each point (an object, an array, a string
// of at most so many bytes, a whole number within a range) and the reader
// refuses anything else with the line and column where it stands. Nesting
// goes only as deep as the caller asks, and never deeper than kMaxDepth.
// Numbers are whole (no fractions or exponents); strings are valid UTF-8.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tp::history::json {

class ParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Kind { Object, Array, String, Number, Boolean, Null };

class Reader {
 public:
  static constexpr int kMaxDepth = 16;
  static constexpr size_t kMaxKeyBytes = 64;

  explicit Reader(std::string_view text);

  Kind peek();
  // Calls `member` with each key, in the order written; `member` reads the value.
  void object(const std::function<void(const std::string& key)>& member);
  // Calls `item` for each item; `item` reads it.
  void array(const std::function<void()>& item);
  std::string string(size_t maxBytes);
  int64_t integer();
  bool boolean();
  // Nothing but white space may follow the value read.
  void end();

  // A ParseError with the position of the value about to be read: "line 3, column 14: what".
  [[noreturn]] void fail(const std::string& what) const;

 private:
  // The members of an object or the items of a list, the opening bracket
  // next: `one` reads each, and a comma or `close` follows it.
  void sequence(char close, const char* what, const std::function<void()>& one);
  void skipSpace();
  char next();  // the next byte, or a ParseError at the end
  void expect(char c, const char* what);
  void literal(std::string_view word);
  uint32_t hexQuad();
  void appendUtf8(std::string& out, uint32_t codePoint, size_t maxBytes);
  void rawUtf8(std::string& out, size_t maxBytes);

  std::string_view text_;
  size_t at_ = 0;
  int depth_ = 0;
  size_t valueAt_ = 0;  // where the value being read began, for messages
};

}  // namespace tp::history::json
