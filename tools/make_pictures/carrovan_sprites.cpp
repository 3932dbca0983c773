// SPDX-License-Identifier: MIT
// Carrovan pictures: the road's straight row and bend, the car from above in its
// three poses, the four road items with their two hit markers, six pieces of
// scenery and the two panel icons. Items, markers and scenery are opaque RGB on
// the FF00FF key with a one-pixel dark outline; the car stands on white; the
// icons have a transparent background. Light comes from the upper left.

#include "pictures.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace mp {
namespace {

// Paints the Carrovan road, car, items, scenery and icons, checks each through the Checker, and
// returns them as path and image pairs under carrovan/. The straight strip and its bend share one
// left-to-right band layout through bandAt, so the bend's end rows can be compared with the strip
// column by column. Painted pictures are drawn by renderPainted at kSS times resolution and then
// passed to finishSprite with an outline colour: the keyed items and scenery pass true, the car
// and icons pass false. carrovanSprites reads pictures back by their index in its output, so the
// order of its add calls matters: strip at 0, bend at 1, the three cars at 2 to 4.
constexpr int kSS = 4;
// Outline colour given to finishSprite by the car, the road items, the scenery and the icons.
const QColor kInk(0x16, 0x16, 0x1c);

// The road's colours and the straight row's layout, left to right.
const QColor kVerge(0xcc, 0xff, 0xcc);
const QColor kRoad(0xcc, 0xff, 0xff);
// Black edge line; in the bend's lower half the line band becomes red and white kerb instead, and
// the join check accepts any colour other than verge or road where the strip has a line.
const QColor kLine(0, 0, 0);
const QColor kKerbRed(0xd8, 0x20, 0x20);
const QColor kKerbWhite(0xff, 0xff, 0xff);
constexpr int kVergeWidth = 22;
constexpr int kLineWidth = 10;
constexpr int kRoadWidth = 160;
// The strip is symmetric: 22 verge, 10 line, 160 road, 10 line, 22 verge, so each edge reads verge
// then line from the outside in.
constexpr int kStripWidth = 2 * kVergeWidth + 2 * kLineWidth + kRoadWidth; // 224

// The three kinds of column in the strip; bandAt maps a horizontal position to one of them.
enum class Band { Verge, Line, Road };

// Mirrors the layout about the strip's middle: x below 22 or at least 202 is verge, below 32 or at
// least 192 is line, the rest road. Example: x = 25 is line and x = 100 is road. Negative x and x
// past 224 also fall into the verge, which gives the bend verge on both sides of its shifted
// strip.
Band bandAt(double x)
{
    if (x < kVergeWidth || x >= kStripWidth - kVergeWidth)
        return Band::Verge;
    if (x < kVergeWidth + kLineWidth || x >= kStripWidth - kVergeWidth - kLineWidth)
        return Band::Line;
    return Band::Road;
}

// Samples bandAt at whole columns, so each band edge is hard with no blended pixels, and all 32
// rows are identical.
QImage makeStraight()
{
    QImage img(kStripWidth, 32, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const Band b = bandAt(x);
            img.setPixel(x, y, (b == Band::Verge ? kVerge : b == Band::Line ? kLine : kRoad).rgb());
        }
    }
    return img;
}

// How far right the strip stands in row y of the bend: 96 in the top 14 rows, 0 in
// the bottom 24, one pixel per pixel (a little more) in between.
double bendShift(double y)
{
    // The shift falls linearly from 96 at y = 14 to 0 at y = 104. Example: y = 59 gives 96 * (104
    // - 59) / 90 = 48, halfway across.
    constexpr double top = 14, bottom = 104;
    if (y <= top)
        return 96;
    if (y >= bottom)
        return 0;
    return 96 * (bottom - y) / (bottom - top);
}

