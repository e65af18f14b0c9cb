#pragma once
// Whether a window's texts fit their controls: what a player of a longer language would see cut
// off. Each label, button, tick box, option, framed group's title, list entry and style box is
// laid out as it paints itself, and its control must hold it and lie inside the window.

#include <QTranslator>
#include <QWidget>
#include <string>
#include <vector>

namespace tp::test {

// One line per text that does not fit: "chkSortDice \"Würfel sortieren\" needs 118 x 16 in 105 x 18".
std::vector<std::string> clippedTexts(const QWidget& window);

// A stand-in for a translation still being written: the language's own text where its file has
// one, and every other text as long as a translation into a longer language makes it (a third
// longer, in the language's own letters), its placeholders, line breaks and mnemonics kept.
class PseudoTranslator : public QTranslator {
 public:
  PseudoTranslator(const QString& language, QString letters);
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;

 private:
  QTranslator real_;
  QString letters_;
};

}  // namespace tp::test
