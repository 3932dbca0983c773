// SPDX-License-Identifier: MIT
// Launcher pictures: window icon, stone banner strip, water tile and the
// cloud backdrop.

#include "pictures.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace mp {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// ------------------------------------------------------------------ icon --

} // namespace

// Green gift box with a red ribbon and bow. Box edges sit on whole pixels so
// they stay sharp; each piece has a dark seam so it still reads when small.
QImage launcherIcon()
{
    const QColor ink(0x16, 0x2a, 0x1c);
    const QColor greenLight(0x7c, 0xdc, 0x72);
    const QColor green(0x3e, 0xb0, 0x48);
    const QColor greenDark(0x26, 0x80, 0x34);
    const QColor red(0xe8, 0x2c, 0x2c);
    const QColor redLight(0xff, 0x78, 0x6a);
    const QColor redDark(0xa8, 0x14, 0x1c);

    const QImage art = renderPainted(32, 32, 4, [&](QPainter &p) {
        p.setPen(Qt::NoPen);

        // Box body, lit from the left.
        QLinearGradient bodyFill(5, 0, 27, 0);
        bodyFill.setColorAt(0, green);
        bodyFill.setColorAt(1, greenDark);
        p.fillRect(QRectF(5, 16, 22, 14), bodyFill);
        p.fillRect(QRectF(5, 16, 22, 1), shade(greenDark, 0.7)); // shadow under the lid

        // Lid: lighter top face, darker front lip.
        QLinearGradient lidFill(3, 0, 29, 0);
        lidFill.setColorAt(0, greenLight);
        lidFill.setColorAt(1, green);
        p.fillRect(QRectF(3, 11, 26, 5), lidFill);
        p.fillRect(QRectF(3, 11, 26, 1), shade(greenLight, 1.35));
        p.fillRect(QRectF(3, 15, 26, 1), greenDark);

        // Ribbon: one band down the middle, one around the body.
        auto band = [&](const QRectF &r, bool vertical) {
            p.fillRect(r, red);
            if (vertical) {
                p.fillRect(QRectF(r.left(), r.top(), 1, r.height()), redLight);
                p.fillRect(QRectF(r.right() - 1, r.top(), 1, r.height()), redDark);
            } else {
                p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), redLight);
                p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), redDark);
            }
        };
        band(QRectF(5, 21, 22, 4), false);
        band(QRectF(14, 11, 4, 19), true);
        p.fillRect(QRectF(14, 15, 4, 1), redDark);
        p.fillRect(QRectF(14, 16, 4, 1), shade(redDark, 0.7));

        // Bow: two loops and two short tails around a knot.
        p.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        auto loop = [&](double dir) {
            QPainterPath path;
            path.moveTo(16, 9.5);
            path.cubicTo(16 - dir * 3, 0.5, 16 - dir * 13.5, -1.0, 16 - dir * 11.5, 7.5);
            path.cubicTo(16 - dir * 10.5, 11.0, 16 - dir * 5, 10.8, 16, 9.5);
            QLinearGradient g(16 - dir * 11, 2, 16, 10);
            g.setColorAt(0, dir > 0 ? redLight : red);
            g.setColorAt(1, dir > 0 ? red : redDark);
            p.setBrush(g);
            p.drawPath(path);
            QPainterPath hole;
            hole.moveTo(16 - dir * 3, 8.0);
            hole.cubicTo(16 - dir * 4.5, 3.5, 16 - dir * 9.5, 3.0, 16 - dir * 9.0, 6.8);
            hole.cubicTo(16 - dir * 7.5, 8.5, 16 - dir * 5, 8.6, 16 - dir * 3, 8.0);
            p.setBrush(redDark);
            p.setPen(Qt::NoPen);
            p.drawPath(hole);
            p.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        };
        loop(1);
        loop(-1);
        p.setBrush(red);
        p.drawRoundedRect(QRectF(13.5, 6.5, 5, 5), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(redLight);
        p.drawRect(QRectF(14.5, 7.5, 1.5, 1.5));
    });
    return finishSprite(art, ink, false);
}

