// SPDX-License-Identifier: MIT
// The picture sets make_pictures writes. Each builder draws its images
// and runs the checks that belong to them.
#pragma once

#include "paint_kit.h"

#include <QByteArray>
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
// The pack's icon at each size of the desktop's icon theme, under icons/.
inline constexpr int kAppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
std::vector<Picture> appIcons(Checker &check);
// The pack's icon as a scalable drawing, SVG text: the 256 one's shapes.
QByteArray appIconSvg();
// The launcher's 32 x 32 window icon, which is also the theme's 32 x 32 size.
QImage launcherIcon();

} // namespace mp
