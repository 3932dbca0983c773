// SPDX-License-Identifier: MIT
// The pack's icon in the desktop's theme sizes: the launcher's gift box, drawn
// again for each size rather than scaled. The small sizes are hard-edged with a
// one-pixel outline and only the shapes that still read there; 48 and 64 are
// the launcher's icon with its seams; 128 and 256, which stores show large, get
// soft shading, a shadow, the bow's tails, a paper pattern and stitched ribbon.
// The scalable icon is the 256 drawing written out as SVG, shape for shape.

#include "pictures.h"

#include <QPainterPath>

#include <cmath>
#include <utility>
#include <vector>

namespace mp {
namespace {

// One set of colours for every drawing below; each function builds its own copy, so the bitmaps
// and the SVG read the same values.
struct Palette {
    QColor ink{0x16, 0x2a, 0x1c};
    QColor greenLight{0x7c, 0xdc, 0x72};
    QColor green{0x3e, 0xb0, 0x48};
    QColor greenDark{0x26, 0x80, 0x34};
    QColor red{0xe8, 0x2c, 0x2c};
    QColor redLight{0xff, 0x78, 0x6a};
    QColor redDark{0xa8, 0x14, 0x1c};
    QColor spark{0xff, 0xe6, 0x6a};
};

// Positions are given on the 32-unit grid the launcher's icon is drawn on;
// `edge` puts one on a whole pixel of an n-pixel icon, so box edges stay sharp.
class Grid {
public:
    // at() scales without rounding, for smooth shapes; edge() rounds half away from zero, so for n
    // = 48 at(5) is 7.5 and edge(5) is 8. rect() rounds each corner on its own, so a box's pixel
    // width can differ by one from its scaled width.
    explicit Grid(int n) : n_(n) {}
    double at(double v) const { return v * n_ / 32.0; }
    double edge(double v) const { return std::round(at(v)); }
    QRectF rect(double x0, double y0, double x1, double y1) const
    {
        return QRectF(QPointF(edge(x0), edge(y0)), QPointF(edge(x1), edge(y1)));
    }
    // A line one unit thick (at least one pixel) along the top or bottom of r.
    double line() const { return std::max(1.0, std::round(n_ / 32.0)); }

private:
    int n_;
};

// One loop of the bow; dir is +1 for the left loop, -1 for the right.
QPainterPath bowLoop(const Grid &g, double dir)
{
    auto pt = [&](double x, double y) { return QPointF(g.at(16 - dir * x), g.at(y)); };
    QPainterPath path;
    path.moveTo(pt(0, 9.5));
    path.cubicTo(pt(3, 0.5), pt(13.5, -1.0), pt(11.5, 7.5));
    path.cubicTo(pt(10.5, 11.0), pt(5, 10.8), pt(0, 9.5));
    return path;
}

QPainterPath bowHole(const Grid &g, double dir)
{
    // The same mirroring as bowLoop; this smaller closed shape lies within 3 to 9.5 units out and
    // 3 to 8.6 down, inside the loop, and is filled dark as its opening.
    auto pt = [&](double x, double y) { return QPointF(g.at(16 - dir * x), g.at(y)); };
    QPainterPath hole;
    hole.moveTo(pt(3, 8.0));
    hole.cubicTo(pt(4.5, 3.5), pt(9.5, 3.0), pt(9.0, 6.8));
    hole.cubicTo(pt(7.5, 8.5), pt(5, 8.6), pt(3, 8.0));
    return hole;
}

// 16 and 24: body, lid, the two bands and a bow of two loops round a knot.
// No gradients or seams; each colour is a whole pixel after finishing.
QImage smallIcon(int n)
{
    const Palette c;
    const Grid g(n);
    const QImage art = renderPainted(n, n, 4, [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        // For n = 16 the body rounds to (3, 9)-(14, 15) and the lid to (2, 6)-(15, 9), so they
        // meet at row 9 and every side is on a pixel boundary.
        const QRectF body = g.rect(5, 17, 27, 30);
        const QRectF lid = g.rect(3, 11, 29, 17);
        p.fillRect(body, c.green);
        // A QRectF's bottom is top plus height, so bottom() - 1 is the lid's last row inside it;
        // both shading lines are one pixel at either size.
        p.fillRect(QRectF(body.left(), body.top(), body.width(), 1), c.greenDark);
        p.fillRect(lid, c.greenLight);
        p.fillRect(QRectF(lid.left(), lid.bottom() - 1, lid.width(), 1), c.green);
        // n = 16 gives a 2-pixel band at x 7, columns 7 and 8, centred on x 8; n = 24 gives a
        // 3-pixel band at round(10.5) = 11.
        const double bandW = n < 20 ? 2 : 3;
        const double bandX = std::round(n / 2.0 - bandW / 2);
        // The horizontal band starts at edge(21.5): row 11 for n = 16, one pixel high, and row 16
        // for n = 24, two high. The vertical band is painted after it, so it lies on top where
        // they cross.
        p.fillRect(QRectF(body.left(), g.edge(21.5), body.width(), n < 20 ? 1 : 2), c.red);
        p.fillRect(QRectF(bandX, lid.top(), bandW, body.bottom() - lid.top()), c.red);
        p.fillRect(QRectF(bandX, lid.top(), 1, body.bottom() - lid.top()), c.redLight);

        // The loops as plain ovals meeting at the knot: curves finer than a
        // pixel would only leave stray dots at these sizes.
        p.setBrush(c.red);
        // For n = 16 each oval is 5.25 by 3.75 from y 1.25; the left one ends and the right one
        // begins at x 8, so they meet on the centre line.
        const double loopW = g.at(10.5), loopH = g.at(7.5), top = g.at(2.5);
        p.drawEllipse(QRectF(n / 2.0 - loopW, top, loopW, loopH));
        p.drawEllipse(QRectF(n / 2.0, top, loopW, loopH));
        p.setBrush(c.redDark);
        const double hole = n < 20 ? 1 : 2;
        // The right hole sits at n - left - hole, a mirror image: for n = 16 the left one starts
        // at round(4.5) = 5 and the right one at 10, each 5 pixels from its own edge of the icon.
        p.drawRect(QRectF(std::round(g.at(9)), std::round(g.at(6)) - hole / 2, hole, hole));
        p.drawRect(QRectF(n - std::round(g.at(9)) - hole, std::round(g.at(6)) - hole / 2, hole, hole));
        p.setBrush(c.redLight);
        // The knot is a light block the band's width, from round(at(7)) to round(at(11)): rows 4
        // and 5 for n = 16.
        p.drawRect(QRectF(bandX, std::round(g.at(7)), bandW, std::round(g.at(11)) - std::round(g.at(7))));
    });
    return finishSprite(art, c.ink, false);
}

// 48 and 64: the launcher's icon drawn at the size, every seam a whole pixel
// wide, with a hard one-pixel (48) or two-pixel (64) outline.
QImage mediumIcon(int n)
{
    const Palette c;
    const Grid g(n);
    // g.line() is round(n / 32) but at least 1, which is 2 for both 48 (1.5 rounds up) and 64, so
    // every seam below is two pixels.
    const double t = g.line();
    const QImage art = renderPainted(n, n, 4, [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        // For n = 48 the body spans (8, 24)-(41, 45), and the lid below ends on the same row 24,
        // so lid and body meet without overlapping.
        const QRectF body = g.rect(5, 16, 27, 30);
        // Body and lid are both filled by a left-to-right gradient that is lighter on the left.
        QLinearGradient bodyFill(body.left(), 0, body.right(), 0);
        bodyFill.setColorAt(0, c.green);
        bodyFill.setColorAt(1, c.greenDark);
        p.fillRect(body, bodyFill);
        p.fillRect(QRectF(body.left(), body.top(), body.width(), t), shade(c.greenDark, 0.7));

        const QRectF lid = g.rect(3, 11, 29, 16);
        QLinearGradient lidFill(lid.left(), 0, lid.right(), 0);
        lidFill.setColorAt(0, c.greenLight);
        lidFill.setColorAt(1, c.green);
        p.fillRect(lid, lidFill);
        p.fillRect(QRectF(lid.left(), lid.top(), lid.width(), t), shade(c.greenLight, 1.35));
        p.fillRect(QRectF(lid.left(), lid.bottom() - t, lid.width(), t), c.greenDark);

        const QRectF across = g.rect(5, 21, 27, 25);
        p.fillRect(across, c.red);
        p.fillRect(QRectF(across.left(), across.top(), across.width(), t), c.redLight);
        p.fillRect(QRectF(across.left(), across.bottom() - t, across.width(), t), c.redDark);
        // The vertical band is painted after the horizontal one and covers it where they cross;
        // its left edge is redLight and its right edge redDark.
        const QRectF down = g.rect(14, 11, 18, 30);
        p.fillRect(down, c.red);
        p.fillRect(QRectF(down.left(), down.top(), t, down.height()), c.redLight);
        p.fillRect(QRectF(down.right() - t, down.top(), t, down.height()), c.redDark);
        // The vertical band hides the lid's dark bottom seam where it crosses it; this redDark
        // strip carries that seam on over the ribbon.
        p.fillRect(QRectF(down.left(), lid.bottom() - t, down.width(), t), c.redDark);

        const QPen seam(c.ink, t, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        // Each loop is stroked with the seam pen and filled by a gradient from its outer tip, 11
        // units out at y 2, to (16, 10); the left loop starts at redLight, the right at red. The
        // hole is filled afterwards with no pen, so it gets no seam.
        for (double dir : {1.0, -1.0}) {
            QLinearGradient fill(g.at(16 - dir * 11), g.at(2), g.at(16), g.at(10));
            fill.setColorAt(0, dir > 0 ? c.redLight : c.red);
            fill.setColorAt(1, dir > 0 ? c.red : c.redDark);
            p.setPen(seam);
            p.setBrush(fill);
            p.drawPath(bowLoop(g, dir));
            p.setPen(Qt::NoPen);
            p.setBrush(c.redDark);
            p.drawPath(bowHole(g, dir));
        }
        p.setPen(seam);
        p.setBrush(c.red);
        // Drawn after both loops, the knot covers the point (16, 9.5) where they start, which lies
        // inside its 6.5 to 11.5 span.
        p.drawRoundedRect(QRectF(g.at(13.5), g.at(6.5), g.at(5), g.at(5)), g.at(1.5), g.at(1.5));
        p.setPen(Qt::NoPen);
        p.setBrush(c.redLight);
        // A t * 1.5 square, 3 pixels at 48 and 64, set from a whole-pixel corner at the knot's
        // upper left.
        p.drawRect(QRectF(g.edge(14.5), g.edge(7.5), t * 1.5, t * 1.5));
    });
    // The last argument is 2 for 64 and 1 for 48, the outline widths given above.
    return finishSprite(art, c.ink, false, nullptr, n >= 64 ? 2 : 1);
}

// A four-pointed glint centred on (x, y) with arms r long.
QPainterPath glint(QPointF centre, double r)
{
    // The sides bow inward through control points 0.22 r from the centre on the diagonals; for r =
    // 10 they sit at (±2.2, ±2.2), which keeps the arms narrow.
    const double w = r * 0.22;
    QPainterPath path;
    path.moveTo(centre + QPointF(0, -r));
    path.quadTo(centre + QPointF(w, -w), centre + QPointF(r, 0));
    path.quadTo(centre + QPointF(w, w), centre + QPointF(0, r));
    path.quadTo(centre + QPointF(-w, w), centre + QPointF(-r, 0));
    path.quadTo(centre + QPointF(-w, -w), centre + QPointF(0, -r));
    return path;
}

// A strip of ribbon, rounded by a gradient across it, with stitches along both
// edges where there is room for them.
void paintBand(QPainter &p, const QRectF &band, bool vertical, const Palette &c, double stitch)
{
    // The gradient runs across the strip, not along it: left to right for a vertical band, top to
    // bottom for a horizontal one. It stays flat red from 0.3 to 0.75, between a light edge and a
    // dark one.
    QLinearGradient across = vertical ? QLinearGradient(band.left(), 0, band.right(), 0)
                                      : QLinearGradient(0, band.top(), 0, band.bottom());
    across.setColorAt(0.0, c.redLight);
    across.setColorAt(0.3, c.red);
    across.setColorAt(0.75, c.red);
    across.setColorAt(1.0, c.redDark);
    p.fillRect(band, across);
    // A stitch width of 0 or less, which largeIcon passes below 256, leaves the plain strip.
    if (stitch <= 0)
        return;
    // Qt takes dash lengths in pen widths: with stitch 1.28 at 256, dashes are 3.2 pixels and gaps
    // 2.56, and each line is inset 2.2 widths, about 2.8 pixels, from its edge.
    QPen pen(shade(c.redLight, 1.1), stitch, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({2.5, 2.0});
    p.setPen(pen);
    const double in = stitch * 2.2;
    if (vertical) {
        p.drawLine(QPointF(band.left() + in, band.top()), QPointF(band.left() + in, band.bottom()));
        p.drawLine(QPointF(band.right() - in, band.top()), QPointF(band.right() - in, band.bottom()));
    } else {
        p.drawLine(QPointF(band.left(), band.top() + in), QPointF(band.right(), band.top() + in));
        p.drawLine(QPointF(band.left(), band.bottom() - in), QPointF(band.right(), band.bottom() - in));
    }
    // Leaves the painter with no pen, the state largeIcon expects before its next fill.
    p.setPen(Qt::NoPen);
}

// 128 and 256: smooth edges and a drawn outline, shaded faces, a shadow on the
// ground, the bow's tails, paper dots and, at 256, stitches and glints.
QImage largeIcon(int n)
{
    const Palette c;
    const Grid g(n);
    // Only 256 gets stitches and the two extra glints; 128 keeps a single, smaller glint.
    const bool fine = n >= 256;
    // 0.75 units: 3 pixels at 128 and 6 at 256. Shapes here use at() rather than edge(), because
    // these edges are smoothed instead of pixel-aligned.
    const double outline = g.at(0.75);
    const QPen ink(c.ink, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QImage image = renderPainted(n, n, 4, [&](QPainter &p) {
        p.setPen(Qt::NoPen);
        // The shadow the box casts on the ground.
        QRadialGradient ground(QPointF(g.at(16), g.at(30.2)), g.at(13));
        ground.setColorAt(0, QColor(0, 0, 0, 90));
        ground.setColorAt(1, QColor(0, 0, 0, 0));
        p.save();
        p.translate(g.at(16), g.at(30.2));
        p.scale(1.0, 0.16);
        p.translate(-g.at(16), -g.at(30.2));
        p.setBrush(ground);
        p.drawEllipse(QPointF(g.at(16), g.at(30.2)), g.at(14), g.at(14));
        p.restore();

        // Body: a front face lit from the upper left.
        const QRectF body(QPointF(g.at(5), g.at(15.5)), QPointF(g.at(27), g.at(30)));
        // A diagonal gradient from top-left to bottom-right; the body is stroked with the ink pen,
        // then the pen is dropped for the plain fills that follow.
        QLinearGradient bodyFill(body.topLeft(), body.bottomRight());
        bodyFill.setColorAt(0, shade(c.green, 1.12));
        bodyFill.setColorAt(0.55, c.green);
        bodyFill.setColorAt(1, c.greenDark);
        p.setBrush(bodyFill);
        p.setPen(ink);
        p.drawRoundedRect(body, g.at(0.6), g.at(0.6));
        p.setPen(Qt::NoPen);

        // Paper pattern: light dots in a staggered grid, kept inside the body.
        p.save();
        // The clip is inset by a whole outline width, while the stroke reaches only half that far
        // inside, so the dots and the shadow never cover the outline.
        p.setClipRect(body.adjusted(outline, outline, -outline, -outline));
        p.setBrush(QColor(0xff, 0xff, 0xff, 46));
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 8; ++col) {
                // 48 dots in 6 rows of 8, with odd rows moved 1.5 units right; row 1, column 7
                // lands at x 28.7, past the body's right edge at 27, and is cut off by the clip.
                const double x = 6.2 + col * 3.0 + (row % 2) * 1.5;
                const double y = 18.0 + row * 2.4;
                p.drawEllipse(QPointF(g.at(x), g.at(y)), g.at(0.55), g.at(0.55));
            }
        }
        // The lid's shadow falls on the top of the body.
        QLinearGradient under(0, body.top(), 0, body.top() + g.at(2));
        under.setColorAt(0, QColor(0, 0, 0, 110));
        under.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(body.left(), body.top(), body.width(), g.at(2)), under);
        // Ends the clip, so the bands below can reach out to the outline.
        p.restore();

        // 0 at 128 turns stitches off in paintBand.
        const double stitch = fine ? g.at(0.16) : 0;
        // The horizontal band is inset half an outline at each end, so it starts at the stroke's
        // inner edge and the outline stays visible. The vertical band starts at body.top() with no
        // inset, because the lid drawn later covers the body from 15.5 down to 16.
        paintBand(p, QRectF(QPointF(body.left() + outline / 2, g.at(21)), QPointF(body.right() - outline / 2, g.at(25))),
                  false, c, stitch);
        paintBand(p, QRectF(QPointF(g.at(14), body.top()), QPointF(g.at(18), body.bottom() - outline / 2)), true, c,
                  stitch);
        // The bands' own shadow under the lid.
        QLinearGradient underBand(0, body.top(), 0, body.top() + g.at(1.5));
        underBand.setColorAt(0, QColor(0, 0, 0, 90));
        underBand.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(QPointF(g.at(14), body.top()), QPointF(g.at(18), body.top() + g.at(1.5))), underBand);

        // Lid: a lighter top strip over a front lip.
        const QRectF lid(QPointF(g.at(3), g.at(11)), QPointF(g.at(29), g.at(16)));
        // This gradient runs top to bottom, lighter at the top.
        QLinearGradient lidFill(lid.topLeft(), lid.bottomLeft());
        lidFill.setColorAt(0, shade(c.greenLight, 1.15));
        lidFill.setColorAt(0.45, c.greenLight);
        lidFill.setColorAt(1, c.green);
        p.setBrush(lidFill);
        p.setPen(ink);
        p.drawRoundedRect(lid, g.at(0.8), g.at(0.8));
        p.setPen(Qt::NoPen);
        // A gloss along the lid's top edge.
        QLinearGradient gloss(lid.left(), 0, lid.right(), 0);
        gloss.setColorAt(0, QColor(255, 255, 255, 150));
        gloss.setColorAt(0.7, QColor(255, 255, 255, 40));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(gloss);
        p.drawRoundedRect(QRectF(QPointF(lid.left() + g.at(1), lid.top() + g.at(0.7)),
                                 QPointF(lid.right() - g.at(1.5), lid.top() + g.at(1.5))),
                          g.at(0.4), g.at(0.4));
        // The lid's band is inset half an outline at top and bottom, which keeps the lid's outline
        // visible above and below it.
        paintBand(p, QRectF(QPointF(g.at(14), lid.top() + outline / 2), QPointF(g.at(18), lid.bottom() - outline / 2)),
                  true, c, stitch);
        // Drawn after the band, so this lip line also crosses the ribbon.
        p.setPen(QPen(shade(c.greenDark, 0.8), g.at(0.35)));
        p.drawLine(QPointF(lid.left() + outline, lid.bottom() - g.at(0.6)),
                   QPointF(lid.right() - outline, lid.bottom() - g.at(0.6)));

        // The bow's tails hang over the lid from the knot.
        for (double dir : {1.0, -1.0}) {
            auto pt = [&](double x, double y) { return QPointF(g.at(16 - dir * x), g.at(y)); };
            QPainterPath tail;
            tail.moveTo(pt(0.8, 10.0));
            tail.cubicTo(pt(2.5, 12.0), pt(4.0, 13.0), pt(5.8, 15.2));
            tail.lineTo(pt(4.6, 14.6));
            tail.lineTo(pt(4.4, 16.4));
            tail.cubicTo(pt(2.8, 14.2), pt(1.2, 12.8), pt(-0.4, 11.2));
            tail.closeSubpath();
            QLinearGradient fill(pt(0, 10), pt(5, 16));
            fill.setColorAt(0, c.red);
            fill.setColorAt(1, c.redDark);
            p.setBrush(fill);
            p.setPen(ink);
            p.drawPath(tail);
        }

        // Loops, each with a dark inner fold and a light crease.
        for (double dir : {1.0, -1.0}) {
            // A radial fill centred 8.5 units out and 3.5 down with radius 9; the left loop's
            // centre colour is shade(c.redLight, 1.05), the right loop's plain redLight.
            QRadialGradient fill(QPointF(g.at(16 - dir * 8.5), g.at(3.5)), g.at(9));
            fill.setColorAt(0, dir > 0 ? shade(c.redLight, 1.05) : c.redLight);
            fill.setColorAt(0.6, c.red);
            fill.setColorAt(1, c.redDark);
            p.setBrush(fill);
            p.setPen(ink);
            p.drawPath(bowLoop(g, dir));
            p.setPen(Qt::NoPen);
            QLinearGradient fold(g.at(16 - dir * 9), g.at(4), g.at(16 - dir * 4), g.at(8));
            fold.setColorAt(0, shade(c.redDark, 0.75));
            fold.setColorAt(1, c.redDark);
            p.setBrush(fold);
            p.drawPath(bowHole(g, dir));
            // The crease is an open curve stroked with no brush, so only a translucent white line
            // is drawn.
            auto pt = [&](double x, double y) { return QPointF(g.at(16 - dir * x), g.at(y)); };
            QPainterPath crease;
            crease.moveTo(pt(2.5, 5.0));
            crease.cubicTo(pt(4.5, 1.6), pt(9.5, 0.9), pt(11.0, 3.6));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 255, 255, 110), g.at(0.45), Qt::SolidLine, Qt::RoundCap));
            p.drawPath(crease);
            p.setPen(Qt::NoPen);
        }
        // Knot.
        const QRectF knot(QPointF(g.at(13.4), g.at(6.3)), QPointF(g.at(18.6), g.at(11.5)));
        QRadialGradient knotFill(knot.center() - QPointF(g.at(1), g.at(1)), g.at(3.5));
        knotFill.setColorAt(0, c.redLight);
        knotFill.setColorAt(1, c.redDark);
        p.setBrush(knotFill);
        p.setPen(ink);
        p.drawRoundedRect(knot, g.at(1.6), g.at(1.6));
        p.setPen(QPen(shade(c.redDark, 0.8), g.at(0.3), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(g.at(14.8), g.at(7.4)), QPointF(g.at(15.3), g.at(10.6)));
        p.drawLine(QPointF(g.at(17.2), g.at(7.4)), QPointF(g.at(16.7), g.at(10.6)));

        // Glints: the gift is new and shiny.
        p.setPen(Qt::NoPen);
        // Glints are drawn last, on top of everything; the main one has arms of 2.6 units at 256
        // and 2.2 at 128.
        p.setBrush(c.spark);
        p.drawPath(glint(QPointF(g.at(27.6), g.at(6.0)), g.at(fine ? 2.6 : 2.2)));
        if (fine) {
            p.drawPath(glint(QPointF(g.at(4.3), g.at(4.0)), g.at(1.5)));
            p.drawPath(glint(QPointF(g.at(29.6), g.at(10.0)), g.at(1.0)));
        }
    });
    // Returns the image as ARGB32 whatever format renderPainted gives; the small and medium sizes
    // go through finishSprite instead.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Sizes up to 24 get the small drawing and 32 the launcher's own icon; anything else up to 64,
