// SPDX-License-Identifier: MIT
#include "platform/sharp_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

// The x86 vector code needs SSE2 (every x86-64 processor has it). Elsewhere, or
// with VEXLOR_PORTABLE_SCALER, the plain loops scale, giving the same pixels.
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__)) && !defined(VEXLOR_PORTABLE_SCALER)
#define VEXLOR_SCALER_VECTOR 1
#include <emmintrin.h>
#include <immintrin.h>
#else
#define VEXLOR_SCALER_VECTOR 0
#endif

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

// Two pixels mixed with the second's weight out of 256, each of the four channels
// rounded as the vector code rounds it, (a * (256 - weight) + b * weight + 128) >> 8:
// red and blue in one multiplication, alpha and green in another. Alpha is mixed
// like the colours (as the copies keep it), so that opaque pixels stay opaque.
inline quint32 Mix(quint32 a, quint32 b, quint32 weight)
{
    const quint32 keep = 256 - weight;
    const quint32 redBlue =
        (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight + 0x800080u) >> 8) & 0xFF00FFu;
    const quint32 alphaGreen =
        (((a >> 8) & 0xFF00FFu) * keep + ((b >> 8) & 0xFF00FFu) * weight + 0x800080u) & 0xFF00FF00u;
    return alphaGreen | redBlue;
}

// Two rows mixed with one weight for all their pixels, one pixel at a time.
void MixRowsPlain(const quint32* a, const quint32* b, quint16 weight, quint32* out, int n)
{
    for (int x = 0; x < n; ++x)
        out[x] = Mix(a[x], b[x], weight);
}

#if VEXLOR_SCALER_VECTOR

// Four pixels of a mixed with four of b: a * (256 - w) + b * w, rounded, w being
// two pixels' weights over their four channels each (w01 for the first two, w23
// for the others). Two pixels' channels fit a register as 16-bit numbers:
// 255 * 256 + 128 does too.
inline __m128i MixFour(__m128i a, __m128i b, __m128i w01, __m128i w23)
{
    const __m128i zero = _mm_setzero_si128();
    const auto mix = [](__m128i ca, __m128i cb, __m128i w) {
        const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), w);
        const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(ca, keep), _mm_mullo_epi16(cb, w)),
                                          _mm_set1_epi16(128));
        return _mm_srli_epi16(sum, 8);
    };
    const __m128i lo = mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), w01);
    const __m128i hi = mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), w23);
    return _mm_packus_epi16(lo, hi);
}

// Two rows mixed with one weight for all their pixels.
void MixRowsVector(const quint32* a, const quint32* b, quint16 weight, quint32* out, int n)
{
    const __m128i w = _mm_set1_epi16(static_cast<short>(weight));
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
        const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), MixFour(pa, pb, w, w));
    }
    for (; x < n; ++x)
        out[x] = Mix(a[x], b[x], weight);
}

// Code elsewhere in the process (the C library's copies, the drawing engine) may
// leave the upper halves of the AVX registers in use. Where they are, the processor
// runs every one of the 128-bit instructions below with a penalty, which made the
// scaling three times slower in the program than alone; clearing them first costs
// one instruction.
__attribute__((target("avx"))) void ClearUpperHalvesWithAvx() { _mm256_zeroupper(); }

void ClearUpperHalves()
{
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        ClearUpperHalvesWithAvx();
}

#endif  // VEXLOR_SCALER_VECTOR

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
        // Below a scale of 1 (a screen smaller than the picture) a target pixel
        // covers more than two source pixels; the two beside its last edge stand
        // for them, a rough reduction that the games' sizes never need.
        tap.first = std::max(tap.first, tap.second - 1);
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
    blendedRowEdges_.assign(static_cast<size_t>(std::max(0, source.height())) + 1, false);
    for (const Tap& tap : rows_) {
        if (tap.first >= 0 && tap.weight > 0)
            blendedRowEdges_[static_cast<size_t>(tap.second)] = true;
    }
    const size_t width = static_cast<size_t>(std::max(0, target.width()));
    for (auto& row : across_)
        row.assign(width, kBlack);
    acrossRow_[0] = acrossRow_[1] = -1;
    padded_.assign(static_cast<size_t>(std::max(0, source.width())) + 3, kBlack);
    columnPairs_.assign(width, 0);
    columnWeights_.assign(4 * width, 0);
    columnsPure_ = true;
    for (size_t x = 0; x < width; ++x) {
        const Tap& tap = columns_[x];
        // padded_ holds source pixel i at i + 1; the bars read padded_[0], black.
        columnPairs_[x] = tap.first < 0 ? 0 : tap.first + 1;
        std::fill_n(columnWeights_.begin() + static_cast<std::ptrdiff_t>(4 * x), 4,
                    static_cast<quint16>(tap.weight));
        columnsPure_ = columnsPure_ && tap.weight == 0;
    }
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

