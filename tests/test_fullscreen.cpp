// SPDX-License-Identifier: MIT
// Full-screen game windows: a 640 x 480 form shown scaled to a 1920 x 1080 screen,
// with clicks, keys, popups and closing going through the form as in a window.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QGraphicsProxyWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "platform/full_screen_view.h"
#include "platform/keys.h"
#include "platform/picture_box.h"
#include "services/display_device.h"
#include "services/screen_module.h"
#include "shell/controls.h"
#include "shell/form1.h"
#include "shell/game_form.h"
#include "support/fast_refresh.h"
#include "support/offscreen_screen.h"

using namespace vx;

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// A game window in miniature: it switches to full screen in its load step when asked,
// as the games do; the kit restores the display mode on closing.
class TestForm final : public GameForm {
public:
    explicit TestForm(Form1& launcher)
        : GameForm(launcher, {GameIndex::Munchola, {}})
    {
        setWindowTitle(QStringLiteral("Test game"));
        setAutoFillBackground(true);
        setPalette(QPalette(QColor(0, 0xFF, 0xFF)));
        resize(640, 480);
        button = new QPushButton(QStringLiteral("New Game"), this);
        button->setGeometry(100, 100, 100, 30);
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
        combo = new QComboBox(this);
        for (int i = 0; i < 10; ++i)
            combo->addItem(QStringLiteral("Skill %1").arg(i));
        // A black and white checkerboard, one screen pixel per square at 1x.
        QImage checker(8, 8, QImage::Format_RGB32);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
        picture = new PictureBox(this);
        picture->move(300, 100);
        picture->setPicture(checker, true);
    }

    bool fullScreen = true;
    bool modeFirst = false;
    bool refuseClose = false;
    int closeRequests = 0;
    int clicks = 0;
    QList<int16_t> keysDown;
    QList<int16_t> keysUp;
    QPushButton* button = nullptr;
    QComboBox* combo = nullptr;
    PictureBox* picture = nullptr;

protected:
    void Load() override
    {
        if (!fullScreen) {
            SetFullScreen(false);
            return;
        }
        if (!modeFirst)
            SetFullScreen(true);
        DisplayChanged =
            launcher().screenModule->SetDisplayMode(640, 480, 16, 120) == QLatin1String("True");
        if (modeFirst)
            SetFullScreen(true);
    }
    bool QueryUnload() override
    {
        ++closeRequests;
        return !refuseClose;
    }
    void GameKeyDown(int16_t code) override { keysDown << code; }
    void GameKeyUp(int16_t code) override { keysUp << code; }
};

// A display that has no modes and refuses every change.
class RefusingDisplay final : public DisplayDevice {
public:
    bool EnumerateMode(int, DisplayModeRecord&) override { return false; }
    DisplayChange TestChange(const DisplayModeRecord&) override { return DisplayChange::BadMode; }
    DisplayChange ChangeFullScreen(const DisplayModeRecord&) override
    {
        return DisplayChange::BadMode;
    }
};

// What the screen holds of a window: what was painted, not a fresh rendering.
QImage OnScreen(QWidget& window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// What the screen shows of a row of a box in the form: the pixel under the middle
// of the box's pixel in column 5 of that row, one of its own at a blended scale,
// not one blended with a neighbour's.
std::function<QRgb(int row)> ShownRows(FullScreenView& view, const QWidget& form, const QWidget& box)
{
    return [&view, &form, &box](int row) {
        const QPointF middle = QPointF(box.mapTo(&form, QPoint(5, row))) + QPointF(0.5, 0.5);
        const QPointF at = view.viewportTransform().map(middle);
        return OnScreen(view).pixel(int(at.x()), int(at.y())) | 0xFF000000u;
    };
}

// Where a point of the content lies on the screen.
QPoint onScreen(const FullScreenView& view, QPointF contentPoint)
{
    return view.mapToGlobal(view.mapFromScene(contentPoint));
}

}  // namespace

