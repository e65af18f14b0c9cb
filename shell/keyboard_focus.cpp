#include "shell/keyboard_focus.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

#include "shell/window_look.h"

namespace tp {
namespace {

// Fusion draws focus as a faint tint of the highlight colour, and only after
// a key press: on the blue new-game dialog it cannot be seen at all. This
// draws the same primitive as a solid ring, whenever the control has focus.
class FocusRingStyle : public QProxyStyle {
 public:
  FocusRingStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameFocusRect) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
    const QColor behind =
        focus && focus->backgroundColor.isValid() ? focus->backgroundColor : option->palette.color(QPalette::Window);
    painter->save();
    drawFocusRing(*painter, QRectF(option->rect), 2.5, behind);
    painter->restore();
  }
};

double luminance(const QColor& c) { return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF(); }

}  // namespace

QColor focusRingColour(const QColor& behind) {
  // Yellow stands out on blue, green, red and dark faces; on light ones a
  // deep navy does. Mid blue (the new-game dialog) counts as dark here.
  const bool light = luminance(behind) > 0.5 && behind.blueF() - behind.redF() < 0.5;
  return light ? colour::kNavy : colour::kFocusYellow;
}

void drawFocusRing(QPainter& painter, const QRectF& area, qreal radius, const QColor& behind) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(focusRingColour(behind), 1.6));
  painter.drawRoundedRect(area.adjusted(0.8, 0.8, -0.8, -0.8), radius, radius);
}

void tabStopsAtChosen(const QList<QRadioButton*>& group) {
  // With none chosen, the first option is where Tab enters.
  const auto follow = [group] {
    const bool anyChosen = std::any_of(group.begin(), group.end(), [](QRadioButton* o) { return o->isChecked(); });
    for (QRadioButton* option : group) {
      const bool stop = anyChosen ? option->isChecked() : option == group.front();
      option->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
  };
  follow();
  for (QRadioButton* option : group) QObject::connect(option, &QRadioButton::toggled, option, follow);
}

void installGameStyle() { QApplication::setStyle(new FocusRingStyle); }

}  // namespace tp
