// SPDX-License-Identifier: MIT
// Every game on a real desktop: run by desktop_check.sh under an X server with a
// window manager, and under a Wayland compositor natively and through XWayland.
// Windows here get real frames, real activation and, on X, real keys.

#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>
#include <QtTest>

#include "games/carrovan/carrovan_window.h"
#include "games/munchola/munchola_window.h"
#include "games/tallimo/tallimo_window.h"
#include "platform/full_screen_view.h"
#include "support/game_rig.h"

using namespace vx;

Q_DECLARE_METATYPE(vx::GameIndex)

namespace {

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Keys typed through the X server's test extension reach whichever window the
// window manager gave the keyboard, as a player's would.
bool TypeOnX(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// A game opened on the rig for a check on the desktop. The games whose frames a
// timer starts would run them on the rig's fake clock while a check waits for the
// desktop: their timers are stopped.
struct DesktopGame : test::GameRig {
    DesktopGame(GameIndex game, bool fullScreen) : GameRig(game, fullScreen)
    {
        if (game == GameIndex::Carrovan)
            form<Form3>().Timer2.stop();
        if (game == GameIndex::Tallimo)
            form<Form5>().Timer1.stop();
    }
};

}  // namespace

class DesktopCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qInfo("platform %s, screen %dx%d", qPrintable(QGuiApplication::platformName()),
              QGuiApplication::primaryScreen()->size().width(),
              QGuiApplication::primaryScreen()->size().height());
    }

    void aWindowedGameShowsItsWholeDesignedClientArea_data() { everyGame(false); }
    void aWindowedGameShowsItsWholeDesignedClientArea()
    {
        QFETCH(GameIndex, game);
        DesktopGame rig(game, false);
        QVERIFY(QTest::qWaitForWindowExposed(rig.window));
        const QSize designed = rig.window->traits().designedSize;
        QCOMPARE(rig.window->size(), designed);
        QCOMPARE(rig.window->windowHandle()->size(), designed);
        QVERIFY(!(rig.window->windowHandle()->flags() & Qt::WindowMaximizeButtonHint));
        // The frame goes around the client area, never into it.
        QTRY_VERIFY(rig.window->frameGeometry().contains(rig.window->geometry()));
        if (game == GameIndex::Munchola) {
            const QLabel* time = rig.form<Form2>().Cash2;
            QVERIFY(rig.window->rect().contains(time->geometry()));
            QVERIFY(time->isVisible());
            QVERIFY(!time->visibleRegion().isEmpty());
            QCOMPARE(time->visibleRegion().boundingRect(), time->rect());
        }
    }

    void aFullScreenGameCoversTheWholeScreen_data() { everyGame(false); }
    void aFullScreenGameCoversTheWholeScreen()
    {
        QFETCH(GameIndex, game);
        DesktopGame rig(game, true);
        FullScreenView* view = rig.window->fullScreenView();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const QScreen* screen = view->screen();
        QTRY_VERIFY(view->windowHandle()->windowStates() & Qt::WindowFullScreen);
        QTRY_COMPARE(view->size(), screen->size());
        if (!OnWayland())
            QTRY_COMPARE(view->frameGeometry(), screen->geometry());
    }

    void theFirstKeyReachesTheGameWithoutAClick_data() { everyGame(true); }
    void theFirstKeyReachesTheGameWithoutAClick()
    {
        QFETCH(GameIndex, game);
        QFETCH(bool, fullScreen);
        DesktopGame rig(game, fullScreen);
        QWidget& front = rig.front();
        QVERIFY(QTest::qWaitForWindowExposed(&front));
        if (OnWayland())
            QSKIP("the headless compositor has no keyboard to give a window, and a client can type none");
        QTRY_VERIFY(front.isActiveWindow());
        // A key no game acts on: only that it arrives is checked.
        QVERIFY(TypeOnX({QStringLiteral("keydown"), QStringLiteral("x")}));
        QTRY_COMPARE(rig.window->heldKeys().size(), size_t(1));
        QVERIFY(TypeOnX({QStringLiteral("keyup"), QStringLiteral("x")}));
        QTRY_VERIFY(rig.window->heldKeys().empty());
    }

    void aKeyHeldAcrossAFocusChangeLeavesNothingHeld_data() { everyGame(true); }
    void aKeyHeldAcrossAFocusChangeLeavesNothingHeld()
    {
        if (OnWayland())
            QSKIP("a Wayland client can neither type keys nor take the keyboard from another window");
        // Under XWayland too the compositor, not a client's request, moves the keyboard.
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
            QSKIP("under XWayland a client cannot take the keyboard from another window");
        QFETCH(GameIndex, game);
        QFETCH(bool, fullScreen);
        DesktopGame rig(game, fullScreen);
        QWidget& front = rig.front();
        QVERIFY(QTest::qWaitForWindowExposed(&front));
        QTRY_VERIFY(front.isActiveWindow());
        QVERIFY(TypeOnX({QStringLiteral("keydown"), QStringLiteral("x")}));
        QTRY_COMPARE(rig.window->heldKeys().size(), size_t(1));

        rig.home->show();
        rig.home->raise();
        rig.home->activateWindow();
        QTRY_VERIFY(rig.home->isActiveWindow());
        QVERIFY(TypeOnX({QStringLiteral("keyup"), QStringLiteral("x")}));
        front.raise();
        front.activateWindow();
        QTRY_VERIFY(front.isActiveWindow());
        QVERIFY(rig.window->heldKeys().empty());
    }

private:
    static void everyGame(bool bothModes)
    {
        QTest::addColumn<GameIndex>("game");
        QTest::addColumn<bool>("fullScreen");
        for (const GameIndex game : kAllGames) {
            if (!bothModes) {
                QTest::addRow("%s", GameName(game)) << game << false;
                continue;
            }
            QTest::addRow("%s windowed", GameName(game)) << game << false;
            QTest::addRow("%s full screen", GameName(game)) << game << true;
        }
    }
};

QTEST_MAIN(DesktopCheck)
#include "desktop_check.moc"
