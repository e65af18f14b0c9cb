/*
 * Measures the texts in a window's controls against the space those controls give them, and
 * lengthens untranslated texts so that the same measurement can be made for a longer language.
 * clippedTexts walks the window's visible descendants, first comparing each one's place with its
 * parents' edges, then handing it to checkControl, which picks the measurement by the control's
 * type and adds a line for a text that is too large. PseudoTranslator works apart from this: it
 * changes texts only where Qt asks it for them, so it has to be installed before the window
 * fetches its texts.
 */
#include "support/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <cmath>

#include "shell/frame_box.h"
#include "shell/pip_button.h"

namespace tp::test {

namespace {

// A side this long puts no limit on the layout, so the measured size is what the text wants and
// not what it was given.
constexpr int kUnbounded = 100000;

// A control without an object name is reported by its class name, so the line still says what kind
// of control it is.
std::string describe(const QWidget& control, const QString& text, QSize needs, QSize room) {
  return QString("%1 \"%2\" needs %3 x %4 in %5 x %6")
      .arg(control.objectName().isEmpty() ? QString(control.metaObject()->className()) : control.objectName(), text)
      .arg(needs.width())
      .arg(needs.height())
      .arg(room.width())
      .arg(room.height())
      .toStdString();
}

bool fits(QSize needs, QSize room) { return needs.width() <= room.width() && needs.height() <= room.height(); }

// The size of a label's text as the label lays it out in its contents.
QSize labelText(const QLabel& label, const QRect& room) {
  const QFontMetrics fm(label.font());
  if (label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()))) {
    QTextDocument document;
    document.setDefaultFont(label.font());
    // A document has a margin of its own by default, which would be counted as part of the text.
    document.setDocumentMargin(0);
    document.setHtml(label.text());
    // The width must be set before the size is read, because the height follows from where the
    // lines wrap.
    if (label.wordWrap()) document.setTextWidth(room.width());
    return QSize(static_cast<int>(std::ceil(document.idealWidth())),
                 static_cast<int>(std::ceil(document.size().height())));
  }
  const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
  // A wrapping label is held to its real width and shows lack of room as extra height; any other
  // label may grow sideways and shows it as extra width.
  const QRect bounds(0, 0, label.wordWrap() ? room.width() : kUnbounded, kUnbounded);
  QSize needs = fm.boundingRect(bounds, flags | Qt::TextShowMnemonic, label.text()).size();
  // One line is cut only where its letters are: a symbol may stand in a box lower than the line.
  if (!label.text().contains('\n') && needs.width() <= room.width())
    needs.setHeight(std::min(needs.height(), fm.tightBoundingRect(label.text()).height()));
  // A word longer than the line runs past it.
  if (label.wordWrap()) {
    for (const QString& word : label.text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
      needs.setWidth(std::max(needs.width(), fm.horizontalAdvance(word)));
  }
  return needs;
}

// The room of a label: its contents less its margin and indent.
QRect labelRoom(const QLabel& label) {
  QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
  if (label.indent() > 0) room.adjust(label.indent(), 0, 0, 0);
  return room;
}

// What a tick box or an option button needs: its box, the gap and its caption.
QSize tickText(const QAbstractButton& button) {
  // The hint supplies only the width, with box and gap included. The height is the font's, so a
  // control lower than the style prefers still passes while one line fits in it.
  const QSize hint = button.sizeHint();
  return QSize(hint.width(), QFontMetrics(button.font()).height());
}

// The texts of one control that do not fit it; nothing for a control without text.
void checkControl(const QWidget& control, std::vector<std::string>& out) {
  // The order of the branches matters: tick boxes and option buttons are QAbstractButtons too, and
  // the general button branch further down would measure their caption without the box beside it.
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    if (label->text().isEmpty()) return;
    const QRect room = labelRoom(*label);
    const QSize needs = labelText(*label, room);
    if (!fits(needs, room.size())) out.push_back(describe(control, label->text(), needs, room.size()));
  } else if (const auto* pip = qobject_cast<const PipButton*>(&control)) {
    if (pip->text().isEmpty()) return;
    // The caption wraps within the face less two pixels on each side: a button of 60 x 24 leaves
    // 56 x 20, and a caption that wraps to more lines than that holds is reported as too high.
    const QRect face = pip->rect().adjusted(2, 2, -2, -2);
    const QSize needs = QFontMetrics(pip->font())
                            .boundingRect(QRect(0, 0, face.width(), kUnbounded),
                                          Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, pip->text())
                            .size();
    if (!fits(needs, face.size())) out.push_back(describe(control, pip->text(), needs, face.size()));
  } else if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control)) {
    const auto& button = static_cast<const QAbstractButton&>(control);
    if (button.text().isEmpty()) return;
    const QSize needs = tickText(button);
    if (!fits(needs, button.size())) out.push_back(describe(control, button.text(), needs, button.size()));
  } else if (const auto* group = qobject_cast<const FrameBox*>(&control)) {
    // The title breaks the border ten pixels in, with four pixels either side.
    const QSize needs(QFontMetrics(group->font()).horizontalAdvance(group->title()) + 18 + 6,
                      QFontMetrics(group->font()).height());
    // A title 100 pixels wide needs a group at least 124 wide.
    if (!fits(needs, group->size())) out.push_back(describe(control, group->title(), needs, group->size()));
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    // Any other button with a caption centred on its face (the library's picture buttons).
    if (button->text().isEmpty()) return;
    const QSize needs = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text()) + QSize(6, 0);
    if (!fits(needs, button->size())) out.push_back(describe(control, button->text(), needs, button->size()));
  } else if (const auto* list = qobject_cast<const QListWidget*>(&control)) {
    const QFontMetrics fm(list->font());
    // The viewport already leaves out the frame and a visible scroll bar. With a viewport of 200
    // and a spacing of 2, an entry has 200 - 4 - 4 = 192 pixels. Only the width is judged, since a
    // list can scroll to further rows.
    const int room = list->viewport()->width() - 2 * list->spacing() - 4;
    for (int row = 0; row < list->count(); ++row) {
      const QString text = list->item(row)->text();
      const int needs = fm.horizontalAdvance(text);
      if (needs > room)
        out.push_back(describe(control, text, {needs, fm.height()}, {room, list->viewport()->height()}));
    }
  } else if (const auto* box = qobject_cast<const QComboBox*>(&control)) {
    const int needs = box->minimumSizeHint().width();
    // The box is judged by its width as a whole, and the report quotes the first entry to identify
    // it. An empty box has nothing to quote and is passed over.
    if (box->count() > 0 && box->sizeHint().width() > box->width())
      out.push_back(
          describe(control, box->itemText(0), {std::max(needs, box->sizeHint().width()), box->height()}, box->size()));
  }
}

