// SPDX-License-Identifier: MIT
// Scaling pictures so that every pixel covers the same share of the screen.

#include <QtTest>

#include "platform/sharp_scale.h"

using namespace vx;

namespace {

// A row of pixels alternately white and black: every pixel's share of a scaled row
// can be read off the brightness each target pixel takes from it.
QImage Stripes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (x + y) % 2 ? 0xFF000000u : 0xFFFFFFFFu);
    }
    return image;
}

// Pixels of random colours, opaque or with random alpha (which the scaler mixes
// like the colours).
QImage Noise(QSize size, QImage::Format format, quint32 seed)
{
    QImage image(size, format);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const quint32 colour = random.generate();
            line[x] = format == QImage::Format_RGB32 ? 0xFF000000u | colour : colour;
        }
    }
    return image;
}

}  // namespace

class TestSharpScale : public QObject {
    Q_OBJECT

private slots:
    void wholeMultiplesAreUsedWhereTheyFillMostOfTheScreen_data()
    {
        QTest::addColumn<double>("fitted");
        QTest::addColumn<int>("whole");
        QTest::newRow("640 x 480 on 1440 x 1080") << 2.25 << 2;
        QTest::newRow("exactly twice") << 2.0 << 2;
        QTest::newRow("800 x 600 on 1280 x 1024") << 1.6 << 0;
        QTest::newRow("800 x 600 on 1920 x 1080") << 1.8 << 0;
        QTest::newRow("768 high on 2560 x 1600 (3.33)") << 1600.0 / 480 << 3;
        QTest::newRow("unscaled") << 1.0 << 1;
        QTest::newRow("smaller than the screen") << 0.9 << 0;
    }
    void wholeMultiplesAreUsedWhereTheyFillMostOfTheScreen()
    {
        QFETCH(double, fitted);
        QFETCH(int, whole);
        QCOMPARE(WholeScale(fitted), whole);
    }

    void everySourcePixelCoversTheSameWidth_data()
    {
        QTest::addColumn<int>("sourceWidth");
        QTest::addColumn<int>("targetWidth");
        QTest::newRow("1.6") << 800 << 1280;
        QTest::newRow("1.8") << 800 << 1440;
        QTest::newRow("3.33") << 768 << 2560;
        QTest::newRow("2.25") << 640 << 1440;
        QTest::newRow("1.2") << 800 << 960;
    }
    // A source pixel's width on the screen is its pure target pixels plus its share
    // of the blended ones. With nearest-neighbour scaling at 1.6 the widths
    // alternate 1 and 2; here each is the scale within one blended pixel.
    void everySourcePixelCoversTheSameWidth()
    {
        QFETCH(int, sourceWidth);
        QFETCH(int, targetWidth);
        const double scale = double(targetWidth) / sourceWidth;
        const QImage source = Stripes(sourceWidth, 1);
        SharpScaler scaler;
        scaler.setGeometry(source.size(), QSize(targetWidth, 1), scale, QPointF(0, 0));
        QImage target(targetWidth, 1, QImage::Format_RGB32);
        target.fill(Qt::red);
        scaler.scale(source, target, target.rect());

        std::vector<double> width(size_t(sourceWidth), 0.0);
        for (int t = 0; t < targetWidth; ++t) {
            const double centre = (t + 0.5) / scale;
            const int pixel = std::min(int(centre), sourceWidth - 1);
            const double white = qRed(target.pixel(t, 0)) / 255.0;
            QCOMPARE(qGreen(target.pixel(t, 0)), qRed(target.pixel(t, 0)));
            // Only the pixel under the centre and one neighbour meet in a target pixel.
            const int neighbour = centre - pixel < 0.5 ? std::max(0, pixel - 1)
                                                       : std::min(sourceWidth - 1, pixel + 1);
            const double own = pixel % 2 ? 1.0 - white : white;
            width[size_t(pixel)] += own;
            if (neighbour != pixel)
                width[size_t(neighbour)] += 1.0 - own;
        }
        for (int x = 1; x + 1 < sourceWidth; ++x) {
            // The blends' weights and colours are rounded to 1/256 each.
            if (std::abs(width[size_t(x)] - scale) > 1.0 / 64)
                QFAIL(qPrintable(QStringLiteral("pixel %1 is %2 wide at scale %3")
                                     .arg(x).arg(width[size_t(x)]).arg(scale)));
        }
    }

    void aWholeMultipleIsCopiedWithoutBlending()
    {
        const QImage source = Stripes(4, 3);
        SharpScaler scaler;
        scaler.setGeometry(source.size(), QSize(8, 6), 2.0, QPointF(0, 0));
        QImage target(8, 6, QImage::Format_RGB32);
        scaler.scale(source, target, target.rect());
        QCOMPARE(target, source.scaled(8, 6));
    }

