// SPDX-License-Identifier: MIT
// Writes the launcher's icon at the theme's sizes for the installed desktop
// entry. Each size is a whole multiple of the source and every source pixel
// becomes a square block, so the pixel art stays sharp.
// Usage: scale_icon <source.png> <output folder> <icon name> <size>...
// writes <output folder>/<size>x<size>/apps/<icon name>.png for each size.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

namespace {

QImage scaledUp(const QImage& source, int factor)
{
    QImage result(source.size() * factor, QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y / factor));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            to[x] = from[x / factor];
    }
    return result;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: scale_icon <source.png> <output folder> <icon name> <size>...\n");
        return 2;
    }
    const QImage source = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (source.isNull() || source.width() != source.height()) {
        std::fprintf(stderr, "scale_icon: %s is not a square picture\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size <= 0 || size % source.width() != 0) {
            std::fprintf(stderr, "scale_icon: %s is not a whole multiple of %d\n", argv[i], source.width());
            return 1;
        }
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString target = QStringLiteral("%1/%2.png").arg(apps, name);
        if (!QDir().mkpath(apps) || !scaledUp(source, size / source.width()).save(target, "PNG")) {
            std::fprintf(stderr, "scale_icon: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
