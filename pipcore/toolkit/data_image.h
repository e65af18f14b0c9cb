#pragma once
// Pictures of the library's windows, read from Data/ under the folder the
// game handed over (SetAppPath).

#include <QImage>

namespace tp::pipcore {

// The full path of `name` under the application path.
QString dataImagePath(const char* name);

// Loads `name` (e.g. "Data/button_up.png") into `slot`. A picture that fails to
// load leaves a null image, which draws nothing and measures 0 x 0, and shows
// its own "Error loading: <path>" box. On a high-density screen a "@2x"
// drawing beside the file is taken instead when there is one; the image then
// keeps the size of the plain picture in logical pixels.
bool LoadDataImage(const char* name, QImage& slot);

// The size of a picture in logical pixels.
QSize logicalSize(const QImage& image);

}  // namespace tp::pipcore