// such as 48, is medium, and bigger sizes are large.
QImage drawnIcon(int n)
{
    if (n <= 24)
        return smallIcon(n);
    if (n == 32)
        return launcherIcon();
    return n <= 64 ? mediumIcon(n) : largeIcon(n);
}

// ---- The scalable icon ----

// A number as SVG text: at most three decimals, no trailing zeros.
QString num(double v)
{
    // The 'f' format always has three decimals, so chopping zeros stops at the point: 100 becomes
    // 100.000, then 100., then 100, and 12.34 stays 12.34. A value that rounds to minus zero would
    // read -0 and is written as 0.
    QString text = QString::number(std::round(v * 1000) / 1000, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString hex(const QColor &c)
{
    // HexRgb drops alpha, which paint and the gradient stops write as a separate opacity.
    return c.name(QColor::HexRgb);
}

// fill="#rrggbb" or stroke="...", with its opacity when it is not opaque.
QString paint(const char *what, const QColor &c)
{
    // For white at alpha 46, alphaF is 46 / 255 = 0.1804, which gives fill="#ffffff"
    // fill-opacity="0.18".
    QString text = QStringLiteral("%1=\"%2\"").arg(QLatin1String(what), hex(c));
    if (c.alpha() != 255)
        text += QStringLiteral(" %1-opacity=\"%2\"").arg(QLatin1String(what), num(c.alphaF()));
    return text;
}

// A QPen as SVG stroke attributes; dash lengths are in pen widths, as Qt has them.
QString stroke(const QPen &pen)
{
    // Flat caps and miter joins write nothing, since they match SVG's butt and miter defaults. A
    // QPen made from only a colour and a width has Qt's square cap and bevel join, so both get
    // written for it.
    QString text = paint("stroke", pen.color()) + QStringLiteral(" stroke-width=\"%1\"").arg(num(pen.widthF()));
    switch (pen.capStyle()) {
    case Qt::RoundCap: text += QStringLiteral(" stroke-linecap=\"round\""); break;
    case Qt::SquareCap: text += QStringLiteral(" stroke-linecap=\"square\""); break;
    default: break;
    }
    switch (pen.joinStyle()) {
    case Qt::RoundJoin: text += QStringLiteral(" stroke-linejoin=\"round\""); break;
    case Qt::BevelJoin: text += QStringLiteral(" stroke-linejoin=\"bevel\""); break;
    default: break;
    }
    // SVG wants dash lengths in user units, so each is multiplied by the width: the stitch pen of
    // width 1.28 gives 3.2 2.56.
    if (pen.style() == Qt::CustomDashLine) {
        QStringList dashes;
        for (const double dash : pen.dashPattern())
            dashes << num(dash * pen.widthF());
        text += QStringLiteral(" stroke-dasharray=\"%1\"").arg(dashes.join(QLatin1Char(' ')));
    }
    return text;
}

// A path's outline as SVG path data; a subpath that ends where it began is closed.
QString pathData(const QPainterPath &path)
{
    QStringList parts;
    QPointF start;
    // QPainterPath stores quadTo as a cubic, so the glints arrive here as curves too. A curve
    // takes three elements, the first control point and then the second and the end as data
    // elements, and i += 2 steps over the latter two.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            start = e;
            parts << QStringLiteral("M%1 %2").arg(num(e.x), num(e.y));
        } else if (e.isLineTo()) {
            parts << QStringLiteral("L%1 %2").arg(num(e.x), num(e.y));
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            parts << QStringLiteral("C%1 %2 %3 %4 %5 %6")
                         .arg(num(e.x), num(e.y), num(c2.x), num(c2.y), num(to.x), num(to.y));
            i += 2;
        }
        // After each element, a curve's end point included, the subpath is checked: if this is its
        // last element and it lies on the subpath's start, Z is added. closeSubpath ends the tails
        // with a line back to the start, so they close, while the crease ends elsewhere and stays
        // open. i > 0 keeps a lone first move from getting Z.
        const bool last = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
        if (last && QPointF(path.elementAt(i)) == start && i > 0)
            parts << QStringLiteral("Z");
    }
    return parts.join(QLatin1Char(' '));
}

