// SPDX-License-Identifier: MIT
// Munchola sprites: the fire, the player, the ten foods and the penguin.
// Each is 16 x 16 art in the top-left corner of a 20 x 20 opaque RGB picture
// whose every other pixel is the FF00FF colour key. Hard silhouette edges and
// a one-pixel dark outline keep them readable at 1x on the light cyan board;
// light comes from the upper left.

#include "pictures.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace mp {
namespace {

constexpr int kArt = 16;  // drawn area
constexpr int kBox = 20;  // picture size
constexpr int kSS = 8;    // supersampling: the art is small, so sample finely
const QColor kInk(0x16, 0x16, 0x1c);

// Paints 16 x 16 art, finishes it as a hard-edged outlined sprite and puts it
// at the top-left of the 20 x 20 keyed box.
QImage sprite(const std::function<void(QPainter &)> &paint, const QColor &outline = kInk,
              const std::function<void(QPainter &)> &detail = {})
{
    const QImage art = renderPainted(kArt, kArt, kSS, paint);
    QImage finished;
    if (detail) {
        const QImage lines = renderPainted(kArt, kArt, kSS, detail);
        finished = finishSprite(art, outline, true, &lines);
    } else {
        finished = finishSprite(art, outline, true);
    }
    return placeOnCanvas(finished, kBox, kBox, kKey);
}

// The same picture facing the other way: the 16 x 16 art is mirrored in
// place, the key margin stays on the right and at the bottom.
QImage mirrorArt(const QImage &box)
{
    const QImage art = box.copy(0, 0, kArt, kArt).mirrored(true, false);
    return placeOnCanvas(art, kBox, kBox, kKey);
}

QLinearGradient across(double x0, double x1, const QColor &lit, const QColor &mid,
                       const QColor &dark)
{
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, lit);
    g.setColorAt(0.4, mid);
    g.setColorAt(1, dark);
    return g;
}

// ------------------------------------------------------------------ fire --

// A flame with two tongues: red-orange outside, orange, and a yellow core.
QImage makeFire()
{
    auto flame = [](double s, double dx, double dy) {
        // Unit flame around (8, 10), scaled by s and moved by (dx, dy).
        QPainterPath f;
        auto pt = [&](double x, double y) { return QPointF(8 + (x - 8) * s + dx, 10 + (y - 10) * s + dy); };
        f.moveTo(pt(8.4, 0.8));
        f.cubicTo(pt(9.0, 3.6), pt(13.4, 5.4), pt(13.4, 10.0));
        f.cubicTo(pt(13.4, 13.4), pt(11.0, 15.0), pt(8.0, 15.0));
        f.cubicTo(pt(5.0, 15.0), pt(2.6, 13.2), pt(2.6, 10.4));
        f.cubicTo(pt(2.6, 8.0), pt(3.8, 6.6), pt(4.6, 5.4));
        f.cubicTo(pt(4.8, 7.0), pt(5.4, 7.8), pt(6.2, 8.2));
        f.cubicTo(pt(5.8, 5.6), pt(7.2, 3.0), pt(8.4, 0.8));
        f.closeSubpath();
        return f;
    };
    return sprite([&](QPainter &p) {
        p.setPen(Qt::NoPen);
        QLinearGradient outer(0, 1, 0, 15);
        outer.setColorAt(0, QColor(0xe8, 0x30, 0x10));
        outer.setColorAt(0.6, QColor(0xf8, 0x6c, 0x10));
        outer.setColorAt(1, QColor(0xf0, 0x50, 0x10));
        p.setBrush(outer);
        p.drawPath(flame(1.0, 0, 0));
        p.setBrush(QColor(0xff, 0xa0, 0x18));
        p.drawPath(flame(0.66, 0.1, 1.6));
        p.setBrush(QColor(0xff, 0xe8, 0x60));
        p.drawPath(flame(0.34, 0.1, 3.0));
    }, QColor(0x5c, 0x10, 0x04));
}

// ---------------------------------------------------------------- player --