class TestFullScreen : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void contentFillsTheScreenHeightCentredAtTheModesScale_data();
    void contentFillsTheScreenHeightCentredAtTheModesScale();
    void everyPixelOfAScaledPictureIsAsWideAsTheOthers_data();
    void everyPixelOfAScaledPictureIsAsWideAsTheOthers();
    void clickAtTheScaledPositionReachesTheButton();
    void keyPressReachesTheFormsKeyHandlerOnce_data();
    void keyPressReachesTheFormsKeyHandlerOnce();
    void theFirstKeysReachTheFormWithoutAClick();
    void boldTextIsBoldWindowedAndScaled();
    void aPresentIsPaintedAtOnceThroughTheView();
    void fastRefreshesThroughTheViewShowOnePictureInBands();
    void bandsAtABlendedScaleShareNoScreenRow();
    void popupOpensUpwardWhenItWouldRunOffTheBottom_data();
    void popupOpensUpwardWhenItWouldRunOffTheBottom();
    void clickInThePopupChoosesTheItemAndKeysGoOnReachingTheForm();
    void keysInAnOpenPopupStayInThePopup();
    void closingTheViewGoesThroughTheFormsCloseHandling_data();
    void closingTheViewGoesThroughTheFormsCloseHandling();
    void modeChangesWhileOpenRescaleTheView();
    void restoreReturnsTheWindowToTheDesktopSize();
    void withoutAModeTheFormCoversTheScreenUnscaledAtTopLeft();
    void fullScreenOffIsAnOrdinaryWindowAndCanSwitchBack();

private:
    FullScreenView& open(TestForm& form);

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<Form1> launcher_;
};

void TestFullScreen::init()
{
    DisplayResolution::shared().setSize({});
    folder_ = std::make_unique<QTemporaryDir>();
    launcher_ = std::make_unique<Form1>(SettingsStore(folder_->path()));
    launcher_->SetEndProgram({});
}

void TestFullScreen::cleanup()
{
    launcher_.reset();
    folder_.reset();
    DisplayResolution::shared().setSize({});
}

FullScreenView& TestFullScreen::open(TestForm& form)
{
    form.ShowWindow();
    FullScreenView* view = form.fullScreenView();
    if (!view)
        qFatal("the form has no full-screen view");
    if (!QTest::qWaitForWindowExposed(view, kPatientWaitMs))
        qWarning("the full-screen view was not exposed");
    return *view;
}

void TestFullScreen::contentFillsTheScreenHeightCentredAtTheModesScale_data()
{
    QTest::addColumn<bool>("modeFirst");
    QTest::addColumn<QSize>("mode");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPoint>("topLeft");

    // 1920 x 1080 is wider than 4:3 and 5:4: bars left and right. 640 x 480 would fit
    // 2.25 times and 1280 x 1024 1.05 times: the whole multiples below fill most
    // of the screen, with bars above and below too.
    QTest::newRow("640x480, full screen asked first")
        << false << QSize(640, 480) << 2.0 << QPoint(320, 60);
    QTest::newRow("640x480, mode applied first")
        << true << QSize(640, 480) << 2.0 << QPoint(320, 60);
    QTest::newRow("800x600") << false << QSize(800, 600) << 1.8 << QPoint(240, 0);
    QTest::newRow("1280x1024") << false << QSize(1280, 1024) << 1.0 << QPoint(320, 28);
}

