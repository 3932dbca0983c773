// SPDX-License-Identifier: MIT
// Game pictures on a screen of 1280 x 1024 pixels at a device pixel ratio of 1.5
// (as QT_SCALE_FACTOR=1.5 makes it): windowed and full screen, every pixel of a
// picture covers as many screen pixels as every other, and full screen fills the
// screen as it does at a ratio of 1.

#include <QBackingStore>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/full_screen_view.h"
#include "platform/picture_box.h"
#include "services/screen_module.h"
#include "shell/form1.h"
#include "shell/game_form.h"
#include "support/fast_refresh.h"
#include "support/offscreen_screen.h"

using namespace vx;

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
constexpr QRgb kFormColour = 0xFF00FFFFu;

// A game window with one picture box of black and white columns, one pixel each,
// at a place whose corner falls between two screen pixels at a ratio of 1.5.
class StripesForm final : public GameForm {
public:
    StripesForm(Form1& launcher, bool fullScreen, QSize mode)
        : GameForm(launcher, {GameIndex::Munchola, {}}),
          fullScreen_(fullScreen), mode_(mode)
    {
        setAutoFillBackground(true);
        setPalette(QPalette(QColor::fromRgb(kFormColour)));
        resize(640, 480);
        QImage stripes(kColumns, 40, QImage::Format_RGB32);
        for (int y = 0; y < stripes.height(); ++y) {
            for (int x = 0; x < kColumns; ++x)
                stripes.setPixel(x, y, x % 2 ? 0xFF000000u : 0xFFFFFFFFu);
        }
        picture = new PictureBox(this);
        picture->move(301, 101);
        picture->setPicture(stripes, true);
    }

    static constexpr int kColumns = 24;
    PictureBox* picture = nullptr;

protected:
    void Load() override
    {
        SetFullScreen(fullScreen_);
        if (fullScreen_)
            DisplayChanged = launcher().screenModule->SetDisplayMode(mode_.width(), mode_.height(), 16, 120) ==
                             QLatin1String("True");
    }

private:
    bool fullScreen_;
    QSize mode_;
};

// What was painted for the screen in a window, in the screen's own pixels: the
// window's backing store. (The offscreen screen's grab of a window gives only as
// many of its pixels as the window has units.)
QImage OnScreen(QWidget& window)
{
    QBackingStore* store = window.backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    QImage shot = static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
    shot.setDevicePixelRatio(1);
    return shot;
}

// The widths, in screen pixels, of the columns of black and white met along row y
// of a shot from x onwards: a pure pixel counts whole for its column, a blended one
// is shared between the two columns it lies across by its shade.
std::vector<double> ColumnWidths(const QImage& shot, int x, int y)
{
    const auto whiteness = [&](int at) { return qRed(shot.pixel(at, y)) / 255.0; };
    const auto isGrey = [&](int at) {
        const QRgb p = shot.pixel(at, y);
        return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
    };
    while (x < shot.width() && !isGrey(x))
        ++x;
    std::vector<double> widths;
    if (x >= shot.width())
        return widths;
    bool white = whiteness(x) > 0.5;
    widths.push_back(0);
    for (; x < shot.width() && isGrey(x); ++x) {
        const double w = whiteness(x);
        const double own = white ? w : 1.0 - w;
        widths.back() += own;
        if (own < 1.0) {
            // The rest of the pixel is the next column's, which it begins.
            widths.push_back(1.0 - own);
            white = !white;
        }
    }
    return widths;
}

}  // namespace

class TestFractionalRatio : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyPixelOfAPictureIsAsWideAsTheOthers_data();
    void everyPixelOfAPictureIsAsWideAsTheOthers();
    void fullScreenFillsTheScreenAsAtARatioOfOne_data();
    void fullScreenFillsTheScreenAsAtARatioOfOne();
    void bandsOfAPictureEndWhereAScreenRowBegins();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<Form1> launcher_;
};

void TestFractionalRatio::init()
{
    DisplayResolution::shared().setSize({});
    folder_ = std::make_unique<QTemporaryDir>();
    launcher_ = std::make_unique<Form1>(SettingsStore(folder_->path()));
    launcher_->SetEndProgram({});
}

void TestFractionalRatio::cleanup()
{
    launcher_.reset();
    folder_.reset();
    DisplayResolution::shared().setSize({});
}

void TestFractionalRatio::everyPixelOfAPictureIsAsWideAsTheOthers_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QSize>("mode");
    QTest::addColumn<double>("width");
    // The painter's own scaling at 1.5 makes pixels 2, 1, 2, 1 screen pixels wide.
    QTest::newRow("windowed") << false << QSize() << 1.5;
    // 800 x 600 fits 1280 x 1024 1.6 times, as at a ratio of 1.
    QTest::newRow("full screen, 800x600") << true << QSize(800, 600) << 1.6;
    QTest::newRow("full screen, 640x480") << true << QSize(640, 480) << 2.0;
}