// Each pixel averages kSS * kSS = 16 sub-samples of band colours, so the slanted edges in the
// middle rows come out anti-aliased.
QImage makeBend()
{
    constexpr int w = 320, h = 128;
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double r = 0, g = 0, b = 0;
            for (int sy = 0; sy < kSS; ++sy) {
                for (int sx = 0; sx < kSS; ++sx) {
                    const double px = x + (sx + 0.5) / kSS;
                    const double py = y + (sy + 0.5) / kSS;
                    // The straight rows at either end are drawn pixel for pixel, as the strip.
                    const double shift = (y < 14 || y >= 104) ? bendShift(y) : bendShift(py);
                    // Using whole x and y in the end rows puts all 16 samples in one band, so the
                    // average equals the band colour exactly, which the exact RGB comparison in
                    // carrovanSprites needs.
                    const double local = (y < 14 || y >= 104) ? x - shift : px - shift;
                    QColor c;
                    switch (bandAt(local)) {
                    case Band::Verge: c = kVerge; break;
                    case Band::Road: c = kRoad; break;
                    case Band::Line:
                        // Rows 64 and below get slanted kerb stripes that change colour every 8
                        // units of py + local / 2. Example: py = 70.1, local = 25 gives floor(82.6
                        // / 8) = 10, even, so red.
                        if (y >= h / 2)
                            c = (int(std::floor((py + local * 0.5) / 8)) % 2 == 0) ? kKerbRed
                                                                                  : kKerbWhite;
                        else
                            c = kLine;
                        break;
                    }
                    r += c.redF();
                    g += c.greenF();
                    b += c.blueF();
                }
            }
            // n is 16; each channel is the mean of the samples, scaled to 0..255 and rounded.
            const double n = kSS * kSS;
            img.setPixel(x, y, qRgb(int(std::lround(255 * r / n)), int(std::lround(255 * g / n)),
                                    int(std::lround(255 * b / n))));
        }
    }
    return img;
}

// ------------------------------------------------------------------- car --

void paintCar(QPainter &p)
{
    // Draws the car pointing up in a 32 by 32 box, in layer order: wheels first so the body covers
    // their inner edges, then windows, roof, lights and stripe on top.
    const QColor body(0xe0, 0x30, 0x28);
    // Wheels.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x28, 0x28, 0x2c));
    for (double wy : {6.0, 21.0}) {
        p.drawRoundedRect(QRectF(7.5, wy, 3.5, 6), 1, 1);
        p.drawRoundedRect(QRectF(21, wy, 3.5, 6), 1, 1);
    }
    // Body with light from the upper left.
    QLinearGradient shine(9, 0, 23, 0);
    shine.setColorAt(0, body.lighter(135));
    shine.setColorAt(0.5, body);
    shine.setColorAt(1, body.darker(135));
    p.setBrush(shine);
    p.drawRoundedRect(QRectF(9.5, 2.5, 13, 27), 5, 4);
    // Windscreen, roof and rear window.
    p.setBrush(QColor(0x3a, 0x5c, 0x8c));
    QPainterPath screen;
    screen.moveTo(11, 12);
    screen.lineTo(21, 12);
    screen.lineTo(20, 8.5);
    screen.lineTo(12, 8.5);
    screen.closeSubpath();
    p.drawPath(screen);
    p.setBrush(QColor(0x8a, 0xb4, 0xe0));
    p.drawRect(QRectF(12.2, 9.2, 3, 1.6));
    p.setBrush(body.darker(112));
    p.drawRoundedRect(QRectF(11.5, 12.5, 9, 9), 2, 2);
    p.setBrush(QColor(0x3a, 0x5c, 0x8c));
    p.drawRect(QRectF(12, 22, 8, 2.5));
    // Headlights and a racing stripe.
    p.setBrush(QColor(0xff, 0xe8, 0x60));
    p.drawEllipse(QRectF(10.8, 3.2, 3, 2.2));
    p.drawEllipse(QRectF(18.2, 3.2, 3, 2.2));
    p.setBrush(QColor(0xff, 0xf4, 0xe0));
    p.drawRect(QRectF(15.3, 5.5, 1.4, 3));
    p.drawRect(QRectF(15.3, 25, 1.4, 4));
}

