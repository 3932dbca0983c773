#include "platform/surface.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace vx {

namespace {

QImage blankImage(int width, int height)
{
    return QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
}

// The overlap of a w x h copy from (sx, sy) to (x, y), clipped against both images.
struct CopyRect {
    int x, y, sx, sy, w, h;
    bool empty() const { return w <= 0 || h <= 0; }
};

CopyRect clipCopy(int x, int y, int w, int h, int sx, int sy, QSize dst, QSize src)
{
    CopyRect r{x, y, sx, sy, w, h};
    auto clipLow = [](int& a, int& b, int& len) {
        // Moves both starts up until neither is below 0.
        const int cut = std::max({0, -a, -b});
        a += cut;
        b += cut;
        len -= cut;
    };
    clipLow(r.x, r.sx, r.w);
    clipLow(r.y, r.sy, r.h);
    r.w = std::min({r.w, dst.width() - r.x, src.width() - r.sx});
    r.h = std::min({r.h, dst.height() - r.y, src.height() - r.sy});
    return r;
}

}  // namespace

Surface::Surface(int width, int height, QColor back) : back_(back)
{
    resize(width, height);
}

QImage& Surface::mutableImage()
{
    keyedValid_ = false;
    return image_;
}

void Surface::resize(int width, int height)
{
    image_ = blankImage(width, height);
    clear();
}

void Surface::setBackColor(QColor colour)
{
    back_ = colour;
}

void Surface::setPicture(const QImage& picture, bool tiled)
{
    picture_ = picture;
    tiled_ = tiled;
    clear();
}

void Surface::adoptImageAsPicture()
{
    picture_ = image_.copy();
    tiled_ = false;
}

void Surface::clear()
{
    keyedValid_ = false;
    if (image_.isNull())
        return;
    image_.fill(back_.rgb());
    if (picture_.isNull())
        return;
    const int stepX = tiled_ ? picture_.width() : image_.width() + 1;
    const int stepY = tiled_ ? picture_.height() : image_.height() + 1;
    for (int y = 0; y < image_.height(); y += stepY) {
        for (int x = 0; x < image_.width(); x += stepX)
            PaintPicture(*this, picture_, x, y, picture_.width(), picture_.height());
    }
}

const QImage& Surface::keyedImage(QRgb key) const
{
    if (keyedValid_ && keyedFor_ == key)
        return keyed_;
    keyed_ = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb keyRgb = key & 0xFFFFFF;
    for (int row = 0; row < keyed_.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(keyed_.scanLine(row));
        for (int col = 0; col < keyed_.width(); ++col) {
            if ((line[col] & 0xFFFFFF) == keyRgb)
                line[col] = 0;
        }
    }
    keyedFor_ = key;
    keyedValid_ = true;
    return keyed_;
}

void OpaqueCopy(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy)
{
    const QImage& from = src.image();
    if (from.isNull() || dst.image().isNull())
        return;
    const CopyRect r = clipCopy(x, y, w, h, sx, sy, dst.image().size(), from.size());
    if (r.empty())
        return;
    QImage& to = dst.mutableImage();
    const auto bytes = static_cast<size_t>(r.w) * sizeof(QRgb);
    for (int row = 0; row < r.h; ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(r.sy + row)) + r.sx;
        auto* out = reinterpret_cast<QRgb*>(to.scanLine(r.y + row)) + r.x;
        std::memmove(out, in, bytes);
    }
}

void KeyedCopy(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw,
               int sh, QRgb key)
{
    if (src.image().isNull() || dst.image().isNull())
        return;
    const CopyRect r = clipCopy(x, y, std::min(w, sw), std::min(h, sh), sx, sy,
                                dst.image().size(), src.image().size());
    if (r.empty())
        return;
    const QImage& keyed = src.keyedImage(key);
    QPainter painter(&dst.mutableImage());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPoint(r.x, r.y), keyed, QRect(r.sx, r.sy, r.w, r.h));
}

void PaintPicture(Surface& dst, const QImage& picture, int x, int y, int w, int h, int sx, int sy,
                  int sw, int sh)
{
    if (picture.isNull() || dst.image().isNull() || w == 0 || h <= 0)
        return;
    if (sw <= 0 || sh <= 0) {
        sx = 0;
        sy = 0;
        sw = picture.width();
        sh = picture.height();
    }
    const QImage source = picture.format() == QImage::Format_ARGB32 ||
                                  picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(picture.hasAlphaChannel()
                                                            ? QImage::Format_ARGB32
                                                            : QImage::Format_RGB32);
    const bool keepsAlpha = source.hasAlphaChannel();
    const bool mirrored = w < 0;
    const int width = mirrored ? -w : w;
    const int left = mirrored ? x - width + 1 : x;
    QImage& to = dst.mutableImage();
    for (int row = 0; row < h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= to.height())
            continue;
        const int srcRow = sy + static_cast<int>((static_cast<int64_t>(row) * sh) / h);
        if (srcRow < 0 || srcRow >= source.height())
            continue;
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(srcRow));
        auto* out = reinterpret_cast<QRgb*>(to.scanLine(ty));
        for (int col = 0; col < width; ++col) {
            const int tx = left + col;
            if (tx < 0 || tx >= to.width())
                continue;
            // Column `col` of the destination shows source column k, counted from the
            // picture's first column; mirrored, the first column lands on the right.
            const int k = mirrored ? width - 1 - col : col;
            const int srcCol = sx + static_cast<int>((static_cast<int64_t>(k) * sw) / width);
            if (srcCol < 0 || srcCol >= source.width())
                continue;
            const QRgb pixel = in[srcCol];
            if (keepsAlpha && qAlpha(pixel) == 0)
                continue;
            out[tx] = 0xFF000000u | pixel;
        }
    }
}

}  // namespace vx
