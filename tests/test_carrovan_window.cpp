// SPDX-License-Identifier: MIT
// Carrovan played through its window: whole frames driven by a scripted pump, a
// fake stopwatch counter, a seeded random source and a recording audio output.

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include "games/carrovan/carrovan_window.h"
#include "platform/full_screen_view.h"
#include "platform/keys.h"
#include "shell/form1.h"
#include "support/as_ordinary_user.h"
#include "platform/pump.h"
#include "services/sound_bank.h"
#include "support/game_rig.h"

using namespace vx;

namespace {

using S = CarrovanState;

// Carrovan on the shared game rig, with the few moves its tests repeat.
struct Rig : test::GameRig {
    Form3* game = nullptr;
    int frame = 0;

    explicit Rig(bool fullScreen = false) : GameRig(GameIndex::Carrovan, fullScreen)
    {
        game = &form<Form3>();
    }

    S& st() { return game->state(); }

    // Hides the menu with Esc and sets off with Q.
    void setOff()
    {
        QTest::keyClick(game, Qt::Key_Escape);
        QTest::keyClick(game, Qt::Key_Q);
    }

    // Keeps the car in the middle lane of its row and the road free of items, so a
    // drive goes on as long as a test wants.
    void keepOnAClearRoad()
    {
        st().CarX = int16_t(32 * st().RowRoadCol[st().CarRow] + 64);
        for (auto& row : st().ItemCol)
            row.fill(0);
    }

    // Runs the frame loop as Timer2 would. script(frame) runs at the first pump of
    // every frame (frame 1 is the first); the loop is stopped after maxFrames.
    void runFrames(const std::function<void(int)>& script, int maxFrames = 500)
    {
        frame = GameRig::runFrames([this] { game->Timer2Timer(); }, script, maxFrames,
                                   [this] { st().Running = false; });
    }

    void store(const QString& key, const QString& text)
    {
        QVERIFY(home->store().Write(kAppName, kSettingsSection, key, text));
    }
};

QRgb pixel(const Surface& surface, int x, int y)
{
    return surface.image().pixel(x, y) & 0xFFFFFF;
}

// What the screen shows of area (in the window's pixels) once the pending paints
// are done: read from what was painted, through the full-screen view's scaling
// when the game is shown full screen.
QImage painted(Form3& game, QRect area)
{
    game.Timer2.stop();  // the frame loop would run on for ever on the fake stopwatch
    QTest::qWait(50);
    QImage shown(area.size(), QImage::Format_RGB32);
    if (FullScreenView* view = game.fullScreenView()) {
        const QImage screen = view->screen()->grabWindow(view->winId()).toImage();
        for (int y = 0; y < area.height(); ++y) {
            for (int x = 0; x < area.width(); ++x) {
                // The screen pixel under the middle of the window's pixel.
                const QPointF middle = QPointF(area.topLeft() + QPoint(x, y)) + QPointF(0.5, 0.5);
                const QPointF mapped = view->viewportTransform().map(middle);
                const QPoint under = view->viewport()->mapTo(
                    view, QPoint(qFloor(mapped.x()), qFloor(mapped.y())));
                shown.setPixel(x, y, screen.pixel(under));
            }
        }
    } else {
        shown = game.screen()->grabWindow(game.winId()).toImage().copy(area).convertToFormat(
            QImage::Format_RGB32);
    }
    return shown;
}

// The pixels of image within tolerance of colour in each channel.
int countOf(const QImage& image, QRgb colour, int tolerance = 0)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += std::abs(qRed(p) - qRed(colour)) <= tolerance
                     && std::abs(qGreen(p) - qGreen(colour)) <= tolerance
                     && std::abs(qBlue(p) - qBlue(colour)) <= tolerance;
        }
    }
    return count;
}

// The area of a control in the window's pixels.
QRect areaOf(const QWidget& control, const QWidget& window)
{
    return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
}

}  // namespace

class CarrovanWindow : public QObject {
    Q_OBJECT
private slots:
    void opensOnAStraightRoadWithTheMenuShown()
    {
        Rig rig;
        Form3& game = *rig.game;
        QCOMPARE(game.windowTitle(), QStringLiteral("Carrovan"));
        QVERIFY(!game.windowIcon().isNull());
        QVERIFY(game.MenuShown());
        QVERIFY(!game.Picture7->isHidden());
        QVERIFY(game.Picture6->isHidden());
        QCOMPARE(game.Skill->count(), 3);
        QCOMPARE(game.Skill->itemText(0), QStringLiteral("Kids"));
        QCOMPARE(game.Skill->itemText(2), QStringLiteral("Hard"));
        QCOMPARE(game.Skill->currentText(), QStringLiteral("Medium"));
        QVERIFY(game.Skill->isEnabled());
        QCOMPARE(game.sp->text(), QStringLiteral("100"));
        QCOMPARE(rig.st().SpeedFactor, 1.0);
        QCOMPARE(game.VScrollbar1->value(), 401);
        QVERIFY(game.Timer2.isActive());
        QCOMPARE(game.Timer2.interval(), 50);
        QVERIFY(rig.st().Running);
        QCOMPARE(rig.st().GearValue, int16_t(1));
        QCOMPARE(game.Label6->text(), QStringLiteral("  GEAR: 0/4    DAMAGE: 0%"));
        QVERIFY(!game.autic->isHidden());
        QVERIFY(game.auticl->isHidden() && game.auticd->isHidden());
        QCOMPARE(game.autic->geometry(), QRect(384, 544, 32, 32));
        for (const auto& row : rig.st().ItemCol)
            QCOMPARE(row, (std::array<int16_t, 4>{}));

        // The play area shows stretch 0: the straight strip from x 288, nothing over it.
        const Surface& play = game.field->surface();
        const Surface& strip = game.pictures().sravno;
        for (int y = 0; y < S::kHeight; ++y) {
            for (int x = 0; x < S::kWidth; ++x)
                QCOMPARE(pixel(play, x, y), pixel(game.pictures().Picturex[0], x, y));
            for (int x = 288; x < 512; ++x)
                QCOMPARE(pixel(play, x, y), pixel(strip, x - 288, y % 32));
        }
        QCOMPARE(pixel(play, 288, 10), QRgb(0xCCFFCC));
        QCOMPARE(pixel(play, 310, 10), QRgb(0x000000));
        QCOMPARE(pixel(play, 320, 10), QRgb(0xCCFFFF));
    }

