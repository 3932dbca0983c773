// SPDX-License-Identifier: MIT
// Bounzel sprites: the three balls, the two paddles in halves, the two sliding
// obstacles and the three pictures of a top square. The balls, paddles and
// obstacles are 16 x 16 icons, fully transparent around hard-edged art with a
// one-pixel dark outline, so they read over the clouds; light comes from the
// upper left. The squares are opaque.

#include "pictures.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace mp {
namespace {

constexpr int kSide = 16;
constexpr int kSS = 4;
const QColor kInk(0x16, 0x16, 0x1c);

// Light from the upper left, slightly towards the viewer.
struct Dir {
    double x, y, z;
};
const Dir kLight = [] {
    const double x = -0.55, y = -0.70, z = 0.60;
    const double n = std::sqrt(x * x + y * y + z * z);
    return Dir{x / n, y / n, z / n};
}();

// A sphere of radius r at the sprite's centre, coloured by colour(nx, ny, nz, x, y).
QImage renderSphere(double r, const std::function<QColor(double, double, double, double, double)> &colour)
{
    const double c = kSide / 2.0;
    return renderField(kSide, kSide, kSS, [&](double x, double y) -> Rgba {
        const double dx = (x - c) / r, dy = (y - c) / r;
        const double r2 = dx * dx + dy * dy;
        if (r2 >= 1.0)
            return {};
        return rgba(colour(dx, dy, std::sqrt(1.0 - r2), x, y));
    });
}

double diffuse(double nx, double ny, double nz)
{
    return std::max(0.0, nx * kLight.x + ny * kLight.y + nz * kLight.z);
}

double specular(double nx, double ny, double nz, double shininess)
{
    // Half vector between the light and the viewer (0, 0, 1).
    double hx = kLight.x, hy = kLight.y, hz = kLight.z + 1.0;
    const double n = std::sqrt(hx * hx + hy * hy + hz * hz);
    hx /= n, hy /= n, hz /= n;
    return std::pow(std::max(0.0, nx * hx + ny * hy + nz * hz), shininess);
}

QImage stoneBall()
{
    const QColor stone(0xa4, 0xa2, 0x9c);
    const QImage art = renderSphere(6.4, [&](double nx, double ny, double nz, double x, double y) {
        const double grain = hashUnit(int(x * 2), int(y * 2), 71u);
        QColor c = shade(stone, 0.45 + 0.75 * diffuse(nx, ny, nz) + 0.14 * (grain - 0.5));
        return mixColor(c, Qt::white, 0.25 * specular(nx, ny, nz, 18));
    });
    return finishSprite(art, kInk, false);
}

QImage blueBall()
{
    const QColor blue(0x24, 0x5c, 0xe8);
    const QImage art = renderSphere(6.4, [&](double nx, double ny, double nz, double, double) {
        const QColor c = shade(blue, 0.40 + 0.85 * diffuse(nx, ny, nz));
        return mixColor(c, Qt::white, clamp01(1.3 * specular(nx, ny, nz, 40)));
    });
    return finishSprite(art, QColor(0x0a, 0x16, 0x46), false);
}

QImage flame()
{
    auto tongue = [](double cx, double base, double half, double top, double lean) {
        QPainterPath p;
        p.moveTo(cx - half, base);
        p.cubicTo(cx - half * 1.25, base - (base - top) * 0.55, cx + lean - half * 0.2,
                  top + (base - top) * 0.25, cx + lean, top);
        p.cubicTo(cx + lean + half * 0.5, top + (base - top) * 0.35, cx + half * 1.3,
                  base - (base - top) * 0.5, cx + half, base);
        p.cubicTo(cx + half * 0.6, base + 1.6, cx - half * 0.6, base + 1.6, cx - half, base);
        return p;
    };
    const QImage art = renderPainted(kSide, kSide, kSS, [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        QLinearGradient outer(0, 2, 0, 14);
        outer.setColorAt(0, QColor(0xe8, 0x3a, 0x10));
        outer.setColorAt(1, QColor(0xff, 0x7a, 0x10));
        p.setBrush(outer);
        p.drawPath(tongue(8.0, 13.0, 5.2, 1.2, 0.8));
        p.setBrush(QColor(0xff, 0xa6, 0x1c));
        p.drawPath(tongue(8.2, 13.2, 3.4, 4.6, -0.6));
        p.setBrush(QColor(0xff, 0xe8, 0x6a));
        p.drawPath(tongue(8.0, 13.4, 1.8, 8.2, 0.3));
    });
    return finishSprite(art, QColor(0x4a, 0x12, 0x06), false);
}

// A soft-edged block 31 pixels wide, lit from the upper left, with a checkered
// joint in its middle; cut into the left half (columns 0..15) and the right
// half (columns 15..30), which the game draws 15 pixels apart.
std::pair<QImage, QImage> paddle(const QColor &face, const QColor &outline)
{
    constexpr int kWidth = 31;
    constexpr double kTop = 1.0, kBottom = 10.0, kRadius = 3.2;
    QImage art = renderPainted(kWidth, kSide, kSS, [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        QLinearGradient g(0, kTop, 0, kBottom);
        g.setColorAt(0, shade(face, 1.28));
        g.setColorAt(0.35, face);
        g.setColorAt(1, shade(face, 0.68));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(1, kTop, kWidth - 2, kBottom - kTop), kRadius, kRadius);
    });
    QImage block = finishSprite(art, outline, false);
    // A highlight along the upper left edge and the checkered joint.
    const QColor light = mixColor(face, Qt::white, 0.6);
    for (int x = 4; x <= 26; ++x) {
        if (qAlpha(block.pixel(x, 2)) == 255 && (x < 14 || x > 16))
            block.setPixel(x, 2, light.rgb());
    }
    for (int y = 3; y <= 7; ++y)
        block.setPixel(2, y, light.rgb());
    for (int y = 2; y <= 9; ++y) {
        for (int x = 14; x <= 16; ++x)
            block.setPixel(x, y, ((x + y) % 2 == 0 ? shade(face, 0.45) : light).rgb());
    }
    return {block.copy(0, 0, kSide, kSide), block.copy(15, 0, kSide, kSide)};
}

