#pragma once
// The game area of the main window: the background picture and the title
// strip behind every other control.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "shell/picture_cache.h"

namespace tp {

class GameArea : public QWidget {
  Q_OBJECT
 public:
  // The background last drawn is kept in `cache`.
  GameArea(QWidget* parent, PictureCache cache);
  // Shows the picture in `file` stretched over the area, or none for an empty
  // path; false when the file holds no picture (the area then shows none).
  bool setBackground(const QString& file);
  bool hasBackground() const { return !background_.isNull(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The size in pixels the background is drawn at, on the current screen.
  QSize drawnPixels() const;
  // The picture in `file` at `size`, or at its own size when smaller.
  QImage decodedAtMost(const QString& file, QSize size);
  void fitToScreen();

  QString file_;
  // The picture as decoded: already at the drawn size when the file is larger
  // (a JPEG then decodes at a fraction of its size, much faster).
  QImage background_;
  QSize fileSize_;  // the picture's own size in the file
  // The picture at the area's size, made once per change: the picture itself
  // when decoded at that size (the kept copy is then drawn from where it lies).
  QImage drawn_;
  QPixmap titleStrip_;
  PictureCache cache_;
};

}  // namespace tp
