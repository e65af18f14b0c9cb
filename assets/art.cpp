#include "assets/art.h"

#include <QPixmapCache>

#include "assets/double_size.h"
#include "assets/hand_hotspot.h"

// Q_INIT_RESOURCE may not be used inside a namespace.
static void initArtResource() { Q_INIT_RESOURCE(art); }

namespace tp {
namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int kCursorSize = 32;

// In a static library the resource's own initialiser is not guaranteed to be linked in, so the
// first use registers it explicitly.
void ensureArtResource() {
  static const bool registered = [] {
    initArtResource();
    return true;
  }();
  Q_UNUSED(registered);
}

bool isIcon(const QString& name) { return name.startsWith(QLatin1String("icon_")); }

}  // namespace

QImage artImage(const QString& name) {
  ensureArtResource();
  const QString path = QStringLiteral(":/art/%1.png").arg(name);
  // The compiled-in art is all PNG.
  return isIcon(name) ? readPicture(path, "png") : loadDoubleSized(path, "png");
}

QPixmap artPixmap(const QString& name) {
  // Decoded once, when first asked for; every later copy shares the pixels.
  const QString key = QStringLiteral("tumblepip-art:") + name;
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  pixmap = QPixmap::fromImage(artImage(name));
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

QIcon programIcon() {
  // Each size is read from the resource only when something draws it at that size.
  ensureArtResource();
  QIcon icon;
  for (const int px : kIconSizes) icon.addFile(QStringLiteral(":/art/icon_%1.png").arg(px), QSize(px, px));
  return icon;
}

QCursor handCursor() {
  // A ratio-1 pixmap whose pixels are logical pixels: the hotspot then means the same on
  // every platform plugin, whichever way it scales custom cursors.
  QImage hand = artImage(QStringLiteral("hand_pointer"));
  hand.setDevicePixelRatio(1.0);
  const QPixmap pixmap =
      QPixmap::fromImage(hand.scaled(kCursorSize, kCursorSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  return QCursor(pixmap, kHandHotspotX, kHandHotspotY);
}

}  // namespace tp
