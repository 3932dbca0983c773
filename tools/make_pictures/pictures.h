// SPDX-License-Identifier: MIT
// The two picture sets make_pictures writes. Each builder draws its images
// and runs the checks that belong to them.
#pragma once

#include "paint_kit.h"

#include <QImage>
#include <QString>

#include <vector>

namespace mp {

struct Picture {
    QString path; // relative to the assets directory
    QImage image;
};

std::vector<Picture> launcherPictures(Checker &check);
std::vector<Picture> tallimoSprites(Checker &check);
std::vector<Picture> muncholaSprites(Checker &check);
std::vector<Picture> bounzelSprites(Checker &check);
std::vector<Picture> carrovanSprites(Checker &check);
std::vector<Picture> squellSprites(Checker &check);

} // namespace mp
