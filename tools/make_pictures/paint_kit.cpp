// SPDX-License-Identifier: MIT
#include "paint_kit.h"

#include <algorithm>
#include <cmath>

namespace mp {

// ---------------------------------------------------------------- random --

uint32_t hash32(uint32_t x)
{
    // Each step can be undone (right xor-shifts and odd multipliers), so distinct inputs always
    // give distinct outputs while every input bit spreads across the result.
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

uint32_t hash3(int32_t x, int32_t y, uint32_t seed)
{
    // The seed is hashed innermost, then mixed with scaled y and hashed again, then with scaled x;
    // negative coordinates are reinterpreted as unsigned, so lattice points such as (-1, 0) still
    // get their own value.
    return hash32(uint32_t(x) * 0x9e3779b1u ^ hash32(uint32_t(y) * 0x85ebca77u ^ hash32(seed)));
}

double hashUnit(int32_t x, int32_t y, uint32_t seed)
{
    // Keeps the top 24 bits, so the result is k / 2^24 for k in 0 .. 2^24-1: at least 0, at most 1
    // - 2^-24, never 1.
    return double(hash3(x, y, seed) >> 8) / double(1u << 24);
}

uint32_t Rng::next()
{
    // The state moves by a fixed odd step and only its hash is returned, so the sequence depends
    // only on the seed and the number of calls, and the state visits all 2^32 values before
    // repeating.
    state_ += 0x9e3779b9u;
    return hash32(state_);
}

double Rng::unit()
{
    // Same 24-bit mapping as hashUnit, so the value is never 1.
    return double(next() >> 8) / double(1u << 24);
}

double Rng::range(double lo, double hi)
{
    // Example: range(2, 5) with unit() = 0.5 gives 2 + 3 * 0.5 = 3.5; hi is never reached because
    // unit() stays below 1.
    return lo + (hi - lo) * unit();
}

int Rng::below(int n)
{
    // The modulo is taken on unsigned values, so for positive n the result is never negative, even
    // when the top bit of next() is set.
    return int(next() % uint32_t(n));
}

// ----------------------------------------------------------------- noise --

static int wrapIndex(int i, int n)
{
    // C++ % keeps the sign of i, so wrapIndex(-1, 4) first gives -1 and then 3.
    const int m = i % n;
    return m < 0 ? m + n : m;
}

static double fade(double t)
{
    // The polynomial 6t^5 - 15t^4 + 10t^3 maps 0 to 0 and 1 to 1 with flat first and second
    // derivatives at both ends, so no crease shows along cell borders.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double tiledNoise(double u, double v, int cellsX, int cellsY, uint32_t seed)
{
    // Example: cellsX = 4, u = 0.9 gives x = 3.6, x0 = 3, x1 wrapping to 0 and tx = fade(0.6).
    // Because indices wrap modulo the cell count, u + 1 reaches the same corners with the same
    // fraction.
    const double x = u * cellsX;
    const double y = v * cellsY;
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = wrapIndex(int(fx), cellsX);
    const int y0 = wrapIndex(int(fy), cellsY);
    const int x1 = wrapIndex(x0 + 1, cellsX);
    const int y1 = wrapIndex(y0 + 1, cellsY);
    const double tx = fade(x - fx);
    const double ty = fade(y - fy);
    // Bilinear blend of the four corner hashes with faded weights; this is a convex combination,
    // so the result stays in [0, 1).
    const double a = mix(hashUnit(x0, y0, seed), hashUnit(x1, y0, seed), tx);
    const double b = mix(hashUnit(x0, y1, seed), hashUnit(x1, y1, seed), tx);
    return mix(a, b, ty);
}

double tiledFbm(double u, double v, int cellsX, int cellsY, int octaves, double gain,
                uint32_t seed)
{
    double sum = 0, norm = 0, amp = 1;
    for (int o = 0; o < octaves; ++o) {
        // Shifting doubles the lattice per octave (4, 8, 16 for cellsX = 4 and three octaves),
        // which keeps a whole number of cells across the image so every octave still wraps. Each
        // octave also gets its own seed, so the layers differ.
        sum += amp * tiledNoise(u, v, cellsX << o, cellsY << o, seed + uint32_t(o) * 7919u);
        norm += amp;
        amp *= gain;
    }
    // Dividing by the sum of amplitudes keeps the result in [0, 1). With gain 0.5 and three
    // octaves, norm = 1 + 0.5 + 0.25 = 1.75.
    return sum / norm;
}

// ------------------------------------------------------------------ maths --

double clamp01(double v)
{
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

double smoothstep(double e0, double e1, double v)
{
    // Maps v linearly so that e0 becomes 0 and e1 becomes 1, clamps, then applies 3t^2 - 2t^3.
    // Example: smoothstep(0, 4, 1) gives t = 0.25, so the result is 0.0625 * 2.5 = 0.15625.
    const double t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

double mix(double a, double b, double t)
{
    // Unclamped: t outside [0, 1] extrapolates beyond a and b.
    return a + (b - a) * t;
}

static int toByte(double v)
{
    // Rounds to the nearest integer and saturates, so an overshooting blend such as 255.6 becomes
    // 255 rather than wrapping.
    return std::clamp(int(std::lround(v)), 0, 255);
}

QColor mixColor(const QColor &a, const QColor &b, double t)
{
    // Blends only red, green and blue; the alpha of both inputs is dropped, and the result has
    // QColor's default opaque alpha.
    return QColor(toByte(mix(a.red(), b.red(), t)), toByte(mix(a.green(), b.green(), t)),
                  toByte(mix(a.blue(), b.blue(), t)));
}

QColor shade(const QColor &c, double factor)
{
    // A factor of 1 or less scales toward black, e.g. 0.5 turns (200, 100, 0) into (100, 50, 0).
    if (factor <= 1)
        return QColor(toByte(c.red() * factor), toByte(c.green() * factor),
                      toByte(c.blue() * factor));
    // The excess above 1 is the blend amount toward white: 1.25 moves a quarter of the way, and 2
    // or more gives pure white.
    const double t = std::min(1.0, factor - 1);
    return mixColor(c, Qt::white, t);
}

Rgba rgba(const QColor &c, double alpha)
{
    // The float channels come from the colour, while alpha comes from the argument; the QColor's
    // own alpha is ignored.
    return {c.redF(), c.greenF(), c.blueF(), alpha};
}

// ------------------------------------------------------------- rendering --

static QImage boxDown(const QImage &big, int w, int h, int ss)
{
    // Each output pixel is the mean of its ss x ss block of premultiplied values, rounded by
    // adding n/2. Example: with ss = 2, alphas 255, 255, 0, 0 give (510 + 2) / 4 = 128.
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    const int n = ss * ss;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < ss; ++sy) {
                // Reads raw 32-bit words, which matches the ARGB32 premultiplied canvas made in
                // renderPainted.
                const QRgb *line = reinterpret_cast<const QRgb *>(big.constScanLine(y * ss + sy));
                for (int sx = 0; sx < ss; ++sx) {
                    const QRgb p = line[x * ss + sx];
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                    a += qAlpha(p);
                }
            }
            out.setPixel(x, y, qRgba((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n,
                                     (a + n / 2) / n));
        }
    }
    return out;
}

QImage renderPainted(int w, int h, int ss, const std::function<void(QPainter &)> &paint)
{
    QImage big(w * ss, h * ss, QImage::Format_ARGB32_Premultiplied);
    // Starts fully transparent, so anything the callback leaves unpainted ends with alpha 0.
    big.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it ends before big is returned or filtered
        // down.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing, true);
        // Scaling lets the callback use final-size pixel coordinates while drawing at ss times the
        // resolution.
        p.scale(ss, ss);
        paint(p);
    }
    return ss == 1 ? big : boxDown(big, w, h, ss);
}

QImage renderField(int w, int h, int ss, const std::function<Rgba(double, double)> &field)
{
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    const double n = double(ss * ss);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < ss; ++sy) {
                for (int sx = 0; sx < ss; ++sx) {
                    // Samples sit at the centres of an ss x ss grid inside the pixel. With ss = 2,
                    // pixel 3 is sampled at 3.25 and 3.75; with ss = 1, at 3.5.
                    const Rgba c = field(x + (sx + 0.5) / ss, y + (sy + 0.5) / ss);
                    // The field gives straight alpha, so each clamped colour is multiplied by its
                    // alpha before summing. Transparent samples then add no colour, and the stored
                    // result is premultiplied.
                    const double ca = clamp01(c.a);
                    r += clamp01(c.r) * ca;
                    g += clamp01(c.g) * ca;
                    b += clamp01(c.b) * ca;
                    a += ca;
                }
            }
            out.setPixel(x, y, qRgba(toByte(r / n * 255), toByte(g / n * 255), toByte(b / n * 255),
                                     toByte(a / n * 255)));
        }
    }
    return out;
}