// The SVG document being written: shapes in painting order, and the
// gradients they use.
class SvgIcon {
public:
    using Stops = std::vector<std::pair<double, QColor>>;

    // gradientUnits userSpaceOnUse puts the end points in the drawing's own pixel coordinates, as
    // QLinearGradient's default logical mode does. The return value is a url() for use as a fill.
    QString linear(QPointF from, QPointF to, const Stops &stops)
    {
        return gradient(QStringLiteral("<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" "
                                       "y1=\"%3\" x2=\"%4\" y2=\"%5\">")
                            .arg(nextId(), num(from.x()), num(from.y()), num(to.x()), num(to.y())),
                        QStringLiteral("</linearGradient>"), stops);
    }
    // Only centre and radius are written: SVG defaults the focal point to the centre, as this
    // QRadialGradient constructor does.
    QString radial(QPointF centre, double radius, const Stops &stops)
    {
        return gradient(QStringLiteral("<radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" "
                                       "cy=\"%3\" r=\"%4\">")
                            .arg(nextId(), num(centre.x()), num(centre.y()), num(radius)),
                        QStringLiteral("</radialGradient>"), stops);
    }
    // Writes a plain rect into a clipPath and returns the bare id, not a url(); the caller wraps
    // it in clip-path.
    QString clipRect(const QRectF &r)
    {
        const QString id = nextId();
        defs_ << QStringLiteral("<clipPath id=\"%1\">%2</clipPath>").arg(id, rectElement(r, 0, QString()));
        return id;
    }