    void theHelpTextBreaksAtItsSeparators()
    {
        Rig rig;
        const QStringList lines = rig.game->tekst->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines[0].startsWith(QStringLiteral("  ")));
        QVERIFY(lines[0].endsWith(QStringLiteral(
            " Drive a car on unlimited road without opponent cars. Collect bags and recovery "
            "tools, avoid bombs and rabbits.")));
        QCOMPARE(lines[1], QStringLiteral("Keyboard keys are:"));
        QCOMPARE(lines[2],
                 QStringLiteral("     Q accelerate         A deaccelerate        <ESC> this menu"));
        QCOMPARE(lines[3], QStringLiteral("     K left                       L right"));
        QCOMPARE(lines[4], QString());
    }

    void controlsStandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("area");
        QTest::newRow("menu") << "Picture2" << QRect(216, 160, 365, 233);
        QTest::newRow("New Game") << "Command3" << QRect(208, 8, 145, 25);
        QTest::newRow("Exit") << "Command4" << QRect(208, 40, 145, 25);
        QTest::newRow("help") << "tekst" << QRect(8, 85, 345, 97);
        QTest::newRow("speed frame") << "Picture8" << QRect(104, 184, 25, 17);
        QTest::newRow("speed") << "sp" << QRect(0, 0, 41, 17);
        QTest::newRow("speed bar") << "VScrollbar1" << QRect(128, 184, 17, 17);
        QTest::newRow("Save") << "Command2" << QRect(144, 184, 41, 17);
        QTest::newRow("skill") << "Skill" << QRect(263, 184, 81, 22);
        QTest::newRow("status bar") << "Picture7" << QRect(8, 8, 217, 21);
        QTest::newRow("status") << "Label6" << QRect(3, 0, 233, 17);
        QTest::newRow("score panel") << "Picture6" << QRect(216, 160, 365, 233);
        QTest::newRow("total") << "totalbod" << QRect(200, 176, 201, 17);
        QTest::newRow("rule") << "Line1" << QRect(176, 160, 129, 1);
        QTest::newRow("OK") << "Command6" << QRect(298, 199, 57, 25);
        QTest::newRow("bag") << "Image2" << QRect(24, 80, 32, 32);
        QTest::newRow("rabbit") << "Image1" << QRect(24, 128, 32, 32);
    }
    void controlsStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        Rig rig;
        Form3& g = *rig.game;
        const std::map<QString, QWidget*> controls = {
            {"Picture2", g.Picture2},   {"Command3", g.Command3},       {"Command4", g.Command4},
            {"tekst", g.tekst},         {"Picture8", g.Picture8},       {"sp", g.sp},
            {"VScrollbar1", g.VScrollbar1}, {"Command2", g.Command2},   {"Skill", g.Skill},
            {"Picture7", g.Picture7},   {"Label6", g.Label6},           {"Picture6", g.Picture6},
            {"totalbod", g.totalbod},   {"Line1", g.Line1},             {"Command6", g.Command6},
            {"Image2", g.Image2},       {"Image1", g.Image1}};
        QTEST(controls.at(name)->geometry(), "area");
    }

    // The menu as it is shown over the road, in a window and full screen: a flat
    // panel (no border of its own), the speed on its light yellow box whatever lies
    // under the panel, and the controls in their colours.
    void theMenuIsPaintedFlatInItsColours_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("window") << false;
        QTest::newRow("full screen") << true;
    }
    void theMenuIsPaintedFlatInItsColours()
    {
        QFETCH(bool, fullScreen);
        Rig rig(fullScreen);
        Form3& g = *rig.game;
        QVERIFY(g.MenuShown());
        const QRect panel = g.Picture2->geometry();
        const QImage menu = painted(g, panel);
        if (QTest::currentTestFailed())
            return;
        const auto at = [&](QPoint inPanel) { return menu.pixel(inPanel) & 0xFFFFFF; };
        if (qEnvironmentVariableIsSet("CARROVAN_MENU_SHOT"))
            menu.save(qEnvironmentVariable("CARROVAN_MENU_SHOT") + (fullScreen ? "-full.png" : "-window.png"));

        // The outer two pixels all round are the panel's own colour.
        const int w = panel.width();
        const int h = panel.height();
        for (int x = 0; x < w; ++x) {
            for (int y : {0, 1, h - 2, h - 1})
                QVERIFY2(at(QPoint(x, y)) == 0x80FFFF, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
        for (int y = 0; y < h; ++y) {
            for (int x : {0, 1, w - 2, w - 1})
                QVERIFY2(at(QPoint(x, y)) == 0x80FFFF, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }

        // The speed box: light yellow at its edges, the bold black number on it, and
        // nothing of the panel or the road under it.
        // The speed bar lies over the frame's last column.
        QCOMPARE(areaOf(*g.Picture8, *g.Picture2), QRect(104, 184, 25, 17));
        const QRect box(104, 184, 24, 17);
        for (int x = box.left(); x <= box.right(); ++x) {
            QCOMPARE(at(QPoint(x, box.top())), QRgb(0xFFFFC0));
            QCOMPARE(at(QPoint(x, box.bottom())), QRgb(0xFFFFC0));
        }
        QCOMPARE(at(QPoint(box.right(), box.center().y())), QRgb(0xFFFFC0));
        const QImage speed = menu.copy(box);
        QCOMPARE(countOf(speed, 0x80FFFF) + countOf(speed, 0xCCFFFF) + countOf(speed, 0xCCFFCC), 0);
        QVERIFY(countOf(speed, 0x000000, 0x40) >= 10);
        QVERIFY(countOf(speed, 0xFFFFC0) > box.width() * box.height() / 2);

        // Button faces, and each text in its ink.
        QCOMPARE(at(areaOf(*g.Command3, *g.Picture2).topLeft() + QPoint(4, 4)), QRgb(0xFFFFC0));
        QCOMPARE(at(areaOf(*g.Command4, *g.Picture2).topLeft() + QPoint(4, 4)), QRgb(0xC0FFC0));
        const struct {
            QLabel* label;
            QRgb ink;
            int least;
        } inks[] = {{g.Label1(1), 0x0000FF, 100}, {g.Label1(2), 0xFFFFFF, 20},
                    {g.tekst, 0x0000FF, 50},      {g.Label5, 0x000000, 20},
                    {g.Label9, 0xC00000, 20},     {g.Label4, 0x000000, 20}};
        for (const auto& ink : inks) {
            const QImage text = menu.copy(areaOf(*ink.label, *g.Picture2).intersected(menu.rect()));
            QVERIFY2(countOf(text, ink.ink, 0x20) >= ink.least, qPrintable(ink.label->text()));
        }
        // The title's white copy shows only beside the blue one, lower and to the right.
        const QImage title = menu.copy(QRect(15, 7, 147, 51));
        QVERIFY(countOf(title, 0xFFFFFF) < countOf(title, 0x0000FF));
    }

    void menuControlsHaveTheirFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("title") << "Label1(1)" << "Comic Sans MS" << 24.0 << true;
        QTest::newRow("title's shadow") << "Label1(2)" << "Comic Sans MS" << 24.0 << true;
        QTest::newRow("New Game") << "Command3" << "Comic Sans MS" << 9.75 << true;
        QTest::newRow("Exit") << "Command4" << "Comic Sans MS" << 9.75 << true;
        QTest::newRow("help") << "tekst" << "Comic Sans MS" << 8.25 << false;
        QTest::newRow("GAME SPEED:") << "Label5" << "Comic Sans MS" << 9.0 << true;
        QTest::newRow("speed") << "sp" << "Arial" << 8.25 << true;
        QTest::newRow("Save") << "Command2" << "Arial" << 8.25 << true;
        QTest::newRow("SKILL:") << "Label4" << "Comic Sans MS" << 9.0 << true;
        QTest::newRow("skill") << "Skill" << "Arial" << 8.25 << true;
        QTest::newRow("<ESC> to continue") << "Label9" << "Comic Sans MS" << 9.75 << true;
    }
    void menuControlsHaveTheirFonts()
    {
        QFETCH(QString, name);
        QFETCH(double, points);
        Rig rig;
        Form3& g = *rig.game;
        const std::map<QString, QWidget*> controls = {
            {"Label1(1)", g.Label1(1)}, {"Label1(2)", g.Label1(2)}, {"Command3", g.Command3},
            {"Command4", g.Command4},   {"tekst", g.tekst},         {"Label5", g.Label5},
            {"sp", g.sp},               {"Command2", g.Command2},    {"Label4", g.Label4},
            {"Skill", g.Skill},         {"Label9", g.Label9}};
        const QFont font = controls.at(name)->font();
        QTEST(font.family(), "family");
        QTEST(font.bold(), "bold");
        // Points on a 96 dpi desktop: 4 pixels for every 3 points.
        QCOMPARE(font.pixelSize(), qRound(points * 4 / 3));
    }

    void theFirstFrameGeneratesStretch1()
    {
        Rig rig;
        rig.runFrames({}, 1);
        QCOMPARE(rig.frame, 1);
        QCOMPARE(rig.st().RoadScore, 1);
        QCOMPARE(rig.st().ScrollOffset[0], int16_t(0));
        QCOMPARE(rig.st().ScrollOffset[1], int16_t(-640));
    }

    void stretch0ComesAgainAfter640Pixels()
    {
        Rig rig;
        rig.setOff();
        QCOMPARE(rig.st().GearValue, int16_t(4));
        QVERIFY(!rig.game->Skill->isEnabled());
        int regenerated = 0;
        rig.runFrames(
            [&](int frame) {
                if (rig.st().RoadScore == 2 && regenerated == 0) {
                    regenerated = frame;
                    // Generated at offsets 640 and 0, then scrolled by this frame's pixel.
                    QCOMPARE(rig.st().ScrollOffset[0], int16_t(-639));
                    QCOMPARE(rig.st().ScrollOffset[1], int16_t(1));
                    QCOMPARE(rig.st().CarRow, int16_t(22));
                }
                rig.keepOnAClearRoad();
            },
            700);
        QCOMPARE(regenerated, 641);
        QCOMPARE(rig.st().GearValue, int16_t(4));
        QVERIFY(rig.game->BrokenInvariants().isEmpty());
    }

    void mediumsGear2BecomesGear3AtRoadScore50()
    {
        Rig rig;
        rig.setOff();
        rig.st().RoadScore = 48;
        QList<int> gears;
        rig.runFrames(
            [&](int) {
                gears << rig.st().GearValue;
                if (rig.st().ScrollOffset[0] > 0 && rig.st().RoadScore == 49)
                    rig.st().ScrollOffset = {640, 0};  // stretch 0 next frame
                rig.keepOnAClearRoad();
            },
            4);
        QCOMPARE(gears, (QList<int>{4, 4, 8, 8}));
        QCOMPARE(rig.st().MinGear, int16_t(8));
        QCOMPARE(rig.game->Label6->text(), QStringLiteral("  GEAR: 3/4    DAMAGE: 0%"));
    }

    void aStoppedCarStepsEveryFrame()
    {
        Rig rig;
        QTest::keyClick(rig.game, Qt::Key_Escape);
        rig.st().SteerDir = 1;
        rig.st().HeldKeys = 2;  // L held: the lane change goes on
        rig.runFrames({}, 5);
        QCOMPARE(rig.st().CarX, int16_t(384 + 2 * 5));
        QCOMPARE(rig.st().ScrollOffset[0], int16_t(0));
    }

    void theCarStepsEveryGearNumberPlusOneFrames_data()
    {
        QTest::addColumn<int>("skill");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("every");
        QTest::newRow("Kids, gear 1") << 0 << 1 << 2;
        QTest::newRow("Kids, gear 3") << 0 << 3 << 4;
        QTest::newRow("Medium, gear 2") << 1 << 1 << 3;
        QTest::newRow("Hard, gear 4") << 2 << 1 << 5;
    }
    void theCarStepsEveryGearNumberPlusOneFrames()
    {
        QFETCH(int, skill);
        QFETCH(int, presses);
        QFETCH(int, every);
        Rig rig;
        rig.game->Skill->setCurrentIndex(skill);
        QTest::keyClick(rig.game, Qt::Key_Escape);
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(rig.game, Qt::Key_Q);
        rig.st().SteerDir = 1;
        rig.st().HeldKeys = 2;
        QList<int> xs;
        rig.runFrames(
            [&](int) {
                xs << rig.st().CarX;
                for (auto& row : rig.st().ItemCol)
                    row.fill(0);
            },
            3 * every);
        // Two pixels on every every-th frame.
        for (int f = 0; f < xs.size(); ++f)
            QCOMPARE(xs[f], 384 + 2 * ((f + 1) / every));
    }

    // The play area is drawn only when it is to be shown. Every picture the field
    // begins to show, and every paint of it, shows the road exactly as the frame
    // that scrolled it last left it, through new stretches and hits alike. (A hit
    // draws into the road before its sound, and the road is shown again after it:
    // a pump inside a car step is left out.)
    void everyPictureShownIsTheRoadAsLastScrolled()
    {
        Rig rig;
        rig.setOff();
        PictureBox& field = *rig.game->field;
        Surface expected(S::kWidth, S::kHeight);
        int pictures = field.pictureCount();
        int picturesChecked = 0;
        int paintsChecked = 0;
        bool lastInAStep = false;
        int32_t hits = 0;
        const int32_t scoreBefore = rig.st().RoadScore;
        rig.runFrames(
            [&](int frame) {
                const bool begun = field.pictureCount() != pictures;
                pictures = field.pictureCount();
                // A picture begun since the last pump is checked unless a car step
                // was under way then: the step may have shown the road again after it.
                const bool inAStep = rig.game->StepUnderWay();
                const bool sinceAStep = lastInAStep;
                lastInAStep = inAStep;
                hits += rig.st().BagCount + rig.st().RabbitCount + (rig.st().Damage > 0 ? 1 : 0);
                // The car stays in the middle of the road and the game goes on,
                // items and hits and all.
                rig.st().Damage = 0;
                rig.st().BagCount = 0;
                rig.st().RabbitCount = 0;
                rig.st().CarX = int16_t(32 * rig.st().RowRoadCol[rig.st().CarRow] + 64);
                for (const int16_t column : rig.st().ItemCol[(rig.st().CarRow + 1) % S::kRows]) {
                    if (column != 0)
                        rig.st().CarX = int16_t(32 * column - 32);  // drives into it
                }
                rig.st().GearValue = 4;
                if (inAStep)
                    return;
                CopyRoad(rig.st(), rig.game->pictures(), expected);
                const QImage road = expected.image().convertToFormat(QImage::Format_RGB32);
                if (begun && !sinceAStep) {
                    ++picturesChecked;
                    QVERIFY2(field.surface().image().convertToFormat(QImage::Format_RGB32) == road,
                             qPrintable(QStringLiteral("picture begun in frame %1").arg(frame)));
                }
                if (frame % 16 == 0) {
                    ++paintsChecked;
                    const int paints = field.paintCount();
                    field.repaint();
                    QCOMPARE(field.paintCount(), paints + 1);
                    QVERIFY2(field.surface().image().convertToFormat(QImage::Format_RGB32) == road,
                             qPrintable(QStringLiteral("paint in frame %1").arg(frame)));
                }
            },
            1400);
        QCOMPARE(rig.frame, 1400);
        QVERIFY(picturesChecked > 0);
        QVERIFY(paintsChecked > 40);
        QVERIFY(hits > 0);
        QVERIFY(rig.st().RoadScore >= scoreBefore + 2);  // new stretches came
    }

    void aFrameLastsItsTimeFromItsStart_data()
    {
        QTest::addColumn<int>("skill");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("speedValue");
        QTest::addColumn<int>("micros");
        QTest::newRow("stopped") << 1 << 0 << 401 << 50000;
        QTest::newRow("gear 1") << 0 << 1 << 401 << 25000;
        QTest::newRow("gear 4") << 2 << 1 << 401 << 3125;
        QTest::newRow("gear 4 at 5.00") << 2 << 1 << 1 << 625;
        QTest::newRow("stopped at 2.00") << 1 << 0 << 301 << 25000;
    }
    void aFrameLastsItsTimeFromItsStart()
    {
        QFETCH(int, skill);
        QFETCH(int, presses);
        QFETCH(int, speedValue);
        QFETCH(int, micros);
        Rig rig;
        rig.game->Skill->setCurrentIndex(skill);
        QTest::keyClick(rig.game, Qt::Key_Escape);
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(rig.game, Qt::Key_Q);
        rig.game->VScrollbar1->setValue(speedValue);
        QList<int64_t> starts;
        rig.runFrames(
            [&](int) {
                starts << rig.home->tmr->startTicks;
                rig.keepOnAClearRoad();
            },
            6);
        for (int i = 1; i < starts.size(); ++i) {
            // Each reading of the fake counter takes 10 microseconds: the last pass may
            // end a reading or two after the frame's time.
            const int64_t lasted = starts[i] - starts[i - 1];
            QVERIFY2(lasted >= micros && lasted <= micros + 40,
                     qPrintable(QStringLiteral("frame %1 lasted %2").arg(i).arg(lasted)));
        }
    }

    void aGearChangedDuringTheWaitEndsTheFrameAtItsNewTime()
    {
        Rig rig;
        rig.game->Skill->setCurrentIndex(0);
        QTest::keyClick(rig.game, Qt::Key_Escape);
        QList<int64_t> starts;
        rig.runFrames(
            [&](int frame) {
                starts << rig.home->tmr->startTicks;
                // Q comes at the wait's next pump, while it sleeps towards 50 ms: frames
                // of 50 ms become 25 ms, and this one ends at 25 ms.
                if (frame == 2)
                    QTimer::singleShot(0, rig.game, [&] { QTest::keyClick(rig.game, Qt::Key_Q); });
            },
            4);
        QCOMPARE(starts.size(), 4);
        QVERIFY(starts[1] - starts[0] >= 50000 && starts[1] - starts[0] < 50040);
        QVERIFY(starts[2] - starts[1] >= 25000 && starts[2] - starts[1] < 25040);
    }

    void aTurnInTheWaitsLastPassSkipsTheNextStep_data()
    {
        QTest::addColumn<bool>("lastPass");
        QTest::addColumn<int>("xAfterNextStep");
        QTest::newRow("in the last pass") << true << 382;
        QTest::newRow("in an earlier pass") << false << 380;
    }
    void aTurnInTheWaitsLastPassSkipsTheNextStep()
    {
        QFETCH(bool, lastPass);
        Rig rig;
        rig.setOff();  // Medium, gear 2: a step every third frame
        int xAtFrame3 = -1;
        rig.runFrames(
            [&](int frame) {
                for (auto& row : rig.st().ItemCol)
                    row.fill(0);
                if (frame == 2) {
                    if (lastPass)
                        rig.counter.AdvanceMicroseconds(100000);  // the frame's time is up
                    QTest::keyPress(rig.game, Qt::Key_K);
                    QCOMPARE(rig.st().PrevSampleX, int16_t(-1));
                }
                if (frame == 3)
                    xAtFrame3 = rig.st().CarX;
            },
            4);
        QTEST(xAtFrame3, "xAfterNextStep");
        QTest::keyRelease(rig.game, Qt::Key_K);
    }

    void aSecondTimerTickAndANewGameDuringTheWaitKeepOneLoop()
    {
        Rig rig;
        rig.setOff();
        int deepest = 0;
        bool tickIgnored = false;
        int scoreAfterNewGame = -1;
        rig.runFrames(
            [&](int frame) {
                deepest = std::max(deepest, rig.game->LoopDepth());
                if (frame == 3) {
                    rig.game->Command3->click();
                    QVERIFY(rig.st().Running);
                    QVERIFY(rig.game->Timer2.isActive());
                    rig.game->Timer2Timer();
                    tickIgnored = !rig.game->Timer2.isActive();
                }
                if (frame == 4)
                    scoreAfterNewGame = rig.st().RoadScore;
            },
            8);
        QCOMPARE(rig.frame, 8);
        QCOMPARE(deepest, 1);
        QVERIFY(tickIgnored);
        QCOMPARE(scoreAfterNewGame, 1);  // the same loop went on with the new game
        QCOMPARE(rig.st().GearValue, int16_t(1));
        QVERIFY(rig.game->MenuShown());
        QCOMPARE(rig.game->LoopDepth(), 0);
    }

    void newGameActsOnlyOnceTheCarHasSetOff()
    {
        Rig rig;
        rig.st().Damage = 7;
        rig.game->Command3->click();
        QCOMPARE(rig.st().Damage, int16_t(7));
        rig.setOff();
        QTest::keyClick(rig.game, Qt::Key_Escape);
        rig.game->Command3->click();
        QCOMPARE(rig.st().Damage, int16_t(0));
        QCOMPARE(rig.st().GearValue, int16_t(1));
        QVERIFY(rig.game->MenuShown());
        QVERIFY(rig.game->Skill->isEnabled());
    }

    void escStopsTheCarAndTheMenuHoldsTheKeys()
    {
        Rig rig;
        rig.setOff();
        QTest::keyClick(rig.game, Qt::Key_Q);
        QCOMPARE(rig.st().GearValue, int16_t(8));
        QTest::keyClick(rig.game, Qt::Key_Escape);
        QVERIFY(rig.game->MenuShown());
        QCOMPARE(rig.st().GearValue, int16_t(1));
        QCOMPARE(rig.game->Label6->text(), QStringLiteral("  GEAR: 3/4    DAMAGE: 0%"));
        for (Qt::Key key : {Qt::Key_Q, Qt::Key_A, Qt::Key_K, Qt::Key_L})
            QTest::keyClick(rig.game, key);
        QCOMPARE(rig.st().GearValue, int16_t(1));
        QCOMPARE(rig.st().CarX, int16_t(384));
        QTest::keyClick(rig.game, Qt::Key_Escape);
        QVERIFY(!rig.game->MenuShown());
        QCOMPARE(rig.st().GearValue, int16_t(1));
        QTest::keyClick(rig.game, Qt::Key_Q);
        QCOMPARE(rig.st().GearValue, int16_t(4));
    }

    void steeringKeysSetAndReleaseTheirBits()
    {
        Rig rig;
        rig.setOff();
        QTest::keyPress(rig.game, Qt::Key_K);
        QCOMPARE(rig.st().CarX, int16_t(382));
        QCOMPARE(rig.st().SteerDir, int16_t(-1));
        QVERIFY(!rig.game->auticl->isHidden());
        QVERIFY(rig.game->autic->isHidden());
        QCOMPARE(rig.game->auticl->geometry(), QRect(382, 544, 32, 32));
        QTest::keyPress(rig.game, Qt::Key_L);
        QCOMPARE(rig.st().HeldKeys, int16_t(3));
        QVERIFY(!rig.game->auticd->isHidden());
        QVERIFY(rig.game->auticl->isHidden());
        QTest::keyRelease(rig.game, Qt::Key_L);
        QCOMPARE(rig.st().HeldKeys, int16_t(1));
        QCOMPARE(rig.st().SteerDir, int16_t(1));
        QTest::keyRelease(rig.game, Qt::Key_K);
        QCOMPARE(rig.st().HeldKeys, int16_t(0));
        // Arrow keys mean nothing here.
        QTest::keyClick(rig.game, Qt::Key_Left);
        QCOMPARE(rig.st().CarX, int16_t(384));
    }

    // K tapped once moves the car to the next column on the left and no further,
    // whether the tap comes between car steps or inside the sound of a step's hit
    // (where it is handled after the step, press and release in their order).
    void aTappedLaneChangeStopsAtTheNextColumn_data()
    {
        QTest::addColumn<bool>("inASound");
        QTest::addColumn<bool>("releasedInTheSound");
        QTest::newRow("between steps") << false << true;
        QTest::newRow("inside a bag's sound") << true << true;
        QTest::newRow("pressed in a bag's sound, released after") << true << false;
    }
    void aTappedLaneChangeStopsAtTheNextColumn()
    {
        QFETCH(bool, inASound);
        QFETCH(bool, releasedInTheSound);
        Rig rig;
        QTest::keyClick(rig.game, Qt::Key_Escape);  // the car stands, the road stays still
        rig.stopFrames();  // the frames run below, not from the timer inside the step's pumps
        rig.keepOnAClearRoad();
        const int16_t start = rig.st().CarX;
        if (inASound) {
            rig.st().ItemCol[rig.st().CarRow][S::Bag] = int16_t(start / 32 + 1);
            int pumps = 0;
            // The car as the step left it at its sound, and as the keys left it there.
            QList<int> carAtTheSound;
            QList<int> carAfterTheKeys;
            const auto car = [&] {
                return QList<int>{rig.st().CarX, rig.st().HeldKeys, rig.st().SteerDir};
            };
            SetPumpHook([&] {
                if (++pumps > 1)
                    return;
                carAtTheSound = car();
                QTest::keyPress(rig.game, Qt::Key_K);
                if (releasedInTheSound)
                    QTest::keyRelease(rig.game, Qt::Key_K);
                carAfterTheKeys = car();
            });
            rig.game->DriveStep(0);
            SetPumpHook({});
            QVERIFY(pumps > 0);
            QVERIFY(rig.played().contains(11));
            QCOMPARE(rig.st().BagCount, int16_t(1));
            // Inside the step the keys wait: neither the car nor its held keys moved.
            QCOMPARE(carAfterTheKeys, carAtTheSound);
            // After the step the bits are those of the keys down.
            QCOMPARE(rig.st().HeldKeys, int16_t(releasedInTheSound ? 0 : 1));
            QCOMPARE(rig.st().CarX, int16_t(start - 2));
            if (!releasedInTheSound)
                QTest::keyRelease(rig.game, Qt::Key_K);
        } else {
            QTest::keyClick(rig.game, Qt::Key_K);
        }
        QCOMPARE(rig.st().HeldKeys, int16_t(0));
        rig.runFrames([&](int) {
            for (auto& row : rig.st().ItemCol)
                row.fill(0);
        }, 60);
        QCOMPARE(rig.st().CarX, int16_t(start - 32));
        QCOMPARE(rig.st().SteerDir, int16_t(0));
        QCOMPARE(rig.st().Damage, int16_t(0));
    }

    void aKeyHeldAcrossANewGameKeepsItsBit()
    {
        Rig rig;
        rig.setOff();
        QTest::keyPress(rig.game, Qt::Key_K);
        QTest::keyClick(rig.game, Qt::Key_Escape);
        rig.game->Command3->click();
        QCOMPARE(rig.st().HeldKeys, int16_t(1));
        QCOMPARE(rig.st().CarX, int16_t(384));
        QTest::keyRelease(rig.game, Qt::Key_K);
    }

    void aBombAtTheEndShowsTheScorePanelUntilOK()
    {
        Rig rig;
        rig.setOff();
        rig.st().Damage = 95;
        rig.st().BagPoints = 4;
        rig.st().RabbitPenalty = 9;
        rig.st().ItemCol[rig.st().CarRow][S::Bomb] = 13;
        rig.runFrames({}, 100);
        QVERIFY(rig.frame < 10);
        QVERIFY(!rig.st().Running);
        QCOMPARE(rig.game->LoopDepth(), 0);
        QVERIFY(!rig.game->Picture6->isHidden());
        QCOMPARE(rig.game->Label6->text(), QStringLiteral("  GEAR: 0/4    DAMAGE: 100%"));
        QCOMPARE(rig.game->roadbod->text(), QStringLiteral("1"));
        QCOMPARE(rig.game->novacabod->text(), QStringLiteral("4"));
        QCOMPARE(rig.game->zekobodi->text(), QStringLiteral("-9"));
        QCOMPARE(rig.game->totalbod->text(), QStringLiteral("0"));
        QVERIFY(rig.played().contains(13));
        // The bomb lies under its flame in the road picture.
        QCOMPARE(pixel(rig.game->pictures().Picturex[0], 384 + 16, RowTop(2) + 20),
                 pixel(rig.game->pictures().nemaga[1], 16, 20));
        QVERIFY(pixel(rig.game->pictures().nemaga[1], 16, 20) != TransparentKey);

        QTest::keyClick(rig.game, Qt::Key_Escape);
        QVERIFY(!rig.game->Picture6->isHidden());
        QVERIFY(!rig.game->MenuShown());
        rig.game->Command6->click();
        QVERIFY(rig.game->Picture6->isHidden());
        QVERIFY(rig.game->MenuShown());
        QVERIFY(rig.st().Running);
        QCOMPARE(rig.st().Damage, int16_t(0));
        QVERIFY(rig.game->Timer2.isActive());
        // The panel keeps the last game's numbers while hidden.
        QCOMPARE(rig.game->zekobodi->text(), QStringLiteral("-9"));
    }

    // The tools take their damage before their sound and the status clamps it after;
    // a pump in that sound (the soak checks there) sees a car step under way, not a
    // damage below 0.
    void aToolAtNoDamageLeavesNoBrokenInvariantInItsSound()
    {
        Rig rig;
        rig.setOff();
        // The frame timer, due 50 ms after the load, would start the frame loop inside
        // the step's pumps on a slow machine, and the drive would go on for ever.
        rig.stopFrames();
        SwitchBankSound(rig.home->EmbedSound1, false);  // a silent clip still lets events in
        rig.st().Damage = 0;
        const int lane = rig.st().CarX / 32 + 1;
        rig.st().ItemCol[rig.st().CarRow][S::Tools] = int16_t(lane);
        rig.st().ItemCol[(rig.st().CarRow + 1) % 40][S::Tools] = int16_t(lane);
        QStringList seen;
        int pumps = 0;
        SetPumpHook([&] {
            ++pumps;
            seen << rig.game->BrokenInvariants();
        });
        rig.game->DriveStep(0);
        SetPumpHook({});
        QVERIFY(pumps > 0);
        QCOMPARE(seen, QStringList{});
        QCOMPARE(rig.st().Damage, int16_t(0));
        QVERIFY(rig.game->BrokenInvariants().isEmpty());
    }

    void aStoredSpeedIsReadByEveryNewGame_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("faster") << "101" << 101 << "400";
        QTest::newRow("slowest") << "500" << 500 << "1";
        QTest::newRow("not a number") << "quick" << 300 << "201";
        QTest::newRow("zero") << "0" << 300 << "201";
        QTest::newRow("above the bar") << "501" << 300 << "201";
    }
    void aStoredSpeedIsReadByEveryNewGame()
    {
        QFETCH(QString, stored);
        Rig rig;
        rig.game->VScrollbar1->setValue(300);
        QCOMPARE(rig.game->sp->text(), QStringLiteral("201"));
        rig.store(QStringLiteral("Speed"), stored);
        rig.setOff();
        rig.game->Command3->click();
        QTEST(rig.game->VScrollbar1->value(), "value");
        QTEST(rig.game->sp->text(), "shown");
        QCOMPARE(rig.st().SpeedFactor, SpeedFactorOf(rig.game->VScrollbar1->value()));
    }

    void anUnsavedSpeedLastsUntilTheNextGame()
    {
        Rig rig;
        rig.game->VScrollbar1->setValue(1);
        QCOMPARE(rig.st().SpeedFactor, 5.0);
        rig.setOff();
        rig.game->Command3->click();
        QCOMPARE(rig.game->VScrollbar1->value(), 401);
        QCOMPARE(rig.stored(QStringLiteral("Speed")), QStringLiteral("<none>"));
    }

    void saveWritesTheBarsValue()
    {
        Rig rig;
        rig.game->VScrollbar1->setValue(251);
        rig.game->Command2->click();
        QCOMPARE(rig.stored(QStringLiteral("Speed")), QStringLiteral("251"));
        rig.game->close();
        rig.reopen();
        QCOMPARE(rig.game->VScrollbar1->value(), 251);
        QCOMPARE(rig.game->sp->text(), QStringLiteral("250"));
    }

    void aStoreThatCannotBeReadKeepsTheBar()
    {
        Rig rig;
        rig.store(QStringLiteral("Speed"), QStringLiteral("101"));
        rig.game->VScrollbar1->setValue(300);
        QVERIFY(QFile::setPermissions(rig.home->store().FilePath(kAppName), QFile::WriteOwner));
        const test::AsOrdinaryUser user(true);
        rig.setOff();
        rig.game->Command3->click();
        QCOMPARE(rig.game->VScrollbar1->value(), 300);
    }

    void closingDuringAGameStopsTheLoopTheClipsAndRestoresTheMode()
    {
        Rig rig(true);
        QVERIFY(rig.game->DisplayChanged);
        QCOMPARE(rig.display->changes.size(), 1);
        QCOMPARE(rig.display->changes.first().width, 800);
        QCOMPARE(rig.display->changes.first().height, 600);
        QVERIFY(rig.game->fullScreenView() != nullptr);
        rig.setOff();
        rig.runFrames(
            [&](int frame) {
                rig.keepOnAClearRoad();
                if (frame == 3)
                    rig.game->close();
            },
            50);
        QCOMPARE(rig.frame, 3);
        QVERIFY(!rig.st().Running);
        QVERIFY(!rig.game->Timer2.isActive());
        QCOMPARE(rig.audio.stops, 5);
        QVERIFY(!rig.game->isLoaded());
        QCOMPARE(rig.display->changes.size(), 2);
        QCOMPARE(rig.display->changes.last().width, qRound(rig.home->scrx));
        QCOMPARE(rig.game->LoopDepth(), 0);
    }

    void exitInAWindowLeavesTheDisplayAlone()
    {
        Rig rig;
        QVERIFY(!rig.game->DisplayChanged);
        QVERIFY(rig.game->fullScreenView() == nullptr);
        rig.game->Command4->click();
        QVERIFY(!rig.game->isLoaded());
        QVERIFY(!rig.st().Running);
        QVERIFY(rig.display->changes.isEmpty());
        QCOMPARE(rig.audio.stops, 5);
        rig.reopen();
        QVERIFY(rig.game->isLoaded());
        QVERIFY(rig.st().Running);
        QVERIFY(rig.game->MenuShown());
    }
};

QTEST_MAIN(CarrovanWindow)
#include "test_carrovan_window.moc"