// Premultiplied `top` over opaque `under`.
static QRgb over(QRgb top, QRgb under)
{
    // Top is already premultiplied, so it is added as is, while under is scaled by 255 - a with
    // rounding. Example: a = 128, top red 100, under red 200 gives 100 + 25527 / 255 = 200. The
    // result is opaque.
    const int a = qAlpha(top);
    const int inv = 255 - a;
    return qRgb(std::min(255, qRed(top) + (qRed(under) * inv + 127) / 255),
                std::min(255, qGreen(top) + (qGreen(under) * inv + 127) / 255),
                std::min(255, qBlue(top) + (qBlue(under) * inv + 127) / 255));
}

// Straight colour of a premultiplied pixel, made opaque.
static QRgb solid(QRgb p)
{
    const int a = qAlpha(p);
    if (a == 0)
        return qRgb(0, 0, 0);
    // Undoes premultiplication with rounding. Example: red 64 at alpha 128 gives (16320 + 64) /
    // 128 = 128.
    return qRgb(std::min(255, (qRed(p) * 255 + a / 2) / a),
                std::min(255, (qGreen(p) * 255 + a / 2) / a),
                std::min(255, (qBlue(p) * 255 + a / 2) / a));
}

QImage finishSprite(const QImage &artIn, const QColor &outline, bool keyBackground,
                    const QImage *detailIn, int outlineWidth)
{
    // Converting first means every later pixel() read is premultiplied, whatever format the caller
    // passes.
    const QImage art = artIn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = art.width();
    const int h = art.height();
    // Alpha 128 or more counts as art, i.e. at least half covered.
    constexpr int kCut = 128;

    std::vector<uint8_t> kind(size_t(w * h), 0); // 0 background, 1 art, 2+ outline
    auto idx = [w](int x, int y) { return size_t(y * w + x); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qAlpha(art.pixel(x, y)) >= kCut)
                kind[idx(x, y)] = 1;
    // Grow the outline ring by ring; ring k is marked k + 1.
    for (int ring = 1; ring <= outlineWidth; ++ring) {
        // Ring 1 grows from art (marked 1), and ring 2 grows from the ring-1 pixels (marked 2).
        const auto inner = uint8_t(ring);
        // Cells are collected first and marked afterwards, so pixels added in this pass cannot
        // seed more growth in the same pass; each ring is then exactly one pixel thick.
        std::vector<size_t> grown;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (kind[idx(x, y)] != 0)
                    continue;
                const bool touches = (x > 0 && kind[idx(x - 1, y)] == inner)
                    || (x + 1 < w && kind[idx(x + 1, y)] == inner)
                    || (y > 0 && kind[idx(x, y - 1)] == inner)
                    || (y + 1 < h && kind[idx(x, y + 1)] == inner);
                if (touches)
                    grown.push_back(idx(x, y));
            }
        }
        for (size_t i : grown)
            kind[i] = uint8_t(ring + 1);
    }

    const QRgb outlineRgb = outline.rgb();
    const QRgb background = keyBackground ? kKey : 0u;
    QImage out(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint8_t k = kind[idx(x, y)];
            // An edge art pixel keeps its partial coverage blended onto the outline colour, so
            // soft edges fade into the outline and never into the background.
            if (k == 1)
                out.setPixel(x, y, over(art.pixel(x, y), outlineRgb));
            else if (k >= 2)
                out.setPixel(x, y, outlineRgb);
            else
                out.setPixel(x, y, background);
        }
    }

    if (detailIn) {
        const QImage detail = detailIn->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb d = detail.pixel(x, y);
                if (qAlpha(d) == 0)
                    continue;
                // Over art or outline, detail is blended in. Over background it is drawn only when
                // at least half covered, and then opaque, so the background stays exactly the
                // background colour or solid colour.
                if (kind[idx(x, y)] != 0)
                    out.setPixel(x, y, over(d, out.pixel(x, y)));
                else if (qAlpha(d) >= kCut)
                    out.setPixel(x, y, solid(d));
            }
        }
    }

    // RGB888 drops alpha, which is what Checker::opaque and keyedSprite require.
    return keyBackground ? out.convertToFormat(QImage::Format_RGB888) : out;
}

