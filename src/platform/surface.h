// SPDX-License-Identifier: MIT
#pragma once
// Drawing surfaces and the three copies every window draws with.

#include <QColor>
#include <QImage>
#include <cstdint>

namespace vx {

/// Colour that colour-keyed copies leave out (magenta).
inline constexpr QRgb TransparentKey = 0xFF00FF;

/// A pixel target with a persistent image and an optional base picture.
/// Clearing restores the base picture drawn at the top-left over the back colour.
class Surface {
public:
    Surface() = default;
    Surface(int width, int height, QColor back = Qt::white);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    /// Read access to the persistent image.
    const QImage& image() const { return image_; }
    /// Write access; any change through it drops the cached keyed form.
    QImage& mutableImage();

    /// Resizes the persistent image and clears it.
    void resize(int width, int height);
    void setBackColor(QColor colour);
    QColor backColor() const { return back_; }

    /// Sets the base picture and clears the persistent image to it. A tiled base
    /// picture repeats over the whole image instead of standing once at the top-left.
    void setPicture(const QImage& picture, bool tiled = false);
    const QImage& picture() const { return picture_; }
    /// Makes the current persistent image the base picture.
    void adoptImageAsPicture();

    void clear();

    /// The persistent image as ARGB32_Premultiplied with key pixels made
    /// transparent, built once and kept until the image changes.
    const QImage& keyedImage(QRgb key) const;

private:
    QImage image_;
    QImage picture_;
    bool tiled_ = false;
    QColor back_ = Qt::white;
    mutable QImage keyed_;
    mutable QRgb keyedFor_ = 0;
    mutable qint64 keyedFrom_ = 0;
    mutable bool keyedValid_ = false;
};

/// Copies a w x h rectangle from (sx, sy) of src to (x, y) of dst pixel for pixel.
/// Parts outside either image are skipped.
void OpaqueCopy(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy);

/// As OpaqueCopy, but source pixels equal to key leave dst unchanged.
/// The source and destination sizes are equal for every caller; where they are not,
/// the smaller of each pair is used.
void KeyedCopy(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw,
               int sh, QRgb key = TransparentKey);

/// Paints the source rectangle of picture scaled to the destination rectangle
/// (nearest pixel). A negative w mirrors left to right with x the column where the
/// picture's first column lands. Pixels with alpha 0 (icon transparency) are skipped;
/// everything else is drawn opaque. sw or sh <= 0 means the whole picture.
void PaintPicture(Surface& dst, const QImage& picture, int x, int y, int w, int h, int sx = 0,
                  int sy = 0, int sw = 0, int sh = 0);

}  // namespace vx
