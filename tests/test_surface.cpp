// SPDX-License-Identifier: MIT
// Pixel-exact checks of the surface copies on small images.
//
// Source pictures are 4 x 4 with a distinct colour per pixel, named by letter:
//   a b c d
//   e f g h
//   i j k l
//   m n o p
// A destination's expected content is written as a map of letters, one string
// per row, with '.' for a pixel the copy must leave as it was.

#include <QRandomGenerator>
#include <QtTest>
#include <limits>

#include "platform/surface.h"

using namespace vx;

namespace {

// Side length of the lettered source pictures, which hold kSide * kSide = 16 pixels named a to p.
constexpr int kSide = 4;
// Four near-key colours that the keyed tests treat as ordinary. Each one must be drawn like any
// other colour and never taken for TransparentKey.
constexpr QRgb kNearKeys[] = {0xFE00FF, 0xFF01FF, 0xFF00FE, 0x7F007F};

// Red rises with the column, green with the row and blue with the index, so all 16 colours differ.
// For example, i = 5 ('f') is column 1, row 1, giving qRgb(0x30, 0x60, 0x55).
QRgb letterColour(int i)
{
    return qRgb(0x20 + 0x10 * (i % kSide), 0x40 + 0x20 * (i / kSide), 0x11 * i);
}

// Letters map to row-major indices, with 'a' at 0 and 'p' at 15. Index i sits at (i % kSide, i /
// kSide), so 'k' = 10 is at (2, 2).
int letterIndex(char letter)
{
    return letter - 'a';
}

// The format parameter lets tests build an ARGB32 variant for the icon cases. In that format qRgb
// gives full alpha, so pixel() still returns the letter colours.
QImage letterImage(QImage::Format format = QImage::Format_RGB32)
{
    QImage image(kSide, kSide, format);
    for (int i = 0; i < kSide * kSide; ++i)
        image.setPixel(i % kSide, i / kSide, letterColour(i));
    return image;
}

// The image is converted to RGB32 and replaces the surface's image wholesale. Tests that need a
// source in another format convert it again afterwards.
Surface surfaceOf(const QImage& image)
{
    Surface surface(image.width(), image.height());
    surface.mutableImage() = image.convertToFormat(QImage::Format_RGB32);
    return surface;
}

// Every pixel different from the letters and from its neighbours.
Surface destination(int width = 6, int height = 5)
{
    // The default 6 x 5 size matches the five six-character rows of kUnchanged. Blue is 0x05,
    // which is not a multiple of 0x11, so no destination pixel can be mistaken for a letter.
    Surface surface(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            surface.mutableImage().setPixel(x, y, qRgb(0x90 + x, 0x90 + y, 0x05));
    }
    return surface;
}

// The source with key pixels at a, k and p and near-key colours at f, g, j, o.
Surface keyedSource()
{
    // Pixels a, k and p become TransparentKey, so a keyed copy must leave the destination
    // untouched there.
    QImage image = letterImage();
    for (char key : {'a', 'k', 'p'})
        image.setPixel(letterIndex(key) % kSide, letterIndex(key) / kSide, TransparentKey);
    const char nearKeys[] = {'f', 'g', 'j', 'o'};
    // nearKeys[i] is paired with kNearKeys[i], so f, g, j and o each get a different near-key
    // colour.
    for (int i = 0; i < 4; ++i)
        image.setPixel(letterIndex(nearKeys[i]) % kSide, letterIndex(nearKeys[i]) / kSide,
                       kNearKeys[i]);
    return surfaceOf(image);
}

// Names each pixel of actual: '.' when it equals before, the letter of the
// source pixel it equals otherwise, '?' when it is neither.
QStringList mapOf(const QImage& actual, const QImage& before, const QImage& source)
{
    QStringList rows;
    for (int y = 0; y < actual.height(); ++y) {
        QString row;
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb pixel = actual.pixel(x, y);
            QChar name = QLatin1Char('?');
            // A null before, as passed by the self-copy and base-picture tests, skips this check.
            // Then every pixel must be named by a letter or show '?'.
            if (!before.isNull() && pixel == before.pixel(x, y))
                name = QLatin1Char('.');
            // The loop stops at the first name found. '.' takes priority over letters, and the
            // lowest matching index wins.
            for (int i = 0; i < source.width() * source.height() && name == QLatin1Char('?'); ++i) {
                if (pixel == source.pixel(i % source.width(), i / source.width()))
                    name = QLatin1Char('a' + i);
            }
            row += name;
        }
        rows << row;
    }
    return rows;
}

