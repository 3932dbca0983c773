// SPDX-License-Identifier: MIT
#include "platform/sharp_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <emmintrin.h>

namespace vx {

int WholeScale(double fitted)
{
    const int whole = static_cast<int>(std::floor(fitted + 1e-9));
    if (whole < 1)
        return 0;
    return whole >= fitted * kWholeShare - 1e-9 ? whole : 0;
}

namespace {

constexpr quint32 kBlack = 0xFF000000u;

// Two pixels mixed with the second's weight out of 256, rounded, red and blue in
// one multiplication and green in another.
inline quint32 Mix(quint32 a, quint32 b, quint32 weight)
{
    const quint32 keep = 256 - weight;
    const quint32 redBlue =
        (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight + 0x800080u) >> 8) & 0xFF00FFu;
    const quint32 green = (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight + 0x8000u) >> 8) & 0x00FF00u;
    return kBlack | redBlue | green;
}

// out = a * (256 - w) + b * w, rounded, for n pixels, w being each pixel's weight
// repeated over its four channels (step 4), or one weight for all (step 0, eight
// copies of it). Two
// pixels' channels fit a register as 16-bit numbers: 255 * 256 + 128 does too.
void MixRow(const quint32* a, const quint32* b, const quint16* weights, int step, quint32* out, int n)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(256);
    const __m128i half = _mm_set1_epi16(128);
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
        const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
        const __m128i w01 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + step * x));
        const __m128i w23 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + step * (x + 2)));
        const auto mix = [&](__m128i ca, __m128i cb, __m128i w) {
            const __m128i keep = _mm_sub_epi16(full, w);
            const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(ca, keep), _mm_mullo_epi16(cb, w)), half);
            return _mm_srli_epi16(sum, 8);
        };
        const __m128i lo = mix(_mm_unpacklo_epi8(pa, zero), _mm_unpacklo_epi8(pb, zero), w01);
        const __m128i hi = mix(_mm_unpackhi_epi8(pa, zero), _mm_unpackhi_epi8(pb, zero), w23);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(lo, hi));
    }
    for (; x < n; ++x)
        out[x] = Mix(a[x], b[x], weights[step * x]);
}

}  // namespace

// Target pixel t covers the source from (t - origin) / scale to (t + 1 - origin) /
// scale: at a scale of 1 or more that is one source pixel, or two when an edge
// between them crosses it, each then taking the share of the target pixel it covers.
std::vector<SharpScaler::Tap> SharpScaler::taps(int sourceLength, int targetLength, double scale,
                                                double origin)
{
    std::vector<Tap> result(static_cast<size_t>(std::max(0, targetLength)));
    if (sourceLength <= 0 || scale <= 0)
        return result;
    constexpr double kEdge = 1e-9;
    for (int t = 0; t < targetLength; ++t) {
        const double from = (t - origin) / scale;
        const double to = (t + 1 - origin) / scale;
        if (to <= kEdge || from >= sourceLength - kEdge)
            continue;
        Tap& tap = result[static_cast<size_t>(t)];
        tap.first = std::clamp(static_cast<int>(std::floor(from + kEdge)), 0, sourceLength - 1);
        tap.second = std::clamp(static_cast<int>(std::floor(to - kEdge)), 0, sourceLength - 1);
        if (tap.second != tap.first) {
            // The edge's place in the target pixel; what lies after it is the second's.
            const double edge = origin + scale * tap.second;
            tap.weight = std::clamp(static_cast<int>(std::lround((t + 1 - edge) * 256)), 0, 256);
        }
        if (tap.weight == 0)
            tap.second = tap.first;
        else if (tap.weight == 256)
            tap.first = tap.second, tap.weight = 0;
    }
    return result;
}

