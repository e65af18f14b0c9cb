#include "pipcore/toolkit/data_image.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "assets/double_size.h"
#include "pipcore/app_info.h"

namespace tp::pipcore {

QString dataImagePath(const char* name) { return QString::fromStdString(appPath()) + "/" + QString::fromUtf8(name); }

bool LoadDataImage(const char* name, QImage& slot) {
  const QString path = dataImagePath(name);
  slot = loadDoubleSized(path);
  if (slot.isNull()) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("Pipcore", "Error"),
                    QCoreApplication::translate("Pipcore", "Error loading: %1").arg(path), QMessageBox::Ok);
    // Blocks until the user dismisses the box, so several missing pictures show their boxes one
    // after another.
    box.exec();
    return false;
  }
  return true;
}

QSize logicalSize(const QImage& image) { return image.deviceIndependentSize().toSize(); }

}  // namespace tp::pipcore