// The opaque map with the key letters left out.
QStringList withoutKeys(QStringList map)
{
    // The keyed copy must leave a, k and p out. Their places in the opaque map therefore become
    // '.', and the rest of the map is unchanged.
    for (QString& row : map) {
        for (char key : {'a', 'k', 'p'})
            row.replace(QLatin1Char(key), QLatin1Char('.'));
    }
    return map;
}

// Map of an untouched default destination, used by every row that must draw nothing.
const QStringList kUnchanged{"......", "......", "......", "......", "......"};

}  // namespace

// Each slot with a matching _data slot runs once per QTest::newRow added there. The row's columns
// are read back with QFETCH.
class TestSurface : public QObject {
    Q_OBJECT

private slots:
    void opaqueCopyPlacesAndClipsEveryPixel_data();
    void opaqueCopyPlacesAndClipsEveryPixel();
    // Reuses the opaque rows so the keyed copy is held to the same placement and clipping. Only
    // the key letters are removed from the expected map.
    void keyedCopyLeavesOnlyKeyPixelsOut_data() { opaqueCopyPlacesAndClipsEveryPixel_data(); }
    void keyedCopyLeavesOnlyKeyPixelsOut();
    void keyedCopyMatchesAPixelLoopOnARandomSprite_data();
    void keyedCopyMatchesAPixelLoopOnARandomSprite();
    void keyedCopyUsesTheSmallerOfEachSizePair();
    void copyOntoItselfReadsEachPixelBeforeOverwritingIt_data();
    void copyOntoItselfReadsEachPixelBeforeOverwritingIt();
    void keyedCopyDrawsASpriteChangedAfterItsLastUse_data();
    void keyedCopyDrawsASpriteChangedAfterItsLastUse();
    void paintPictureScalesMirrorsAndClips_data();
    void paintPictureScalesMirrorsAndClips();
    void paintPictureIgnoresFarOffRectangles();
    void paintPictureSkipsOnlyTransparentPixelsOfIcons_data();
    void paintPictureSkipsOnlyTransparentPixelsOfIcons();
    void paintingTheBasePictureRestoresThatRectangle();
    void clearRestoresBasePictureOverBackColour_data();
    void clearRestoresBasePictureOverBackColour();
    void anAdoptedPictureKeepsWhatTheImageHeldThen();
    void copiesWorkOnImagesOfOtherFormats_data();
    void copiesWorkOnImagesOfOtherFormats();
};

