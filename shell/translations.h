#pragma once
// The player's language: the game's own texts and Qt's standard buttons, chosen by the locale.

#include <QLocale>
#include <QString>
#include <string_view>

namespace tp {

// Loads the translation of `locale` (the system's by default) and routes the texts of the
// Qt-free parts through it. False, and English everywhere, when the game has none for it.
bool installTranslations(const QLocale& locale = QLocale::system());
// Back to the English the game is written in.
void removeTranslations();

// The language the game speaks: "de", "pt_BR" ..., or empty for the English it is written in.
QString shownLanguage();

// Numbers as the game's language writes them ("359.5" and "7.7%" in English, "359,5" and
// "7,7 %" in German). Without thousands separators, as the game writes its scores ("10000").
QString shownDecimal(double value, int decimals);
// `percent` is in percent (7.7 for 7.7 %).
QString shownPercent(double percent, int decimals);

// A status line text of the rules as the player reads it. The farkle announcement types its
// last line letter by letter; a typed part shows as much of the translated line.
QString shownStatus(std::string_view text);

}  // namespace tp
