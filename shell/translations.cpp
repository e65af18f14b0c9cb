#include "shell/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <string>

#include "game/status_texts.h"
#include "platform/shown_text.h"
#include "shell/qt_text.h"

namespace tp {

namespace {

// Where the build puts the compiled translations (tumblepip_de.qm ...).
constexpr const char* kGameTranslations = ":/i18n";

std::unique_ptr<QTranslator>& gameTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

std::unique_ptr<QTranslator>& qtTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

// The locale of the installed translation, for its numbers; English without one.
QLocale numbersOf(const QLocale& language) {
  QLocale locale = language;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

QLocale english() { return QLocale(QLocale::English, QLocale::UnitedStates); }

QLocale& numberLocale() {
  static QLocale locale = numbersOf(english());
  return locale;
}

QString& installedLanguage() {
  static QString language;
  return language;
}

// "tumblepip_pt_BR.qm" -> "pt_BR".
QString languageOfFile(const QString& file) {
  const QString name = file.section('/', -1);
  return name.mid(QStringLiteral("tumblepip_").size()).section('.', 0, 0);
}

// Qt puts the count in place of %n itself; translate() does it again, finding none.
std::string translatedByQt(const char* context, const char* source, const char* disambiguation, int count) {
  return QCoreApplication::translate(context, source, disambiguation, count).toStdString();
}

}  // namespace

bool installTranslations(const QLocale& locale) {
  removeTranslations();
  auto game = std::make_unique<QTranslator>();
  if (!game->load(locale, "tumblepip", "_", kGameTranslations)) return false;
  // Standard buttons and dialogs (Yes, No, Cancel, the file dialog) in the same language.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    qtTranslator() = std::move(qt);
  }
  QCoreApplication::installTranslator(game.get());
  installedLanguage() = languageOfFile(game->filePath());
  numberLocale() = numbersOf(QLocale(installedLanguage()));
  gameTranslator() = std::move(game);
  textTranslator() = &translatedByQt;
  return true;
}

void removeTranslations() {
  textTranslator() = nullptr;
  installedLanguage().clear();
  numberLocale() = numbersOf(english());
  for (std::unique_ptr<QTranslator>* translator : {&gameTranslator(), &qtTranslator()}) {
    if (*translator) QCoreApplication::removeTranslator(translator->get());
    translator->reset();
  }
}

QString shownLanguage() { return installedLanguage(); }

QString shownDecimal(double value, int decimals) { return numberLocale().toString(value, 'f', decimals); }

QString shownPercent(double percent, int decimals) {
  // The language's spacing before the sign: "7.7%", "7,7 %" (a no-break space), "7,7 %" in French.
  return QCoreApplication::translate("Numbers", "%1%").arg(shownDecimal(percent, decimals));
}

QString shownStatus(std::string_view text) {
  const std::string source(text);
  const QString translated = QCoreApplication::translate("Status", source.c_str());
  constexpr std::string_view full = texts::kFarkleEnd2;
  constexpr std::string_view typedFrom = texts::kFarkleTyping.front();
  if (translated != qs(text) || text.size() < typedFrom.size() || text.size() >= full.size() ||
      !full.starts_with(text)) {
    return translated;
  }
  const QString line = QCoreApplication::translate("Status", full.data());
  const auto shown =
      static_cast<qsizetype>(line.size() * static_cast<qsizetype>(text.size()) / static_cast<qsizetype>(full.size()));
  return line.left(shown);
}

}  // namespace tp