void TestSurface::opaqueCopyPlacesAndClipsEveryPixel_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("sx");
    QTest::addColumn<int>("sy");
    QTest::addColumn<QStringList>("map");

    // Extreme values check that the clipping arithmetic neither draws nor wraps around when
    // coordinates and sizes sit at the limits of int.
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    QTest::newRow("inside") << 1 << 1 << 3 << 3 << 0 << 0
                            << QStringList{"......", ".abc..", ".efg..", ".ijk..", "......"};
    QTest::newRow("whole source") << 2 << 1 << 4 << 4 << 0 << 0
                                  << QStringList{"......", "..abcd", "..efgh", "..ijkl", "..mnop"};
    QTest::newRow("inner source rectangle")
        << 0 << 0 << 2 << 3 << 1 << 1 << QStringList{"fg....", "jk....", "no....", "......", "......"};
    // x = -2 with w = 4 covers columns -2..1. Clipping keeps columns 0..1, which read source
    // columns 2..3, hence "cd".
    QTest::newRow("left edge") << -2 << 1 << 4 << 3 << 0 << 0
                               << QStringList{"......", "cd....", "gh....", "kl....", "......"};
    QTest::newRow("top edge") << 1 << -2 << 3 << 4 << 0 << 0
                              << QStringList{".ijk..", ".mno..", "......", "......", "......"};
    QTest::newRow("right edge") << 4 << 1 << 4 << 3 << 0 << 0
                                << QStringList{"......", "....ab", "....ef", "....ij", "......"};
    QTest::newRow("bottom edge") << 1 << 3 << 3 << 4 << 0 << 0
                                 << QStringList{"......", "......", "......", ".abc..", ".efg.."};
    QTest::newRow("top-left corner") << -1 << -1 << 4 << 4 << 0 << 0
                                     << QStringList{"fgh...", "jkl...", "nop...", "......", "......"};
    QTest::newRow("top-right corner") << 3 << -2 << 4 << 4 << 0 << 0
                                      << QStringList{"...ijk", "...mno", "......", "......", "......"};
    QTest::newRow("bottom-left corner") << -3 << 2 << 4 << 4 << 0 << 0
                                        << QStringList{"......", "......", "d.....", "h.....", "l....."};
    // Only destination pixel (5, 4) lies inside the 6 x 5 image, so only source pixel a is drawn.
    QTest::newRow("bottom-right corner") << 5 << 4 << 4 << 4 << 0 << 0
                                         << QStringList{"......", "......", "......", "......", ".....a"};
    QTest::newRow("outside left") << -4 << 0 << 4 << 4 << 0 << 0 << kUnchanged;
    QTest::newRow("outside right") << 6 << 0 << 4 << 4 << 0 << 0 << kUnchanged;
    QTest::newRow("outside above") << 0 << -4 << 4 << 4 << 0 << 0 << kUnchanged;
    QTest::newRow("outside below") << 0 << 5 << 4 << 4 << 0 << 0 << kUnchanged;
    // Source columns and rows 2..5 are clipped to 2..3, so only a 2 x 2 block (k l / o p) is drawn
    // even though w and h are 4.
    QTest::newRow("source runs past its right and bottom")
        << 1 << 1 << 4 << 4 << 2 << 2 << QStringList{"......", ".kl...", ".op...", "......", "......"};
    // sx = sy = -1 makes destination column and row 1 read outside the source, so they stay
    // untouched. Columns and rows 2..3 get source 0..1.
    QTest::newRow("source starts before its left and top")
        << 1 << 1 << 3 << 3 << -1 << -1 << QStringList{"......", "......", "..ab..", "..ef..", "......"};
    QTest::newRow("source entirely outside") << 0 << 0 << 4 << 4 << 4 << 0 << kUnchanged;
    QTest::newRow("zero width") << 1 << 1 << 0 << 3 << 0 << 0 << kUnchanged;
    QTest::newRow("negative height") << 1 << 1 << 2 << -2 << 0 << 0 << kUnchanged;
    QTest::newRow("far-off coordinates") << kMin << kMin << kMax << kMax << kMin << 0 << kUnchanged;
    // Even with a width of INT_MAX from inside, the copy is clipped to the single pixel left at
    // (5, 4).
    QTest::newRow("huge size from inside") << 5 << 4 << kMax << kMax << 0 << 0
                                           << QStringList{"......", "......", "......", "......", ".....a"};
}

void TestSurface::opaqueCopyPlacesAndClipsEveryPixel()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, sx);
    QFETCH(int, sy);
    QFETCH(QStringList, map);

    const Surface source = surfaceOf(letterImage());
    Surface target = destination();
    const QImage before = target.image().copy();
    // Argument order is target, destination x, y, width, height, source, then source x, y.
    OpaqueCopy(target, x, y, w, h, source, sx, sy);
    QCOMPARE(mapOf(target.image(), before, source.image()), map);
    // The copy must never resize the destination, however far its rectangle reaches.
    QCOMPARE(target.image().size(), before.size());
}

void TestSurface::keyedCopyLeavesOnlyKeyPixelsOut()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, sx);
    QFETCH(int, sy);
    QFETCH(QStringList, map);

    const Surface source = keyedSource();
    Surface target = destination();
    const QImage before = target.image().copy();
    // Destination and source sizes are both passed as w, h, and the key is given explicitly here.
    KeyedCopy(target, x, y, w, h, source, sx, sy, w, h, TransparentKey);
    // Near-key colours (f, g, j, o) are ordinary colours and come through exactly.
    QCOMPARE(mapOf(target.image(), before, source.image()), withoutKeys(map));
}

