// SPDX-License-Identifier: MIT
// Tallimo sprites: the player's shuttle and the picture tiles it collects.
// All are opaque RGB on the FF00FF colour key with hard silhouette edges and a
// one-pixel dark outline; light comes from the upper left.

#include "pictures.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace mp {
namespace {

// Every painted or field-rendered sprite here goes through renderPainted or renderField at this
// factor; makeLetterBlock alone sets pixels directly at 32 x 32.
constexpr int kSS = 4; // supersampling for painted and shaded art
// Outline colour handed to finishSprite for every sprite in this file except the digits, which use
// black.
const QColor kInk(0x16, 0x16, 0x1c);

// ------------------------------------------------------------ 3D helpers --

struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Scales by one over the length, so the vector must be non-zero; a zero vector would divide by
// zero.
V3 normalized(V3 a) { return a * (1.0 / std::sqrt(dot(a, a))); }

// Rotation about an axis (Rodrigues).
V3 rotate(V3 v, V3 axis, double angle)
{
    // Normalising the axis first means callers may pass any non-zero length, as makeFootball does
    // with the unnormalised cross product and with {1, 0.4, 0}.
    const V3 k = normalized(axis);
    const double c = std::cos(angle), s = std::sin(angle);
    // Rodrigues' formula: the part along k is kept, the part across k turns by the angle. For
    // example, v = (1, 0, 0) about k = (0, 0, 1) by 90 degrees gives (0, 1, 0).
    return v * c + cross(k, v) * s + k * (dot(k, v) * (1 - c));
}

// View space: x right, y down, z towards the viewer.
const V3 kLight = normalized({-0.55, -0.70, 0.60});
// Blinn half vector, halfway between the light and the view direction (0, 0, 1); highlights peak
// where a normal points along it.
const V3 kHalf = normalized(kLight + V3{0, 0, 1});

struct Lit {
    double diffuse;  // 0..1
    double specular; // 0..1
};
// Diffuse is the clamped cosine to the light, and specular is the clamped cosine to kHalf raised
// to the shininess. A normal equal to kLight gives diffuse 1, and higher shininess narrows the
// highlight.
Lit light(V3 n, double shininess)
{
    const double d = std::max(0.0, dot(n, kLight));
    const double s = std::pow(std::max(0.0, dot(n, kHalf)), shininess);
    return {d, s};
}

QColor litColor(const QColor &base, Lit l, double ambient, double specAmount)
{
    // Diffuse is boosted by 1.15, so brightly lit pixels can pass 1. With ambient 0.4 and diffuse
    // 1, f = 0.4 + 0.6 × 1.15 = 1.09.
    const double f = ambient + (1.0 - ambient) * l.diffuse * 1.15;
    // The factor given to shade is capped at 1; any excess over 1 is turned into a white tint
    // below instead.
    QColor c = shade(base, std::min(1.0, f));
    // The overshoot becomes a white mix of at most 0.25. With f = 1.09 the mix is 0.09.
    if (f > 1.0)
        c = mixColor(c, Qt::white, std::min(0.25, f - 1.0));
    // The specular highlight is added last as a further white mix, with its weight clamped to
    // 0..1.
    return mixColor(c, Qt::white, clamp01(l.specular * specAmount));
}

// Ball of radius r centred at (cx, cy): calls surface(normal) inside it.
QImage renderBall(double cx, double cy, double r, const std::function<QColor(V3)> &surface)
{
    // Every ball in the file is drawn on a 32 x 32 field at the kSS factor, with the surface
    // callback supplying the colour.
    return renderField(32, 32, kSS, [&](double x, double y) -> Rgba {
        // Offsets are in units of the radius, so the disc's edge is at distance 1.
        const double dx = (x - cx) / r, dy = (y - cy) / r;
        const double r2 = dx * dx + dy * dy;
        // Points on or beyond the rim return a default Rgba, so nothing is drawn outside the ball.
        if (r2 >= 1.0)
            return {};
        // The z part makes a unit normal of the sphere. A point at 0.6 r right of centre gives the
        // normal (0.6, 0, 0.8).
        return rgba(surface({dx, dy, std::sqrt(1.0 - r2)}));
    });
}

// --------------------------------------------------------------- shuttle --

// White orbiter from above, nose up: double-delta wings with black leading
// edges, black nose cap, payload-bay seams, tail fin line and three engine
// bells poking out behind the body flap.
QImage makeShuttle()
{
    const QColor white(0xf6, 0xf6, 0xf4);
    const QColor shadowWhite(0xc4, 0xc8, 0xd0);
    const QColor tile(0x2a, 0x2a, 0x30);
    const QColor edgeTile(0x4c, 0x50, 0x5a);
    const QColor seam(0xa8, 0xae, 0xb8);
    const QColor metal(0x70, 0x74, 0x7c);

    // The fuselage is symmetric about x = 16, with each right-hand point mirrored on the left
    // (18.2 against 13.8, 19.8 against 12.2). It runs from the nose at y 1.5 to a flat tail at
    // 27.5.
    QPainterPath body;
    body.moveTo(16, 1.5);
    body.cubicTo(18.2, 2.6, 19.6, 5.5, 19.8, 9.0);
    body.lineTo(20.0, 27.5);
    body.lineTo(12.0, 27.5);
    body.lineTo(12.2, 9.0);
    body.cubicTo(12.4, 5.5, 13.8, 2.6, 16, 1.5);

    // A closed outline of the double-delta wings, also mirrored about x = 16 (28.8 against 3.2,
    // 29.0 against 3.0). It reaches 27.6, just below the body's tail.
    QPainterPath wings;
    wings.moveTo(16, 10.5);
    wings.lineTo(18.6, 11.0);
    wings.lineTo(21.0, 17.0);  // strake
    wings.lineTo(28.8, 24.2);  // leading edge to the tip
    wings.lineTo(29.0, 26.8);  // tip
    wings.lineTo(20.0, 27.6);  // trailing edge
    wings.lineTo(12.0, 27.6);
    wings.lineTo(3.0, 26.8);
    wings.lineTo(3.2, 24.2);
    wings.lineTo(11.0, 17.0);
    wings.lineTo(13.4, 11.0);
    wings.closeSubpath();

    const QImage art = renderPainted(32, 32, kSS, [&](QPainter &p) {
        p.setPen(Qt::NoPen);

        // Engine bells under everything else.
        auto bell = [&](double x, double top, double bottom, double halfTop, double halfBottom) {
            QPainterPath b;
            b.moveTo(x - halfTop, top);
            b.lineTo(x + halfTop, top);
            b.lineTo(x + halfBottom, bottom);
            b.lineTo(x - halfBottom, bottom);
            b.closeSubpath();
            // The gradient runs across the bell's widest part, light to dark from left to right,
            // matching the light from the left.
            QLinearGradient g(x - halfBottom, 0, x + halfBottom, 0);
            g.setColorAt(0, shade(metal, 1.35));
            g.setColorAt(1, shade(metal, 0.6));
            p.setBrush(g);
            p.drawPath(b);
        };
        // The bells are painted first, so the wings, body and body flap drawn later cover their
        // tops from y 27 down. Only the flared ends, out to 30.0 or 30.8, show.
        bell(16, 27, 30.0, 1.4, 2.0);
        bell(12.6, 27, 30.8, 1.3, 1.9);
        bell(19.4, 27, 30.8, 1.3, 1.9);

        // Wings, lit from the left.
        QLinearGradient wg(3, 12, 29, 28);
        wg.setColorAt(0, white);
        wg.setColorAt(0.55, shade(white, 0.93));
        wg.setColorAt(1, shadowWhite);
        p.setBrush(wg);
        p.drawPath(wings);

        // Black leading edges of the wings (heat shield).
        QPen edge(edgeTile, 1.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        p.setPen(edge);
        p.drawPolyline(QPolygonF({QPointF(13.6, 11.4), QPointF(11.4, 17.2), QPointF(3.6, 24.5)}));
        p.drawPolyline(QPolygonF({QPointF(18.4, 11.4), QPointF(20.6, 17.2), QPointF(28.4, 24.5)}));
        p.setPen(Qt::NoPen);

        // Elevon hinge lines.
        p.setPen(QPen(seam, 0.8));
        p.drawLine(QPointF(5.0, 25.6), QPointF(11.6, 25.6));
        p.drawLine(QPointF(20.4, 25.6), QPointF(27.0, 25.6));
        p.setPen(Qt::NoPen);

        // Fuselage: rounded top, so light on the left, shade on the right.
        QLinearGradient bg(12, 0, 20, 0);
        bg.setColorAt(0, white);
        bg.setColorAt(0.45, white);
        bg.setColorAt(1, shadowWhite);
        p.setBrush(bg);
        p.drawPath(body);

        // Black nose cap and the cockpit windows.
        p.save();
        // Clipping to the fuselage keeps the dark rectangle at y 0..4 to the nose itself and off
        // the background.
        p.setClipPath(body);
        p.setBrush(edgeTile);
        p.drawRect(QRectF(10, 0, 12, 4.0));
        p.restore();
        // Windscreen: a curved dark band.
        QPainterPath screen;
        screen.moveTo(13.2, 6.9);
        screen.quadTo(16, 4.6, 18.8, 6.9);
        screen.lineTo(18.6, 8.0);
        screen.quadTo(16, 6.4, 13.4, 8.0);
        screen.closeSubpath();
        p.setBrush(tile);
        p.drawPath(screen);

        // Payload-bay door seams.
        p.setPen(QPen(seam, 0.8));
        p.drawLine(QPointF(13.9, 9.0), QPointF(13.9, 21.5));
        p.drawLine(QPointF(18.1, 9.0), QPointF(18.1, 21.5));
        p.drawLine(QPointF(13.9, 9.0), QPointF(18.1, 9.0));
        p.drawLine(QPointF(13.9, 21.5), QPointF(18.1, 21.5));

        // Vertical tail seen edge-on: a lit and a shaded half.
        p.setPen(Qt::NoPen);
        p.setBrush(shade(white, 1.0));
        // The tail is split at the centre line x = 16, with a lit strip on x 15..16 and a metal
        // strip on 16..17, so it reads as a thin upright blade.
        p.drawRect(QRectF(15, 21.5, 1, 6.5));
        p.setBrush(metal);
        p.drawRect(QRectF(16, 21.5, 1, 6.5));

        // OMS pods either side of the tail.
        p.setBrush(shadowWhite);
        p.drawRoundedRect(QRectF(12.6, 23.0, 2.0, 4.5), 0.8, 0.8);
        p.drawRoundedRect(QRectF(17.4, 23.0, 2.0, 4.5), 0.8, 0.8);
        // Body flap.
        p.setBrush(tile);
        // The flap is drawn after the pods, at y 27.5..28.5, covering the join between the body
        // and the bells.
        p.drawRect(QRectF(13.5, 27.5, 5, 1.0));
    });
    return finishSprite(art, kInk, true);
}

// -------------------------------------------------------------- asteroid --

QImage makeAsteroid()
{
    const QColor rock(0xa4, 0xa2, 0x9e);
    const QColor rockDark(0x7c, 0x7a, 0x78);
    struct Crater { double x, y, r; };
    const Crater craters[] = {
        {11.0, 11.5, 4.4}, {20.0, 19.5, 5.2}, {20.0, 8.5, 2.6}, {9.5, 21.0, 2.8},
        {25.0, 13.0, 1.9},
    };
    // A wavy outline radius of 13 plus three sines with amplitudes summing to 1.85, so it stays
    // between 11.15 and 14.85. Centred at 16, the rock stays inside the 32-pixel canvas.
    auto radius = [](double ang) {
        return 13.0 + 0.9 * std::sin(2 * ang + 0.7) + 0.6 * std::sin(3 * ang + 2.1)
            + 0.35 * std::sin(5 * ang + 4.0);
    };
    // Height added by the craters: a bowl with a low rim.
    auto craterHeight = [&](double x, double y) {
        // Each crater adds its own relief, so overlapping craters sum.
        double h = 0;
        for (const Crater &c : craters) {
            const double d = std::hypot(x - c.x, y - c.y) / c.r;
            if (d < 1.0)
                h += -0.8 * c.r * (1.0 - d * d) + 0.15 * c.r;
            else if (d < 1.45)
                h += 0.15 * c.r * (1.0 - smoothstep(1.0, 1.45, d));
        }
        return h;
    };

    const QImage art = renderField(32, 32, kSS, [&](double x, double y) -> Rgba {
        const double dx = x - 16, dy = y - 16;
        const double dist = std::hypot(dx, dy);
        const double rad = radius(std::atan2(dy, dx));
        if (dist >= rad)
            return {};
        // Lumpy ellipsoid plus crater relief.
        const double t = dist / rad;
        // Height of a sphere scaled to the local outline radius, so the lumpy edge still shades as
        // a rounded body.
        const double z = std::sqrt(std::max(0.0, 1.0 - t * t)) * rad;
        constexpr double e = 0.25;
        // Central differences with a quarter-pixel step give the slope of the crater relief at
        // this point.
        const double gx = (craterHeight(x + e, y) - craterHeight(x - e, y)) / (2 * e);
        const double gy = (craterHeight(x, y + e) - craterHeight(x, y - e)) / (2 * e);
        // The floor of 0.6 on z keeps edge normals from lying flat where z falls to 0 at the
        // outline.
        const V3 base = normalized({dx, dy, std::max(z, 0.6)});
        // Tilting the normal against the slope makes crater walls facing the light brighter and
        // far walls darker; 0.9 sets how strong the relief looks.
        const V3 n = normalized(base + V3{-gx * 0.9, -gy * 0.9, 0});

        const double grain = tiledFbm(x / 32, y / 32, 6, 6, 3, 0.6, 5151);
        const QColor c = mixColor(rockDark, rock, smoothstep(0.3, 0.7, grain));
        const Lit l = light(n, 18);
        QColor out = litColor(c, l, 0.40, 0.18);
        // The threshold −0.2 picks out only the sunken bowls, not the raised lips, for extra
        // darkening.
        if (craterHeight(x, y) < -0.2) // crater floors are dustier and darker
            out = shade(out, 0.88);
        return rgba(out);
    });
    return finishSprite(art, kInk, true);
}

// ---------------------------------------------------------------- saucer --

QImage makeSaucer()
{
    const QColor hull(0xb4, 0xb8, 0xc0);
    const QColor hullDark(0x6c, 0x70, 0x7c);
    const QColor band(0xe0, 0x26, 0x26);
    const QColor glass(0x46, 0x9c, 0xf0);
    const QColor glassDeep(0x1c, 0x4c, 0xb4);
    const QColor lamp(0xff, 0xe0, 0x50);

    const QImage art = renderPainted(32, 32, kSS, [&](QPainter &p) {
        p.setPen(Qt::NoPen);

        // Antenna tips (the stalks are drawn later as thin detail).
        p.setBrush(lamp);
        p.drawEllipse(QPointF(7.0, 3.2), 1.7, 1.7);
        p.drawEllipse(QPointF(25.0, 3.2), 1.7, 1.7);

        // Underside and base.
        QLinearGradient under(0, 18, 0, 27);
        under.setColorAt(0, hull);
        under.setColorAt(1, hullDark);
        p.setBrush(under);
        // The underside is drawn before the main disc, so only its lower part, below y 24.5, shows
        // under the rim.
        p.drawEllipse(QRectF(8.5, 20.0, 15.0, 7.5));

        // Main disc.
        QLinearGradient disc(2, 13, 26, 25);
        disc.setColorAt(0, shade(hull, 1.3));
        disc.setColorAt(0.6, hull);
        disc.setColorAt(1, hullDark);
        p.setBrush(disc);
        p.drawEllipse(QRectF(1.5, 14.0, 29.0, 10.5));

        // Red band round the rim with lamps.
        p.save();
        // The clip keeps only the y 18..21.2 stripe. Redrawing the same disc ellipse with the band
        // gradient then recolours just that stripe of the rim.
        p.setClipRect(QRectF(0, 18.0, 32, 3.2));
        QLinearGradient bandFill(1.5, 0, 30.5, 0);
        bandFill.setColorAt(0, shade(band, 1.25));
        bandFill.setColorAt(0.5, band);
        bandFill.setColorAt(1, shade(band, 0.65));
        p.setBrush(bandFill);
        p.drawEllipse(QRectF(1.5, 14.0, 29.0, 10.5));
        p.restore();
        p.setBrush(lamp);
        // Five lamps, 1.5 pixels wide, spaced 5 apart, centred on x = 16.
        for (double lx : {6.0, 11.0, 16.0, 21.0, 26.0})
            p.drawRect(QRectF(lx - 0.75, 18.9, 1.5, 1.4));

        // Glass dome.
        QRadialGradient dome(QPointF(13.0, 8.5), 9.0);
        dome.setColorAt(0, shade(glass, 1.45));
        dome.setColorAt(0.45, glass);
        dome.setColorAt(1, glassDeep);
        p.setBrush(dome);
        QPainterPath domePath;
        domePath.moveTo(8.0, 16.5);
        // Both control points are at y 5, so the curve's apex at t = 0.5 is 0.25 × 16.5 + 0.75 × 5
        // ≈ 7.9. closeSubpath adds the straight base at y 16.5.
        domePath.cubicTo(8.0, 5.0, 24.0, 5.0, 24.0, 16.5);
        domePath.closeSubpath();
        p.drawPath(domePath);
        // Dome rim on the disc.
        p.setBrush(hullDark);
        p.drawRect(QRectF(8.0, 15.6, 16.0, 1.2));
        // Glint.
        p.setBrush(QColor(0xff, 0xff, 0xff, 0xe0));
        p.drawEllipse(QRectF(11.0, 8.6, 2.6, 3.2));
    });
    // The stalks are painted as a separate layer and passed to finishSprite on their own rather
    // than drawn into art.
    const QImage stalks = renderPainted(32, 32, kSS, [&](QPainter &p) {
        p.setPen(QPen(QColor(0x30, 0x30, 0x38), 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(12.0, 9.5), QPointF(8.0, 4.5));
        p.drawLine(QPointF(20.0, 9.5), QPointF(24.0, 4.5));
    });
    return finishSprite(art, kInk, true, &stalks);
}

// ---------------------------------------------------------------- digits --

// Bold red numerals with a two-pixel black outline on a 33 x 33 canvas; the
// game shows the top-left 32 x 32, so the art stays inside that. Curved
// numerals are strokes whose horizontal parts are thinner than the upright
// ones (as in a bold typeface), which leaves room for open counters.
QImage makeDigit(int digit)
{
    constexpr double kStroke = 5.8; // upright stroke width
    constexpr double kSquash = 0.72; // horizontal strokes are this much thinner
    // Joins the rectangles and the corner polygon into one filled outline, for the digits built
    // from blocks rather than strokes.
    auto area = [](std::initializer_list<QRectF> rects, const QList<QPointF> &corners) {
        QPainterPath shape;
        for (const QRectF &r : rects) {
            QPainterPath piece;
            piece.addRect(r);
            shape = shape.united(piece);
        }
        QPainterPath poly;
        poly.addPolygon(QPolygonF(corners));
        poly.closeSubpath();
        return shape.united(poly);
    };

    QPainterPath shape;
    QPainterPath line;
    switch (digit) {
    case 1:
        // The digit 1 is a stem and a foot plate, plus a slanted flag polygon for the top-left
        // beak.
        shape = area({QRectF(13.6, 2.6, 6.8, 22.4), QRectF(9.0, 24.4, 15.0, 4.8)},
                     {QPointF(13.6, 2.6), QPointF(16.0, 2.6), QPointF(16.0, 8.2),
                      QPointF(8.6, 11.4), QPointF(8.6, 7.2)});
        break;
    case 2:
        // Qt arc angles are in degrees, counter-clockwise from three o'clock. A sweep of −210 runs
        // clockwise from 165 to −45 degrees (lower right). Lines then go to the bottom-left corner
        // and along the base.
        line.arcMoveTo(QRectF(9.2, 4.7, 13.6, 12.4), 165);
        line.arcTo(QRectF(9.2, 4.7, 13.6, 12.4), 165, -210);
        line.lineTo(9.0, 27.1);
        line.lineTo(25.4, 27.1);
        break;
    case 3:
        line.arcMoveTo(QRectF(9.8, 4.7, 12.6, 10.8), 155);
        // The top bowl runs from 155 clockwise to −90 degrees, the bottom of this ellipse at
        // (16.1, 15.5). The line back to x 13 forms the middle bar.
        line.arcTo(QRectF(9.8, 4.7, 12.6, 10.8), 155, -245);
        line.lineTo(13.0, 15.5);
        line.moveTo(13.0, 15.5);
        // The lower bowl starts at the top of its ellipse, y 15.5, where the bar joined, and
        // sweeps 252 degrees clockwise.
        line.arcTo(QRectF(9.0, 15.5, 14.2, 11.6), 90, -252);
        break;
    case 4:
        // The digit 4 is an upright stem and a crossbar, plus a diagonal polygon from the stem's
        // top down to the bar's left end.
        shape = area({QRectF(16.8, 2.6, 6.6, 26.6), QRectF(6.0, 18.0, 21.0, 5.0)},
                     {QPointF(16.4, 2.6), QPointF(23.4, 2.6), QPointF(13.2, 18.0),
                      QPointF(6.0, 18.0)});
        break;
    case 5:
        line.moveTo(24.8, 4.7);
        line.lineTo(11.2, 4.7);
        line.lineTo(10.5, 15.0);
        line.moveTo(10.35, 14.94);
        // The bowl of 5 starts at 140 degrees and turns 295 degrees clockwise. The moveTo just
        // before it starts a new subpath at the end of the upright stroke.
        line.arcTo(QRectF(8.6, 12.3, 15.0, 14.8), 140, -295);
        break;
    default: break;
    }
    // Only 2, 3 and 5 are built as centre lines; 1 and 4 already have filled shapes and skip the
    // stroker.
    if (!line.isEmpty()) {
        QPainterPathStroker stroker;
        stroker.setWidth(kStroke);
        stroker.setCapStyle(Qt::FlatCap);
        stroker.setJoinStyle(Qt::MiterJoin);
        // A low miter limit keeps sharp corners, such as the top of 5, from throwing long spikes.
        stroker.setMiterLimit(1.6);
        // Stretching by 1/0.72, stroking at 5.8, then squashing by 0.72 leaves upright strokes 5.8
        // wide. Horizontal ones end up 5.8 × 0.72 ≈ 4.2 tall.
        const QPainterPath stretched = QTransform::fromScale(1, 1 / kSquash).map(line);
        shape = QTransform::fromScale(1, kSquash).map(stroker.createStroke(stretched));
    }

    const QImage art = renderPainted(32, 32, kSS, [&](QPainter &p) {
        QLinearGradient fill(8, 3, 24, 29);
        fill.setColorAt(0, QColor(0xff, 0x70, 0x58));
        fill.setColorAt(0.45, QColor(0xec, 0x22, 0x1e));
        fill.setColorAt(1, QColor(0xb0, 0x0c, 0x10));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(shape);
    });
    // Black ink with the trailing 2 matches the two-pixel black outline described above, unlike
    // the kInk used elsewhere.
    const QImage sprite = finishSprite(art, Qt::black, true, nullptr, 2);
    // The finished 32 x 32 sprite is set on a 33 x 33 canvas filled with kKey, which is why the
    // caller checks these at 33 x 33.
    return placeOnCanvas(sprite, 33, 33, kKey);
}

// ---------------------------------------------------------- letter blocks --

// Bold letters, 15 pixels tall with three-pixel stems; the small letters
// share the capitals' baseline.
const PixelMap kCapitals[5] = {
    {{"....####....",
      "...######...",
      "..###..###..",
      "..###..###..",
      ".###....###.",
      ".###....###.",
      "###......###",
      "###......###",
      "############",
      "############",
      "###......###",
      "###......###",
      "###......###",
      "###......###",
      "###......###"}},
    {{"#########..",
      "##########.",
      "###....###.",
      "###.....###",
      "###....###.",
      "##########.",
      "#########..",
      "##########.",
      "###....####",
      "###.....###",
      "###.....###",
      "###.....###",
      "###....####",
      "##########.",
      "#########.."}},
    {{"...######..",
      ".#########.",
      ".###....###",
      "###......##",
      "###........",
      "###........",
      "###........",
      "###........",
      "###........",
      "###........",
      "###........",
      "###......##",
      ".###....###",
      ".#########.",
      "...######.."}},
    {{"########...",
      "##########.",
      "###....####",
      "###.....###",
      "###.....###",
      "###.....###",
      "###.....###",
      "###.....###",
      "###.....###",
      "###.....###",
      "###.....###",
      "###.....###",
      "###....####",
      "##########.",
      "########..."}},
    {{"##########",
      "##########",
      "###.......",
      "###.......",
      "###.......",
      "###.......",
      "#########.",
      "#########.",
      "###.......",
      "###.......",
      "###.......",
      "###.......",
      "###.......",
      "##########",
      "##########"}},
};
const PixelMap kSmall[5] = {
    {{".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".#######.",
      ".########",
      "......###",
      "......###",
      ".########",
      "#########",
      "###...###",
      "###...###",
      "#########",
      ".########"}},
    {{"###......",
      "###......",
      "###......",
      "###......",
      "###......",
      "########.",
      "#########",
      "###...###",
      "###...###",
      "###...###",
      "###...###",
      "###...###",
      "###...###",
      "#########",
      "########."}},
    {{"........",
      "........",
      "........",
      "........",
      "........",
      "..######",
      ".#######",
      "###.....",
      "###.....",
      "###.....",
      "###.....",
      "###.....",
      "###.....",
      ".#######",
      "..######"}},
    {{"......###",
      "......###",
      "......###",
      "......###",
      "......###",
      ".########",
      "#########",
      "###...###",
      "###...###",
      "###...###",
      "###...###",
      "###...###",
      "###...###",
      "#########",
      ".########"}},
    {{".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".#######.",
      "#########",
      "###...###",
      "###...###",
      "#########",
      "#########",
      "###......",
      "###......",
      "#########",
      ".########"}},
};

QImage makeLetterBlock(int index, const QColor &colour)
{
    QImage art(32, 32, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    // The block fills columns and rows 1..30, so row and column 0 and 31 stay transparent.
    constexpr int x0 = 1, y0 = 1, x1 = 30, y1 = 30; // block covers [x0, x1]
    const QColor light = shade(colour, 1.45);
    const QColor dark = shade(colour, 0.62);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Trimmed corners.
            const bool corner = (x == x0 || x == x1) && (y == y0 || y == y1);
            if (corner)
                continue;
            const int fromLeft = x - x0, fromTop = y - y0, fromRight = x1 - x,
                      fromBottom = y1 - y;
            QColor c;
            // Comparing against the other edge splits each bevel corner on the diagonal. For (29,
            // 1), fromTop 0 ≤ fromRight 1 gives light; for (30, 2), fromRight 0 wins, giving dark.
            if (fromTop < 2 && fromTop <= fromRight)
                c = light;
            else if (fromLeft < 2 && fromLeft <= fromBottom)
                c = shade(colour, 1.25);
            else if (fromBottom < 2 || fromRight < 2)
                c = dark;
            else {
                // Face: gentle fall-off from the lit corner.
                const double t = double(fromLeft + fromTop) / double((x1 - x0) + (y1 - y0));
                c = mixColor(shade(colour, 1.08), shade(colour, 0.9), t);
            }
            art.setPixel(x, y, c.rgb());
        }
    }

    const PixelMap &big = kCapitals[index];
    const PixelMap &small = kSmall[index];
    const int capW = big.width(), smallW = small.width();
    const int glyphH = big.height();
    const int gap = 1;
    // The capital and the small letter are centred together with a one-pixel gap. For A, with rows
    // 12 and 9 wide, left = 1 + (30 − 22) / 2 = 5; top = 1 + (30 − 15) / 2 = 8.
    const int left = x0 + ((x1 - x0 + 1) - (capW + gap + smallW)) / 2;
    const int top = y0 + ((y1 - y0 + 1) - glyphH) / 2;
    const QColor letterShadow = shade(colour, 0.42);
    auto stamp = [&](const PixelMap &g, int gx, int gy, const QColor &c) {
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x)
                if (g.at(x, y))
                    art.setPixel(gx + x, gy + y, c.rgb());
    };
    // The shadows are stamped first and offset one pixel down and right, so the white letters
    // overwrite all but a dark edge below and to the right.
    stamp(big, left + 1, top + 1, letterShadow);
    stamp(small, left + capW + gap + 1, top + 1, letterShadow);
    stamp(big, left, top, QColor(0xff, 0xff, 0xff));
    stamp(small, left + capW + gap, top, QColor(0xff, 0xff, 0xff));
    return finishSprite(art, kInk, true);
}

// -------------------------------------------------------------- football --

// Classic 32-panel ball: the faces of a truncated icosahedron projected on
// the sphere, pentagons black and hexagons white, with thin seams between.
QImage makeFootball()
{
    // The 12 icosahedron vertices are the cyclic permutations of (0, ±1, ±φ). Neighbours are 2
    // apart, so a squared distance of 4 marks an edge.
    const double phi = (1 + std::sqrt(5.0)) / 2;
    std::vector<V3> ico;
    for (int s1 : {-1, 1})
        for (int s2 : {-1, 1}) {
            ico.push_back({0, double(s1), s2 * phi});
            ico.push_back({double(s1), s2 * phi, 0});
            ico.push_back({s1 * phi, 0, double(s2)});
        }
    struct Face { V3 normal; double dist; bool pentagon; };
    std::vector<Face> faces;
    auto third = [](V3 a, V3 b) { return a + (b - a) * (1.0 / 3.0); };
    for (size_t i = 0; i < ico.size(); ++i) {
        for (size_t j = 0; j < ico.size(); ++j) {
            const V3 d = ico[j] - ico[i];
            // Each vertex takes the first neighbour found. A point one third along that edge lies
            // on the plane that cuts the vertex off, giving one pentagon per vertex, 12 in all.
            if (i != j && std::abs(dot(d, d) - 4.0) < 1e-6) {
                const V3 n = normalized(ico[i]);
                faces.push_back({n, dot(third(ico[i], ico[j]), n), true});
                break;
            }
        }
    }
    for (size_t i = 0; i < ico.size(); ++i)
        for (size_t j = i + 1; j < ico.size(); ++j)
            for (size_t k = j + 1; k < ico.size(); ++k) {
                auto edge = [&](size_t a, size_t b) {
                    const V3 d = ico[a] - ico[b];
                    return std::abs(dot(d, d) - 4.0) < 1e-6;
                };
                // Each triple of mutually adjacent vertices is one of the 20 triangles, which the
                // cuts turn into hexagons. The 1e-6 tolerance absorbs rounding in φ.
                if (edge(i, j) && edge(j, k) && edge(i, k)) {
                    const V3 n = normalized(ico[i] + ico[j] + ico[k]);
                    faces.push_back({n, dot(third(ico[i], ico[j]), n), false});
                }
            }

    // Turn the ball so one pentagon faces the viewer, point up, slightly
    // tilted so the ball does not look flat.
    const V3 front = normalized(ico[0]);
    // Turning about front × z by the angle between them brings the chosen pentagon's normal onto
    // the view axis.
    const V3 axis = cross(front, V3{0, 0, 1});
    // Clamping keeps rounding from pushing the cosine outside acos's domain.
    const double angle = std::acos(std::clamp(dot(front, V3{0, 0, 1}), -1.0, 1.0));
    for (Face &f : faces) {
        f.normal = rotate(f.normal, axis, angle);
        // A twist about the view axis, then a small tilt about a slanted axis, so the ball does
        // not look flat.
        f.normal = rotate(f.normal, {0, 0, 1}, 0.32);
        f.normal = rotate(f.normal, {1, 0.4, 0}, -0.22);
    }

    const QColor black(0x24, 0x24, 0x2a);
    const QColor white(0xfa, 0xfa, 0xfa);
    const QColor seam(0x70, 0x74, 0x7c);
    const QImage art = renderBall(16, 16, 14.8, [&](V3 n) {
        double best = -1e9, second = -1e9;
        bool pentagon = false;
        for (const Face &f : faces) {
            // Dividing by each face plane's distance picks the plane a ray from the centre along n
            // meets first. Every sphere point is thereby given to the face it projects through.
            const double s = dot(n, f.normal) / f.dist;
            if (s > best) {
                second = best;
                best = s;
                pentagon = f.pentagon;
            } else if (s > second) {
                second = s;
            }
        }
        QColor c = pentagon ? black : white;
        // Where the two nearest planes are almost tied, the point is near a panel edge. Only the
        // white side is turned to seam colour, so pentagons keep their full size.
        if (best - second < 0.018 && !pentagon)
            c = seam;
        return litColor(c, light(n, 24), 0.5, pentagon ? 0.35 : 0.25);
    });
    return finishSprite(art, kInk, true);
}

// ------------------------------------------------------------ basketball --

QImage makeBasketball()
{
    const QColor orange(0xf0, 0x80, 0x28);
    const QColor seamInk(0x1c, 0x14, 0x10);
    // Ball frame to view: a small turn and tilt so the seams curve.
    auto toBall = [](V3 n) {
        // The normals are turned into the ball's own frame, so seam tests in ball space curve on
        // screen.
        n = rotate(n, {0, 1, 0}, 0.30);
        n = rotate(n, {1, 0, 0}, -0.28);
        return n;
    };
    const QImage art = renderBall(16, 16, 14.8, [&](V3 n) {
        const V3 b = toBall(n);
        constexpr double w = 0.055;
        // |x| and |y| near 0 give two great-circle seams. |x| near 0.74 gives the two curved side
        // seams. Half-width 0.055 is about 0.8 pixel at radius 14.8.
        const bool seamLine = std::abs(b.x) < w || std::abs(b.y) < w
            || std::abs(std::abs(b.x) - 0.74) < w * 1.1;
        // Pebbled leather: tiny brightness variation.
        const double pebble = hashUnit(int(std::floor(b.x * 60)), int(std::floor(b.y * 60)), 99);
        // The pebble value comes from the leather cell under the point, with cells of 1/60 of the
        // radius; the brightness factor is 0.96 + 0.06 × pebble.
        QColor c = shade(orange, 0.96 + 0.06 * pebble);
        c = litColor(c, light(n, 14), 0.45, 0.28);
        // Seams replace the lit colour outright, so they stay flat dark ink.
        if (seamLine)
            c = seamInk;
        return c;
    });
    return finishSprite(art, kInk, true);
}

} // namespace

