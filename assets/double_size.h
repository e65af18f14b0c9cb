#pragma once
// Pictures drawn twice: "name.png" for ordinary screens and "name@2x.png" beside it, drawn
// at twice the size, for high-density ones (QT_SCALE_FACTOR=2 or 1.5, a 4K screen). The
// game's compiled-in pictures and the library's Data/ pictures both load through here.

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QString>

namespace tp {

// "Data/button.png" -> "Data/button@2x.png".
inline QString doubleSizeName(const QString& path) {
  const int dot = path.lastIndexOf('.');
  const int slash = path.lastIndexOf('/');
  return dot <= slash ? path + "@2x" : path.left(dot) + "@2x" + path.mid(dot);
}

// True when Qt draws more than one device pixel per logical pixel.
inline bool highDensityScreen() { return qApp && qApp->devicePixelRatio() > 1.0; }

// The picture at `path`. A caller that knows the file's format names it: Qt then
// decodes it at once, where left to guess it first loads every installed image
// plugin (the SVG one with its library) to ask each whether it reads the file.
inline QImage readPicture(const QString& path, const char* format = nullptr) {
  if (!format) return QImage(path);
  QImageReader reader(path, format);
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// The plain picture, or on a high-density screen its @2x twin when that is exactly twice
// the size; the twin carries device pixel ratio 2, so both measure the same in logical
// pixels and Qt only ever scales the picture down. Null when the plain picture is missing.
inline QImage loadDoubleSized(const QString& path, const char* format = nullptr) {
  QImage plain = readPicture(path, format);
  if (plain.isNull() || !highDensityScreen()) return plain;
  QImage sharp = readPicture(doubleSizeName(path), format);
  if (sharp.size() != plain.size() * 2) return plain;
  sharp.setDevicePixelRatio(2.0);
  return sharp;
}

}  // namespace tp