    // Shapes go to body_ in call order, and SVG paints later elements over earlier ones, so the
    // calls must follow largeIcon's painting order.
    void rect(const QRectF &r, double radius, const QString &attributes)
    {
        body_ << rectElement(r, radius, attributes);
    }
    void ellipse(QPointF centre, double rx, double ry, const QString &attributes)
    {
        body_ << QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" %5/>")
                     .arg(num(centre.x()), num(centre.y()), num(rx), num(ry), attributes);
    }
    void path(const QPainterPath &path, const QString &attributes)
    {
        body_ << QStringLiteral("<path d=\"%1\" %2/>").arg(pathData(path), attributes);
    }
    void line(QPointF from, QPointF to, const QPen &pen)
    {
        body_ << QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" fill=\"none\" %5/>")
                     .arg(num(from.x()), num(from.y()), num(to.x()), num(to.y()), stroke(pen));
    }
    // The caller must pair group with endGroup; attributes such as a transform or a clip then
    // apply to everything between them.
    void group(const QString &attributes) { body_ << QStringLiteral("<g %1>").arg(attributes); }
    void endGroup() { body_ << QStringLiteral("</g>"); }

    // width, height and viewBox are all n, so one user unit is one pixel of the n icon. defs come
    // before the body, and the text ends with a newline.
    QByteArray document(int n) const
    {
        QStringList lines{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                          QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                         "viewBox=\"0 0 %1 %1\">")
                              .arg(n),
                          QStringLiteral("<title>Vexlor Pack</title>"), QStringLiteral("<defs>")};
        lines << defs_ << QStringLiteral("</defs>") << body_ << QStringLiteral("</svg>");
        return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    }

