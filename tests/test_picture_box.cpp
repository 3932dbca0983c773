// SPDX-License-Identifier: MIT
// Picture boxes: the drawable area inside the border, and refreshes that show
// the surface without piling up repaints.

#include <QElapsedTimer>
#include <QScreen>
#include <QtTest>

#include <algorithm>

#include "platform/picture_box.h"
#include "platform/picture_presenter.h"
#include "support/fast_refresh.h"

using namespace vx;

class TestPictureBox : public QObject {
    Q_OBJECT

private slots:
    void drawableAreaLiesInsideTheBorder_data();
    void drawableAreaLiesInsideTheBorder();
    void refreshesWithinAScreenPeriodShowTheFirstAtOnceAndTheLast();
    void refreshOfAHiddenBoxReturnsAndShowsLater();
    void fastRefreshesShowOnePictureInBands();
    void aPictureBegunInBandsIsShownWholeWhenTheCallsStop();
    void paintingAnAreaShowsThatAreaOfThePictureAndNoMore();
};

namespace {

// What the screen holds of a window.
QImage OnScreen(QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage();
}

}  // namespace

void TestPictureBox::drawableAreaLiesInsideTheBorder_data()
{
    QTest::addColumn<bool>("border");
    QTest::addColumn<int>("inset");
    QTest::newRow("no border") << false << 0;
    QTest::newRow("single border") << true << 2;
}

void TestPictureBox::drawableAreaLiesInsideTheBorder()
{
    QFETCH(bool, border);
    QFETCH(int, inset);
    PictureBox box;
    box.setBorder(border);
    box.setBoxSize(40, 30);
    QCOMPARE(box.size(), QSize(40, 30));
    QCOMPARE(box.surface().image().size(), QSize(40 - 2 * inset, 30 - 2 * inset));
    QImage& image = box.surface().mutableImage();
    image.fill(0xFF102030);
    image.setPixel(0, 0, 0xFFAA0000);
    image.setPixel(image.width() - 1, image.height() - 1, 0xFF00AA00);
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(inset, inset), 0xFFAA0000);
    QCOMPARE(shown.pixel(39 - inset, 29 - inset), 0xFF00AA00);
    if (inset > 0) {
        QVERIFY(shown.pixel(0, 0) != 0xFFAA0000);
        QVERIFY(shown.pixel(39, 29) != 0xFF00AA00);
    }
}

// The first picture of a screen period is painted at once, within the Refresh;
// those that follow in the same period are not, and only the last of them is
// shown, once the refreshes have stopped.
void TestPictureBox::refreshesWithinAScreenPeriodShowTheFirstAtOnceAndTheLast()
{
    PictureBox box;
    box.setBoxSize(20, 20);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, kPatientWaitMs));
    QTRY_VERIFY(box.paintCount() > 0 && !box.pictureWaiting());
    QTest::qWait(50);
    const int before = box.paintCount();
    box.surface().mutableImage().fill(0xFF000000);
    box.Refresh();
    QCOMPARE(box.paintCount(), before + 1);
    // The rest are drawn within a few microseconds, well inside one screen period,
    // unless a loaded machine stalls the loop; a stall may let through one picture
    // per period that passed, never one per Refresh.
    const double periodMs = 1000.0 / std::max(1.0, box.screen()->refreshRate());
    QElapsedTimer loop;
    loop.start();
    for (int i = 1; i < 100; ++i) {
        box.surface().mutableImage().fill(0xFF000000 + i);
        box.Refresh();
    }
    const int allowed = before + 1 + static_cast<int>(loop.elapsed() / periodMs);
    QVERIFY2(box.paintCount() <= allowed, qPrintable(QString::number(box.paintCount() - before)));
    // The last picture reaches the screen once the calls have stopped, and then
    // nothing more is painted.
    QTRY_COMPARE(OnScreen(box).pixel(5, 5), 0xFF000000u + 99);
    QVERIFY(box.paintCount() <= allowed + 1);
    const int shown = box.paintCount();
    QTest::qWait(80);
    QCOMPARE(box.paintCount(), shown);
}

void TestPictureBox::refreshOfAHiddenBoxReturnsAndShowsLater()
{
    PictureBox box;
    box.setBoxSize(20, 20);
    box.surface().mutableImage().fill(0xFF445566);
    box.Refresh();
    box.Refresh();
    QCOMPARE(box.paintCount(), 0);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, kPatientWaitMs));
    QTRY_VERIFY(box.paintCount() > 0);
    box.surface().mutableImage().fill(0xFF778899);
    const int shown = box.paintCount();
    box.Refresh();
    QTRY_VERIFY(box.paintCount() > shown);
}

