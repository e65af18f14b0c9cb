#include "shell/game_area.h"

#include <QPaintEvent>
#include <QPainter>

#include "assets/art.h"
#include "shell/twips.h"

namespace tp {

GameArea::GameArea(QWidget* parent) : QWidget(parent), titleStrip_(artPixmap("title_strip")) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GameArea::setBackground(const QImage& picture) {
  background_ = picture;
  scaled_ = QPixmap();
  update();
}

void GameArea::resizeEvent(QResizeEvent*) { scaled_ = QPixmap(); }

void GameArea::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setClipRegion(event->region());
  // Image1: the background, stretched over the whole area; plain grey without one.
  if (background_.isNull()) {
    p.fillRect(rect(), palette().color(QPalette::Window));
  } else {
    const qreal ratio = devicePixelRatioF();
    if (scaled_.isNull() || scaled_.devicePixelRatio() != ratio) {
      const QSize pixels = (QSizeF(tw(5895), tw(7695)) * ratio).toSize();
      scaled_ = QPixmap::fromImage(
          background_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
      scaled_.setDevicePixelRatio(ratio);
    }
    p.drawPixmap(0, 0, scaled_);
  }
  // Image2: the title strip along the top.
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(twRect(0, 0, 5835, 315), titleStrip_);
}

}  // namespace tp