namespace {

// ---------------------------------------------------------------- banner --

// Speckled reddish-brown granite strip, lit from above.
QImage makeBanner()
{
    constexpr int W = 350, H = 30;
    const QColor dark(0x74, 0x36, 0x27);
    const QColor light(0xa6, 0x5c, 0x45);
    const QColor specks[] = {
        QColor(0x45, 0x1f, 0x17), // dark grain
        QColor(0x2c, 0x17, 0x12), // black mica
        QColor(0xd6, 0x9c, 0x86), // pink feldspar
        QColor(0xc9, 0xc0, 0xb8), // pale quartz
    };
    const QImage img = renderField(W, H, 1, [&](double x, double y) {
        const int ix = int(x), iy = int(y);
        const double u = x / W, v = y / H;
        const double mottle = tiledFbm(u, v, 44, 4, 3, 0.55, 101);
        QColor c = mixColor(dark, light, smoothstep(0.25, 0.75, mottle));

        // Grains: single pixels plus a few two-pixel crystals on a coarse grid.
        const double fine = hashUnit(ix, iy, 202);
        const double coarse = hashUnit((ix + (iy & 1)) / 2, iy / 2, 303);
        if (coarse < 0.035)
            c = mixColor(c, specks[0], 0.85);
        else if (coarse < 0.05)
            c = mixColor(c, specks[2], 0.8);
        if (fine < 0.06)
            c = mixColor(c, specks[0], 0.7);
        else if (fine < 0.085)
            c = specks[1];
        else if (fine < 0.115)
            c = mixColor(c, specks[2], 0.75);
        else if (fine < 0.13)
            c = mixColor(c, specks[3], 0.8);

        // A slab edge: light top lip, dark bottom lip, faint fall-off between.
        double f = 1.06 - 0.10 * (y / H);
        if (iy == 0)
            f = 1.45;
        else if (iy == 1)
            f = 1.18;
        else if (iy == H - 2)
            f = 0.80;
        else if (iy == H - 1)
            f = 0.58;
        return rgba(shade(c, f));
    });
    return img.convertToFormat(QImage::Format_RGB888);
}

// ------------------------------------------------------------------ tile --

// Light-blue water ripples: a wavy height field lit from the upper left.
// Every term is periodic over the tile (integer wave numbers, wrapping
// noise), so the tile repeats without seams.
QImage makeTile()
{
    constexpr int N = 96;
    const QColor trough(0x74, 0xb8, 0xe6);
    const QColor base(0xa0, 0xd4, 0xf4);
    const QColor crest(0xdc, 0xf1, 0xfd);
    struct Wave { int ku, kv; double phase, amp; };
    const Wave waves[] = {
        {1, 5, 0.3, 1.0}, {-3, 4, 1.9, 0.8}, {4, 2, 4.0, 0.6}, {2, -5, 2.0, 0.5},
        {5, 7, 5.1, 0.25},
    };
    auto height = [&](double x, double y) {
        const double u = x / N, v = y / N;
        const double wu = u + 0.10 * (tiledFbm(u, v, 3, 3, 3, 0.5, 11) - 0.5);
        const double wv = v + 0.10 * (tiledFbm(u, v, 3, 3, 3, 0.5, 12) - 0.5);
        double h = 0;
        for (const Wave &w : waves)
            h += w.amp * std::sin(kTau * (w.ku * wu + w.kv * wv) + w.phase);
        return h;
    };
    const QImage img = renderField(N, N, 2, [&](double x, double y) {
        constexpr double e = 0.35;
        const double gx = (height(x + e, y) - height(x - e, y)) / (2 * e);
        const double gy = (height(x, y + e) - height(x, y - e)) / (2 * e);
        // Slope towards the light (upper left) brightens, away darkens.
        const double facing = (gx * 0.6 + gy * 0.8) * 3.2;
        QColor c = facing >= 0 ? mixColor(base, crest, smoothstep(0.0, 1.4, facing) * 0.9)
                               : mixColor(base, trough, smoothstep(0.0, 1.0, -facing) * 0.6);
        // Faint glints on the sharpest lit crests.
        c = mixColor(c, Qt::white, smoothstep(1.2, 1.9, facing) * 0.6);
        return rgba(c);
    });
    return img.convertToFormat(QImage::Format_RGB888);
}

// ---------------------------------------------------------------- clouds --

// Soft white and grey clouds on a pale sky that wrap both ways. Everything is
// kept light so dark text on top stays readable.
QImage makeClouds()
{
    constexpr int W = 271, H = 167;
    const QColor sky(0xd2, 0xe7, 0xf8);
    const QColor white(0xfe, 0xfe, 0xff);
    const QColor grey(0xbc, 0xc6, 0xd2);
    auto cover = [](double x, double y) {
        const double d = tiledFbm(x / W, y / H, 3, 3, 5, 0.5, 4242);
        return smoothstep(0.42, 0.68, d);
    };
    const QImage img = renderField(W, H, 1, [&](double x, double y) {
        const double c = cover(x, y);
        // Lit from above: a point with more cloud above it than below sits
        // in a cloud's underside and turns grey; tops stay white.
        double above = 0, below = 0;
        constexpr int kSteps = 10;
        for (int i = 1; i <= kSteps; ++i) {
            above += cover(x - 0.5 * i, y - 1.4 * i);
            below += cover(x + 0.5 * i, y + 1.4 * i);
        }
        above /= kSteps;
        below /= kSteps;
        // Some clouds are heavier and greyer than others.
        const double heavy = smoothstep(0.45, 0.7, tiledFbm(x / W, y / H, 2, 2, 2, 0.5, 99));
        const double dim = clamp01(0.15 + 0.9 * (above - below) + 0.35 * heavy) * c;
        const QColor body = mixColor(white, grey, smoothstep(0.05, 0.85, dim));
        const QColor air = mixColor(sky, white, 0.12 * tiledFbm(x / W, y / H, 2, 2, 2, 0.5, 77));
        return rgba(mixColor(air, body, c));
    });
    return img.convertToFormat(QImage::Format_RGB888);
}

} // namespace