// Facing left: a round white head taking most of the picture, a wide mouth
// opening to the left (dark inside, red tongue), an eye above it, a small body
// below and two short black feet.
QImage makePlayer()
{
    const QColor white(0xff, 0xff, 0xff);
    const QColor whiteShade(0xc8, 0xcc, 0xd8);
    const QColor mouth(0x5a, 0x08, 0x10);
    const QColor tongue(0xf0, 0x48, 0x58);
    const QColor foot(0x10, 0x10, 0x10);
    const QPointF c(8.6, 7.0);
    constexpr double r = 6.4;
    return sprite([&](QPainter &p) {
        p.setPen(Qt::NoPen);
        // Feet first: under the body.
        p.setBrush(foot);
        p.drawRoundedRect(QRectF(3.6, 12.6, 4.2, 2.4), 1.0, 1.0);
        p.drawRoundedRect(QRectF(8.8, 12.6, 4.2, 2.4), 1.0, 1.0);
        // Head and body as one white shape.
        QRadialGradient g(QPointF(6.5, 4.5), 10.0);
        g.setColorAt(0, white);
        g.setColorAt(0.55, white);
        g.setColorAt(1, whiteShade);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        // Mouth: a wedge opening left, from the head's middle.
        QPainterPath wedge;
        wedge.moveTo(c + QPointF(0.6, 0.6));
        wedge.arcTo(QRectF(c.x() - r - 1, c.y() - r - 1, 2 * r + 2, 2 * r + 2), 140, 95);
        wedge.closeSubpath();
        p.save();
        p.setClipPath([&] {
            QPainterPath head;
            head.addEllipse(c, r, r);
            return head;
        }());
        p.setBrush(mouth);
        p.drawPath(wedge);
        p.setBrush(tongue);
        p.drawEllipse(QPointF(4.0, 10.6), 2.6, 1.6);
        p.restore();
        // Eye: a dark two-by-three block with a one-pixel shine.
        p.setBrush(foot);
        p.drawRect(QRectF(7.0, 2.0, 2.0, 3.0));
        p.setBrush(white);
        p.drawRect(QRectF(7.0, 2.0, 1.0, 1.0));
    });
}

// ----------------------------------------------------------------- foods --

// Red drinks can: silver rim and base, a white wave across the label.
QImage makeCan()
{
    return sprite([&](QPainter &p) {
        p.setPen(Qt::NoPen);
        const QColor red(0xe8, 0x1c, 0x24), redLit(0xff, 0x70, 0x70), redDark(0x90, 0x08, 0x10);
        const QColor silver(0xe4, 0xe8, 0xec), silverDark(0x88, 0x8c, 0x98);
        p.setBrush(across(4, 12, silver, QColor(0xc0, 0xc4, 0xcc), silverDark));
        p.drawRoundedRect(QRectF(4.2, 1.4, 7.6, 13.4), 1.6, 1.2);
        p.setBrush(across(4, 12, redLit, red, redDark));
        p.drawRect(QRectF(4.2, 3.2, 7.6, 10.0));
        // Wave band.
        QPainterPath wave;
        wave.moveTo(4.2, 8.6);
        wave.cubicTo(6.5, 6.4, 8.5, 10.2, 11.8, 7.4);
        wave.lineTo(11.8, 9.0);
        wave.cubicTo(8.5, 11.8, 6.5, 8.0, 4.2, 10.2);
        wave.closeSubpath();
        p.setBrush(QColor(0xff, 0xff, 0xff));
        p.drawPath(wave);
        // Top lid line.
        p.setBrush(silverDark);
        p.drawRect(QRectF(5.0, 2.2, 6.0, 0.7));
    });
}