void TestSurface::keyedCopyMatchesAPixelLoopOnARandomSprite_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::newRow("inside") << QPoint(4, 5);
    QTest::newRow("over the top-left corner") << QPoint(-7, -3);
    QTest::newRow("over the bottom-right corner") << QPoint(20, 25);
}

void TestSurface::keyedCopyMatchesAPixelLoopOnARandomSprite()
{
    QFETCH(QPoint, at);
    // A fixed seed makes the random sprite and target the same on every run, so a failure can be
    // repeated.
    QRandomGenerator random(1234);
    Surface sprite(32, 32);
    Surface target(40, 40);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // pick < 2 gives a key pixel (2 in 8), pick == 2 a near-key colour (1 in 8), and
            // anything else a random 24-bit colour.
            const quint32 pick = random.bounded(8u);
            const QRgb colour = pick < 2   ? TransparentKey
                                : pick < 3 ? kNearKeys[random.bounded(4u)]
                                           : random.generate() & 0xFFFFFF;
            sprite.mutableImage().setPixel(x, y, colour);
        }
    }
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x)
            target.mutableImage().setPixel(x, y, random.generate() & 0xFFFFFF);
    }
    // Expected result from a plain per-pixel loop: each sprite pixel inside the target and not
    // equal to the key replaces the target pixel.
    QImage expected = target.image().copy();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QPoint to = at + QPoint(x, y);
            const QRgb pixel = sprite.image().pixel(x, y);
            // pixel() on an RGB32 image returns full alpha, so the mask is needed before comparing
            // with the 24-bit key.
            if (expected.rect().contains(to) && (pixel & 0xFFFFFF) != TransparentKey)
                expected.setPixel(to, pixel);
        }
    }
    // The key argument is left out. This test expects that form to skip TransparentKey pixels.
    KeyedCopy(target, at.x(), at.y(), 32, 32, sprite, 0, 0, 32, 32);
    QCOMPARE(target.image(), expected);
}

void TestSurface::keyedCopyUsesTheSmallerOfEachSizePair()
{
    const Surface source = keyedSource();
    Surface target = destination();
    const QImage before = target.image().copy();
    // Destination size 4 x 2 and source size 3 x 4 give a 3 x 2 copy. Source rows e..h and i..l,
    // columns 0..2, land at x = 1. The k in the second row is a key pixel and stays '.'.
    KeyedCopy(target, 1, 0, 4, 2, source, 0, 1, 3, 4);
    QCOMPARE(mapOf(target.image(), before, source.image()),
             (QStringList{".efg..", ".ij...", "......", "......", "......"}));
}

void TestSurface::copyOntoItselfReadsEachPixelBeforeOverwritingIt_data()
{
    QTest::addColumn<QRect>("to");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QStringList>("map");
    // "aabc" rather than "aaaa" proves each source pixel was read before an earlier write in the
    // same copy could overwrite it.
    QTest::newRow("right") << QRect(1, 0, 3, 4) << QPoint(0, 0)
                           << QStringList{"aabc", "eefg", "iijk", "mmno"};
    QTest::newRow("left") << QRect(0, 0, 3, 4) << QPoint(1, 0)
                          << QStringList{"bcdd", "fghh", "jkll", "nopp"};
    QTest::newRow("down") << QRect(0, 1, 4, 3) << QPoint(0, 0)
                          << QStringList{"abcd", "abcd", "efgh", "ijkl"};
    QTest::newRow("up") << QRect(0, 0, 4, 3) << QPoint(0, 1)
                        << QStringList{"efgh", "ijkl", "mnop", "mnop"};
    QTest::newRow("down and right") << QRect(1, 1, 3, 3) << QPoint(0, 0)
                                    << QStringList{"abcd", "eabc", "iefg", "mijk"};
}

void TestSurface::copyOntoItselfReadsEachPixelBeforeOverwritingIt()
{
    QFETCH(QRect, to);
    QFETCH(QPoint, from);
    QFETCH(QStringList, map);
    const QImage letters = letterImage();
    Surface surface = surfaceOf(letters);
    // The same surface is both target and source, so the rectangles overlap.
    OpaqueCopy(surface, to.x(), to.y(), to.width(), to.height(), surface, from.x(), from.y());
    // A null before makes every pixel be named by a letter. An unexpected value would show as '?'.
    QCOMPARE(mapOf(surface.image(), QImage(), letters), map);
}

