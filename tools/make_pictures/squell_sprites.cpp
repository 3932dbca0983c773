// SPDX-License-Identifier: MIT
// Squell sprites, 16 x 16: the flame, the flower, the square, the present, the
// bag and the player's arrowhead in its four facings. Drawn pixel by pixel from
// simple shapes tested at pixel centres, so every edge is hard; shading comes
// from the upper left and a one-pixel dark outline is added round each shape.
// All but the square keep a transparent background; the square is opaque.

#include "pictures.h"

#include <cmath>
#include <functional>

namespace mp {
namespace {

constexpr int kSide = 16;
constexpr QRgb kClear = 0x00000000u;

// A 16 x 16 ARGB canvas painted by shape tests at pixel centres.
class Canvas {
public:
    Canvas() : img_(kSide, kSide, QImage::Format_ARGB32) { img_.fill(kClear); }

    // Paints colour(x, y) on every pixel whose centre lies inside the shape.
    void fill(const std::function<bool(double, double)> &inside,
              const std::function<QColor(double, double)> &colour)
    {
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const double cx = x + 0.5, cy = y + 0.5;
                if (inside(cx, cy))
                    img_.setPixel(x, y, colour(cx, cy).rgb() | 0xff000000u);
            }
        }
    }
    void fill(const std::function<bool(double, double)> &inside, const QColor &colour)
    {
        fill(inside, [&](double, double) { return colour; });
    }
    void set(int x, int y, const QColor &colour)
    {
        if (x >= 0 && y >= 0 && x < kSide && y < kSide)
            img_.setPixel(x, y, colour.rgb() | 0xff000000u);
    }

    // A one-pixel ring of `ink` round everything painted (4-neighbourhood).
    void outline(const QColor &ink)
    {
        const QImage before = img_;
        auto solid = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < kSide && y < kSide && qAlpha(before.pixel(x, y)) != 0;
        };
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (!solid(x, y)
                    && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
                    img_.setPixel(x, y, ink.rgb() | 0xff000000u);
            }
        }
    }

    const QImage &image() const { return img_; }

private:
    QImage img_;
};

auto circle(double cx, double cy, double r)
{
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) <= r; };
}