void TestFractionalRatio::everyPixelOfAPictureIsAsWideAsTheOthers()
{
    QFETCH(bool, fullScreen);
    QFETCH(QSize, mode);
    QFETCH(double, width);
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
    StripesForm form(*launcher_, fullScreen, mode);
    form.ShowWindow();
    QWidget& window = form.fullScreenView() ? static_cast<QWidget&>(*form.fullScreenView()) : form;
    QVERIFY(QTest::qWaitForWindowExposed(&window, kPatientWaitMs));
    QTRY_VERIFY(form.picture->paintCount() > 0 && !form.picture->pictureWaiting());
    // A picture shown by a Refresh, and the window's own paint of it, alike.
    for (const bool refreshed : {true, false}) {
        if (refreshed) {
            QTest::qWait(50);
            form.picture->Refresh();
        } else {
            window.repaint();
        }
        const QImage shot = OnScreen(window);
        // The picture's middle row, found on the screen: the first row down its
        // middle whose pixels are grey.
        const QPoint middle = form.picture->mapTo(&form, form.picture->rect().center());
        QPointF at = QPointF(middle);
        if (FullScreenView* view = form.fullScreenView())
            at = view->viewportTransform().map(at);
        at *= 1.5;
        const std::vector<double> widths = ColumnWidths(shot, 0, int(at.y()));
        QCOMPARE(int(widths.size()), StripesForm::kColumns);
        // The first and last columns may be cut by the edge of the box's pixels.
        for (size_t i = 1; i + 1 < widths.size(); ++i) {
            QVERIFY2(std::abs(widths[i] - width) <= 1.0 / 32,
                     qPrintable(QStringLiteral("column %1 is %2 screen pixels wide").arg(i).arg(widths[i])));
        }
    }
    form.close();
}

void TestFractionalRatio::fullScreenFillsTheScreenAsAtARatioOfOne_data()
{
    QTest::addColumn<QSize>("mode");
    QTest::addColumn<QRect>("filled");
    // Both fill the width; 4:3 on 5:4 leaves bars above and below.
    QTest::newRow("800x600 at 1.6") << QSize(800, 600) << QRect(0, 32, 1280, 960);
    QTest::newRow("640x480 at 2") << QSize(640, 480) << QRect(0, 32, 1280, 960);
}

void TestFractionalRatio::fullScreenFillsTheScreenAsAtARatioOfOne()
{
    QFETCH(QSize, mode);
    QFETCH(QRect, filled);
    StripesForm form(*launcher_, true, mode);
    form.ShowWindow();
    FullScreenView* view = form.fullScreenView();
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view, kPatientWaitMs));
    QVERIFY(form.DisplayChanged);
    QCOMPARE(form.size(), mode);
    QTRY_VERIFY(OnScreen(*view).pixel(filled.center()) == kFormColour);
    const QImage shot = OnScreen(*view);
    QVERIFY2(shot.width() >= kScreenWidth && shot.height() >= kScreenHeight,
             qPrintable(QStringLiteral("%1 x %2 pixels").arg(shot.width()).arg(shot.height())));
    // Inside the filled area's edges the form, outside them the black bars.
    const int midX = filled.center().x();
    const int midY = filled.center().y();
    const std::vector<std::pair<QPoint, QRgb>> expected = {
        {QPoint(filled.left(), midY), kFormColour},
        {QPoint(filled.right(), midY), kFormColour},
        {QPoint(midX, filled.top()), kFormColour},
        {QPoint(midX, filled.bottom()), kFormColour},
        {QPoint(midX, filled.top() - 1), 0xFF000000u},
        {QPoint(midX, filled.bottom() + 1), 0xFF000000u},
    };
    for (const auto& [point, colour] : expected) {
        QVERIFY2(shot.pixel(point) == colour,
                 qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(point.x()).arg(point.y())
                                .arg(shot.pixel(point), 0, 16)));
    }
    form.close();
}

// Refreshes faster than whole pictures can be shown show a picture in bands; in a
// window at 1.5 a band ends only where a screen row begins, so that no two bands
// paint the same screen row (painting over a row the screen has not finished
// showing waits for it).
void TestFractionalRatio::bandsOfAPictureEndWhereAScreenRowBegins()
{
    QWidget window;
    window.resize(420, 660);
    auto* box = new test::NotingBox(&window);
    // At 101 the box's top lies between two screen rows, and so does every other
    // row's: rows 1, 3, 5, ... begin on a whole one.
    box->move(7, 101);
    box->setBoxSize(400, 540);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kPatientWaitMs));
    QTRY_VERIFY(box->paintCount() > 0 && !box->pictureWaiting());
    QTest::qWait(50);
    const auto pictures = test::RefreshFast(*box, 2, [](int) { return QRgb(0); });
    QCOMPARE(pictures.size(), size_t(2));
    for (const test::BandedPicture& picture : pictures) {
        QVERIFY(picture.bands.size() > 1);
        // The first begins where the picture does.
        for (size_t i = 1; i < picture.bands.size(); ++i) {
            const QRect& band = picture.bands[i];
            const double top = (101 + band.top()) * 1.5;
            QVERIFY2(top == std::floor(top), qPrintable(QStringLiteral("a band begins at row %1").arg(band.top())));
        }
    }
}

int main(int argc, char* argv[])
{
    const vx::test::OffscreenScreen screen(kScreenWidth, kScreenHeight);
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    TestFractionalRatio test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fractional_ratio.moc"