void TestSurface::keyedCopyDrawsASpriteChangedAfterItsLastUse_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("new base picture") << 0;
    QTest::newRow("opaque copy into the sprite") << 1;
    QTest::newRow("picture painted into the sprite") << 2;
    QTest::newRow("write through a kept image reference") << 3;
    QTest::newRow("cleared to a new back colour") << 4;
}

void TestSurface::keyedCopyDrawsASpriteChangedAfterItsLastUse()
{
    QFETCH(int, change);
    // Full alpha is included so these equal what pixel() returns from an RGB32 image.
    constexpr QRgb kOld = 0xFF112233;
    constexpr QRgb kNew = 0xFF445566;
    QImage oldPicture(2, 2, QImage::Format_RGB32);
    oldPicture.fill(kOld);
    // With a key at (0, 0), the first copy leaves that destination pixel alone. Only (1, 1) is
    // checked against kOld.
    oldPicture.setPixel(0, 0, TransparentKey);
    QImage newPicture(2, 2, QImage::Format_RGB32);
    newPicture.fill(kNew);

    Surface sprite(2, 2);
    sprite.setPicture(oldPicture);
    // This reference is taken before the first copy, and case 3 writes through it afterwards.
    QImage& kept = sprite.mutableImage();
    Surface first = destination(2, 2);
    KeyedCopy(first, 0, 0, 2, 2, sprite, 0, 0, 2, 2);
    QCOMPARE(first.image().pixel(1, 1), kOld);

    switch (change) {
    case 0: sprite.setPicture(newPicture); break;
    case 1: OpaqueCopy(sprite, 0, 0, 2, 2, surfaceOf(newPicture), 0, 0); break;
    case 2: PaintPicture(sprite, newPicture, 0, 0, 2, 2); break;
    case 3: kept.fill(kNew); break;
    case 4:
        // The picture is dropped first so that clear() leaves only the new back colour.
        sprite.setPicture(QImage());
        sprite.setBackColor(QColor::fromRgb(kNew));
        sprite.clear();
        break;
    }
    Surface second = destination(2, 2);
    KeyedCopy(second, 0, 0, 2, 2, sprite, 0, 0, 2, 2);
    // All four pixels must be kNew, including (0, 0), which was a key pixel before. Any leftover
    // effect of the first copy would show there.
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x)
            QCOMPARE(second.image().pixel(x, y), kNew);
    }
}