auto box(double x0, double y0, double x1, double y1)
{
    return [=](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}

// Light from the upper left over a round shape centred at (cx, cy) of radius r:
// lit, base or shaded colour by where the pixel lies on it.
auto roundShade(double cx, double cy, double r, QColor lit, QColor base, QColor dark)
{
    return [=](double x, double y) {
        const double along = ((x - cx) + (y - cy)) / (r * std::sqrt(2.0));
        if (along < -0.45)
            return lit;
        if (along > 0.35)
            return dark;
        return base;
    };
}

// A teardrop with its tip at (cx, tipY) and its round bottom of radius r at (cx, cy).
auto teardrop(double cx, double tipY, double cy, double r)
{
    return [=](double x, double y) {
        if (y >= cy)
            return std::hypot(x - cx, y - cy) <= r;
        if (y < tipY)
            return false;
        const double half = r * (y - tipY) / (cy - tipY);
        return std::abs(x - cx) <= half;
    };
}

QImage flame()
{
    Canvas c;
    const QColor red(0xd8, 0x30, 0x10), orange(0xf4, 0x80, 0x18), yellow(0xff, 0xd0, 0x38),
        core(0xff, 0xf6, 0xc0);
    // Two side tongues and the main flame, leaning a little to the left.
    c.fill(teardrop(3.6, 5.0, 10.5, 2.3), red);
    c.fill(teardrop(12.2, 4.0, 10.5, 2.3), red);
    c.fill(teardrop(7.6, 1.0, 10.2, 4.9), [&](double x, double y) {
        return x < 6.0 && y < 11 ? orange : red;
    });
    c.fill(teardrop(7.4, 4.0, 10.6, 3.4), orange);
    c.fill(teardrop(7.2, 6.5, 11.0, 2.2), yellow);
    c.fill(circle(7.0, 11.8, 1.0), core);
    c.outline(QColor(0x4a, 0x12, 0x06));
    return c.image();
}

QImage flower()
{
    Canvas c;
    const QColor petalLit(0xff, 0xff, 0xff), petal(0xf8, 0xe4, 0xf0), petalDark(0xd8, 0xb4, 0xd0);
    for (auto [px, py] : {std::pair{4.2, 4.2}, {11.8, 4.2}, {4.2, 11.8}, {11.8, 11.8}})
        c.fill(circle(px, py, 3.0), roundShade(px, py, 3.0, petalLit, petal, petalDark));
    c.outline(QColor(0x5a, 0x38, 0x68));
    // The centre sits over the petals' inner ends, with its own ring.
    Canvas centre;
    centre.fill(circle(8.0, 8.0, 2.9),
                roundShade(8.0, 8.0, 2.9, QColor(0x78, 0xa8, 0xff), QColor(0x20, 0x50, 0xe0),
                           QColor(0x14, 0x2c, 0x98)));
    centre.outline(QColor(0x10, 0x18, 0x50));
    QImage out = c.image();
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (qAlpha(centre.image().pixel(x, y)) != 0)
                out.setPixel(x, y, centre.image().pixel(x, y));
    return out;
}

QImage square()
{
    // Opaque: a pale grey margin, a dark olive rim and a yellow tile lit from the upper left.
    QImage img(kSide, kSide, QImage::Format_RGB32);
    const QColor margin(0xd4, 0xd4, 0xcc), rim(0x5c, 0x5a, 0x14), tile(0xf0, 0xd4, 0x28),
        lit(0xff, 0xf2, 0x8c), dark(0xc4, 0xa0, 0x14);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            QColor colour = tile;
            if (x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1)
                colour = margin;
            else if (x == 1 || y == 1 || x == kSide - 2 || y == kSide - 2)
                colour = rim;
            else if (x == 2 || y == 2)
                colour = lit;
            else if (x == kSide - 3 || y == kSide - 3)
                colour = dark;
            img.setPixel(x, y, colour.rgb());
        }
    }
    return img;
}

QImage present()
{
    Canvas c;
    const QColor green(0x30, 0xb0, 0x40), lit(0x70, 0xd8, 0x70), dark(0x1c, 0x78, 0x28);
    const QColor red(0xe0, 0x20, 0x20), redLit(0xff, 0x70, 0x60), redDark(0x98, 0x10, 0x10);
    // The parcel with its lid, light on the top and left faces.
    c.fill(box(1, 5, 15, 15), [&](double x, double y) {
        if (y < 7)
            return x < 2 ? lit : (y < 6 ? lit : green);
        if (x < 2)
            return lit;
        if (x > 14 || y > 14)
            return dark;
        return green;
    });
    // The ribbon both ways and the bow's two loops.
    c.fill([](double x, double y) {
               return (x >= 7 && x <= 9 && y >= 5 && y <= 15) || (y >= 9 && y <= 11 && x >= 1 && x <= 15);
           },
           [&](double x, double y) { return x < 8 && y < 10 ? redLit : (x > 8.5 && y > 10.5 ? redDark : red); });
    c.fill(circle(5.6, 3.2, 1.9), [&](double x, double) { return x < 5.5 ? redLit : red; });
    c.fill(circle(10.4, 3.2, 1.9), [&](double x, double) { return x < 10.5 ? red : redDark; });
    c.fill(box(7, 3, 9, 5), red);
    c.outline(QColor(0x14, 0x2a, 0x10));
    // The lid's edge and the holes of the loops.
    for (int x = 1; x < kSide - 1; ++x)
        if (x < 7 || x > 8)
            c.set(x, 7, dark);
    c.set(5, 3, redDark);
    c.set(10, 3, redDark);
    return c.image();
}