QImage placeOnCanvas(const QImage &img, int w, int h, QRgb fill)
{
    QImage out(w, h, QImage::Format_ARGB32);
    out.fill(fill);
    const QImage src = img.convertToFormat(QImage::Format_ARGB32);
    // Only the overlapping top-left area is copied; anything outside it keeps fill.
    for (int y = 0; y < std::min(h, src.height()); ++y)
        for (int x = 0; x < std::min(w, src.width()); ++x)
            out.setPixel(x, y, src.pixel(x, y));
    // The output is opaque RGB888 whenever the input has no alpha channel, even if fill had alpha.
    return img.hasAlphaChannel() ? out : out.convertToFormat(QImage::Format_RGB888);
}

int PixelMap::width() const
{
    size_t w = 0;
    // Rows may differ in length; width is the longest row, and at() treats cells past a short
    // row's end as empty.
    for (auto r : rows)
        w = std::max(w, r.size());
    return int(w);
}

bool PixelMap::at(int x, int y) const
{
    // Out-of-range coordinates read as empty, so callers can look at neighbours across the edge
    // without their own checks.
    if (y < 0 || y >= height() || x < 0 || size_t(x) >= rows[size_t(y)].size())
        return false;
    const char c = rows[size_t(y)][size_t(x)];
    return c != '.' && c != ' ';
}