void TestSurface::paintPictureScalesMirrorsAndClips_data()
{
    QTest::addColumn<QRect>("to");
    QTest::addColumn<QRect>("from");  // an empty rectangle means the whole picture
    QTest::addColumn<QStringList>("map");

    QTest::newRow("equal size") << QRect(1, 1, 3, 2) << QRect(1, 1, 3, 2)
                                << QStringList{"......", ".fgh..", ".jkl..", "......", "......"};
    QTest::newRow("whole picture") << QRect(2, 0, 4, 4) << QRect()
                                   << QStringList{"..abcd", "..efgh", "..ijkl", "..mnop", "......"};
    QTest::newRow("2x2 enlarged to 4x4")
        << QRect(1, 0, 4, 4) << QRect(1, 1, 2, 2)
        << QStringList{".ffgg.", ".ffgg.", ".jjkk.", ".jjkk.", "......"};
    // Reducing 4 x 4 to 2 x 2 takes every second pixel starting at the first, giving a, c, i, k.
    QTest::newRow("4x4 reduced to 2x2") << QRect(0, 0, 2, 2) << QRect()
                                        << QStringList{"ac....", "ik....", "......", "......", "......"};
    // A negative width mirrors the picture. Source column a lands at x = 4, and the picture runs
    // leftward to column 4 - 4 + 1 = 1.
    QTest::newRow("mirrored, first column at x")
        << QRect(4, 0, -4, 4) << QRect() << QStringList{".dcba.", ".hgfe.", ".lkji.", ".ponm.", "......"};
    // With x = 1 and width -4, a lands at 1 and b at 0. Columns -1 and -2, which would hold c and
    // d, are clipped.
    QTest::newRow("mirrored past the left edge")
        << QRect(1, 1, -4, 2) << QRect(0, 0, 4, 2)
        << QStringList{"......", "ba....", "fe....", "......", "......"};
    // With x = 7 and width -4, a and b fall at 7 and 6 outside the image. c lands at 5 and d at 4.
    QTest::newRow("mirrored past the right edge")
        << QRect(7, 0, -4, 1) << QRect() << QStringList{"....dc", "......", "......", "......", "......"};
    // The 2 x 1 source (a b) is mirrored into 4 x 2. Each source pixel covers two columns and two
    // rows, with a at columns 2..3 and b at 0..1.
    QTest::newRow("mirrored and enlarged")
        << QRect(3, 3, -4, 2) << QRect(0, 0, 2, 1)
        << QStringList{"......", "......", "......", "bbaa..", "bbaa.."};
    QTest::newRow("past the right and bottom edges")
        << QRect(4, 3, 4, 4) << QRect() << QStringList{"......", "......", "......", "....ab", "....ef"};
    QTest::newRow("past the left and top edges")
        << QRect(-3, -2, 4, 4) << QRect() << QStringList{"l.....", "p.....", "......", "......", "......"};
    // Only the 2 x 2 part of the source rectangle inside the picture is drawn. It lands unscaled
    // at the destination's top-left, not stretched to 4 x 4.
    QTest::newRow("source rectangle past the picture")
        << QRect(0, 0, 4, 4) << QRect(2, 2, 4, 4)
        << QStringList{"kl....", "op....", "......", "......", "......"};
    QTest::newRow("entirely outside") << QRect(6, 0, 4, 4) << QRect() << kUnchanged;
    QTest::newRow("zero size") << QRect(1, 1, 0, 0) << QRect() << kUnchanged;
}

void TestSurface::paintPictureScalesMirrorsAndClips()
{
    QFETCH(QRect, to);
    QFETCH(QRect, from);
    QFETCH(QStringList, map);
    const QImage picture = letterImage();
    Surface target = destination();
    const QImage before = target.image().copy();
    // Picture painting takes the destination rectangle first and the source rectangle last, unlike
    // the copies.
    PaintPicture(target, picture, to.x(), to.y(), to.width(), to.height(), from.x(), from.y(),
                 from.width(), from.height());
    QCOMPARE(mapOf(target.image(), before, picture), map);
}

void TestSurface::paintPictureIgnoresFarOffRectangles()
{
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const QImage picture = letterImage();
    Surface target = destination();
    const QImage before = target.image().copy();
    // kMin + kMax is -1, so this rectangle ends just left of the image. The next call has a
    // mirrored width of kMin at x = kMin.
    PaintPicture(target, picture, kMin, kMin, kMax, kMax);
    PaintPicture(target, picture, kMin, 0, kMin, 4);
    PaintPicture(target, picture, 0, 0, 4, 4, kMin, kMin, kMax, kMax);
    QCOMPARE(mapOf(target.image(), before, picture), kUnchanged);
    // A mirrored picture of the greatest width still lands its first column at x.
    PaintPicture(target, picture, 2, 0, kMin, 1, 0, 0, 1, 1);
    QCOMPARE(mapOf(target.image(), before, picture),
             (QStringList{"aaa...", "......", "......", "......", "......"}));
}