// A slice of pizza, crust at the top, tip at the bottom, with pepperoni.
QImage makePizza()
{
    return sprite([&](QPainter &p) {
        p.setPen(Qt::NoPen);
        QPainterPath slice;
        slice.moveTo(8.0, 15.0);
        slice.lineTo(1.8, 3.0);
        slice.quadTo(8.0, 0.0, 14.2, 3.0);
        slice.closeSubpath();
        p.setBrush(QColor(0xc8, 0x7c, 0x2c)); // crust colour shows round the cheese
        p.drawPath(slice);
        QPainterPath cheese;
        cheese.moveTo(8.0, 14.4);
        cheese.lineTo(2.9, 4.6);
        cheese.quadTo(8.0, 2.4, 13.1, 4.6);
        cheese.closeSubpath();
        QLinearGradient cg(0, 3, 0, 15);
        cg.setColorAt(0, QColor(0xff, 0xe0, 0x50));
        cg.setColorAt(1, QColor(0xf8, 0xb8, 0x20));
        p.setBrush(cg);
        p.drawPath(cheese);
        // Crust lip highlight.
        p.setBrush(QColor(0xe8, 0xa8, 0x58));
        QPainterPath lip;
        lip.moveTo(2.4, 3.2);
        lip.quadTo(8.0, 0.6, 13.6, 3.2);
        lip.quadTo(8.0, 1.6, 2.4, 3.2);
        p.drawPath(lip);
        p.setBrush(QColor(0xc0, 0x18, 0x18));
        p.drawEllipse(QPointF(6.0, 6.0), 1.5, 1.5);
        p.drawEllipse(QPointF(10.2, 6.4), 1.4, 1.4);
        p.drawEllipse(QPointF(8.0, 10.0), 1.4, 1.4);
    });
}

// Ice-cream cone: waffle cone below, a pink scoop with a cherry on top.
QImage makeIceCream()
{
    return sprite([&](QPainter &p) {
        p.setPen(Qt::NoPen);
        QPainterPath cone;
        cone.moveTo(3.6, 7.8);
        cone.lineTo(12.4, 7.8);
        cone.lineTo(8.0, 15.2);
        cone.closeSubpath();
        p.setBrush(across(3, 13, QColor(0xf0, 0xc0, 0x70), QColor(0xe0, 0xa4, 0x50),
                          QColor(0xb0, 0x74, 0x30)));
        p.drawPath(cone);
        p.save();
        p.setClipPath(cone);
        p.setPen(QPen(QColor(0x98, 0x5c, 0x20), 0.7));
        for (double k = -8; k < 16; k += 2.6) {
            p.drawLine(QPointF(k, 6), QPointF(k + 10, 16));
            p.drawLine(QPointF(k + 10, 6), QPointF(k, 16));
        }
        p.restore();
        p.setPen(Qt::NoPen);
        // Scoop with a drippy lower edge.
        QPainterPath scoop;
        scoop.moveTo(2.6, 8.4);
        scoop.cubicTo(2.0, 2.0, 14.0, 2.0, 13.4, 8.4);
        scoop.quadTo(12.2, 9.8, 11.0, 8.6);
        scoop.quadTo(9.4, 10.4, 8.0, 8.8);
        scoop.quadTo(6.4, 10.0, 5.0, 8.8);
        scoop.quadTo(3.6, 9.6, 2.6, 8.4);
        scoop.closeSubpath();
        QRadialGradient sg(QPointF(6.0, 4.0), 8.0);
        sg.setColorAt(0, QColor(0xff, 0xd8, 0xe4));
        sg.setColorAt(0.5, QColor(0xff, 0x98, 0xb8));
        sg.setColorAt(1, QColor(0xd8, 0x60, 0x88));
        p.setBrush(sg);
        p.drawPath(scoop);
        p.setBrush(QColor(0xd8, 0x10, 0x20));
        p.drawEllipse(QPointF(8.4, 2.4), 1.6, 1.6);
    });
}