void TestFullScreen::contentFillsTheScreenHeightCentredAtTheModesScale()
{
    QFETCH(bool, modeFirst);
    QFETCH(QSize, mode);
    QFETCH(qreal, scale);
    QFETCH(QPoint, topLeft);

    TestForm form(*launcher_);
    form.modeFirst = modeFirst;
    FullScreenView& view = open(form);
    QVERIFY(form.DisplayChanged);
    launcher_->screenModule->SetDisplayMode(mode.width(), mode.height(), 16, 120);

    QCOMPARE(view.geometry(), QRect(0, 0, kScreenWidth, kScreenHeight));
    QVERIFY(view.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(view.scaleFactor(), scale);
    // The form is maximised at the mode's size.
    QCOMPARE(form.size(), mode);
    QCOMPARE(view.mapFromScene(QPointF(0, 0)), topLeft);
    QCOMPARE(view.mapFromScene(QPointF(mode.width(), mode.height())),
             QPoint(kScreenWidth - topLeft.x(), kScreenHeight - topLeft.y()));

    QVERIFY(view.windowState() & Qt::WindowFullScreen);
    QTRY_COMPARE(OnScreen(view).pixel(topLeft.x() + 4, kScreenHeight - topLeft.y() - 4), qRgb(0, 0xFF, 0xFF));
    const QImage shot = OnScreen(view);
    QCOMPARE(shot.size(), QSize(kScreenWidth, kScreenHeight));
    QCOMPARE(shot.pixel(topLeft.x() / 2, kScreenHeight / 2), qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(kScreenWidth - topLeft.x() / 2, kScreenHeight / 2), qRgb(0, 0, 0));
    if (topLeft.y() > 0)
        QCOMPARE(shot.pixel(kScreenWidth / 2, topLeft.y() / 2), qRgb(0, 0, 0));
}

void TestFullScreen::everyPixelOfAScaledPictureIsAsWideAsTheOthers_data()
{
    QTest::addColumn<QSize>("mode");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("drawnElsewhere");
    // 640 x 480 fits 2.25 times; twice fills most of the screen and blends nothing.
    QTest::newRow("640x480 at a whole multiple") << QSize(640, 480) << 2.0 << false;
    // Nearest-neighbour pixels at 1.8 would be 1 and 2 screen pixels wide by turns.
    QTest::newRow("800x600 at the fitted scale") << QSize(800, 600) << 1.8 << false;
    // The view scales straight into its window's pixels; drawn into a picture whose
    // pixels it cannot write (not premultiplied), it scales into one of its own.
    QTest::newRow("640x480 drawn into another picture") << QSize(640, 480) << 2.0 << true;
    QTest::newRow("800x600 drawn into another picture") << QSize(800, 600) << 1.8 << true;
}

// The checkerboard's squares, read off the screen along one row: each square's
// width is its pure screen pixels plus its share of the blended ones.
void TestFullScreen::everyPixelOfAScaledPictureIsAsWideAsTheOthers()
{
    QFETCH(QSize, mode);
    QFETCH(qreal, scale);
    QFETCH(bool, drawnElsewhere);
    TestForm form(*launcher_);
    FullScreenView& view = open(form);
    launcher_->screenModule->SetDisplayMode(mode.width(), mode.height(), 16, 120);
    QCOMPARE(view.scaleFactor(), scale);
    QTRY_VERIFY(form.picture->paintCount() > 0 && !form.picture->pictureWaiting());

    const QTransform toScene = view.viewportTransform().inverted();
    const int y = int(view.viewportTransform().map(QPointF(0, 103.5)).y());
    const int left = int(view.viewportTransform().map(QPointF(300, 0)).x()) - 1;
    const int right = int(view.viewportTransform().map(QPointF(308, 0)).x()) + 1;
    QImage shot = OnScreen(view);
    if (drawnElsewhere) {
        QImage elsewhere(view.size(), QImage::Format_ARGB32);
        elsewhere.fill(Qt::red);
        // The widget drawn as a whole (QGraphicsView::render draws only the scene).
        static_cast<QWidget&>(view).render(&elsewhere);
        shot = elsewhere.convertToFormat(QImage::Format_RGB32);
    }
    std::array<double, 8> width{};
    int blended = 0;
    for (int x = left; x <= right; ++x) {
        const double centre = toScene.map(QPointF(x + 0.5, y + 0.5)).x() - 300;
        const int square = int(std::floor(centre));
        const QRgb pixel = shot.pixel(x, y);
        const double white = qRed(pixel) / 255.0;
        blended += qRed(pixel) != 0 && qRed(pixel) != 255 ? 1 : 0;
        const int neighbour = centre - square < 0.5 ? square - 1 : square + 1;
        // Row 3 of the board: odd squares black, even ones white.
        const double own = square % 2 ? 1.0 - white : white;
        if (square >= 0 && square < 8)
            width[size_t(square)] += own;
        if (neighbour >= 0 && neighbour < 8)
            width[size_t(neighbour)] += 1.0 - own;
    }
    for (int square = 1; square < 7; ++square) {
        // The blends' weights and colours are rounded to 1/256 each.
        QVERIFY2(std::abs(width[size_t(square)] - scale) <= 1.0 / 32,
                 qPrintable(QStringLiteral("square %1 is %2 pixels wide").arg(square).arg(width[size_t(square)])));
    }
    if (scale == std::floor(scale))
        QCOMPARE(blended, 0);
}

void TestFullScreen::clickAtTheScaledPositionReachesTheButton()
{
    TestForm form(*launcher_);
    FullScreenView& view = open(form);

    // Where the button lies in the form's own coordinates is letterbox on the screen.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(150, 115));
    QCOMPARE(form.clicks, 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(150, 115)));
    QCOMPARE(form.clicks, 1);
    // The button's far corner, scaled, is still the button.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(199, 129)));
    QCOMPARE(form.clicks, 2);
}