// Rotates about the centre (16, 16) so every pose keeps the same frame. The finished sprite is
// then drawn onto an opaque white RGB32 image, which is why the car pictures are checked as opaque
// rather than keyed.
QImage makeCar(double degrees)
{
    const QImage art = renderPainted(32, 32, kSS, [&](QPainter &p) {
        p.translate(16, 16);
        p.rotate(degrees);
        p.translate(-16, -16);
        paintCar(p);
    });
    const QImage sprite = finishSprite(art, kInk, false);
    QImage out(32, 32, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, sprite);
    return out;
}

// ----------------------------------------------------------------- items --

QImage keyed(const std::function<void(QPainter &)> &paint)
{
    // Shared by the four road items and the six scenery pieces; it differs from transparent only
    // in the true passed to finishSprite.
    return finishSprite(renderPainted(32, 32, kSS, paint), kInk, true);
}

QImage transparent(const std::function<void(QPainter &)> &paint)
{
    // Used for the two panel icons, which carrovanSprites checks with icon rather than
    // keyedSprite.
    return finishSprite(renderPainted(32, 32, kSS, paint), kInk, false);
}

void paintBag(QPainter &p)
{
    // Body first, then the neck over its top, the tie band across their seam, and the dollar sign
    // stroked last with no brush so only its line shows.
    const QColor sack(0xd8, 0xb0, 0x70);
    p.setPen(Qt::NoPen);
    QRadialGradient fill(QPointF(12, 15), 18);
    fill.setColorAt(0, sack.lighter(120));
    fill.setColorAt(1, sack.darker(125));
    p.setBrush(fill);
    QPainterPath body;
    body.moveTo(12, 10);
    body.cubicTo(3, 14, 3, 29, 16, 29.5);
    body.cubicTo(29, 29, 29, 14, 20, 10);
    body.closeSubpath();
    p.drawPath(body);
    // The tied neck and its flaps.
    p.setBrush(sack.darker(110));
    QPainterPath neck;
    neck.moveTo(10, 3);
    neck.lineTo(16, 7);
    neck.lineTo(22, 3);
    neck.lineTo(20, 10.5);
    neck.lineTo(12, 10.5);
    neck.closeSubpath();
    p.drawPath(neck);
    p.setBrush(QColor(0x8c, 0x50, 0x20));
    p.drawRect(QRectF(11, 9, 10, 2.2));
    // The dollar sign.
    QPen dollar(QColor(0x10, 0x90, 0x30), 2.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    p.setPen(dollar);
    p.setBrush(Qt::NoBrush);
    QPainterPath s;
    s.moveTo(19.5, 15.5);
    s.cubicTo(18, 13.5, 12.5, 13.5, 12.8, 16.5);
    s.cubicTo(13, 19.2, 19.5, 18.5, 19.5, 21.8);
    s.cubicTo(19.5, 25, 13.5, 25, 12.3, 22.8);
    p.drawPath(s);
    // The bar runs from y 12.5 to 26, past both ends of the S, which spans about 13.5 to 25.
    p.drawLine(QPointF(16, 12.5), QPointF(16, 26));
}

void paintBomb(QPainter &p)
{
    // The gradient centre (11.5, 15.5) lies up and to the left of the ball's centre (15, 19), so
    // the ball is lit from the upper left.
    p.setPen(Qt::NoPen);
    QRadialGradient ball(QPointF(11.5, 15.5), 13);
    ball.setColorAt(0, QColor(0x70, 0x70, 0x78));
    ball.setColorAt(0.35, QColor(0x30, 0x30, 0x36));
    ball.setColorAt(1, QColor(0x08, 0x08, 0x0a));
    p.setBrush(ball);
    p.drawEllipse(QPointF(15, 19), 10.5, 10.5);
    p.setBrush(QColor(0x48, 0x48, 0x50));
    p.drawRect(QRectF(17.5, 6.5, 5, 4.5));
    p.setPen(QPen(QColor(0xb0, 0x90, 0x60), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath fuse;
    fuse.moveTo(20, 7);
    fuse.cubicTo(21, 3.5, 24, 4, 25, 5.5);
    p.drawPath(fuse);
    // The burning end.
    p.setPen(Qt::NoPen);
    // The flame is drawn after the fuse, covering the fuse's end near (25, 5.5).
    p.setBrush(QColor(0xff, 0x80, 0x10));
    QPainterPath flame;
    flame.moveTo(25.5, 0.8);
    flame.cubicTo(30, 3, 29.5, 7.5, 26, 8);
    flame.cubicTo(22.5, 7.5, 23, 4, 25.5, 0.8);
    p.drawPath(flame);
    p.setBrush(QColor(0xff, 0xe8, 0x40));
    p.drawEllipse(QPointF(26, 5.6), 1.6, 1.8);
}

void paintRabbit(QPainter &p)
{
    // Each ear is drawn between save and restore so its rotation touches nothing else; the head,
    // drawn later, covers their bases. Only the second ear gets the pink inner ellipse, inside the
    // same transform.
    const QColor fur(0xfa, 0xfa, 0xf6);
    const QColor shadow(0xcc, 0xcc, 0xd4);
    p.setPen(Qt::NoPen);
    // Ears.
    p.setBrush(fur);
    p.save();
    p.translate(21, 11);
    p.rotate(-18);
    p.drawEllipse(QRectF(-2.2, -10, 4.4, 11));
    p.restore();
    p.save();
    p.translate(24, 11);
    p.rotate(8);
    p.drawEllipse(QRectF(-2.2, -9.5, 4.4, 10.5));
    p.setBrush(QColor(0xf4, 0xa8, 0xb8));
    p.drawEllipse(QRectF(-1, -8, 2, 7.5));
    p.restore();
    // Body, haunch, head and tail.
    QRadialGradient body(QPointF(11, 17), 14);
    body.setColorAt(0, fur);
    body.setColorAt(1, shadow);
    p.setBrush(body);
    p.drawEllipse(QRectF(4.5, 14, 18, 13));
    p.drawEllipse(QRectF(3.5, 15.5, 11, 11));
    p.setBrush(fur);
    p.drawEllipse(QRectF(17.5, 10, 10.5, 9.5));
    p.drawEllipse(QRectF(1.5, 15.5, 5, 5));
    p.setBrush(shadow);
    p.drawEllipse(QRectF(19, 25, 6.5, 3));
    p.drawEllipse(QRectF(6, 25.5, 8, 3));
    // Eye and nose.
    p.setBrush(QColor(0x20, 0x10, 0x18));
    p.drawEllipse(QPointF(24.3, 13.8), 1.2, 1.3);
    p.setBrush(QColor(0xe8, 0x70, 0x90));
    p.drawEllipse(QPointF(27.6, 15.6), 0.9, 0.8);
}

void paintTools(QPainter &p)
{
    // Screwdriver: steel shaft under a red handle, lying from top right to bottom left.
    p.setPen(Qt::NoPen);
    // Both tools are rotated about (16, 16), by +45 and -45 degrees, so they cross at right
    // angles; the spanner is drawn second and lies over the screwdriver.
    p.save();
    p.translate(16, 16);
    p.rotate(45);
    p.setBrush(QColor(0xb8, 0xc0, 0xc8));
    p.drawRect(QRectF(-1.2, -14, 2.4, 14));
    p.drawRect(QRectF(-1.8, -15, 3.6, 2));
    QLinearGradient handle(-3.5, 0, 3.5, 0);
    handle.setColorAt(0, QColor(0xf0, 0x50, 0x40));
    handle.setColorAt(1, QColor(0xa0, 0x18, 0x10));
    p.setBrush(handle);
    p.drawRoundedRect(QRectF(-3.5, 0, 7, 14), 2.5, 2.5);
    p.restore();
    // Spanner across it, with an open jaw at its top end.
    p.save();
    p.translate(16, 16);
    p.rotate(-45);
    QLinearGradient steel(-3, 0, 3, 0);
    steel.setColorAt(0, QColor(0xe4, 0xe8, 0xf0));
    steel.setColorAt(1, QColor(0x80, 0x88, 0x94));
    p.setBrush(steel);
    p.drawRoundedRect(QRectF(-2.2, -9, 4.4, 21), 1.5, 1.5);
    QPainterPath jaw;
    jaw.addEllipse(QPointF(0, -10.5), 5.5, 5.5);
    QPainterPath gap;
    gap.addRect(QRectF(-2, -17, 4, 7));
    // The jaw is a disc with a 4-wide rectangle cut from its top, which leaves an open C shape.
    p.drawPath(jaw.subtracted(gap));
    p.drawEllipse(QPointF(0, 12), 3.6, 3.6);
    p.restore();
}

void paintCross(QPainter &p)
{
    // Two 5-pixel strokes with round caps; unlike the other items it is drawn with the pen alone.
    p.setPen(QPen(QColor(0xe8, 0x10, 0x10), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(26, 26));
    p.drawLine(QPointF(26, 6), QPointF(6, 26));
}

void paintFlame(QPainter &p)
{
    p.setPen(Qt::NoPen);
    // Each tongue stands on base with width w and height h, its tip a little right of centre at
    // base.x + 0.05 w.
    auto tongue = [&](QPointF base, double w, double h, const QColor &c) {
        QPainterPath f;
        f.moveTo(base.x() - w / 2, base.y());
        f.cubicTo(base.x() - w / 2, base.y() - h * 0.55, base.x() - w * 0.1, base.y() - h * 0.7,
                  base.x() + w * 0.05, base.y() - h);
        f.cubicTo(base.x() + w * 0.4, base.y() - h * 0.6, base.x() + w / 2, base.y() - h * 0.4,
                  base.x() + w / 2, base.y());
        f.closeSubpath();
        p.setBrush(c);
        p.drawPath(f);
    };
    // Drawn largest first, so each smaller, lighter tongue sits on top; the pale ellipse drawn
    // last is the brightest core.
    tongue({16, 29}, 22, 27, QColor(0xe8, 0x30, 0x10));
    tongue({11, 29}, 9, 17, QColor(0xff, 0x70, 0x10));
    tongue({20, 29}, 10, 20, QColor(0xff, 0x80, 0x18));
    tongue({16, 29}, 10, 14, QColor(0xff, 0xd8, 0x30));
    p.setBrush(QColor(0xff, 0xf8, 0xb0));
    p.drawEllipse(QRectF(13.5, 22, 5, 6));
}

// --------------------------------------------------------------- scenery --

void paintLeafyTree(QPainter &p)
{
    p.setPen(Qt::NoPen);
    // The trunk goes first so the crown's lower lobes cover its top.
    p.setBrush(QColor(0x7a, 0x4a, 0x22));
    p.drawRect(QRectF(14, 19, 4, 11));
    QRadialGradient crown(QPointF(11, 8), 16);
    crown.setColorAt(0, QColor(0x7c, 0xd0, 0x50));
    crown.setColorAt(1, QColor(0x22, 0x78, 0x28));
    p.setBrush(crown);
    p.drawEllipse(QPointF(16, 12), 11, 9.5);
    p.drawEllipse(QPointF(9, 16), 6, 5);
    p.drawEllipse(QPointF(23, 16), 6, 5);
}

void paintFir(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6a, 0x40, 0x20));
    p.drawRect(QRectF(14.5, 25, 3, 5.5));
    const QColor tiers[] = {QColor(0x1c, 0x5c, 0x30), QColor(0x24, 0x70, 0x38),
                            QColor(0x30, 0x86, 0x44)};
    const double tops[] = {12, 7, 2};
    const double bottoms[] = {26, 19, 12.5};
    const double halves[] = {11, 8.5, 6};
    // Tiers go from the bottom, widest and darkest, upwards, so each higher tier overlaps the one
    // below it; each tier is lit by a horizontal gradient that is lighter on the left.
    for (int i = 0; i < 3; ++i) {
        QPainterPath tier;
        tier.moveTo(16, tops[i]);
        tier.lineTo(16 + halves[i], bottoms[i]);
        tier.lineTo(16 - halves[i], bottoms[i]);
        tier.closeSubpath();
        QLinearGradient lit(16 - halves[i], 0, 16 + halves[i], 0);
        lit.setColorAt(0, tiers[i].lighter(130));
        lit.setColorAt(1, tiers[i].darker(115));
        p.setBrush(lit);
        p.drawPath(tier);
    }
}

void paintHouse(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xe0, 0xb8));
    p.drawRect(QRectF(5, 14, 22, 15));
    p.setBrush(QColor(0xd0, 0xbc, 0x90));
    // Repaints the wall's right 7 pixels darker as the shaded side. The roof follows so its eaves
    // cover the wall top between y 14 and 15.5, and the chimney comes last, over the roof.
    p.drawRect(QRectF(20, 14, 7, 15));
    QPainterPath roof;
    roof.moveTo(2.5, 15.5);
    roof.lineTo(16, 3.5);
    roof.lineTo(29.5, 15.5);
    roof.closeSubpath();
    QLinearGradient tiles(4, 4, 28, 16);
    tiles.setColorAt(0, QColor(0xe8, 0x50, 0x38));
    tiles.setColorAt(1, QColor(0x98, 0x20, 0x18));
    p.setBrush(tiles);
    p.drawPath(roof);
    p.setBrush(QColor(0x7a, 0x44, 0x20));
    p.drawRect(QRectF(13.5, 20, 5, 9));
    p.setBrush(QColor(0x70, 0xb8, 0xf0));
    p.drawRect(QRectF(7.5, 18, 4, 4));
    p.drawRect(QRectF(21, 18, 4, 4));
    p.setBrush(QColor(0x60, 0x58, 0x58));
    p.drawRect(QRectF(21, 5, 3, 6));
}