// Hot dog lying across: a long, pale bun open along its top, a deep red
// sausage in it that sticks out at both ends, and a mustard zigzag along it.
QImage makeHotDog()
{
    return sprite([&](QPainter &p) {
        p.setPen(Qt::NoPen);
        QLinearGradient bun(0, 6, 0, 14);
        bun.setColorAt(0, QColor(0xfc, 0xe4, 0xb0));
        bun.setColorAt(1, QColor(0xd8, 0xa0, 0x58));
        // Back half of the bun, a thin rim behind the sausage.
        p.setBrush(bun);
        p.drawRoundedRect(QRectF(2.6, 5.4, 10.8, 4.0), 2.0, 2.0);
        // Sausage: darker red than any bun, longer than the bun.
        QLinearGradient sg(0, 6.2, 0, 11.0);
        sg.setColorAt(0, QColor(0xd8, 0x38, 0x28));
        sg.setColorAt(0.5, QColor(0xb0, 0x18, 0x10));
        sg.setColorAt(1, QColor(0x68, 0x08, 0x04));
        p.setBrush(sg);
        p.drawRoundedRect(QRectF(0.4, 6.2, 15.2, 4.4), 2.2, 2.2);
        // Front half of the bun, low, so the sausage shows above it.
        p.setBrush(bun);
        p.drawRoundedRect(QRectF(2.4, 9.6, 11.2, 4.2), 2.0, 2.0);
        // Mustard on the sausage.
        p.setPen(QPen(QColor(0xff, 0xe8, 0x20), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(3.6, 8.6), QPointF(5.0, 7.4), QPointF(6.4, 8.6),
                                  QPointF(7.8, 7.4), QPointF(9.2, 8.6), QPointF(10.6, 7.4),
                                  QPointF(12.0, 8.4)}));
    });
}