std::vector<Picture> launcherPictures(Checker &check)
{
    std::vector<Picture> out;
    out.push_back({QStringLiteral("launcher/icon.png"), launcherIcon()});
    out.push_back({QStringLiteral("launcher/banner.png"), makeBanner()});
    out.push_back({QStringLiteral("launcher/tile.png"), makeTile()});
    out.push_back({QStringLiteral("launcher/clouds.png"), makeClouds()});

    check.size(out[0].path, out[0].image, 32, 32);
    check.icon(out[0].path, out[0].image);
    check.size(out[1].path, out[1].image, 350, 30);
    check.opaque(out[1].path, out[1].image);
    check.size(out[2].path, out[2].image, 96, 96);
    check.opaque(out[2].path, out[2].image);
    check.seamless(out[2].path, out[2].image);
    check.size(out[3].path, out[3].image, 271, 167);
    check.opaque(out[3].path, out[3].image);
    check.seamless(out[3].path, out[3].image);

    // The welcome text sits on the top-left of the backdrop in dark bold
    // type; that area has to stay light.
    const QImage &clouds = out[3].image;
    double darkest = 255;
    for (int y = 0; y < 75; ++y)
        for (int x = 0; x < 245; ++x)
            darkest = std::min(darkest, luminance(clouds.pixel(x, y)));
    if (darkest < 180)
        check.fail(out[3].path, QStringLiteral("text area gets as dark as %1 (wants >= 180)")
                                    .arg(darkest));
    return out;
}

} // namespace mp