QImage bag()
{
    Canvas c;
    const QColor lit(0xe4, 0xe4, 0xe0), grey(0xb0, 0xb0, 0xac), dark(0x7c, 0x7c, 0x78);
    // The sack's body, its neck and the tuft above the cord.
    c.fill(circle(8.0, 10.2, 4.9), roundShade(8.0, 10.2, 4.9, lit, grey, dark));
    c.fill(box(6, 4, 10, 6), [&](double x, double) { return x < 7 ? lit : grey; });
    c.fill([](double x, double y) {
               return y >= 1 && y < 4 && std::abs(x - 8.0) <= 1.0 + (3.6 - y) * 0.9;
           },
           [&](double x, double) { return x < 7.5 ? lit : grey; });
    c.outline(QColor(0x28, 0x28, 0x2c));
    // The cord round the neck and the green money mark on the body.
    for (int x = 6; x <= 9; ++x)
        c.set(x, 4, QColor(0x5a, 0x3a, 0x1a));
    const QColor mark(0x10, 0x9a, 0x28);
    static const char *const kMark[] = {".g.", "ggg", "g..", "ggg", "..g", "ggg", ".g."};
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 3; ++col)
            if (kMark[row][col] == 'g')
                c.set(7 + col, 7 + row, mark);
    return c.image();
}

// The player: a red arrowhead whose notched back is its dark red mouth, pointing
// up, right, down or left (facing 0..3). The shape turns with the facing; the
// light stays in the upper left.
QImage player(int facing)
{
    Canvas c;
    const QColor lit(0xff, 0x74, 0x64), red(0xe0, 0x18, 0x18), dark(0xa4, 0x0c, 0x0c),
        mouth(0x5c, 0x02, 0x08);
    // Pixel centre (x, y) in the frame of the arrowhead pointing up, turned about (8, 8).
    auto upFrame = [facing](double x, double y) {
        const double dx = x - 8.0, dy = y - 8.0;
        switch (facing) {
        case 1: return std::pair{8.0 + dy, 8.0 - dx};
        case 2: return std::pair{8.0 - dx, 8.0 - dy};
        case 3: return std::pair{8.0 - dy, 8.0 + dx};
        default: return std::pair{x, y};
        }
    };
    auto head = [](double u, double v) {
        return v >= 1.5 && v <= 14.5 && std::abs(u - 8.0) <= (v - 1.0) * 6.6 / 13.5;
    };
    auto notch = [](double u, double v) { return v > 8.8 && std::abs(u - 8.0) <= (v - 8.8) * 1.1; };
    c.fill([&](double x, double y) {
               const auto [u, v] = upFrame(x, y);
               return head(u, v);
           },
           [&](double x, double y) {
               const double along = (x - 8.0) + (y - 8.0);
               if (along < -3.5)
                   return lit;
               if (along > 3.5)
                   return dark;
               return red;
           });
    c.outline(QColor(0x3a, 0x04, 0x06));
    c.fill([&](double x, double y) {
               const auto [u, v] = upFrame(x, y);
               return head(u, v) && notch(u, v);
           },
           mouth);
    return c.image();
}

} // namespace

std::vector<Picture> squellSprites(Checker &check)
{
    std::vector<Picture> out = {
        {QStringLiteral("squell/flame.png"), flame()},
        {QStringLiteral("squell/flower.png"), flower()},
        {QStringLiteral("squell/square.png"), square()},
        {QStringLiteral("squell/present.png"), present()},
        {QStringLiteral("squell/bag.png"), bag()},
        {QStringLiteral("squell/player_up.png"), player(0)},
        {QStringLiteral("squell/player_right.png"), player(1)},
        {QStringLiteral("squell/player_down.png"), player(2)},
        {QStringLiteral("squell/player_left.png"), player(3)},
    };
    for (const Picture &p : out) {
        check.size(p.path, p.image, kSide, kSide);
        if (p.path == QLatin1String("squell/square.png"))
            check.opaque(p.path, p.image);
        else
            check.icon(p.path, p.image);
    }
    return out;
}

} // namespace mp