void TestSurface::paintPictureSkipsOnlyTransparentPixelsOfIcons_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QStringList>("map");

    // f and k are magenta in every picture; in the icons they are also transparent.
    QImage opaque = letterImage();
    // This opaque picture keeps the key colour at f and k as ordinary pixels, so painting draws
    // them.
    opaque.setPixel(1, 1, TransparentKey);
    opaque.setPixel(2, 2, TransparentKey);
    QImage icon = letterImage(QImage::Format_ARGB32);
    icon.setPixel(1, 1, 0x00FF00FF);
    icon.setPixel(2, 2, 0x00FF00FF);
    // Index 16 is an extra table entry with zero alpha. Pixels f (5) and k (10) use it, and every
    // other pixel uses its own letter colour.
    QImage indexed(kSide, kSide, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < kSide * kSide; ++i)
        table << (0xFF000000 | letterColour(i));
    table << 0x00FF00FF;
    indexed.setColorTable(table);
    for (int i = 0; i < kSide * kSide; ++i)
        indexed.setPixel(i % kSide, i / kSide, i == 5 || i == 10 ? 16 : i);

    // '?' marks f and k drawn in the key colour, which matches neither a letter nor the
    // destination. In the skipped map they stay '.'.
    const QStringList drawn{".abcd.", ".e?gh.", ".ij?l.", ".mnop.", "......"};
    const QStringList skipped{".abcd.", ".e.gh.", ".ij.l.", ".mnop.", "......"};
    QTest::newRow("opaque picture draws magenta too") << opaque << drawn;
    QTest::newRow("opaque 24-bit picture") << opaque.convertToFormat(QImage::Format_RGB888) << drawn;
    QTest::newRow("icon") << icon << skipped;
    QTest::newRow("premultiplied icon")
        << icon.convertToFormat(QImage::Format_ARGB32_Premultiplied) << skipped;
    QTest::newRow("indexed picture with a transparent colour") << indexed << skipped;
}

void TestSurface::paintPictureSkipsOnlyTransparentPixelsOfIcons()
{
    QFETCH(QImage, picture);
    QFETCH(QStringList, map);
    Surface target = destination();
    const QImage before = target.image().copy();
    PaintPicture(target, picture, 1, 0, 4, 4);
    QCOMPARE(mapOf(target.image(), before, letterImage()), map);
    for (const QPoint at : {QPoint(2, 1), QPoint(3, 2)}) {
        // A '?' pixel must hold exactly the key colour at full alpha. A skipped pixel must keep
        // its original destination value.
        const QRgb expected = map[at.y()][at.x()] == QLatin1Char('?') ? (0xFF000000 | TransparentKey)
                                                                       : before.pixel(at);
        QCOMPARE(target.image().pixel(at), expected);
    }
}

void TestSurface::paintingTheBasePictureRestoresThatRectangle()
{
    const QImage letters = letterImage();
    Surface surface(4, 4);
    surface.setPicture(letters);
    // The fill makes every pixel '?' unless the paint below writes it.
    surface.mutableImage().fill(0xFF000001);
    // The surface's own picture is painted back over the same 2 x 2 rectangle, so only j, k, n and
    // o return.
    PaintPicture(surface, surface.picture(), 1, 2, 2, 2, 1, 2, 2, 2);
    QCOMPARE(mapOf(surface.image(), QImage(), letters),
             (QStringList{"????", "????", "?jk?", "?no?"}));
}

void TestSurface::clearRestoresBasePictureOverBackColour_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<bool>("tiled");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("map");  // '.' is the back colour

    QImage icon = letterImage(QImage::Format_ARGB32);
    // Zero alpha at f (1, 1) must let the back colour show through after clear().
    icon.setPixel(1, 1, 0x00000000);
    QTest::newRow("no picture") << QImage() << false << QSize(3, 2) << QStringList{"...", "..."};
    QTest::newRow("picture at the top-left")
        << letterImage() << false << QSize(6, 5)
        << QStringList{"abcd..", "efgh..", "ijkl..", "mnop..", "......"};
    QTest::newRow("picture larger than the surface")
        << letterImage() << false << QSize(2, 3) << QStringList{"ab", "ef", "ij"};
    QTest::newRow("icon shows the back colour through")
        << icon << false << QSize(5, 4) << QStringList{"abcd.", "e.gh.", "ijkl.", "mnop."};
    // The 4 x 4 picture repeats from (4, 0) and (0, 4). Row 4 therefore repeats row 0.
    QTest::newRow("tiled picture") << letterImage() << true << QSize(6, 5)
                                   << QStringList{"abcdab", "efghef", "ijklij", "mnopmn", "abcdab"};
}