private:
    // Pre-increment, so ids run p1, p2 and on; gradients and clip paths share the counter and
    // never share an id.
    QString nextId() { return QStringLiteral("p%1").arg(++ids_); }
    // The returned url uses ids_ as it stands, which is the id the caller's open tag has just
    // taken from nextId(); no nextId() call may come in between.
    QString gradient(const QString &open, const QString &close, const Stops &stops)
    {
        defs_ << open;
        for (const auto &[at, colour] : stops) {
            QString stop = QStringLiteral("  <stop offset=\"%1\" stop-color=\"%2\"").arg(num(at), hex(colour));
            if (colour.alpha() != 255)
                stop += QStringLiteral(" stop-opacity=\"%1\"").arg(num(colour.alphaF()));
            defs_ << stop + QStringLiteral("/>");
        }
        defs_ << close;
        return QStringLiteral("url(#p%1)").arg(ids_);
    }
    // Radius 0 leaves out rx and ry, and empty attributes leave out the space, which is how
    // clipRect gets a bare rect.
    static QString rectElement(const QRectF &r, double radius, const QString &attributes)
    {
        QString text = QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                           .arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()));
        if (radius > 0)
            text += QStringLiteral(" rx=\"%1\" ry=\"%1\"").arg(num(radius));
        if (!attributes.isEmpty())
            text += QLatin1Char(' ') + attributes;
        return text + QStringLiteral("/>");
    }

    QStringList defs_;
    QStringList body_;
    int ids_ = 0;
};