void paintRock(QPainter &p)
{
    p.setPen(Qt::NoPen);
    QPainterPath rock;
    rock.moveTo(4, 27);
    rock.cubicTo(3, 19, 8, 10, 15, 9);
    rock.cubicTo(22, 8, 29, 15, 28.5, 27);
    rock.closeSubpath();
    QRadialGradient stone(QPointF(11, 13), 20);
    stone.setColorAt(0, QColor(0xc8, 0xc8, 0xc4));
    stone.setColorAt(1, QColor(0x6c, 0x6c, 0x70));
    p.setBrush(stone);
    p.drawPath(rock);
    p.setBrush(QColor(0x84, 0x84, 0x88));
    p.drawEllipse(QRectF(17, 18, 7, 4));
    p.setBrush(QColor(0xe0, 0xe0, 0xdc));
    p.drawEllipse(QRectF(10, 13, 4, 2.5));
}

void paintPond(QPainter &p)
{
    p.setPen(Qt::NoPen);
    QRadialGradient water(QPointF(12, 15), 16);
    water.setColorAt(0, QColor(0x80, 0xc8, 0xff));
    water.setColorAt(1, QColor(0x20, 0x60, 0xc0));
    p.setBrush(water);
    p.drawEllipse(QRectF(3, 11, 26, 15));
    p.setBrush(QColor(0xd8, 0xf0, 0xff));
    p.drawEllipse(QRectF(9, 15, 7, 1.8));
    // Tufts of grass on the banks.
    p.setBrush(QColor(0x30, 0x98, 0x30));
    // Each tuft is three blades standing on (x, y), 6 pixels wide, drawn over the water's edge.
    auto tuft = [&](double x, double y) {
        QPainterPath t;
        t.moveTo(x - 3, y);
        t.lineTo(x - 2.5, y - 5);
        t.lineTo(x - 1, y - 1.5);
        t.lineTo(x, y - 6.5);
        t.lineTo(x + 1, y - 1.5);
        t.lineTo(x + 2.5, y - 5);
        t.lineTo(x + 3, y);
        t.closeSubpath();
        p.drawPath(t);
    };
    tuft(6, 13);
    tuft(25, 12.5);
    tuft(20, 29.5);
}