void TestFullScreen::keyPressReachesTheFormsKeyHandlerOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");

    QTest::newRow("letter") << int(Qt::Key_Q) << int(KeyCode::Q);
    QTest::newRow("arrow") << int(Qt::Key_Left) << int(KeyCode::Left);
    QTest::newRow("escape") << int(Qt::Key_Escape) << int(KeyCode::Escape);
}

void TestFullScreen::keyPressReachesTheFormsKeyHandlerOnce()
{
    QFETCH(int, key);
    QFETCH(int, code);

    TestForm form(*launcher_);
    FullScreenView& view = open(form);
    QVERIFY(QTest::qWaitForWindowActive(&view, kPatientWaitMs));

    QTest::keyPress(view.windowHandle(), Qt::Key(key));
    QCOMPARE(form.keysDown, QList<int16_t>{int16_t(code)});
    QTest::keyRelease(view.windowHandle(), Qt::Key(key));
    QCOMPARE(form.keysUp, QList<int16_t>{int16_t(code)});
    QCOMPARE(form.keysDown.size(), 1);
}

// Opened from the launcher's menu, with the launcher the active window: the keys
// the desktop sends to its focus window reach the form at once, with no click.
void TestFullScreen::theFirstKeysReachTheFormWithoutAClick()
{
    launcher_->show();
    launcher_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(launcher_.get(), kPatientWaitMs));
    TestForm form(*launcher_);
    FullScreenView& view = open(form);
    QTRY_COMPARE(QGuiApplication::focusWindow(), view.windowHandle());
    QCOMPARE(QApplication::focusWidget(), &view);
    QVERIFY(view.scene()->focusItem());
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Q);
    QCOMPARE(form.keysDown, QList<int16_t>{KeyCode::Q});
}

namespace {
// Share of dark pixels in a rectangle of a picture: the weight of the text in it.
double ink(const QImage& picture, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
    }
    return double(dark) / (area.width() * area.height());
}
}  // namespace

// The same words in Tahoma 8.25 bold and regular: the bold ones carry clearly more
// ink, as much more in the scaled full-screen view as in a window.
void TestFullScreen::boldTextIsBoldWindowedAndScaled()
{
    double weight[2] = {0, 0};  // bold ink over regular ink: windowed, full screen
    for (const bool fullScreen : {false, true}) {
        TestForm form(*launcher_);
        form.fullScreen = fullScreen;
        const QString words = QStringLiteral("New Game Exit Skill");
        const QRect boldArea(8, 300, 200, 20);
        const QRect regularArea(8, 330, 200, 20);
        QLabel* bold = MakeLabel(&form, boldArea, words, Qt::black, kTahomaBold, true);
        QLabel* regular = MakeLabel(&form, regularArea, words, Qt::black, kTahoma, true);
        QVERIFY(bold->font().bold() && !regular->font().bold());
        QImage picture;
        QRect boldShown = boldArea;
        QRect regularShown = regularArea;
        if (fullScreen) {
            FullScreenView& view = open(form);
            picture = OnScreen(view);
            const auto shown = [&](const QRect& area) {
                return QRect(view.mapFromScene(QPointF(area.topLeft())),
                             view.mapFromScene(QPointF(area.bottomRight() + QPoint(1, 1))) - QPoint(1, 1));
            };
            boldShown = shown(boldArea);
            regularShown = shown(regularArea);
            QVERIFY(boldShown.width() > boldArea.width());  // it is scaled
        } else {
            form.ShowWindow();
            QVERIFY(QTest::qWaitForWindowExposed(&form, kPatientWaitMs));
            picture = form.grab().toImage();
        }
        const double heavy = ink(picture, boldShown);
        const double light = ink(picture, regularShown);
        QVERIFY2(light > 0.02, qPrintable(QString::number(light)));
        weight[fullScreen] = heavy / light;
        form.close();
    }
    // Emboldening adds about two fifths to the ink; lost in the scaling, it was one fifth.
    QVERIFY2(weight[0] > 1.3, qPrintable(QString::number(weight[0])));
    QVERIFY2(weight[1] > 1.3 && std::abs(weight[1] / weight[0] - 1) < 0.1,
             qPrintable(QStringLiteral("bold over regular: windowed %1, full screen %2")
                            .arg(weight[0]).arg(weight[1])));
}

