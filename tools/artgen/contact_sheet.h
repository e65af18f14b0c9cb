#pragma once
// A review sheet: every picture at 1x and 2x over the backgrounds the game shows it on.

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace artgen {

struct ArtSet {
  QImage diceStrip;
  QImage satin;
  std::vector<std::pair<QString, QImage>> embedded;

  QImage picture(const QString& name) const {
    for (const auto& [key, image] : embedded)
      if (key == name) return image;
    return {};
  }
};

QImage drawContactSheet(const ArtSet& art);

}  // namespace artgen
