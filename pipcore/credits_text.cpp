/*
 * Builds the credits as one string with a newline between lines, ready to be measured and drawn as
 * a single block. Headings and closing lines are translated at each call, while names are fixed
 * literals.
 */
#include "pipcore/credits_text.h"

#include <QCoreApplication>

#include "pipcore/maker.h"
#include "pipcore/maker_hosts.h"

namespace tp::pipcore {

namespace {

// The roles and the closing lines in the player's language, through the translation the
// program installed (this library shares its application); the names as they are.
std::string shown(const char* text) { return QCoreApplication::translate("Pipcore", text).toStdString(); }

}  // namespace

std::string creditsText() {
  // Both values go through one arg() call, so a percent sign inside the first cannot be taken for
  // a placeholder by the second.
  const QString visit = QCoreApplication::translate("Pipcore", "Visit %1\non the web at\n%2")
                            .arg(QString::fromUtf8(kMakerName), QString::fromStdString(tp::maker::webHost()));
  // QT_TRANSLATE_NOOP leaves the text as it is and only marks it for Qt's extraction tool, which
  // cannot see through shown(). With their blank lines the sections take 4, 6, 5, 5 and 17 lines,
  // and the untranslated closing text 3, which makes 40.
  return shown(QT_TRANSLATE_NOOP("Pipcore", "Game Design:")) +
         "\n"
         "Orla Penhallow\n"
         "\n\n" +
         shown(QT_TRANSLATE_NOOP("Pipcore", "Programming:")) +
         "\n"
         "Tobin Ashgrove\n"
         "Merrin Quayle\n"
         "Dashiell Fenwright\n"
         "\n\n" +
         shown(QT_TRANSLATE_NOOP("Pipcore", "Dice Design:")) +
         "\n"
         "Ysolde Brackenridge\n"
         "Ivo Lathe - www.lathe.example\n"
         "\n\n" +
         shown(QT_TRANSLATE_NOOP("Pipcore", "Copy Edit:")) +
         "\n"
         "Hesper Vantongeren\n"
         "Lark Emberlee\n"
         "\n\n" +
         shown(QT_TRANSLATE_NOOP("Pipcore", "Q&A:")) +
         "\n"
         "Bram Okonkwo-Reyes\n"
         "Isolde Marchbank\n"
         "Pim Haverkamp\n"
         "Juniper Sallow\n"
         "Teodor Fairweather\n"
         "Nell Quillfeather\n"
         "Ansel Drummond\n"
         "Wren Castellane\n"
         "Fitz Morrow\n"
         "Saoirse Gallowglass\n"
         "Otto Brindlewood\n"
         "Perpetua Kestrel\n"
         "Rufus Tenpenny\n"
         "Delphine Ashcombe\n"
         "Caspar Whitlow\n"
         "\n" +
         visit.toStdString();
}

}  // namespace tp::pipcore
