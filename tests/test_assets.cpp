// SPDX-License-Identifier: MIT
// The pictures and clips the program names are all shipped inside it: the
// launcher and every registered game are opened, and each shipped file they ask
// for must be there. Shipped files that nothing asks for are dead weight.

#include <QBuffer>
#include <QDirIterator>
#include <QtTest>

#include "games/game_list.h"
#include "platform/assets.h"
#include "shell/form1.h"
#include "support/game_rig.h"

using namespace vx;

namespace {

// The checksum of a PNG chunk (over its type and data).
quint32 PngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void everyNamedAssetIsShippedAndEveryShippedOneNamed()
    {
        QTemporaryDir folder;
        Form1 probe{SettingsStore(folder.path())};
        RegisterGames(probe);
        for (const GameIndex game : kAllGames) {
            if (!probe.HasGame(game))
                continue;
            const int before = int(RequestedAssets().size());
            test::GameRig rig(game);
            QVERIFY2(RequestedAssets().size() > before || before > 0,
                     qPrintable(probe.cp(MenuIndex(game))->text()));
        }
        QVERIFY2(MissingAssets().isEmpty(), qPrintable(MissingAssets().join(QStringLiteral(", "))));

        // Pictures and clips of the games not yet in the pack are theirs to name.
        QStringList folders{QStringLiteral("launcher"), QStringLiteral("sounds")};
        for (const GameIndex game : kAllGames) {
            if (probe.HasGame(game))
                folders << QString::fromLatin1(GameName(game)).toLower();
        }
        QStringList unused;
        for (const QString& name : folders) {
            QDirIterator files(QStringLiteral(":/") + name, QDir::Files);
            while (files.hasNext()) {
                const QString path = files.next();
                if (!RequestedAssets().contains(path))
                    unused << path;
            }
        }
        QVERIFY2(unused.isEmpty(), qPrintable(unused.join(QStringLiteral(", "))));
    }

    // The pictures are read without Qt's image reader where libpng reads them
    // alike: every shipped one must come out as Qt's reader gives it, pixel for
    // pixel and in the same format.
    void everyShippedPictureReadsAsQtReadsIt()
    {
        int pictures = 0;
        QDirIterator files(QStringLiteral(":/"), {QStringLiteral("*.png")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QImage expected(path);
            const QImage read = AssetPicture(path);
            QVERIFY2(!read.isNull(), qPrintable(path));
            QCOMPARE(read.format(), expected.format());
            QVERIFY2(read == expected, qPrintable(path));
            ++pictures;
        }
        QVERIFY(pictures > 0);
    }

    // Files libpng would read otherwise than Qt's reader (a palette, 16 bits, a
    // gamma of their own) go to Qt's reader; a damaged one reads as nothing.
    void otherPicturesGoToQtsReader_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QByteArray>("gamma");
        QImage palette(5, 3, QImage::Format_Indexed8);
        palette.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
        palette.fill(1);
        palette.setPixel(2, 1, 0);
        QImage deep(5, 3, QImage::Format_RGBA64);
        deep.fill(QColor::fromRgba64(1000, 40000, 65535, 30000));
        QImage plain(5, 3, QImage::Format_RGB32);
        plain.fill(qRgb(180, 90, 45));
        QTest::newRow("palette") << palette << QByteArray();
        QTest::newRow("16 bits") << deep << QByteArray();
        QTest::newRow("a gamma of its own") << plain << QByteArray("gAMA");
        QTest::newRow("true colour") << plain << QByteArray();
    }
    void otherPicturesGoToQtsReader()
    {
        QFETCH(QImage, picture);
        QFETCH(QByteArray, gamma);
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "PNG"));
        if (!gamma.isEmpty()) {
            // A gAMA chunk of 1/1.0 (no sRGB curve) before the image data; libpng
            // would bend the colours by it, Qt's reader does not.
            QByteArray chunk("\0\0\0\x04gAMA\0\x01\x86\xA0", 12);
            chunk.append(char(0)).append(char(0)).append(char(0)).append(char(0));
            // A proper checksum, so that both readers take the chunk as sound.
            const quint32 sum = PngCrc(chunk.mid(4, 8));
            for (int i = 0; i < 4; ++i)
                chunk[12 + i] = char((sum >> (24 - 8 * i)) & 0xFF);
            data.insert(33, chunk);
        }
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
        file.close();
        const QImage expected = QImage::fromData(data);
        QVERIFY(!expected.isNull());
        const QImage read = AssetPicture(path);
        QCOMPARE(read.format(), expected.format());
        QCOMPARE(read, expected);

        // Cut short in its image data, it reads as no picture at all, and is noted.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data.left(data.size() - 20));
        file.close();
        QVERIFY(AssetPicture(path).isNull());
        QVERIFY(MissingAssets().contains(path));
    }

    // Pictures read ahead on their own thread come out as read when asked for:
    // each its own, those only Qt's reader reads too, and a missing one noted.
    void picturesReadAheadAreThoseReadWhenAskedFor()
    {
        QTemporaryDir folder;
        QImage palette(4, 2, QImage::Format_Indexed8);
        palette.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
        palette.fill(1);
        const QString paletted = folder.filePath(QStringLiteral("palette.png"));
        QVERIFY(palette.save(paletted, "PNG"));
        const QString missing = folder.filePath(QStringLiteral("absent.png"));
        const QStringList paths{QStringLiteral(":/launcher/icon.png"), QStringLiteral(":/launcher/clouds.png"),
                                paletted, missing, QStringLiteral(":/launcher/tile.png")};
        ReadPicturesAhead(paths);
        // Asked for in another order than read, one of them twice.
        for (const QString& path : {paths[4], paths[2], paths[0], paths[3], paths[1], paths[4]}) {
            const QImage expected(path);
            const QImage read = AssetPicture(path);
            QCOMPARE(read.format(), expected.format());
            QVERIFY2(read == expected, qPrintable(path));
            QVERIFY(RequestedAssets().contains(path));
        }
        QVERIFY(MissingAssets().contains(missing));
        QVERIFY(!MissingAssets().contains(paletted));
    }

    void aMisspeltNameIsNoticed()
    {
        QVERIFY(AssetPicture(QStringLiteral(":/munchola/bp15.png")).isNull());
        QVERIFY(!AssetBytes(QStringLiteral(":/sounds/bank6.wav")));
        QVERIFY(MissingAssets().contains(QStringLiteral(":/munchola/bp15.png")));
        QVERIFY(MissingAssets().contains(QStringLiteral(":/sounds/bank6.wav")));
    }
};

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