// ---------------------------------------------------------------- checks --

double luminance(QRgb c)
{
    // The weights sum to 1, so white gives 255 and black gives 0.
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

void Checker::fail(const QString &file, const QString &what)
{
    // Problems accumulate; later checks still run after a failure.
    problems_.push_back(file + ": " + what);
}

void Checker::size(const QString &file, const QImage &img, int w, int h)
{
    if (img.width() != w || img.height() != h)
        fail(file, QStringLiteral("is %1 x %2, wants %3 x %4")
                       .arg(img.width()).arg(img.height()).arg(w).arg(h));
}

void Checker::opaque(const QString &file, const QImage &img)
{
    // This tests the image format, not the pixels: an ARGB image whose pixels are all opaque still
    // fails.
    if (img.hasAlphaChannel())
        fail(file, QStringLiteral("has an alpha channel, should be opaque RGB"));
}

void Checker::keyedSprite(const QString &file, const QImage &img, int artW, int artH)
{
    opaque(file, img);
    int art = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // Forcing the alpha byte makes the comparison with kKey look only at colour.
            const QRgb p = img.pixel(x, y) | 0xff000000u;
            if (p == kKey)
                continue;
            ++art;
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            const QString where = QStringLiteral("pixel (%1,%2) = #%3")
                                      .arg(x).arg(y).arg(p & 0xffffffu, 6, 16, QLatin1Char('0'));
            // Close to the key in any channel combination that a blend with
            // the key would leave behind.
            if (r >= 0xb0 && b >= 0xb0 && g <= 0x80)
                fail(file, where + QStringLiteral(" is near magenta but not the exact key"));
            // The drawn area starts at the top-left, and everything to its right or below must be
            // pure key.
            if (x >= artW || y >= artH)
                fail(file, where + QStringLiteral(" lies outside the drawn %1 x %2 area")
                               .arg(artW).arg(artH));
            // The art's rim touches the key: a purple tint there is a fringe.
            auto isKey = [&](int xx, int yy) {
                // Neighbours outside the image do not count as key, so the image border alone does
                // not make a rim.
                return xx >= 0 && yy >= 0 && xx < img.width() && yy < img.height()
                    && (img.pixel(xx, yy) | 0xff000000u) == kKey;
            };
            const bool rim = isKey(x - 1, y) || isKey(x + 1, y) || isKey(x, y - 1)
                || isKey(x, y + 1);
            // Example: a rim pixel (200, 100, 200) fails, since both red and blue exceed green by
            // more than 40; (200, 180, 200) passes.
            if (rim && r > g + 40 && b > g + 40)
                fail(file, where + QStringLiteral(" on the rim is tinted towards the key"));
        }
    }
    // At least an eighth of the pixels must be art, e.g. 512 for a 64 x 64 image.
    if (art < img.width() * img.height() / 8)
        fail(file, QStringLiteral("has almost no art (%1 pixels)").arg(art));
}