// Also spares controls without text, such as a label showing only a picture, from the check
// against their parents' edges.
bool hasText(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return !label->text().isEmpty();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return !button->text().isEmpty();
  return qobject_cast<const FrameBox*>(&control) || qobject_cast<const QListWidget*>(&control) ||
         qobject_cast<const QComboBox*>(&control);
}

}  // namespace

std::vector<std::string> clippedTexts(const QWidget& window) {
  std::vector<std::string> out;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    // Visibility is asked relative to the window, so the window itself need not be on the screen,
    // while anything on a hidden page is skipped.
    if (!control->isVisibleTo(&window) || !hasText(*control)) continue;
    // Inside every parent up to the window, or cut off at its edge.
    for (const QWidget* inner = control; inner != &window && inner->parentWidget(); inner = inner->parentWidget()) {
      const QWidget* parent = inner->parentWidget();
      // geometry() is in the parent's coordinates, where the parent's own rect starts at 0,0. A
      // control at x 90 and 20 wide in a parent 100 wide ends at 110 and is reported.
      if (!parent->rect().contains(inner->geometry())) {
        // The name is the control's, but the figures belong to whichever of its ancestors, or
        // itself, sticks out.
        out.push_back(QString("%1 lies outside %2 (%3,%4 %5 x %6 in %7 x %8)")
                          .arg(control->objectName(), parent->objectName())
                          .arg(inner->x())
                          .arg(inner->y())
                          .arg(inner->width())
                          .arg(inner->height())
                          .arg(parent->width())
                          .arg(parent->height())
                          .toStdString());
        // One such line per control is enough; its text is still measured below, so a control can
        // give two lines.
        break;
      }
    }
    checkControl(*control, out);
  }
  return out;
}

// The result of loading is dropped on purpose: without a file each lookup comes back empty and the
// text is lengthened instead. `letters` must not be empty, as translate() divides by its size.
PseudoTranslator::PseudoTranslator(const QString& language, QString letters) : letters_(std::move(letters)) {
  (void)real_.load(":/i18n/tumblepip_" + language + ".qm");
}

QString PseudoTranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                    int n) const {
  const QString real = real_.translate(context, sourceText, disambiguation, n);
  if (!real.isEmpty()) return real;
  const QString source = QString::fromUtf8(sourceText);
  // Added letters would end up inside the tags. A null string tells Qt that there is no
  // translation here, so it falls back to the source text.
  if (Qt::mightBeRichText(source)) return {};
  // Each word a third longer (as translations lengthen words and add them), placeholders as they are.
  static const QRegularExpression word(R"([^\s%]+)");
  QString longer;
  int from = 0;
  int next = 0;
  for (const QRegularExpressionMatch& m : word.globalMatch(source)) {
    // The pattern leaves out "%", so "%1" matches as "1" with a "%" just before it; it is copied
    // unchanged, because added letters would spoil the placeholder.
    const bool placeholder = m.capturedStart() > 0 && source[m.capturedStart() - 1] == '%';
    // Copies the gap before the word together with the word, which keeps spaces, line breaks and
    // "%" signs.
    longer += source.mid(from, m.capturedEnd() - from);
    from = m.capturedEnd();
    if (placeholder) continue;
    // Rounded up, so even a one-letter word grows. `next` runs on from word to word: with the
    // letters "äöü", "Roll dice" becomes "Rolläö diceüä".
    const int extra = static_cast<int>(std::ceil(m.capturedLength() / 3.0));
    for (int i = 0; i < extra; ++i) longer += letters_[next++ % letters_.size()];
  }
  // What follows the last word; a text without words comes back whole.
  return longer + source.mid(from);
}

}  // namespace tp::test