QString fillWith(const QString &gradient)
{
    return QStringLiteral("fill=\"%1\"").arg(gradient);
}

// paintBand's ribbon in SVG.
void writeBand(SvgIcon &svg, const QRectF &band, bool vertical, const Palette &c, double stitch)
{
    const QPointF from = vertical ? QPointF(band.left(), 0) : QPointF(0, band.top());
    const QPointF to = vertical ? QPointF(band.right(), 0) : QPointF(0, band.bottom());
    svg.rect(band, 0, fillWith(svg.linear(from, to, {{0.0, c.redLight}, {0.3, c.red}, {0.75, c.red}, {1.0, c.redDark}})));
    QPen pen(shade(c.redLight, 1.1), stitch, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({2.5, 2.0});
    const double in = stitch * 2.2;
    if (vertical) {
        svg.line(QPointF(band.left() + in, band.top()), QPointF(band.left() + in, band.bottom()), pen);
        svg.line(QPointF(band.right() - in, band.top()), QPointF(band.right() - in, band.bottom()), pen);
    } else {
        svg.line(QPointF(band.left(), band.top() + in), QPointF(band.right(), band.top() + in), pen);
        svg.line(QPointF(band.left(), band.bottom() - in), QPointF(band.right(), band.bottom() - in), pen);
    }
}

// largeIcon(256) step by step: the same shapes, colours and gradients, in the
// 256 icon's pixel units.
QByteArray scalableIcon()
{
    // n is fixed at 256 so every g.at() matches largeIcon(256), and the shapes are written in the
    // order that function paints them.
    constexpr int n = 256;
    const Palette c;
    const Grid g(n);
    const double outline = g.at(0.75);
    const QString ink = stroke(QPen(c.ink, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    SvgIcon svg;

    // The shadow on the ground: a circle squashed flat about its centre.
    const QPointF foot(g.at(16), g.at(30.2));
    // SVG applies the transform list right to left, so the foot is moved to the origin, squashed
    // to 0.16 of its height and moved back, as in the QPainter sequence.
    svg.group(QStringLiteral("transform=\"translate(%1 %2) scale(1 0.16) translate(%3 %4)\"")
                  .arg(num(foot.x()), num(foot.y()), num(-foot.x()), num(-foot.y())));
    // The gradient is used inside the group, so its userSpaceOnUse coordinates are squashed along
    // with the circle.
    svg.ellipse(foot, g.at(14), g.at(14),
                fillWith(svg.radial(foot, g.at(13), {{0, QColor(0, 0, 0, 90)}, {1, QColor(0, 0, 0, 0)}})));
    svg.endGroup();

    const QRectF body(QPointF(g.at(5), g.at(15.5)), QPointF(g.at(27), g.at(30)));
    // Fill and ink stroke sit on one element: SVG fills first and then strokes, as QPainter does
    // with both a brush and a pen.
    svg.rect(body, g.at(0.6),
             fillWith(svg.linear(body.topLeft(), body.bottomRight(),
                                 {{0, shade(c.green, 1.12)}, {0.55, c.green}, {1, c.greenDark}})) +
                 QLatin1Char(' ') + ink);

    // The inset body becomes a clip path; the group applies it to the dots and the lid shadow, and
    // the endGroup below ends it.
    const QString inside = svg.clipRect(body.adjusted(outline, outline, -outline, -outline));
    svg.group(QStringLiteral("clip-path=\"url(#%1)\"").arg(inside));
    const QString dot = paint("fill", QColor(0xff, 0xff, 0xff, 46));
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 8; ++col) {
            const double x = 6.2 + col * 3.0 + (row % 2) * 1.5;
            const double y = 18.0 + row * 2.4;
            svg.ellipse(QPointF(g.at(x), g.at(y)), g.at(0.55), g.at(0.55), dot);
        }
    }
    svg.rect(QRectF(body.left(), body.top(), body.width(), g.at(2)), 0,
             fillWith(svg.linear(QPointF(0, body.top()), QPointF(0, body.top() + g.at(2)),
                                 {{0, QColor(0, 0, 0, 110)}, {1, QColor(0, 0, 0, 0)}})));
    svg.endGroup();

    // 1.28 pixels, the fine stitch width largeIcon uses.
    const double stitch = g.at(0.16);
    writeBand(svg, QRectF(QPointF(body.left() + outline / 2, g.at(21)), QPointF(body.right() - outline / 2, g.at(25))),
              false, c, stitch);
    writeBand(svg, QRectF(QPointF(g.at(14), body.top()), QPointF(g.at(18), body.bottom() - outline / 2)), true, c,
              stitch);
    svg.rect(QRectF(QPointF(g.at(14), body.top()), QPointF(g.at(18), body.top() + g.at(1.5))), 0,
             fillWith(svg.linear(QPointF(0, body.top()), QPointF(0, body.top() + g.at(1.5)),
                                 {{0, QColor(0, 0, 0, 90)}, {1, QColor(0, 0, 0, 0)}})));

    const QRectF lid(QPointF(g.at(3), g.at(11)), QPointF(g.at(29), g.at(16)));
    svg.rect(lid, g.at(0.8),
             fillWith(svg.linear(lid.topLeft(), lid.bottomLeft(),
                                 {{0, shade(c.greenLight, 1.15)}, {0.45, c.greenLight}, {1, c.green}})) +
                 QLatin1Char(' ') + ink);
    svg.rect(QRectF(QPointF(lid.left() + g.at(1), lid.top() + g.at(0.7)),
                    QPointF(lid.right() - g.at(1.5), lid.top() + g.at(1.5))),
             g.at(0.4),
             fillWith(svg.linear(QPointF(lid.left(), 0), QPointF(lid.right(), 0),
                                 {{0, QColor(255, 255, 255, 150)}, {0.7, QColor(255, 255, 255, 40)},
                                  {1, QColor(255, 255, 255, 0)}})));
    writeBand(svg, QRectF(QPointF(g.at(14), lid.top() + outline / 2), QPointF(g.at(18), lid.bottom() - outline / 2)),
              true, c, stitch);
    // The same two-argument QPen as in largeIcon, so the square cap and bevel join written for it
    // match.
    svg.line(QPointF(lid.left() + outline, lid.bottom() - g.at(0.6)),
             QPointF(lid.right() - outline, lid.bottom() - g.at(0.6)), QPen(shade(c.greenDark, 0.8), g.at(0.35)));

    for (double dir : {1.0, -1.0}) {
        auto pt = [&](double x, double y) { return QPointF(g.at(16 - dir * x), g.at(y)); };
        QPainterPath tail;
        tail.moveTo(pt(0.8, 10.0));
        tail.cubicTo(pt(2.5, 12.0), pt(4.0, 13.0), pt(5.8, 15.2));
        tail.lineTo(pt(4.6, 14.6));
        tail.lineTo(pt(4.4, 16.4));
        tail.cubicTo(pt(2.8, 14.2), pt(1.2, 12.8), pt(-0.4, 11.2));
        tail.closeSubpath();
        svg.path(tail, fillWith(svg.linear(pt(0, 10), pt(5, 16), {{0, c.red}, {1, c.redDark}})) +
                           QLatin1Char(' ') + ink);
    }

    for (double dir : {1.0, -1.0}) {
        // For each side the loop, its hole and its crease follow one another, in largeIcon's
        // order.
        svg.path(bowLoop(g, dir),
                 fillWith(svg.radial(QPointF(g.at(16 - dir * 8.5), g.at(3.5)), g.at(9),
                                     {{0, dir > 0 ? shade(c.redLight, 1.05) : c.redLight},
                                      {0.6, c.red},
                                      {1, c.redDark}})) +
                     QLatin1Char(' ') + ink);
        svg.path(bowHole(g, dir), fillWith(svg.linear(QPointF(g.at(16 - dir * 9), g.at(4)),
                                                      QPointF(g.at(16 - dir * 4), g.at(8)),
                                                      {{0, shade(c.redDark, 0.75)}, {1, c.redDark}})));
        auto pt = [&](double x, double y) { return QPointF(g.at(16 - dir * x), g.at(y)); };
        QPainterPath crease;
        crease.moveTo(pt(2.5, 5.0));
        crease.cubicTo(pt(4.5, 1.6), pt(9.5, 0.9), pt(11.0, 3.6));
        // fill="none" is needed because an SVG path with no fill attribute is filled black.
        svg.path(crease, QStringLiteral("fill=\"none\" ") +
                             stroke(QPen(QColor(255, 255, 255, 110), g.at(0.45), Qt::SolidLine, Qt::RoundCap)));
    }

    const QRectF knot(QPointF(g.at(13.4), g.at(6.3)), QPointF(g.at(18.6), g.at(11.5)));
    svg.rect(knot, g.at(1.6),
             fillWith(svg.radial(knot.center() - QPointF(g.at(1), g.at(1)), g.at(3.5), {{0, c.redLight}, {1, c.redDark}})) +
                 QLatin1Char(' ') + ink);
    const QPen crease(shade(c.redDark, 0.8), g.at(0.3), Qt::SolidLine, Qt::RoundCap);
    svg.line(QPointF(g.at(14.8), g.at(7.4)), QPointF(g.at(15.3), g.at(10.6)), crease);
    svg.line(QPointF(g.at(17.2), g.at(7.4)), QPointF(g.at(16.7), g.at(10.6)), crease);

    // The spark colour is opaque, so no opacity attribute is written.
    const QString spark = paint("fill", c.spark);
    // Three glints at the 256 sizes, with arms of 2.6, 1.5 and 1.0 units.
    svg.path(glint(QPointF(g.at(27.6), g.at(6.0)), g.at(2.6)), spark);
    svg.path(glint(QPointF(g.at(4.3), g.at(4.0)), g.at(1.5)), spark);
    svg.path(glint(QPointF(g.at(29.6), g.at(10.0)), g.at(1.0)), spark);
    return svg.document(n);
}

} // namespace

// Returns the whole SVG document as UTF-8 bytes.
QByteArray appIconSvg()
{
    return scalableIcon();
}

// One picture per size in kAppIconSizes, in that order, named icons/vexlor-N.png; each image goes
// through the size and icon checks before it is kept.
std::vector<Picture> appIcons(Checker &check)
{
    std::vector<Picture> out;
    for (const int n : kAppIconSizes) {
        const QImage image = drawnIcon(n);
        const QString path = QStringLiteral("icons/vexlor-%1.png").arg(n);
        check.size(path, image, n, n);
        check.icon(path, image);
        out.push_back({path, image});
    }
    return out;
}

} // namespace mp