namespace {

// The first and last target pixel of a line whose taps take colour from source
// pixels first..last (last < first when none does).
template <typename Taps>
std::pair<int, int> Reached(const Taps& taps, int first, int last)
{
    int from = -1, to = -2;
    for (size_t i = 0; i < taps.size(); ++i) {
        const auto& tap = taps[i];
        const bool reached = (tap.first >= first && tap.first <= last) ||
                             (tap.weight > 0 && tap.second >= first && tap.second <= last);
        if (!reached)
            continue;
        if (from < 0)
            from = static_cast<int>(i);
        to = static_cast<int>(i);
    }
    return {from, to};
}

}  // namespace

QRect SharpScaler::targetArea(const QRect& area) const
{
    const QRect clipped = area & QRect(QPoint(0, 0), source_);
    if (clipped.isEmpty())
        return {};
    const auto [left, right] = Reached(columns_, clipped.left(), clipped.right());
    const auto [top, bottom] = Reached(rows_, clipped.top(), clipped.bottom());
    if (right < left || bottom < top)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool SharpScaler::rowEdgeIsWhole(int y) const
{
    if (y <= 0 || y >= source_.height())
        return true;
    return !blendedRowEdges_[static_cast<size_t>(y)];
}

// A source row across. Each column's two pixels are neighbours in the padded row.
// The vector code fetches both with one 64-bit load and mixes four columns at once
// (a pure column mixes its pixel with the next at weight 0); the plain loop mixes
// one column at a time the same way. Where no column blends, the columns are plain
// copies.
void SharpScaler::scaleRow(const QImage& source, int row, int left, int right, quint32* out,
                           bool vector) const
{
    quint32* padded = padded_.data();
    std::memcpy(padded + 1, source.constScanLine(row), static_cast<size_t>(source_.width()) * sizeof(quint32));
    const qint32* pairs = columnPairs_.data();
    if (columnsPure_) {
        for (int x = left; x < right; ++x)
            out[x] = padded[pairs[x]];
        return;
    }
    const quint16* weights = columnWeights_.data();
    int x = left;
#if VEXLOR_SCALER_VECTOR
    if (vector) {
        const auto pair = [padded](qint32 at) {
            return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(padded + at));
        };
        for (; x + 4 <= right; x += 4) {
            // a0 b0 a1 b1 and a2 b2 a3 b3, sorted into the four firsts and four seconds.
            const __m128 p01 = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(pairs[x]), pair(pairs[x + 1])));
            const __m128 p23 = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(pairs[x + 2]), pair(pairs[x + 3])));
            const __m128i firsts = _mm_castps_si128(_mm_shuffle_ps(p01, p23, _MM_SHUFFLE(2, 0, 2, 0)));
            const __m128i seconds = _mm_castps_si128(_mm_shuffle_ps(p01, p23, _MM_SHUFFLE(3, 1, 3, 1)));
            const __m128i w01 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 4 * x));
            const __m128i w23 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 4 * (x + 2)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), MixFour(firsts, seconds, w01, w23));
        }
    }
#else
    (void)vector;
#endif
    for (; x < right; ++x)
        out[x] = Mix(padded[pairs[x]], padded[pairs[x] + 1], weights[4 * x]);
}

bool SharpScaler::hasVectorCode()
{
    return VEXLOR_SCALER_VECTOR;
}

void SharpScaler::scale(const QImage& source, QImage& target, const QRect& area) const
{
    fill(source, target, area, VEXLOR_SCALER_VECTOR);
}

void SharpScaler::scalePlain(const QImage& source, QImage& target, const QRect& area) const
{
    fill(source, target, area, false);
}

void SharpScaler::fill(const QImage& source, QImage& target, const QRect& area, bool vector) const
{
#if VEXLOR_SCALER_VECTOR
    ClearUpperHalves();
#endif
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
        scaleRow(source, row, left, right, across_[slot].data(), vector);
        acrossRow_[slot] = row;
        return across_[slot].data();
    };
#if VEXLOR_SCALER_VECTOR
    const auto mixRows = vector ? MixRowsVector : MixRowsPlain;
#else
    const auto mixRows = MixRowsPlain;
#endif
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
        mixRows(first + left, second + left, static_cast<quint16>(tap.weight), out + left, right - left);
    }
}

}  // namespace vx