// A game's Refresh paints within the call, through the view's scene, so that the
// cost of showing a frame comes out of that frame's slack.
void TestFullScreen::aPresentIsPaintedAtOnceThroughTheView()
{
    TestForm form(*launcher_);
    FullScreenView& view = open(form);
    // The picture set while the form was hidden waits for its timer; once that
    // has shown it, a screen period must pass before a Refresh may paint at once.
    QTRY_VERIFY(form.picture->paintCount() > 0 && !form.picture->pictureWaiting());
    QTest::qWait(50);
    const int before = form.picture->paintCount();
    form.picture->surface().mutableImage().fill(0xFF2040A0);
    form.picture->Refresh();
    QCOMPARE(form.picture->paintCount(), before + 1);
    const QPoint middle = view.mapFromScene(QPointF(form.picture->geometry().center()));
    QCOMPARE(OnScreen(view).pixel(middle) & 0xFFFFFF, 0x2040A0u);
}

// Bands of a picture go through the view's scene and its scaling as a whole picture
// does: once the last is shown, the screen holds one picture.
void TestFullScreen::fastRefreshesThroughTheViewShowOnePictureInBands()
{
    TestForm form(*launcher_);
    auto* box = new test::NotingBox(&form);
    box->move(0, 0);
    box->setBoxSize(300, 460);
    FullScreenView& view = open(form);
    QTRY_VERIFY(box->paintCount() > 0 && !box->pictureWaiting());
    QTest::qWait(50);
    const auto shown = ShownRows(view, form, *box);
    QRgb newest = 0;
    const auto pictures = test::RefreshFast(*box, 2, shown, &newest);
    QCOMPARE(pictures.size(), size_t(2));
    for (const test::BandedPicture& picture : pictures) {
        QVERIFY(picture.bands.size() > 1);
        QCOMPARE(picture.firstRow, picture.lastRow);
        QVERIFY(picture.firstRow != picture.newest);
    }
    QTRY_VERIFY(!box->pictureWaiting());
    QCOMPARE(shown(0), newest);
    QCOMPARE(shown(459), newest);
}

// Painting over screen rows the display has not finished showing waits for it: at
// 1.8, where 5 rows of the picture are 9 of the screen, bands of a picture end on
// those whole edges and repaint only the screen rows they reach.
void TestFullScreen::bandsAtABlendedScaleShareNoScreenRow()
{
    TestForm form(*launcher_);
    auto* box = new test::NotingBox(&form);
    // An odd place: whole edges of the screen lie 2 rows into the box, then every 5.
    box->move(0, 3);
    box->setBoxSize(300, 460);
    FullScreenView& view = open(form);
    launcher_->screenModule->SetDisplayMode(800, 600, 16, 120);
    QCOMPARE(view.scaleFactor(), 1.8);
    QTRY_VERIFY(box->paintCount() > 0 && !box->pictureWaiting());
    QTest::qWait(50);
    struct PaintedAreas : QObject {
        std::vector<QRect> areas;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                areas.push_back(static_cast<QPaintEvent*>(event)->rect());
            return false;
        }
    } screen;
    view.viewport()->installEventFilter(&screen);
    const auto shown = ShownRows(view, form, *box);
    QRgb newest = 0;
    const auto pictures = test::RefreshFast(*box, 2, shown, &newest);
    view.viewport()->removeEventFilter(&screen);
    QCOMPARE(pictures.size(), size_t(2));
    QVERIFY(screen.areas.size() > 2);
    for (size_t i = 1; i < screen.areas.size(); ++i) {
        const QRect& before = screen.areas[i - 1];
        const QRect& band = screen.areas[i];
        // A band below the last one starts below it; a new picture starts at the top.
        if (band.top() > before.top())
            QVERIFY2(band.top() == before.bottom() + 1,
                     qPrintable(QStringLiteral("rows %1-%2, then %3-%4")
                                    .arg(before.top()).arg(before.bottom()).arg(band.top()).arg(band.bottom())));
    }
    for (const test::BandedPicture& picture : pictures)
        QCOMPARE(picture.firstRow, picture.lastRow);
    QTRY_VERIFY(!box->pictureWaiting());
    QCOMPARE(shown(0), newest);
    QCOMPARE(shown(459), newest);
}

