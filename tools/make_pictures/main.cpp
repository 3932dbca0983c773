// SPDX-License-Identifier: MIT
// make_pictures: draws the launcher pictures, the games' sprites and the
// pack's icon at the theme's sizes, and writes them as PNG files under the
// given assets directory.
//
//   make_pictures <assets directory>
//   make_pictures --alike <picture> <picture>
//
// Output is deterministic on one machine. The tool checks sizes, the exact
// colour-key rule of the sprites and the seamless tiles, and exits non-zero if
// anything is off. With --alike it exits 0 when the two pictures have the same
// size and no channel of any pixel differs by more than one level: on another
// processor the raster engine's smooth edges and gradients may round a few
// pixels the other way, which is the same drawing.

#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cstdio>

using namespace mp;

// The key check guards every sprite, so make sure it really catches a fringe:
// plant typical blends of the key with light art, mid art and the outline.
static bool keyCheckCatchesFringes(const QImage &sprite)
{
    for (QRgb planted : {qRgb(0xff, 0x20, 0xff), qRgb(0xe8, 0x74, 0xec), qRgb(0x88, 0x0c, 0x8a)}) {
        QImage bad = sprite.convertToFormat(QImage::Format_RGB888);
        bad.setPixel(0, 0, planted);
        Checker probe;
        probe.keyedSprite(QStringLiteral("probe"), bad, bad.width(), bad.height());
        if (probe.ok())
            return false;
    }
    return true;
}

// Same size, and every channel of every pixel within one level.
static bool alike(const QString &first, const QString &second)
{
    const QImage a = QImage(first).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(second).convertToFormat(QImage::Format_ARGB32);
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return false;
    const auto near = [](int x, int y) { return x - y <= 1 && y - x <= 1; };
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (!near(qRed(ra[x]), qRed(rb[x])) || !near(qGreen(ra[x]), qGreen(rb[x]))
                || !near(qBlue(ra[x]), qBlue(rb[x])) || !near(qAlpha(ra[x]), qAlpha(rb[x])))
                return false;
        }
    }
    return true;
}

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--alike")
        return alike(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets directory>\n       %s --alike <picture> <picture>\n", argv[0],
                     argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);

    Checker check;
    std::vector<Picture> all = launcherPictures(check);
    for (Picture &p : tallimoSprites(check))
        all.push_back(std::move(p));
    for (Picture &p : muncholaSprites(check))
        all.push_back(std::move(p));
    for (Picture &p : bounzelSprites(check))
        all.push_back(std::move(p));
    for (Picture &p : carrovanSprites(check))
        all.push_back(std::move(p));
    for (Picture &p : squellSprites(check))
        all.push_back(std::move(p));
    for (Picture &p : appIcons(check))
        all.push_back(std::move(p));

    for (const Picture &p : all) {
        if (p.path == QLatin1String("tallimo/avion.png") && !keyCheckCatchesFringes(p.image))
            check.fail(p.path, QStringLiteral("the colour-key check missed a planted fringe pixel"));
    }

    // The scalable icon must at least be well-formed XML with an svg root.
    const QByteArray svg = appIconSvg();
    {
        QXmlStreamReader xml(svg);
        bool root = false;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && !root)
                root = xml.name() == QLatin1String("svg");
        }
        if (xml.hasError() || !root)
            check.fail(QStringLiteral("icons/vexlor.svg"),
                       QStringLiteral("not a well-formed SVG document: %1").arg(xml.errorString()));
    }

    if (!check.ok()) {
        for (const QString &problem : check.problems())
            std::fprintf(stderr, "make_pictures: FAILED %s\n", qPrintable(problem));
        std::fprintf(stderr, "make_pictures: %zu problem(s), nothing written\n",
                     check.problems().size());
        return 1;
    }

    int written = 0;
    for (const Picture &p : all) {
        const QString file = QDir(root).filePath(p.path);
        if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
            std::fprintf(stderr, "make_pictures: cannot create folder for %s\n", qPrintable(file));
            return 1;
        }
        if (!p.image.save(file, "PNG")) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(file));
            return 1;
        }
        // Read it back: the file on disk must hold exactly what was drawn.
        const QImage back(file);
        const QImage::Format f = p.image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                           : QImage::Format_RGB32;
        if (back.isNull() || back.hasAlphaChannel() != p.image.hasAlphaChannel()
            || back.convertToFormat(f) != p.image.convertToFormat(f)) {
            std::fprintf(stderr, "make_pictures: FAILED %s does not read back as drawn\n",
                         qPrintable(file));
            return 1;
        }
        ++written;
    }
    QFile icon(QDir(root).filePath(QStringLiteral("icons/vexlor.svg")));
    if (!icon.open(QIODevice::WriteOnly) || icon.write(svg) != svg.size()) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(icon.fileName()));
        return 1;
    }
    ++written;
    std::printf("make_pictures: wrote %d pictures under %s\n", written, qPrintable(root));
    return 0;
}