void paintBareTree(QPainter &p)
{
    const QColor bark(0x6e, 0x48, 0x2a);
    // The trunk is 3.2 wide and the branches 2.2; round caps and joins hide the seams where
    // branches meet the trunk.
    p.setPen(QPen(bark, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(16, 30), QPointF(16, 14));
    p.setPen(QPen(bark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(16, 18), QPointF(8, 9));
    p.drawLine(QPointF(16, 15), QPointF(24, 6));
    p.drawLine(QPointF(16, 14), QPointF(15, 4));
    p.drawLine(QPointF(10.5, 12), QPointF(6, 13));
    p.drawLine(QPointF(21.5, 9), QPointF(26, 11));
}

} // namespace

std::vector<Picture> carrovanSprites(Checker &check)
{
    std::vector<Picture> out;
    // Returns the path by value, so the caller keeps a valid string after later pushes move out's
    // elements.
    auto add = [&](const QString &name, const QImage &img) {
        out.push_back({QStringLiteral("carrovan/") + name + QStringLiteral(".png"), img});
        return out.back().path;
    };
    auto addKeyed = [&](const QString &name, const QImage &img) {
        const QString path = add(name, img);
        check.size(path, img, 32, 32);
        check.keyedSprite(path, img, 32, 32);
    };

    const QString straight = add(QStringLiteral("sravno"), makeStraight());
    check.size(straight, out.back().image, 224, 32);
    const QString bend = add(QStringLiteral("sdesno"), makeBend());
    check.size(bend, out.back().image, 320, 128);
    // The bend joins the strip: its bottom row is laid out as the strip at its left
    // edge, its top row as the strip 96 pixels further right (verge and road the same
    // colours, the edge lines where the strip has them, black or kerb).
    const QImage &strip = out[0].image;
    // strip and curve refer into out, so they hold only until the next add, which may reallocate
    // the vector.
    const QImage &curve = out[1].image;
    // Verge and road must match exactly; where the strip has a line, any colour that is neither
    // verge nor road passes, so black line and red or white kerb are both accepted.
    auto joins = [&](QRgb want, QRgb got) {
        if (want == kVerge.rgb() || want == kRoad.rgb())
            return got == want;
        return got != kVerge.rgb() && got != kRoad.rgb();
    };
    // Bottom row: columns 0..223 against the strip and 224..319 against verge. Top row: column x
    // against strip column x - 96, and 0..95 against verge. Example: top column 100 compares with
    // strip column 4, which is verge. It stops at the first bad column, so a bend reports at most
    // one join failure.
    for (int x = 0; x < 320; ++x) {
        const QRgb bottomWant = x < 224 ? strip.pixel(x, 0) : kVerge.rgb();
        const QRgb topWant = x >= 96 ? strip.pixel(x - 96, 0) : kVerge.rgb();
        if (!joins(bottomWant, curve.pixel(x, 127)) || !joins(topWant, curve.pixel(x, 0))) {
            check.fail(bend, QStringLiteral("does not join the straight strip at column %1").arg(x));
            break;
        }
    }

    add(QStringLiteral("autic"), makeCar(0));
    add(QStringLiteral("auticl"), makeCar(-22));
    add(QStringLiteral("auticd"), makeCar(22));
    // Indices 2 to 4 are the three cars just added after the strip and the bend.
    for (int i = 2; i <= 4; ++i) {
        check.size(out[i].path, out[i].image, 32, 32);
        check.opaque(out[i].path, out[i].image);
    }

    addKeyed(QStringLiteral("ometalo1"), keyed(paintBomb));
    addKeyed(QStringLiteral("ometalo3"), keyed(paintTools));
    addKeyed(QStringLiteral("nemaga0"), keyed(paintCross));
    addKeyed(QStringLiteral("nemaga1"), keyed(paintFlame));
    // The array order sets the file numbers: picture3_0 is the leafy tree and picture3_5 the bare
    // tree.
    const std::function<void(QPainter &)> scenery[] = {paintLeafyTree, paintFir,  paintHouse,
                                                       paintRock,      paintPond, paintBareTree};
    for (int i = 0; i < 6; ++i)
        addKeyed(QStringLiteral("picture3_%1").arg(i), keyed(scenery[i]));

    // The icons are checked for size and as icons but, unlike the items, not as keyed sprites.
    const QString rabbit = add(QStringLiteral("image1"), transparent(paintRabbit));
    check.size(rabbit, out.back().image, 32, 32);
    check.icon(rabbit, out.back().image);
    const QString bag = add(QStringLiteral("image2"), transparent(paintBag));
    check.size(bag, out.back().image, 32, 32);
    check.icon(bag, out.back().image);
    return out;
}

} // namespace mp