void TestFullScreen::popupOpensUpwardWhenItWouldRunOffTheBottom_data()
{
    QTest::addColumn<int>("comboTop");
    QTest::addColumn<bool>("upward");

    QTest::newRow("near the top") << 40 << false;
    QTest::newRow("near the bottom") << 440 << true;
}

void TestFullScreen::popupOpensUpwardWhenItWouldRunOffTheBottom()
{
    QFETCH(int, comboTop);
    QFETCH(bool, upward);

    TestForm form(*launcher_);
    form.combo->setGeometry(100, comboTop, 150, 24);
    FullScreenView& view = open(form);

    form.combo->showPopup();
    QWidget* popup = form.combo->view()->window();
    QTRY_VERIFY(popup->isVisible());
    QGraphicsProxyWidget* item = popup->graphicsProxyWidget();
    QVERIFY(item);
    const QRectF shown = item->sceneBoundingRect();
    QVERIFY(shown.bottom() <= view.sceneRect().bottom());
    QVERIFY(shown.top() >= 0);
    if (upward)
        QCOMPARE(shown.bottom(), qreal(comboTop));
    else
        QVERIFY(shown.top() >= comboTop);
    form.combo->hidePopup();
}

void TestFullScreen::clickInThePopupChoosesTheItemAndKeysGoOnReachingTheForm()
{
    TestForm form(*launcher_);
    form.combo->setGeometry(100, 440, 150, 24);
    FullScreenView& view = open(form);

    form.combo->showPopup();
    QWidget* popup = form.combo->view()->window();
    QTRY_VERIFY(popup->isVisible());
    // The popup ignores a release that comes too soon after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QAbstractItemView* list = form.combo->view();
    const QPoint inPopup =
        list->viewport()->mapTo(popup, list->visualRect(list->model()->index(3, 0)).center());
    const QPointF inScene = popup->graphicsProxyWidget()->mapToScene(QPointF(inPopup));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(inScene));
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(form.combo->currentIndex(), 3);

    // The popup took the keyboard while it was open; it goes back to the form once
    // the closing has been handled.
    QCoreApplication::processEvents();
    QTest::keyClick(view.windowHandle(), Qt::Key_Q);
    QCOMPARE(form.keysDown, QList<int16_t>{KeyCode::Q});
}

void TestFullScreen::keysInAnOpenPopupStayInThePopup()
{
    TestForm form(*launcher_);
    form.combo->setGeometry(100, 440, 150, 24);
    FullScreenView& view = open(form);
    QVERIFY(QTest::qWaitForWindowActive(&view, kPatientWaitMs));
    form.combo->setFocus();

    form.combo->showPopup();
    QWidget* popup = form.combo->view()->window();
    QTRY_VERIFY(popup->isVisible());
    QTest::keyClick(view.windowHandle(), Qt::Key_Down);
    QTest::keyClick(view.windowHandle(), Qt::Key_Down);
    QTest::keyClick(view.windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(form.combo->currentIndex(), 2);
    QCOMPARE(form.keysDown, QList<int16_t>{});

    // The list keeps the keyboard once its popup has closed; Esc gives it back to the game.
    QCOMPARE(form.focusWidget(), form.combo);
    QTest::keyClick(view.windowHandle(), Qt::Key_Escape);
    QTest::keyClick(view.windowHandle(), Qt::Key_Left);
    QCOMPARE(form.keysDown, QList<int16_t>{KeyCode::Left});
}

void TestFullScreen::closingTheViewGoesThroughTheFormsCloseHandling_data()
{
    QTest::addColumn<bool>("refuse");
    QTest::newRow("accepted") << false;
    QTest::newRow("refused") << true;
}

void TestFullScreen::closingTheViewGoesThroughTheFormsCloseHandling()
{
    QFETCH(bool, refuse);

    TestForm form(*launcher_);
    FullScreenView& view = open(form);
    form.refuseClose = refuse;
    QSignalSpy unloads(&form, &GameForm::unloaded);

    // As the close box or Alt+F4 would: through the window system.
    view.windowHandle()->close();

    QCOMPARE(form.closeRequests, 1);
    QCOMPARE(view.isVisible(), refuse);
    QCOMPARE(form.isVisible(), refuse);
    QCOMPARE(form.isLoaded(), refuse);
    QCOMPARE(unloads.size(), refuse ? 0 : 1);
    // Every close request gives the desktop its mode back, a refused one too.
    QCOMPARE(DisplayResolution::shared().size(), QSize());
}

void TestFullScreen::modeChangesWhileOpenRescaleTheView()
{
    TestForm form(*launcher_);
    FullScreenView& view = open(form);
    QCOMPARE(view.scaleFactor(), 2.0);

    QCOMPARE(launcher_->screenModule->SetDisplayMode(800, 600, 16, 120), QStringLiteral("True"));
    QCOMPARE(view.scaleFactor(), 1.8);
    QCOMPARE(form.size(), QSize(800, 600));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(150, 115)));
    QCOMPARE(form.clicks, 1);
}

