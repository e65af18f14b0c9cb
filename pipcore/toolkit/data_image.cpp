#include "pipcore/toolkit/data_image.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "pipcore/app_info.h"

namespace tp::pipcore {

namespace {

bool highDensityScreen() {
  return QGuiApplication::primaryScreen() && qApp->devicePixelRatio() > 1.0;
}

QString doubleSizeName(const QString& path) {
  const int dot = path.lastIndexOf('.');
  return dot < 0 ? path + "@2x" : path.left(dot) + "@2x" + path.mid(dot);
}

// Qt applies no embedded colour profile when drawing: colours stay as drawn.
QImage read(const QString& path) { return QImage(path); }

}  // namespace

QString dataImagePath(const char* name) {
  return QString::fromStdString(appPath()) + "/" + QString::fromUtf8(name);
}

bool LoadDataImage(const char* name, QImage& slot) {
  const QString path = dataImagePath(name);
  slot = read(path);
  if (slot.isNull()) {
    QMessageBox box(QMessageBox::NoIcon, "Error", "Error loading: " + path, QMessageBox::Ok);
    box.exec();
    return false;
  }
  if (highDensityScreen()) {
    QImage sharp = read(doubleSizeName(path));
    if (sharp.size() == slot.size() * 2) {
      sharp.setDevicePixelRatio(2.0);
      slot = sharp;
    }
  }
  return true;
}

QSize logicalSize(const QImage& image) { return image.deviceIndependentSize().toSize(); }

}  // namespace tp::pipcore