void TestSurface::clearRestoresBasePictureOverBackColour()
{
    QFETCH(QImage, picture);
    QFETCH(bool, tiled);
    QFETCH(QSize, size);
    QFETCH(QStringList, map);
    // Running with two back colours ensures a '.' cannot come from a back pixel that only happens
    // to match.
    for (const QColor back : {QColor(0x12, 0x34, 0x56), QColor(0xE0, 0xE0, 0xE0)}) {
        Surface surface(size.width(), size.height());
        surface.setBackColor(back);
        surface.setPicture(picture, tiled);
        // The image is dirtied in two places before clear(), so clear() must overwrite it rather
        // than rely on an untouched image.
        OpaqueCopy(surface, 0, 0, 2, 2, destination(), 0, 0);
        surface.mutableImage().setPixel(size.width() - 1, size.height() - 1, 0x000001);
        surface.clear();
        QImage backOnly(size, QImage::Format_RGB32);
        backOnly.fill(back);
        QCOMPARE(mapOf(surface.image(), backOnly, letterImage()), map);
    }
}

// The image becomes the base picture as it stands: whatever is drawn on the image
// afterwards, by any of the copies or by hand, a clear brings back the adopted one.
void TestSurface::anAdoptedPictureKeepsWhatTheImageHeldThen()
{
    Surface surface(kSide, kSide, Qt::black);
    Surface source(kSide, kSide);
    source.mutableImage() = letterImage();
    OpaqueCopy(surface, 0, 0, kSide, kSide, source, 0, 0);
    // The image, now holding the letters, becomes the picture that clear() and this test compare
    // against.
    surface.adoptImageAsPicture();
    const QImage adopted = letterImage();
    QCOMPARE(surface.picture(), adopted);
    // The following writes, by hand, keyed copy and painting, must change only the image, never
    // the adopted picture.
    surface.mutableImage().setPixel(1, 1, qRgb(1, 2, 3));
    KeyedCopy(surface, 2, 2, 2, 2, source, 0, 0, 2, 2);
    PaintPicture(surface, letterImage(), 0, 3, 1, 1);
    QCOMPARE(surface.picture(), adopted);
    // The test expects resize, even to the same size, to bring back the adopted picture and drop
    // every later write.
    surface.resize(kSide, kSide);
    QCOMPARE(surface.image(), adopted);
    surface.clear();
    QCOMPARE(surface.image(), adopted);
}

void TestSurface::copiesWorkOnImagesOfOtherFormats_data()
{
    QTest::addColumn<int>("copy");
    QTest::addColumn<bool>("oddTarget");  // else the source is the odd one
    QTest::newRow("opaque copy into a 24-bit image") << 0 << true;
    QTest::newRow("opaque copy from a 24-bit image") << 0 << false;
    QTest::newRow("keyed copy into a 24-bit image") << 1 << true;
    QTest::newRow("keyed copy from a 24-bit image") << 1 << false;
    QTest::newRow("paint picture into a 24-bit image") << 2 << true;
}

void TestSurface::copiesWorkOnImagesOfOtherFormats()
{
    QFETCH(int, copy);
    QFETCH(bool, oddTarget);
    Surface source = surfaceOf(letterImage());
    Surface target = destination();
    // before is taken in RGB32 before the conversion. RGB888 keeps all 24 colour bits, so pixel()
    // values still compare equal afterwards.
    const QImage before = target.image().copy();
    if (oddTarget)
        target.mutableImage() = target.image().convertToFormat(QImage::Format_RGB888);
    else
        source.mutableImage() = source.image().convertToFormat(QImage::Format_RGB888);
    switch (copy) {
    // A 4 x 4 copy at (3, 2) is clipped by the 6 x 5 destination to columns 3..5 and rows 2..4.
    // This gives abc / efg / ijk.
    case 0: OpaqueCopy(target, 3, 2, 4, 4, source, 0, 0); break;
    case 1: KeyedCopy(target, 3, 2, 4, 4, source, 0, 0, 4, 4); break;
    case 2: PaintPicture(target, letterImage(), 3, 2, 4, 4); break;
    }
    QCOMPARE(mapOf(target.image(), before, letterImage()),
             (QStringList{"......", "......", "...abc", "...efg", "...ijk"}));
}

// Generates main(), which runs every private slot of TestSurface, each one for every row of its
// data slot.
QTEST_MAIN(TestSurface)
#include "test_surface.moc"
