#pragma once
// Texts the Qt-free parts (rules, players, scores) show to the player. They are marked so the
// translators' tools find them, and they pass through the translator the windows install; with
// none installed (tests, the strategy lab) every text stays the English it is written in.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the translators' tools without translating it (Qt's own macro, where Qt is seen).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tp {

// `count` chooses among a message's plural forms; -1 for a message that has none.
using TextTranslator = std::string (*)(const char* context, const char* source, const char* disambiguation, int count);

inline TextTranslator& textTranslator() {
  static TextTranslator installed = nullptr;
  return installed;
}

// The text in the player's language. lupdate reads the literal arguments of every call of a
// function named translate, so `context` and `source` are written as literals at each call.
inline std::string translate(const char* context, const char* source) {
  const TextTranslator translator = textTranslator();
  return translator ? translator(context, source, nullptr, -1) : std::string(source);
}

// A text that counts something ("%n dice"): the plural form of the player's language for
// `count`, with %n replaced by it. As with Qt's own translate, the third argument tells two
// equal texts apart for the translators ("" for none); lupdate reads the call as plural when
// the count is a plain name (a cast there hides the call from it).
inline std::string translate(const char* context, const char* source, const char* disambiguation, int count) {
  const TextTranslator translator = textTranslator();
  const std::string form = translator ? translator(context, source, disambiguation, count) : std::string(source);
  std::string out;
  for (size_t i = 0; i < form.size(); ++i) {
    if (form[i] == '%' && i + 1 < form.size() && form[i + 1] == 'n') {
      out += std::to_string(count);
      ++i;
    } else {
      out.push_back(form[i]);
    }
  }
  return out;
}

// The pattern with %1 to %9 replaced by the arguments ("%1 has gone out." with "Ann"): a
// translation may put them in another order. A % before anything else stays as it is.
inline std::string withArgs(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const size_t n = static_cast<size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
      out.append(*(args.begin() + n));
      ++i;
    } else {
      out.push_back(pattern[i]);
    }
  }
  return out;
}

}  // namespace tp