// Refreshes that come faster than a whole picture can be painted between two of them
// show a picture in bands, one per call, top to bottom, every band cut from the
// picture of the moment it began: once it is shown, the screen holds no rows of
// two frames.
void TestPictureBox::fastRefreshesShowOnePictureInBands()
{
    test::NotingBox box;
    box.setBoxSize(400, 1200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, kPatientWaitMs));
    QTRY_VERIFY(box.paintCount() > 0 && !box.pictureWaiting());
    QTest::qWait(50);
    QRgb newest = 0;
    const auto pictures = test::RefreshFast(
        box, 3, [&](int row) { return OnScreen(box).pixel(5, row); }, &newest);
    QCOMPARE(pictures.size(), size_t(3));
    for (const test::BandedPicture& picture : pictures) {
        // Top to bottom, every row once, in bands of at least 8 rows but the last.
        QVERIFY(picture.bands.size() > 1);
        int next = 0;
        for (const QRect& band : picture.bands) {
            QCOMPARE(band.top(), next);
            QVERIFY2(band.height() >= 8 || band.bottom() == 1199, qPrintable(QString::number(band.height())));
            next = band.bottom() + 1;
        }
        QCOMPARE(next, 1200);
        // One picture, the one of the moment the first band was shown.
        QCOMPARE(picture.firstRow, picture.lastRow);
        QVERIFY(picture.firstRow != picture.newest);
    }
    // The calls stop: the newest picture is shown whole.
    QTRY_VERIFY(!box.pictureWaiting());
    QCOMPARE(OnScreen(box).pixel(5, 0), newest);
    QCOMPARE(OnScreen(box).pixel(5, 1199), newest);
}

// A loop's last frame may begin a picture in bands and stop: its first band is on
// the screen, and the rest must follow once the calls have stopped.
void TestPictureBox::aPictureBegunInBandsIsShownWholeWhenTheCallsStop()
{
    test::NotingBox box;
    box.setBoxSize(400, 1200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, kPatientWaitMs));
    QTRY_VERIFY(box.paintCount() > 0 && !box.pictureWaiting());
    QCOMPARE(test::RefreshFast(box, 1, [](int) { return QRgb(0); }).size(), size_t(1));
    QImage& image = box.surface().mutableImage();
    QRgb colour = 0xFF800000u;
    QElapsedTimer running;
    running.start();
    bool begun = false;
    while (!begun && running.elapsed() < 20000) {
        ++colour;
        image.fill(colour);
        const bool wasBanding = box.presentingInBands();
        box.Refresh();
        begun = !wasBanding && box.presentingInBands();
    }
    QVERIFY(begun);
    QTRY_COMPARE(OnScreen(box).pixel(5, 1199), colour);
    QCOMPARE(OnScreen(box).pixel(5, 0), colour);
    QVERIFY(!box.presentingInBands());
}

// The picture is copied straight into the window's pixels: a paint of one area
// must leave the rest of the window, the border included, as it was.
void TestPictureBox::paintingAnAreaShowsThatAreaOfThePictureAndNoMore()
{
    QWidget window;
    window.resize(120, 100);
    auto* box = new PictureBox(&window);
    box->move(7, 5);
    box->setBorder(true);
    box->setBoxSize(100, 80);
    box->surface().mutableImage().fill(0xFF204060u);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kPatientWaitMs));
    QTRY_VERIFY(box->paintCount() > 0 && !box->pictureWaiting());
    const QImage before = OnScreen(window).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(before.pixel(7 + 2 + 50, 5 + 2 + 40), 0xFF204060u);

    box->surface().mutableImage().fill(0xFFC0A080u);
    const QRect area(12, 20, 30, 5);  // the box's own coordinates
    const Surface& surface = box->surface();
    PresenterOf(*box).showPicture(*box, {surface.image(), surface.backColor(), box->borderWidth()}, area);
    const QImage after = OnScreen(window).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(after.size(), before.size());
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const bool inside = area.translated(7, 5).contains(x, y);
            const QRgb expected = inside ? 0xFFC0A080u : before.pixel(x, y);
            if (after.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(after.pixel(x, y), 0, 16)));
        }
    }
}

QTEST_MAIN(TestPictureBox)
#include "test_picture_box.moc"
