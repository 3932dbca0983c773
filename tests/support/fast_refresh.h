// SPDX-License-Identifier: MIT
#pragma once
// Refreshes that come faster than a picture box can show whole pictures, as the
// fastest game's do, and what the screen holds of the box after each picture.

#include <QElapsedTimer>
#include <QRect>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/picture_box.h"

namespace vx::test {

/// A picture box that notes the areas it hands to the screen.
class NotingBox final : public PictureBox {
public:
    using PictureBox::PictureBox;
    std::vector<QRect> painted;

protected:
    void present(const QImage& picture, const QRect& area) override
    {
        painted.push_back(area);
        PictureBox::present(picture, area);
    }
};

/// One picture shown in bands: the areas painted for it, what the screen held in
/// the box's first and last rows once it was shown, and the surface's colour then.
struct BandedPicture {
    std::vector<QRect> bands;
    QRgb firstRow = 0;
    QRgb lastRow = 0;
    QRgb newest = 0;
};

/// Refreshes the box as fast as it can, a new colour in its first and last rows
/// each time (so that a call costs next to nothing beside a picture of many rows),
/// until `count` pictures were shown in bands or 20 s went by. `shown(row)` reads
/// the screen's pixel for a row of the box's surface.
inline std::vector<BandedPicture> RefreshFast(NotingBox& box, int count,
                                              const std::function<QRgb(int row)>& shown,
                                              QRgb* newest = nullptr)
{
    std::vector<BandedPicture> pictures;
    QImage& image = box.surface().mutableImage();
    const int last = image.height() - 1;
    QElapsedTimer running;
    running.start();
    for (QRgb i = 1; running.elapsed() < 20000 && int(pictures.size()) < count; ++i) {
        const QRgb colour = 0xFF000000u | i;
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(0)), image.width(), colour);
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(last)), image.width(), colour);
        if (newest)
            *newest = colour;
        const bool wasBanding = box.presentingInBands();
        if (!wasBanding)
            box.painted.clear();
        box.Refresh();
        if (wasBanding && !box.presentingInBands())
            pictures.push_back({box.painted, shown(0), shown(last), colour});
    }
    return pictures;
}

}  // namespace vx::test