std::vector<Picture> tallimoSprites(Checker &check)
{
    std::vector<Picture> out;
    // Each picture gets the tallimo/ prefix and is checked for its full size and as a keyed sprite
    // before it is stored. The output keeps the order of the add calls.
    auto add = [&](const QString &name, const QImage &img, int w, int h) {
        const QString path = QStringLiteral("tallimo/") + name;
        check.size(path, img, w, h);
        check.keyedSprite(path, img, 32, 32);
        out.push_back({path, img});
    };
    add(QStringLiteral("avion.png"), makeShuttle(), 32, 32);
    add(QStringLiteral("ikonice0.png"), makeAsteroid(), 32, 32);
    add(QStringLiteral("ikonice1.png"), makeSaucer(), 32, 32);
    for (int d = 1; d <= 5; ++d)
        add(QStringLiteral("ikonice%1.png").arg(d + 1), makeDigit(d), 33, 33);
    const QColor blockColours[5] = {
        QColor(0xe0, 0x2c, 0x2c), // A red
        QColor(0x2a, 0x68, 0xe0), // B blue
        QColor(0x2c, 0xa8, 0x3a), // C green
        QColor(0x8c, 0x3c, 0xc8), // D purple
        QColor(0xf8, 0x8c, 0x14), // E orange
    };
    for (int i = 0; i < 5; ++i)
        add(QStringLiteral("ikonice%1.png").arg(i + 7), makeLetterBlock(i, blockColours[i]), 32, 32);
    add(QStringLiteral("ikonice12.png"), makeFootball(), 32, 32);
    add(QStringLiteral("ikonice13.png"), makeBasketball(), 32, 32);
    return out;
}

} // namespace mp
