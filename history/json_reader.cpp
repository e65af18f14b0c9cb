/*
 * Reads JSON from a text with one position that moves forward, building no tree. Callers ask for
 * the kind of value they expect, and object and array hand each member or item to a callback that
 * must read exactly one value. Each typed read begins with peek, which skips space and marks where
 * the value starts; fail turns that mark into a line and column.
 */
#include "history/json_reader.h"

#include "platform/utf8.h"

namespace tp::history::json {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Keeps the nesting within bounds for as long as a container is being read.
class Nesting {
 public:
  // The count belongs to the reader and drops again when the container is left, so only nesting
  // adds up: [[], []] reaches a depth of 2, not 3.
  Nesting(int& depth, const Reader& reader) : depth_(depth) {
    if (++depth_ > Reader::kMaxDepth) reader.fail("the values are nested too deeply");
  }
  ~Nesting() { --depth_; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  int& depth_;
};

}  // namespace

Reader::Reader(std::string_view text) : text_(text) {
  // A byte order mark, as some editors write one.
  if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
}

void Reader::fail(const std::string& what) const {
  // The position is worked out by scanning from the start, which costs nothing until something
  // fails. It is that of valueAt_, the start of the value, and not of at_, which may be further
  // on.
  size_t line = 1;
  size_t column = 1;
  const size_t where = std::min(valueAt_, text_.size());
  for (size_t i = 0; i < where; ++i) {
    if (text_[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
      ++column;  // a character, not each byte of one
    }
  }
  throw ParseError("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what);
}

void Reader::skipSpace() {
  while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
}

char Reader::next() {
  if (at_ >= text_.size()) {
    // Moves the mark to the end of the text, so the message points there and not at the value
    // begun earlier.
    valueAt_ = at_;
    fail("the text ends too early");
  }
  return text_[at_++];
}

void Reader::expect(char c, const char* what) {
  skipSpace();
  valueAt_ = at_;
  if (next() != c) fail(std::string("expected ") + what);
}

// Consumes only space. The first character alone decides the kind, so "txt" counts as a boolean
// until literal() compares the word.
Kind Reader::peek() {
  skipSpace();
  valueAt_ = at_;
  if (at_ >= text_.size()) fail("the text ends where a value should be");
  const char c = text_[at_];
  switch (c) {
    case '{': return Kind::Object;
    case '[': return Kind::Array;
    case '"': return Kind::String;
    case 't':
    case 'f': return Kind::Boolean;
    case 'n': return Kind::Null;
    default: break;
  }
  if (c == '-' || isDigit(c)) return Kind::Number;
  fail("this is not a JSON value");
}

void Reader::sequence(char close, const char* what, const std::function<void()>& one) {
  const Nesting nesting(depth_, *this);
  // The callers have peeked, so at_ is on the opening bracket.
  ++at_;
  skipSpace();
  if (at_ < text_.size() && text_[at_] == close) {
    ++at_;
    return;
  }
  while (true) {
    // After a comma another item must follow: in [1,] the callback meets the bracket and fails.
    one();
    skipSpace();
    valueAt_ = at_;
    const char c = next();
    if (c == close) return;
    if (c != ',') fail(std::string("expected a comma or the end of the ") + what);
  }
}

void Reader::object(const std::function<void(const std::string& key)>& member) {
  if (peek() != Kind::Object) fail("expected an object ({...})");
  sequence('}', "object", [&] {
    if (peek() != Kind::String) fail("expected a field name in double quotes");
    const std::string key = string(kMaxKeyBytes);
    expect(':', "a colon after the field name");
    member(key);
  });
}

void Reader::array(const std::function<void()>& item) {
  if (peek() != Kind::Array) fail("expected a list ([...])");
  sequence(']', "list", item);
}

uint32_t Reader::hexQuad() {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    const char c = next();
    // Each digit moves the earlier ones up by four bits: 00e9 ends as 0xE9.
    value <<= 4;
    if (isDigit(c)) {
      value |= static_cast<uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      value |= static_cast<uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      value |= static_cast<uint32_t>(c - 'A' + 10);
    } else {
      fail("a \\u escape needs four hexadecimal digits");
    }
  }
  return value;
}

// The first byte holds the length and the top bits, the others six bits each: U+00E9 becomes 0xC3
// 0xA9. string() has already refused lone surrogates, which have no UTF-8 form.
void Reader::appendUtf8(std::string& out, uint32_t cp, size_t maxBytes) {
  char bytes[4];
  size_t n = 0;
  if (cp < 0x80) {
    bytes[n++] = static_cast<char>(cp);
  } else if (cp < 0x800) {
    bytes[n++] = static_cast<char>(0xC0 | (cp >> 6));
    bytes[n++] = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    bytes[n++] = static_cast<char>(0xE0 | (cp >> 12));
    bytes[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    bytes[n++] = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    bytes[n++] = static_cast<char>(0xF0 | (cp >> 18));
    bytes[n++] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    bytes[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    bytes[n++] = static_cast<char>(0x80 | (cp & 0x3F));
  }
  if (out.size() + n > maxBytes) fail("the text is longer than " + std::to_string(maxBytes) + " bytes");
  out.append(bytes, n);
}

// One character written as it is: a valid UTF-8 sequence, no control character.
void Reader::rawUtf8(std::string& out, size_t maxBytes) {
  if (static_cast<unsigned char>(text_[at_]) < 0x20)
    fail("a control character must be written as an escape in a string");
  const size_t length = utf8SequenceLength(text_, at_);
  if (length == 0) fail("the text is not valid UTF-8");
  if (out.size() + length > maxBytes) fail("the text is longer than " + std::to_string(maxBytes) + " bytes");
  out.append(text_.substr(at_, length));
  at_ += length;
}

std::string Reader::string(size_t maxBytes) {
  if (peek() != Kind::String) fail("expected a text in double quotes");
  ++at_;
  std::string out;
  while (true) {
    // The mark is still on the opening quote, so the message shows where the unclosed text began.
    if (at_ >= text_.size()) fail("the text has no closing double quote");
    const char c = text_[at_];
    if (c == '"') {
      ++at_;
      return out;
    }
    if (c != '\\') {
      rawUtf8(out, maxBytes);
      continue;
    }
    ++at_;
    const char escaped = next();
    switch (escaped) {
      case '"':
      case '\\':
      case '/': appendUtf8(out, static_cast<uint32_t>(escaped), maxBytes); break;
      case 'b': appendUtf8(out, '\b', maxBytes); break;
      case 'f': appendUtf8(out, '\f', maxBytes); break;
      case 'n': appendUtf8(out, '\n', maxBytes); break;
      case 'r': appendUtf8(out, '\r', maxBytes); break;
      case 't': appendUtf8(out, '\t', maxBytes); break;
      case 'u': {
        uint32_t cp = hexQuad();
        if (cp >= 0xDC00 && cp <= 0xDFFF) fail("a \\u escape holds half a character");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          if (next() != '\\' || next() != 'u') fail("a \\u escape holds half a character");
          const uint32_t low = hexQuad();
          if (low < 0xDC00 || low > 0xDFFF) fail("a \\u escape holds half a character");
          // Joins a surrogate pair, ten bits from each half: D83D and DE00 give 0x10000 + 0xF400 +
          // 0x200 = 0x1F600.
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, cp, maxBytes);
        break;
      }
      default: fail("a backslash must begin one of the escapes of JSON");
    }
  }
}

int64_t Reader::integer() {
  if (peek() != Kind::Number) fail("expected a number");
  const bool negative = text_[at_] == '-';
  if (negative) ++at_;
  if (at_ >= text_.size() || !isDigit(text_[at_])) fail("expected digits after the minus sign");
  if (text_[at_] == '0' && at_ + 1 < text_.size() && isDigit(text_[at_ + 1])) fail("a number may not begin with 0");
  int64_t value = 0;
  int digits = 0;
  while (at_ < text_.size() && isDigit(text_[at_])) {
    // Eighteen digits stay below the largest int64_t, about 9.2 * 10^18, so neither the sum nor
    // the negation can overflow.
    if (++digits > 18) fail("the number is too large");
    value = value * 10 + (text_[at_++] - '0');
  }
  // Without this, 12.5 would be read as 12 and the point reported as a missing comma.
  if (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E')) {
    fail("only whole numbers belong here");
  }
  return negative ? -value : value;
}

void Reader::literal(std::string_view word) {
  // substr stops at the end of the text, so a word cut short compares unequal.
  if (text_.substr(at_, word.size()) != word) fail("this is not a JSON value");
  at_ += word.size();
}

bool Reader::boolean() {
  if (peek() != Kind::Boolean) fail("expected true or false");
  const bool value = text_[at_] == 't';
  literal(value ? "true" : "false");
  return value;
}

void Reader::end() {
  skipSpace();
  valueAt_ = at_;
  if (at_ != text_.size()) fail("the text goes on after its end");
}

}  // namespace tp::history::json
