// SPDX-License-Identifier: MIT
// Shared drawing helpers for make_pictures: deterministic noise, supersampled
// rendering, hard-edged sprite finishing and the checks run on every output.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace mp {

// The colour-key of the game's sprites. Any pixel that is not opaque art is
// exactly this colour.
inline constexpr QRgb kKey = 0xffff00ffu;

// ---------------------------------------------------------------- random --

// Integer hash (lowbias32); all randomness in the tool goes through this so
// every run writes identical files.
uint32_t hash32(uint32_t x);
uint32_t hash3(int32_t x, int32_t y, uint32_t seed);
// Uniform value in [0, 1) for a lattice point.
double hashUnit(int32_t x, int32_t y, uint32_t seed);

// Small sequential generator for scattering things (speckles, craters).
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed) {}
    uint32_t next();
    double unit();                      // [0, 1)
    double range(double lo, double hi); // [lo, hi)
    int below(int n);                   // [0, n)

private:
    uint32_t state_;
};

// ----------------------------------------------------------------- noise --

// Value noise that wraps: u and v are in image units divided by the image
// size, so noise(u + 1, v) == noise(u, v + 1) == noise(u, v). cellsX/cellsY is
// the lattice size of the first octave; later octaves double it.
double tiledNoise(double u, double v, int cellsX, int cellsY, uint32_t seed);
double tiledFbm(double u, double v, int cellsX, int cellsY, int octaves, double gain,
                uint32_t seed);

// ------------------------------------------------------------------ maths --

double clamp01(double v);
double smoothstep(double e0, double e1, double v);
double mix(double a, double b, double t);
QColor mixColor(const QColor &a, const QColor &b, double t);
QColor shade(const QColor &c, double factor); // < 1 darker, > 1 lighter

// Float colour with straight (not premultiplied) alpha.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};
Rgba rgba(const QColor &c, double alpha = 1.0);

// ------------------------------------------------------------- rendering --

// Paints with QPainter (antialiased) on a canvas `ss` times larger, scaled so
// the callback draws in 1x pixel units, then box-filters down. Returns a
// premultiplied ARGB image of w x h.
QImage renderPainted(int w, int h, int ss, const std::function<void(QPainter &)> &paint);

// Evaluates a colour function at ss x ss points per pixel (coordinates in 1x
// pixel units, pixel centres at +0.5) and averages. Premultiplied ARGB.
QImage renderField(int w, int h, int ss, const std::function<Rgba(double, double)> &field);

// Turns an antialiased art layer into a hard-edged sprite: pixels at least
// half covered become opaque (their soft edge blended towards the outline
// colour, never towards the background); a one-pixel outline is added around
// the shape (4-neighbourhood, so curves stay thin), `outlineWidth` rings
// deep; every other pixel is the background. `detail` is an optional layer drawn on top after outlining
// (thin dark lines such as antennae that must not get an outline of their own).
// With keyBackground the result is opaque RGB on kKey; otherwise ARGB with
// fully transparent background.
QImage finishSprite(const QImage &art, const QColor &outline, bool keyBackground,
                    const QImage *detail = nullptr, int outlineWidth = 1);

// Pads or crops an image onto a canvas of w x h at the top-left, filling new
// pixels with `fill`.
QImage placeOnCanvas(const QImage &img, int w, int h, QRgb fill);

// Small pixel maps drawn as text rows: '.' or ' ' is empty, anything else set.
struct PixelMap {
    std::vector<std::string_view> rows;
    int width() const;
    int height() const { return int(rows.size()); }
    bool at(int x, int y) const;
};

// ---------------------------------------------------------------- checks --

// Collects problems; main() prints them all and fails if there are any.
class Checker {
public:
    void fail(const QString &file, const QString &what);
    bool ok() const { return problems_.empty(); }
    const std::vector<QString> &problems() const { return problems_; }

    void size(const QString &file, const QImage &img, int w, int h);
    void opaque(const QString &file, const QImage &img);
    // Key-coloured sprite rules: no alpha, every pixel exactly kKey or art,
    // nothing near the key colour, no magenta-tinted pixel on the art's rim,
    // and some art present. artW/artH: art must stay inside that top-left box.
    void keyedSprite(const QString &file, const QImage &img, int artW, int artH);
    // Transparent-background icon: has alpha, clear corners, solid middle.
    void icon(const QString &file, const QImage &img);
    // Wrapping edges differ no more than neighbouring rows/columns do inside.
    void seamless(const QString &file, const QImage &img);

private:
    std::vector<QString> problems_;
};

double luminance(QRgb c); // 0..255

} // namespace mp