// A red diamond, dark red on its shaded facets, in a grey frame with short pale rays.
QImage diamondObstacle()
{
    const QImage art = renderPainted(kSide, kSide, kSS, [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        // Rays first, under the frame.
        p.setBrush(QColor(0xf4, 0xec, 0xc8));
        p.drawRect(QRectF(7.2, 0.6, 1.6, 3));
        p.drawRect(QRectF(7.2, 12.4, 1.6, 3));
        p.drawRect(QRectF(0.6, 7.2, 3, 1.6));
        p.drawRect(QRectF(12.4, 7.2, 3, 1.6));
        QLinearGradient frame(3, 3, 13, 13);
        frame.setColorAt(0, QColor(0xd8, 0xd8, 0xd4));
        frame.setColorAt(1, QColor(0x6c, 0x6c, 0x70));
        p.setBrush(frame);
        p.drawRoundedRect(QRectF(3.2, 3.2, 9.6, 9.6), 1.5, 1.5);
        QPolygonF upperLeft({QPointF(8, 4.2), QPointF(8, 8), QPointF(4.2, 8)});
        QPolygonF upperRight({QPointF(8, 4.2), QPointF(11.8, 8), QPointF(8, 8)});
        QPolygonF lowerLeft({QPointF(4.2, 8), QPointF(8, 8), QPointF(8, 11.8)});
        QPolygonF lowerRight({QPointF(8, 8), QPointF(11.8, 8), QPointF(8, 11.8)});
        p.setBrush(QColor(0xff, 0x4a, 0x3a));
        p.drawPolygon(upperLeft);
        p.setBrush(QColor(0xd4, 0x1c, 0x1c));
        p.drawPolygon(upperRight);
        p.drawPolygon(lowerLeft);
        p.setBrush(QColor(0x7a, 0x08, 0x10));
        p.drawPolygon(lowerRight);
    });
    return finishSprite(art, kInk, false);
}