void Checker::icon(const QString &file, const QImage &img)
{
    if (!img.hasAlphaChannel()) {
        fail(file, QStringLiteral("needs an alpha channel"));
        // Without alpha the corner and middle tests would be meaningless, so the check stops here.
        return;
    }
    const int w = img.width(), h = img.height();
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
        if (qAlpha(img.pixel(x, y)) != 0)
            fail(file, QStringLiteral("corner (%1,%2) is not transparent").arg(x).arg(y));
    // For a 32 x 32 icon this samples (16, 21).
    if (qAlpha(img.pixel(w / 2, h * 2 / 3)) != 255)
        fail(file, QStringLiteral("middle is not opaque"));
}

static double pixelDiff(QRgb a, QRgb b)
{
    // Sum of absolute channel differences, from 0 to 765.
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
        + std::abs(qBlue(a) - qBlue(b));
}

void Checker::seamless(const QString &file, const QImage &img)
{
    const int w = img.width(), h = img.height();
    // Mean difference across each inner column boundary versus the wrap.
    double inner = 0, worstInner = 0;
    for (int x = 0; x + 1 < w; ++x) {
        double d = 0;
        for (int y = 0; y < h; ++y)
            d += pixelDiff(img.pixel(x, y), img.pixel(x + 1, y));
        d /= h;
        inner += d;
        worstInner = std::max(worstInner, d);
    }
    inner /= (w - 1);
    double wrap = 0;
    for (int y = 0; y < h; ++y)
        wrap += pixelDiff(img.pixel(w - 1, y), img.pixel(0, y));
    wrap /= h;
    // The wrap may exceed neither twice the mean inner step nor the worst inner step by more than
    // 1. Example: mean 5 and worst 12 allow a wrap up to 13; the +1 leaves room for images that
    // are almost flat.
    if (wrap > std::max(2.0 * inner, worstInner) + 1)
        fail(file, QStringLiteral("left/right wrap differs by %1 (inside: mean %2, worst %3)")
                       .arg(wrap).arg(inner).arg(worstInner));

    // Same test turned vertical: compares row boundaries with the bottom-to-top wrap.
    double innerY = 0, worstY = 0;
    for (int y = 0; y + 1 < h; ++y) {
        double d = 0;
        for (int x = 0; x < w; ++x)
            d += pixelDiff(img.pixel(x, y), img.pixel(x, y + 1));
        d /= w;
        innerY += d;
        worstY = std::max(worstY, d);
    }
    innerY /= (h - 1);
    double wrapY = 0;
    for (int x = 0; x < w; ++x)
        wrapY += pixelDiff(img.pixel(x, h - 1), img.pixel(x, 0));
    wrapY /= w;
    if (wrapY > std::max(2.0 * innerY, worstY) + 1)
        fail(file, QStringLiteral("top/bottom wrap differs by %1 (inside: mean %2, worst %3)")
                       .arg(wrapY).arg(innerY).arg(worstY));
}

} // namespace mp
