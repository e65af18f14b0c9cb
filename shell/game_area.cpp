#include "shell/game_area.h"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

#include "assets/art.h"
#include "shell/twips.h"

namespace tp {

namespace {

constexpr int kAreaWidthTwips = 5895;
constexpr int kAreaHeightTwips = 7695;

bool smallerThan(QSize a, QSize b) { return a.width() < b.width() || a.height() < b.height(); }

}  // namespace

GameArea::GameArea(QWidget* parent, PictureCache cache)
    : QWidget(parent), titleStrip_(artPixmap("title_strip")), cache_(std::move(cache)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Decoded at `size` when the file is larger (a JPEG then decodes at a fraction
// of its size), and kept, so the next start reads the pixels as they are.
QImage GameArea::decodedAtMost(const QString& file, QSize size) {
  QImage picture = cache_.find(file, size, fileSize_);
  if (!picture.isNull()) return picture;
  QImageReader reader(file);
  fileSize_ = reader.size();
  if (fileSize_.isValid() && smallerThan(size, fileSize_)) reader.setScaledSize(size);
  picture = reader.read();
  cache_.keep(file, size, fileSize_, picture);
  return picture;
}

QSize GameArea::drawnPixels() const {
  return (QSizeF(tw(kAreaWidthTwips), tw(kAreaHeightTwips)) * devicePixelRatioF()).toSize();
}

bool GameArea::setBackground(const QString& file) {
  file_ = file;
  background_ = file.isEmpty() ? QImage() : decodedAtMost(file, drawnPixels());
  drawn_ = QImage();
  update();
  return file.isEmpty() || !background_.isNull();
}

void GameArea::resizeEvent(QResizeEvent*) { drawn_ = QImage(); }

void GameArea::fitToScreen() {
  const QSize pixels = drawnPixels();
  // On a denser screen than the one the picture was decoded for, decode it again.
  if (smallerThan(background_.size(), pixels) && smallerThan(background_.size(), fileSize_)) {
    const QImage sharper = decodedAtMost(file_, pixels);
    if (!sharper.isNull()) background_ = sharper;
  }
  drawn_ = background_.size() == pixels ? background_
                                        : background_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  drawn_.setDevicePixelRatio(devicePixelRatioF());
}

void GameArea::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setClipRegion(event->region());
  // Image1: the background, stretched over the whole area; plain grey without one.
  if (background_.isNull()) {
    p.fillRect(rect(), palette().color(QPalette::Window));
  } else {
    if (drawn_.isNull() || drawn_.devicePixelRatio() != devicePixelRatioF()) fitToScreen();
    p.drawImage(0, 0, drawn_);
  }
  // Image2: the title strip along the top.
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(twRect(0, 0, 5835, 315), titleStrip_);
}

}  // namespace tp