// A dark blue core with four pale blue arms in an X.
QImage crossObstacle()
{
    const QImage art = renderPainted(kSide, kSide, kSS, [&](QPainter &p) {
        p.setPen(QPen(QColor(0xa8, 0xd8, 0xff), 3.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
        p.setPen(Qt::NoPen);
        QRadialGradient core(7.2, 7.2, 3.6);
        core.setColorAt(0, QColor(0x3a, 0x50, 0xc0));
        core.setColorAt(1, QColor(0x0c, 0x18, 0x6a));
        p.setBrush(core);
        p.drawEllipse(QPointF(8, 8), 3.4, 3.4);
    });
    QImage sprite = finishSprite(art, QColor(0x10, 0x1c, 0x48), false);
    // A glint on each arm's lit side.
    for (auto [x, y] : {std::pair{3, 3}, {12, 3}, {3, 12}, {4, 4}})
        if (qAlpha(sprite.pixel(x, y)) == 255)
            sprite.setPixel(x, y, qRgb(0xe8, 0xf6, 0xff));
    return sprite;
}

// A top square: pale green, bevelled, with yellow filled from the bottom up to fill rows.
QImage square(int yellowRows)
{
    const QColor green(0xc6, 0xf0, 0xbc);
    const QColor yellow(0xff, 0xe4, 0x2a);
    QImage img(kSide, kSide, QImage::Format_RGB32);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool filled = y >= kSide - 1 - yellowRows;
            QColor c = filled ? yellow : green;
            if (x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1)
                c = QColor(0x3c, 0x64, 0x34);
            else if (x == 1 || y == 1)
                c = mixColor(c, Qt::white, 0.6);
            else if (x == kSide - 2 || y == kSide - 2)
                c = shade(c, 0.78);
            img.setPixel(x, y, c.rgb());
        }
    }
    return img;
}

// Icon rules the game's drawing relies on: every pixel fully transparent or opaque.
void hardIcon(Checker &check, const QString &file, const QImage &img)
{
    check.size(file, img, kSide, kSide);
    if (!img.hasAlphaChannel()) {
        check.fail(file, QStringLiteral("needs an alpha channel"));
        return;
    }
    int opaque = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const int a = qAlpha(img.pixel(x, y));
            if (a != 0 && a != 255)
                check.fail(file, QStringLiteral("pixel (%1,%2) is half transparent").arg(x).arg(y));
            opaque += a == 255 ? 1 : 0;
        }
    }
    if (opaque < 20)
        check.fail(file, QStringLiteral("has hardly any art"));
}

} // namespace

std::vector<Picture> bounzelSprites(Checker &check)
{
    std::vector<Picture> out;
    auto add = [&](const QString &name, const QImage &img, bool standalone) {
        const QString path = QStringLiteral("bounzel/%1.png").arg(name);
        hardIcon(check, path, img);
        if (standalone)
            check.icon(path, img);
        out.push_back({path, img});
    };
    add(QStringLiteral("ball0"), stoneBall(), true);
    add(QStringLiteral("ball1"), blueBall(), true);
    add(QStringLiteral("ball2"), flame(), true);
    const auto player = paddle(QColor(0x86, 0xcc, 0xff), QColor(0x10, 0x2a, 0x4a));
    add(QStringLiteral("b1"), player.first, false);
    add(QStringLiteral("b2"), player.second, false);
    const auto computer = paddle(QColor(0x2a, 0x58, 0xd6), QColor(0x08, 0x12, 0x3c));
    add(QStringLiteral("p1"), computer.first, false);
    add(QStringLiteral("p2"), computer.second, false);
    add(QStringLiteral("pz1"), diamondObstacle(), true);
    add(QStringLiteral("pz2"), crossObstacle(), true);
    for (int level = 0; level <= 2; ++level) {
        const QString path = QStringLiteral("bounzel/bp%1.png").arg(level);
        const QImage img = square(level == 0 ? -1 : level == 1 ? 7 : 15);
        check.size(path, img, kSide, kSide);
        check.opaque(path, img);
        out.push_back({path, img});
    }
    return out;
}

} // namespace mp