    void theBarsBesideThePictureAreBlackAndOnlyTheAreaAskedForIsWritten()
    {
        const QImage source = Stripes(10, 10);
        SharpScaler scaler;
        // 10 x 10 at 1.5 is 15 x 15, centred on 25 x 15.
        scaler.setGeometry(source.size(), QSize(25, 15), 1.5, QPointF(5, 0));
        QImage target(25, 15, QImage::Format_RGB32);
        target.fill(Qt::red);
        scaler.scale(source, target, QRect(0, 0, 25, 7));
        QCOMPARE(target.pixel(0, 0), 0xFF000000u);
        QCOMPARE(target.pixel(4, 6), 0xFF000000u);
        QCOMPARE(target.pixel(20, 6), 0xFF000000u);
        QCOMPARE(target.pixel(5, 0), 0xFFFFFFFFu);
        QCOMPARE(target.pixel(12, 7), QColor(Qt::red).rgb());
        QCOMPARE(scaler.sourceArea(QRect(0, 0, 5, 15)), QRect());
        QCOMPARE(scaler.sourceArea(QRect(5, 0, 2, 2)), QRect(0, 0, 2, 2));
    }

    // A change to rows of the picture is shown by repainting the screen rows it
    // reaches and no others: rows side by side that meet at a whole edge are shown
    // in screen rows of their own, and a blended screen row belongs to both.
    void theScreenAreaOfAChangeIsExactlyTheRowsItReaches_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("origin");
        QTest::addColumn<QRect>("source");
        QTest::addColumn<QRect>("target");
        // 800 x 600 on 1280 x 1024: 5 rows of the picture are 8 of the screen,
        // below bars of 32 rows.
        QTest::newRow("1.6, whole edges") << 1.6 << 32 << QRect(0, 5, 800, 5) << QRect(0, 40, 1280, 8);
        QTest::newRow("1.6, next band") << 1.6 << 32 << QRect(0, 10, 800, 5) << QRect(0, 48, 1280, 8);
        // Row 6 starts 9.6 screen rows down: screen row 41 blends rows 5 and 6.
        QTest::newRow("1.6, blended top") << 1.6 << 32 << QRect(0, 6, 800, 4) << QRect(0, 41, 1280, 7);
        QTest::newRow("1.6, blended bottom") << 1.6 << 32 << QRect(0, 5, 800, 1) << QRect(0, 40, 1280, 2);
        QTest::newRow("1.6, one pixel") << 1.6 << 32 << QRect(1, 1, 1, 1) << QRect(1, 33, 3, 3);
        QTest::newRow("whole 2") << 2.0 << 0 << QRect(3, 4, 2, 2) << QRect(6, 8, 4, 4);
        QTest::newRow("outside the picture") << 1.6 << 32 << QRect(900, 0, 10, 10) << QRect();
    }
    void theScreenAreaOfAChangeIsExactlyTheRowsItReaches()
    {
        QFETCH(double, scale);
        QFETCH(int, origin);
        QFETCH(QRect, source);
        QFETCH(QRect, target);
        SharpScaler scaler;
        const QSize picture(800, 600);
        const QSize screen(qRound(800 * scale), qRound(600 * scale) + 2 * origin);
        scaler.setGeometry(picture, screen, scale, QPointF(0, origin));
        QCOMPARE(scaler.targetArea(source), target);
        // What the screen area shows comes from the change and at most its
        // neighbours across blended edges.
        if (!target.isEmpty())
            QVERIFY(source.adjusted(-1, -1, 1, 1).contains(scaler.sourceArea(target)));
    }

    // The plain loops, which builds without x86 vector code scale with, give the
    // vector code's pixels bit for bit, alpha included, over the whole target:
    // what lies outside the area stays as it was in both.
    void thePlainLoopsGiveTheVectorCodesPixels_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("origin");
        QTest::addColumn<QRect>("area");
        const QRect all(-10, -10, 4000, 4000);
        QTest::newRow("whole 2, 640 x 480 on 1280 x 1024")
            << QSize(640, 480) << QSize(1280, 1024) << 2.0 << QPointF(0, 32) << all;
        QTest::newRow("whole 3, odd sizes, bars both sides")
            << QSize(33, 21) << QSize(107, 70) << 3.0 << QPointF(4, 2) << all;
        QTest::newRow("1.6, 800 x 600 on 1280 x 1024")
            << QSize(800, 600) << QSize(1280, 1024) << 1.6 << QPointF(0, 32) << all;
        QTest::newRow("1.6, a band") << QSize(800, 600) << QSize(1280, 1024) << 1.6 << QPointF(0, 32)
                                     << QRect(0, 41, 1280, 7);
        QTest::newRow("1.6, odd area across the bar's edge")
            << QSize(800, 600) << QSize(1280, 1024) << 1.6 << QPointF(0, 32) << QRect(13, 27, 37, 9);
        QTest::newRow("1.8, 800 x 600 on 1920 x 1080, centred")
            << QSize(800, 600) << QSize(1920, 1080) << 1.8 << QPointF(240, 0) << all;
        QTest::newRow("2.13, odd sizes, fractional origin")
            << QSize(37, 23) << QSize(83, 53) << 2.13 << QPointF(1.4, 2.3) << all;
        QTest::newRow("2.13, odd area inside")
            << QSize(37, 23) << QSize(83, 53) << 2.13 << QPointF(1.4, 2.3) << QRect(5, 7, 31, 19);
        QTest::newRow("3.33, 640 x 480 on 2560 x 1600, top rows")
            << QSize(640, 480) << QSize(2560, 1600) << 1600.0 / 480
            << QPointF((2560 - 640 * 1600.0 / 480) / 2, 0) << QRect(0, 0, 2560, 200);
        QTest::newRow("1.5, narrower than four pixels")
            << QSize(2, 5) << QSize(3, 8) << 1.5 << QPointF(0, 0.5) << all;
        QTest::newRow("1.6, one column of five") << QSize(9, 9) << QSize(15, 15) << 1.6 << QPointF(0, 0)
                                                  << QRect(4, 0, 5, 15);
        QTest::newRow("0.9, smaller than the picture")
            << QSize(50, 40) << QSize(45, 36) << 0.9 << QPointF(0, 0) << all;
    }
    void thePlainLoopsGiveTheVectorCodesPixels()
    {
        if (!SharpScaler::hasVectorCode())
            QSKIP("this build scales with the plain loops only");
        QFETCH(QSize, source);
        QFETCH(QSize, target);
        QFETCH(double, scale);
        QFETCH(QPointF, origin);
        QFETCH(QRect, area);
        SharpScaler scaler;
        scaler.setGeometry(source, target, scale, origin);
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
            const QImage picture = Noise(source, format, 31);
            // Both start from the same noise, so that a pixel either leaves alone shows too.
            QImage vector = Noise(target, QImage::Format_RGB32, 7);
            QImage plain = vector;
            scaler.scale(picture, vector, area);
            scaler.scalePlain(picture, plain, area);
            for (int y = 0; y < target.height(); ++y) {
                const auto* v = reinterpret_cast<const quint32*>(vector.constScanLine(y));
                const auto* p = reinterpret_cast<const quint32*>(plain.constScanLine(y));
                for (int x = 0; x < target.width(); ++x) {
                    if (v[x] != p[x])
                        QFAIL(qPrintable(QStringLiteral("%1 source, pixel %2, %3: vector %4, plain %5")
                                             .arg(format == QImage::Format_RGB32 ? "opaque" : "translucent")
                                             .arg(x).arg(y).arg(v[x], 8, 16, QChar('0'))
                                             .arg(p[x], 8, 16, QChar('0'))));
                }
            }
        }
    }

    void wholeRowEdgesRecurEveryPeriod_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("period");
        QTest::newRow("1.6: 5 rows are 8") << 1.6 << 5;
        QTest::newRow("1.8: 5 rows are 9") << 1.8 << 5;
        QTest::newRow("1.2: 5 rows are 6") << 1.2 << 5;
        QTest::newRow("1.5: 2 rows are 3") << 1.5 << 2;
        QTest::newRow("whole 2") << 2.0 << 1;
    }
    void wholeRowEdgesRecurEveryPeriod()
    {
        QFETCH(double, scale);
        QFETCH(int, period);
        SharpScaler scaler;
        scaler.setGeometry(QSize(800, 600), QSize(qRound(800 * scale), qRound(600 * scale)), scale,
                           QPointF(0, 0));
        for (int y = 0; y <= 600; ++y) {
            if (scaler.rowEdgeIsWhole(y) != (y % period == 0))
                QFAIL(qPrintable(QStringLiteral("edge above row %1").arg(y)));
            // Areas that meet at a whole edge share no screen row.
            if (y > 0 && y < 600 && scaler.rowEdgeIsWhole(y)) {
                const QRect above = scaler.targetArea(QRect(0, 0, 800, y));
                const QRect below = scaler.targetArea(QRect(0, y, 800, 600 - y));
                QCOMPARE(above.bottom() + 1, below.top());
            }
        }
    }
};

QTEST_MAIN(TestSharpScale)
#include "test_sharp_scale.moc"