void SharpScaler::setGeometry(QSize source, QSize target, double scale, QPointF origin)
{
    source_ = source;
    target_ = target;
    columns_ = taps(source.width(), target.width(), scale, origin.x());
    rows_ = taps(source.height(), target.height(), scale, origin.y());
    for (auto& row : across_)
        row.assign(static_cast<size_t>(std::max(0, target.width())), kBlack);
    const size_t width = static_cast<size_t>(std::max(0, target.width()));
    firsts_.assign(width, kBlack);
    seconds_.assign(width, kBlack);
    columnWeights_.assign(4 * width, 0);
    for (size_t x = 0; x < width; ++x)
        std::fill_n(columnWeights_.begin() + static_cast<std::ptrdiff_t>(4 * x), 4,
                    static_cast<quint16>(columns_[x].weight));
    acrossRow_[0] = acrossRow_[1] = -1;
}

QRect SharpScaler::sourceArea(const QRect& area) const
{
    const QRect clipped = area & QRect(QPoint(0, 0), target_);
    int left = source_.width(), right = -1, top = source_.height(), bottom = -1;
    for (int x = clipped.left(); x <= clipped.right(); ++x) {
        const Tap& tap = columns_[static_cast<size_t>(x)];
        if (tap.first >= 0) {
            left = std::min(left, tap.first);
            right = std::max(right, tap.second);
        }
    }
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const Tap& tap = rows_[static_cast<size_t>(y)];
        if (tap.first >= 0) {
            top = std::min(top, tap.first);
            bottom = std::max(bottom, tap.second);
        }
    }
    if (right < left || bottom < top)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A source row across: each column's one or two source pixels gathered, then mixed
// four at a time (a pure column mixes its pixel with itself at weight 0).
void SharpScaler::scaleRow(const QImage& source, int row, int left, int right, quint32* out) const
{
    const auto* in = reinterpret_cast<const quint32*>(source.constScanLine(row));
    quint32* firsts = firsts_.data();
    quint32* seconds = seconds_.data();
    for (int x = left; x < right; ++x) {
        const Tap& tap = columns_[static_cast<size_t>(x)];
        firsts[x] = tap.first < 0 ? kBlack : in[tap.first];
        seconds[x] = tap.first < 0 ? kBlack : in[tap.second];
    }
    MixRow(firsts + left, seconds + left, columnWeights_.data() + 4 * left, 4, out + left, right - left);
}

void SharpScaler::scale(const QImage& source, QImage& target, const QRect& area) const
{
    if (source.size() != source_ || target.size() != target_ || source.depth() != 32 ||
        target.depth() != 32)
        return;
    const QRect clipped = area & QRect(QPoint(0, 0), target_);
    if (clipped.isEmpty())
        return;
    const int left = clipped.left();
    const int right = clipped.right() + 1;
    const size_t bytes = static_cast<size_t>(right - left) * sizeof(quint32);
    // The scaled-across rows are only good for the columns they were made for.
    acrossRow_[0] = acrossRow_[1] = -1;
    auto across = [&](int row) -> const quint32* {
        for (int i = 0; i < 2; ++i) {
            if (acrossRow_[i] == row)
                return across_[i].data();
        }
        // The older of the two makes way: the target's rows walk the source downwards.
        const int slot = acrossRow_[0] < acrossRow_[1] ? 0 : 1;
        scaleRow(source, row, left, right, across_[slot].data());
        acrossRow_[slot] = row;
        return across_[slot].data();
    };
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* out = reinterpret_cast<quint32*>(target.scanLine(y));
        const Tap& tap = rows_[static_cast<size_t>(y)];
        if (tap.first < 0) {
            std::fill(out + left, out + right, kBlack);
            continue;
        }
        const quint32* first = across(tap.first);
        if (tap.weight == 0) {
            std::memcpy(out + left, first + left, bytes);
            continue;
        }
        const quint32* second = across(tap.second);
        // Both rows stay in the two slots: a row's taps never reach past the next row.
        quint16 weight[8];
        std::fill_n(weight, 8, static_cast<quint16>(tap.weight));
        MixRow(first + left, second + left, weight, 0, out + left, right - left);
    }
}

}  // namespace vx
