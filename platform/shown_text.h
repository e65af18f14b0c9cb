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

using TextTranslator = std::string (*)(const char* context, const char* source);

inline TextTranslator& textTranslator() {
  static TextTranslator installed = nullptr;
  return installed;
}

// The text in the player's language. lupdate reads the literal arguments of every call of a
// function named translate, so `context` and `source` are written as literals at each call.
inline std::string translate(const char* context, const char* source) {
  const TextTranslator translator = textTranslator();
  return translator ? translator(context, source) : std::string(source);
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
