// SPDX-License-Identifier: MIT
#include "platform/surface.h"

#include "platform/heap.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vx {

namespace {

QImage blankImage(int width, int height)
{
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    if (!image.isNull())
        BringInPages(image.bits(), static_cast<size_t>(image.sizeInBytes()));
    return image;
}

// The overlap of a w x h copy from (sx, sy) to (x, y), clipped against both images.
struct CopyRect {
    int x, y, sx, sy, w, h;
    bool empty() const { return w <= 0 || h <= 0; }
};

// One row of a keyed copy from an opaque source: every pixel but the key's colour
// is copied, made opaque. Without branches, four pixels at a time where the
// processor has SSE2: sprites' edges switch between key and colour too often for
// a branch per pixel to be predicted.
void keyedRow(const QRgb* in, QRgb* out, int count, QRgb keyRgb)
{
    int col = 0;
#ifdef __SSE2__
    const __m128i colourBits = _mm_set1_epi32(0x00FFFFFF);
    const __m128i key = _mm_set1_epi32(static_cast<int>(keyRgb));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; col + 4 <= count; col += 4) {
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + col));
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + col));
        const __m128i isKey = _mm_cmpeq_epi32(_mm_and_si128(from, colourBits), key);
        const __m128i shown = _mm_or_si128(_mm_and_si128(isKey, under),
                                           _mm_andnot_si128(isKey, _mm_or_si128(from, opaque)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + col), shown);
    }
#endif
    for (; col < count; ++col) {
        const QRgb from = in[col];
        out[col] = (from & 0xFFFFFF) == keyRgb ? out[col] : (from | 0xFF000000);
    }
}

CopyRect clipCopy(int x, int y, int w, int h, int sx, int sy, QSize dst, QSize src)
{
    // Worked out in 64 bits, so that far-off coordinates cannot overflow.
    struct Span {
        int64_t to, from, len;
    };
    auto clip = [](Span s, int64_t dstLen, int64_t srcLen) {
        const int64_t cut = std::max({int64_t{0}, -s.to, -s.from});
        s.to += cut;
        s.from += cut;
        s.len = std::min({s.len - cut, dstLen - s.to, srcLen - s.from});
        return s;
    };
    const Span across = clip({x, sx, w}, dst.width(), src.width());
    const Span down = clip({y, sy, h}, dst.height(), src.height());
    if (across.len <= 0 || down.len <= 0)
        return {0, 0, 0, 0, 0, 0};
    return {static_cast<int>(across.to),   static_cast<int>(down.to),
            static_cast<int>(across.from), static_cast<int>(down.from),
            static_cast<int>(across.len),  static_cast<int>(down.len)};
}

// The copies address pixels as 32-bit words. A surface's image is RGB32 unless
// someone assigned another format through mutableImage(); such an image is
// converted first rather than read or written past its lines.
void makeRgb32(QImage& image)
{
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
}

QImage asRgb32(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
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
    // A new image's pages are fresh from the system, each a fault on its first
    // write: the one already there is cleared instead where it has the size.
    if (image_.isNull() || image_.size() != QSize(std::max(width, 0), std::max(height, 0)) ||
        image_.format() != QImage::Format_RGB32)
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
    // Shared until either is drawn on: the image is copied on its first write,
    // which may never come.
    picture_ = image_;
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
    // The flag alone misses a change made through a reference that a caller kept
    // from mutableImage(); every write access changes the image's cache key.
    if (keyedValid_ && keyedFor_ == key && keyedFrom_ == image_.cacheKey())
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
    keyedFrom_ = image_.cacheKey();
    keyedValid_ = true;
    return keyed_;
}

void OpaqueCopy(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy)
{
    if (src.image().isNull() || dst.image().isNull())
        return;
    const CopyRect r = clipCopy(x, y, w, h, sx, sy, dst.image().size(), src.image().size());
    if (r.empty())
        return;
    const bool self = &src == &dst;
    QImage& to = dst.mutableImage();
    makeRgb32(to);
    // A surface copied onto itself reads what it writes: with a plain reference
    // (no detached copy) rows are taken in the order that reads each before it
    // is overwritten, and memmove does the same within a row.
    const QImage from = self ? QImage() : asRgb32(src.image());
    const QImage& in = self ? to : from;
    const bool upward = self && r.y > r.sy;
    const auto bytes = static_cast<size_t>(r.w) * sizeof(QRgb);
    for (int i = 0; i < r.h; ++i) {
        const int row = upward ? r.h - 1 - i : i;
        const auto* line = reinterpret_cast<const QRgb*>(in.constScanLine(r.sy + row)) + r.sx;
        auto* out = reinterpret_cast<QRgb*>(to.scanLine(r.y + row)) + r.x;
        std::memmove(out, line, bytes);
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
    // An opaque source needs no blending: every pixel but the key's is copied as
    // it is, which is what the painter would do, without a painter per sprite.
    if (src.image().format() == QImage::Format_RGB32 && &src != &dst) {
        QImage& to = dst.mutableImage();
        makeRgb32(to);
        const QRgb keyRgb = key & 0xFFFFFF;
        for (int row = 0; row < r.h; ++row) {
            keyedRow(reinterpret_cast<const QRgb*>(src.image().constScanLine(r.sy + row)) + r.sx,
                     reinterpret_cast<QRgb*>(to.scanLine(r.y + row)) + r.x, r.w, keyRgb);
        }
        return;
    }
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
    QImage& to = dst.mutableImage();
    makeRgb32(to);
    // Destination column `left + col` shows source column k of the rectangle, counted
    // from the picture's first column; mirrored, that first column lands at x.
    const bool mirrored = w < 0;
    const int64_t width = mirrored ? -int64_t{w} : int64_t{w};
    const int64_t left = mirrored ? x - width + 1 : x;
    const int64_t firstCol = std::max<int64_t>(0, -left);
    const int64_t endCol = std::min<int64_t>(width, to.width() - left);
    const int64_t firstRow = std::max<int64_t>(0, -int64_t{y});
    const int64_t endRow = std::min<int64_t>(h, to.height() - int64_t{y});
    if (firstCol >= endCol || firstRow >= endRow)
        return;
    // The source column of each destination column, worked out once; -1 where the
    // source rectangle runs outside the picture.
    std::vector<int> columns(static_cast<size_t>(endCol - firstCol));
    for (int64_t col = firstCol; col < endCol; ++col) {
        const int64_t k = mirrored ? width - 1 - col : col;
        const int64_t srcCol = sx + k * sw / width;
        columns[static_cast<size_t>(col - firstCol)] =
            srcCol >= 0 && srcCol < source.width() ? static_cast<int>(srcCol) : -1;
    }
    const bool keepsAlpha = source.hasAlphaChannel();
    for (int64_t row = firstRow; row < endRow; ++row) {
        const int64_t srcRow = sy + row * sh / h;
        if (srcRow < 0 || srcRow >= source.height())
            continue;
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(srcRow)));
        auto* out = reinterpret_cast<QRgb*>(to.scanLine(static_cast<int>(y + row))) + (left + firstCol);
        for (size_t i = 0; i < columns.size(); ++i) {
            if (columns[i] < 0)
                continue;
            const QRgb pixel = in[columns[i]];
            // Transparent pixels of icons leave the destination; all else is drawn opaque.
            if (keepsAlpha && qAlpha(pixel) == 0)
                continue;
            out[i] = 0xFF000000u | pixel;
        }
    }
}

}  // namespace vx