void TestFullScreen::restoreReturnsTheWindowToTheDesktopSize()
{
    TestForm form(*launcher_);
    FullScreenView& view = open(form);
    QCOMPARE(form.size(), QSize(640, 480));

    launcher_->RestoreDisplayMode();

    QCOMPARE(DisplayResolution::shared().size(), QSize());
    QCOMPARE(view.scaleFactor(), 1.0);
    QCOMPARE(form.size(), QSize(kScreenWidth, kScreenHeight));
    QCOMPARE(view.mapFromScene(QPointF(0, 0)), QPoint(0, 0));
    QCOMPARE(onScreen(view, QPointF(150, 115)), QPoint(150, 115));
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, kScreenWidth, kScreenHeight));
}

void TestFullScreen::withoutAModeTheFormCoversTheScreenUnscaledAtTopLeft()
{
    launcher_->SetDisplayDevice(std::make_unique<RefusingDisplay>());
    TestForm form(*launcher_);
    FullScreenView& view = open(form);

    QVERIFY(!form.DisplayChanged);
    QCOMPARE(view.geometry(), QRect(0, 0, kScreenWidth, kScreenHeight));
    QCOMPARE(view.scaleFactor(), 1.0);
    QCOMPARE(form.size(), QSize(kScreenWidth, kScreenHeight));
    QCOMPARE(onScreen(view, QPointF(0, 0)), QPoint(0, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(150, 115));
    QCOMPARE(form.clicks, 1);
}

void TestFullScreen::fullScreenOffIsAnOrdinaryWindowAndCanSwitchBack()
{
    TestForm form(*launcher_);
    form.fullScreen = false;
    form.ShowWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kPatientWaitMs));
    QVERIFY(!form.fullScreenView());
    QVERIFY(!form.graphicsProxyWidget());
    QVERIFY(!(form.windowFlags() & Qt::FramelessWindowHint));
    // The designed size is the client area's: the desktop's frame goes around it.
    QCOMPARE(form.size(), QSize(640, 480));
    QVERIFY(form.close());

    form.fullScreen = true;
    FullScreenView& view = open(form);
    QCOMPARE(form.graphicsProxyWidget()->scene(), view.scene());
    QCOMPARE(view.scaleFactor(), 2.0);
    QVERIFY(form.close());
    QVERIFY(!view.isVisible());

    form.fullScreen = false;
    form.ShowWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kPatientWaitMs));
    QVERIFY(!form.fullScreenView());
    QVERIFY(!form.graphicsProxyWidget());
    QVERIFY(form.isWindow());
    QTest::mouseClick(form.button, Qt::LeftButton);
    QCOMPARE(form.clicks, 1);
}

int main(int argc, char* argv[])
{
    const vx::test::OffscreenScreen screen(kScreenWidth, kScreenHeight);
    QApplication app(argc, argv);
    TestFullScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fullscreen.moc"