// Two cherries on stems joined at the top, with a leaf.
QImage makeCherries()
{
    const auto cherry = [](QPainter &p, QPointF c) {
        QRadialGradient g(c + QPointF(-1.0, -1.0), 3.6);
        g.setColorAt(0, QColor(0xff, 0x80, 0x80));
        g.setColorAt(0.35, QColor(0xe0, 0x14, 0x20));
        g.setColorAt(1, QColor(0x80, 0x04, 0x10));
        p.setBrush(g);
        p.drawEllipse(c, 3.0, 3.0);
    };
    return sprite([&](QPainter &p) {
        p.setPen(Qt::NoPen);
        // Leaf.
        QPainterPath leaf;
        leaf.moveTo(9.4, 2.2);
        leaf.quadTo(11.4, 0.2, 14.6, 1.6);
        leaf.quadTo(12.4, 4.2, 9.4, 2.2);
        p.setBrush(QColor(0x40, 0xa8, 0x30));
        p.drawPath(leaf);
        cherry(p, QPointF(4.6, 11.6));
        cherry(p, QPointF(11.0, 11.2));
    }, kInk, [&](QPainter &p) {
        p.setPen(QPen(QColor(0x30, 0x70, 0x18), 1.0, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath stems;
        stems.moveTo(4.8, 8.8);
        stems.quadTo(5.4, 4.6, 9.4, 2.0);
        stems.moveTo(10.8, 8.4);
        stems.quadTo(9.6, 5.0, 9.4, 2.0);
        p.drawPath(stems);
    });
}

// A peeled banana standing up: the pale fruit on top, the yellow peel below
// with two flaps hanging down either side.
QImage makeBanana()
{
    return sprite([&](QPainter &p) {
        p.setPen(Qt::NoPen);
        const QColor peel(0xff, 0xd8, 0x20), peelDark(0xd8, 0xa0, 0x10);
        // Fruit.
        QPainterPath fruit;
        fruit.moveTo(5.8, 9.0);
        fruit.cubicTo(5.6, 5.0, 6.4, 1.4, 8.4, 1.2);
        fruit.cubicTo(10.2, 1.2, 10.6, 5.0, 10.2, 9.0);
        fruit.closeSubpath();
        p.setBrush(across(5.6, 10.6, QColor(0xff, 0xfc, 0xe0), QColor(0xf8, 0xec, 0xb8),
                          QColor(0xd8, 0xc8, 0x88)));
        p.drawPath(fruit);
        // Peel body, stem tip at the bottom.
        QPainterPath body;
        body.moveTo(5.4, 8.0);
        body.lineTo(10.6, 8.0);
        body.cubicTo(10.6, 11.0, 10.0, 13.4, 8.8, 14.2);
        body.lineTo(8.8, 15.0);
        body.lineTo(7.2, 15.0);
        body.lineTo(7.2, 14.2);
        body.cubicTo(6.0, 13.4, 5.4, 11.0, 5.4, 8.0);
        body.closeSubpath();
        p.setBrush(across(5.4, 10.6, QColor(0xff, 0xf0, 0x70), peel, peelDark));
        p.drawPath(body);
        // Flaps curling down and out.
        QPainterPath left;
        left.moveTo(6.2, 7.2);
        left.cubicTo(4.0, 7.4, 2.0, 9.4, 1.4, 12.6);
        left.cubicTo(2.8, 11.6, 4.4, 10.6, 6.4, 10.6);
        left.closeSubpath();
        QPainterPath right;
        right.moveTo(9.8, 7.2);
        right.cubicTo(12.0, 7.4, 14.0, 9.4, 14.6, 12.6);
        right.cubicTo(13.2, 11.6, 11.6, 10.6, 9.6, 10.6);
        right.closeSubpath();
        p.setBrush(peel);
        p.drawPath(left);
        p.setBrush(peelDark);
        p.drawPath(right);
        p.setBrush(QColor(0x5a, 0x3c, 0x10));
        p.drawRect(QRectF(7.2, 14.2, 1.6, 0.8));
    });
}

// Hamburger: sesame bun, lettuce, cheese, patty, bottom bun.
QImage makeBurger()
{
    return sprite([&](QPainter &p) {
        p.setPen(Qt::NoPen);
        const QColor bunLit(0xf8, 0xb8, 0x58), bun(0xe0, 0x90, 0x30), bunDark(0xa8, 0x60, 0x18);
        // Bottom bun.
        p.setBrush(across(1, 15, bunLit, bun, bunDark));
        p.drawRoundedRect(QRectF(1.6, 11.6, 12.8, 3.2), 1.4, 1.4);
        // Patty.
        p.setBrush(QColor(0x70, 0x38, 0x18));
        p.drawRoundedRect(QRectF(1.2, 9.0, 13.6, 3.0), 1.4, 1.4);
        // Cheese with a corner hanging down.
        QPainterPath cheese;
        cheese.moveTo(1.4, 8.2);
        cheese.lineTo(14.6, 8.2);
        cheese.lineTo(14.6, 9.4);
        cheese.lineTo(11.0, 9.4);
        cheese.lineTo(9.6, 11.0);
        cheese.lineTo(8.2, 9.4);
        cheese.lineTo(1.4, 9.4);
        cheese.closeSubpath();
        p.setBrush(QColor(0xff, 0xd0, 0x20));
        p.drawPath(cheese);
        // Lettuce, wavy.
        QPainterPath lettuce;
        lettuce.moveTo(1.0, 7.0);
        for (int i = 0; i < 7; ++i)
            lettuce.quadTo(1.0 + i * 2.0 + 1.0, 9.4, 1.0 + (i + 1) * 2.0, 7.0);
        lettuce.lineTo(15.0, 6.4);
        lettuce.lineTo(1.0, 6.4);
        lettuce.closeSubpath();
        p.setBrush(QColor(0x4c, 0xc0, 0x30));
        p.drawPath(lettuce);
        // Top bun dome.
        QPainterPath top;
        top.moveTo(1.4, 7.2);
        top.cubicTo(1.4, 0.6, 14.6, 0.6, 14.6, 7.2);
        top.closeSubpath();
        QRadialGradient tg(QPointF(5.5, 2.5), 11.0);
        tg.setColorAt(0, bunLit);
        tg.setColorAt(0.5, bun);
        tg.setColorAt(1, bunDark);
        p.setBrush(tg);
        p.drawPath(top);
        p.setBrush(QColor(0xff, 0xf4, 0xd0));
        for (QPointF s : {QPointF(5.0, 3.6), QPointF(8.2, 2.6), QPointF(11.2, 4.0),
                          QPointF(7.0, 5.4), QPointF(3.4, 5.8), QPointF(12.4, 5.8)})
            p.drawEllipse(s, 0.55, 0.4);
    });
}

// Carrot lying from the lower left (tip) to the upper right (leaves).
QImage makeCarrot()
{
    return sprite([&](QPainter &p) {
        p.setPen(Qt::NoPen);
        // Leaves: three blades fanning out from the top towards the corner.
        p.setBrush(QColor(0x38, 0xa8, 0x28));
        for (double angle : {-5.0, 40.0, 85.0}) {
            p.save();
            p.translate(9.4, 5.8);
            p.rotate(angle);
            p.drawEllipse(QRectF(-1.0, -5.4, 2.0, 5.8));
            p.restore();
        }
        // Body: a long cone with a rounded shoulder under the leaves.
        QPainterPath body;
        body.moveTo(1.6, 14.4);
        body.lineTo(6.6, 5.8);
        body.cubicTo(8.0, 3.8, 12.2, 7.4, 10.2, 9.2);
        body.closeSubpath();
        QLinearGradient g(5.0, 5.0, 10.0, 11.0);
        g.setColorAt(0, QColor(0xff, 0xa8, 0x40));
        g.setColorAt(0.5, QColor(0xf8, 0x78, 0x10));
        g.setColorAt(1, QColor(0xc0, 0x4c, 0x08));
        p.setBrush(g);
        p.drawPath(body);
    }, kInk, [&](QPainter &p) {
        // Growth rings across the body.
        p.setPen(QPen(QColor(0xb0, 0x48, 0x08), 0.7));
        p.drawLine(QPointF(6.8, 7.4), QPointF(8.4, 8.6));
        p.drawLine(QPointF(5.0, 10.2), QPointF(6.4, 11.0));
        p.drawLine(QPointF(3.8, 12.2), QPointF(4.6, 12.8));
    });
}

// A round layered cake seen from the side: pink icing on top with drips,
// chocolate sponge and cream layers, a cherry on top.
QImage makeCake()
{
    return sprite([&](QPainter &p) {
        p.setPen(Qt::NoPen);
        const QColor sponge(0x9c, 0x58, 0x28), spongeLit(0xc8, 0x80, 0x44), spongeDark(0x64, 0x34, 0x14);
        const QColor cream(0xff, 0xf4, 0xe0);
        // Body with rounded bottom corners.
        p.setBrush(across(1.5, 14.5, spongeLit, sponge, spongeDark));
        p.drawRoundedRect(QRectF(1.6, 5.0, 12.8, 10.0), 1.0, 1.0);
        // Cream layers.
        p.setBrush(across(1.5, 14.5, cream, QColor(0xf0, 0xe0, 0xc8), QColor(0xc8, 0xb8, 0xa0)));
        p.drawRect(QRectF(1.6, 8.8, 12.8, 1.4));
        p.drawRect(QRectF(1.6, 12.0, 12.8, 1.4));
        // Pink icing top with drips.
        QPainterPath icing;
        icing.moveTo(1.6, 4.0);
        icing.lineTo(14.4, 4.0);
        icing.lineTo(14.4, 7.2);
        icing.quadTo(13.2, 8.6, 12.4, 7.0);
        icing.quadTo(11.4, 6.2, 10.4, 7.6);
        icing.quadTo(9.0, 9.0, 8.2, 6.8);
        icing.quadTo(7.0, 6.0, 6.0, 7.2);
        icing.quadTo(4.8, 8.6, 3.8, 6.8);
        icing.quadTo(2.8, 6.0, 1.6, 7.4);
        icing.closeSubpath();
        p.setBrush(across(1.5, 14.5, QColor(0xff, 0xc0, 0xd8), QColor(0xff, 0x88, 0xb0),
                          QColor(0xd0, 0x58, 0x84)));
        p.drawPath(icing);
        // Top face of the cake: a flat ellipse.
        p.drawEllipse(QRectF(1.6, 2.8, 12.8, 2.6));
        // Cherry on top.
        p.setBrush(QColor(0xd8, 0x10, 0x20));
        p.drawEllipse(QPointF(8.0, 2.2), 1.7, 1.7);
        p.setBrush(QColor(0xff, 0x90, 0x90));
        p.drawEllipse(QPointF(7.5, 1.7), 0.5, 0.5);
    });
}

// A bread roll: a round, brown-crusted roll split open along its top, the
// split a pale band of crumb between two dark crust edges.
QImage makeRoll()
{
    return sprite([&](QPainter &p) {
        p.setPen(Qt::NoPen);
        QRadialGradient g(QPointF(6.0, 5.0), 11.0);
        g.setColorAt(0, QColor(0xe8, 0xa8, 0x58));
        g.setColorAt(0.5, QColor(0xc0, 0x70, 0x28));
        g.setColorAt(1, QColor(0x80, 0x40, 0x10));
        p.setBrush(g);
        p.drawEllipse(QRectF(1.2, 2.4, 13.6, 12.0));
        // The split, from the lower left to the upper right.
        p.setPen(QPen(QColor(0x58, 0x28, 0x08), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xff, 0xf4, 0xd8));
        QPainterPath split;
        split.moveTo(3.0, 11.4);
        split.cubicTo(4.6, 7.2, 8.4, 4.0, 13.2, 4.0);
        split.cubicTo(10.8, 6.8, 7.4, 10.2, 3.0, 11.4);
        p.drawPath(split);
    });
}

// --------------------------------------------------------------- penguin --

// Penguin facing left: black back and head, white face and belly at the
// front, orange beak and feet, a flipper on its side.
QImage makePenguin()
{
    const QColor black(0x20, 0x24, 0x38);
    const QColor blackLit(0x48, 0x50, 0x70);
    const QColor white(0xff, 0xff, 0xff);
    const QColor orange(0xff, 0x98, 0x10);
    return sprite([&](QPainter &p) {
        p.setPen(Qt::NoPen);
        // Feet.
        p.setBrush(orange);
        p.drawEllipse(QRectF(3.4, 13.4, 4.0, 1.8));
        p.drawEllipse(QRectF(7.6, 13.4, 4.0, 1.8));
        // Body and head.
        QRadialGradient g(QPointF(6.0, 4.0), 12.0);
        g.setColorAt(0, blackLit);
        g.setColorAt(0.6, black);
        g.setColorAt(1, black);
        p.setBrush(g);
        p.drawEllipse(QRectF(3.4, 4.6, 9.4, 10.0));
        p.drawEllipse(QRectF(4.4, 0.8, 7.0, 6.6));
        // Belly and face.
        QLinearGradient belly(3, 0, 10, 0);
        belly.setColorAt(0, white);
        belly.setColorAt(1, QColor(0xd0, 0xd8, 0xe8));
        p.setBrush(belly);
        p.drawEllipse(QRectF(4.0, 6.6, 6.0, 7.8));
        p.drawEllipse(QRectF(4.6, 2.6, 3.8, 3.8));
        // Beak pointing left.
        QPainterPath beak;
        beak.moveTo(5.0, 3.6);
        beak.lineTo(1.4, 4.8);
        beak.lineTo(5.0, 5.6);
        beak.closeSubpath();
        p.setBrush(orange);
        p.drawPath(beak);
        // Eye.
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(6.6, 3.6), 0.8, 0.8);
        // Flipper.
        QPainterPath flipper;
        flipper.moveTo(10.6, 6.8);
        flipper.quadTo(13.8, 9.0, 13.6, 12.6);
        flipper.quadTo(11.2, 11.0, 9.6, 8.0);
        flipper.closeSubpath();
        p.setBrush(black);
        p.drawPath(flipper);
    });
}

} // namespace

std::vector<Picture> muncholaSprites(Checker &check)
{
    std::vector<Picture> out;
    auto add = [&](int n, const QImage &img) {
        const QString path = QStringLiteral("munchola/bp%1.png").arg(n);
        check.size(path, img, kBox, kBox);
        check.keyedSprite(path, img, kArt, kArt);
        out.push_back({path, img});
    };
    const QImage player = makePlayer();
    const QImage penguin = makePenguin();
    add(0, makeFire());
    add(1, player);
    add(2, mirrorArt(player));
    add(3, makeCan());
    add(4, makePizza());
    add(5, makeIceCream());
    add(6, makeHotDog());
    add(7, makeCherries());
    add(8, makeBanana());
    add(9, makeBurger());
    add(10, makeCarrot());
    add(11, makeCake());
    add(12, makeRoll());
    add(13, penguin);
    add(14, mirrorArt(penguin));
    return out;
}

} // namespace mp
