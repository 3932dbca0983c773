// SPDX-License-Identifier: MIT
// Every game on a real desktop: run by desktop_check.sh under an X server with a
// window manager, and under a Wayland compositor natively and through XWayland.
// Windows here get real frames, real activation and, on X, real keys.

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>
#include <QtTest>
#include <set>

#include "games/munchola/munchola_window.h"
#include "platform/full_screen_view.h"
#include "platform/keys.h"
#include "support/game_rig.h"

using namespace vx;

Q_DECLARE_METATYPE(vx::GameIndex)


namespace {

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// sway runs the check with a virtual keyboard to type with and its own messages to
// move the focus; weston's headless backend has neither.
bool OnSway()
{
    return OnWayland() && qEnvironmentVariableIsSet("SWAYSOCK");
}

// An X client of a Wayland compositor: the compositor, not the X server, holds the
// keyboard.
bool UnderXWayland()
{
    return !OnWayland() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// Why no key can be typed into a window here as a player's would arrive, or
// nothing where they can. Both headless compositors but sway have no keyboard.
// Under weston's XWayland its window manager gives the X focus only as the
// compositor's keyboard moves, and takes back at once any focus a client sets
// itself: with no keyboard it leaves every window without one, and a key typed
// through the X server's test extension lands only where the window manager has
// not yet seen the client's own focus (chance, and nothing a player meets, whose
// compositor has a keyboard to give).
const char* NoKeysWhy()
{
    if (OnSway())
        return nullptr;
    if (OnWayland())
        return "the headless compositor has no keyboard to give a window, and a client can type none";
    if (UnderXWayland())
        return "the headless compositor has no keyboard, and its window manager takes back any focus a client sets";
    return nullptr;
}

bool TypeOnX(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Types strokes named as xdotool names keys: "x" a press and a release, "down:x"
// or "up:x" one of them, "alt+p" a key with a modifier held. On X each stroke goes
// through the X server's test extension and reaches whichever window the window
// manager gave the keyboard, as a player's would. On sway they go in one run of
// wtype, whose virtual keyboard joins the seat for the run; the compositor sends its
// keys to the focused window. The seat keeps a keyboard of its own between runs
// (desktop_check.sh starts one that never types), so the window keeps the keyboard
// when a run ends.
bool Type(const QStringList& strokes)
{
    const auto split = [](const QString& stroke, const char* prefix) {
        return stroke.startsWith(QLatin1String(prefix)) ? stroke.mid(int(qstrlen(prefix))) : QString();
    };
    if (!OnSway()) {
        for (const QString& stroke : strokes) {
            const QString down = split(stroke, "down:");
            const QString up = split(stroke, "up:");
            const bool typed = !down.isEmpty() ? TypeOnX({QStringLiteral("keydown"), down})
                               : !up.isEmpty() ? TypeOnX({QStringLiteral("keyup"), up})
                                               : TypeOnX({QStringLiteral("key"), stroke});
            if (!typed)
                return false;
        }
        return true;
    }
    QStringList arguments;
    for (const QString& stroke : strokes) {
        const qsizetype plus = stroke.indexOf(QLatin1Char('+'));
        if (const QString down = split(stroke, "down:"); !down.isEmpty())
            arguments << QStringLiteral("-P") << down;
        else if (const QString up = split(stroke, "up:"); !up.isEmpty())
            arguments << QStringLiteral("-p") << up;
        else if (plus > 0)
            arguments << QStringLiteral("-M") << stroke.left(plus) << QStringLiteral("-k") << stroke.mid(plus + 1)
                      << QStringLiteral("-m") << stroke.left(plus);
        else
            arguments << QStringLiteral("-k") << stroke;
    }
    return QProcess::execute(QStringLiteral("wtype"), arguments) == 0;
}

// On sway the compositor alone moves the keyboard: the window titled so gets it.
bool FocusOnSway(const QWidget& window)
{
    QString title = QRegularExpression::escape(window.windowTitle());
    title.replace(QLatin1Char('"'), QLatin1String("\\\""));
    const QString command =
        QStringLiteral("[pid=%1 title=\"^%2$\"] focus").arg(QCoreApplication::applicationPid()).arg(title);
    // The compositor knows a window shown a moment ago only once it has mapped it.
    return QTest::qWaitFor([&] { return QProcess::execute(QStringLiteral("swaymsg"), {command}) == 0; },
                           kPatientWaitMs);
}

bool ClickOnX(QPoint global)
{
    return TypeOnX({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

// A game opened on the rig for a check on the desktop. The games whose frames a
// timer starts would run them on the rig's fake clock while a check waits for the
// desktop: their timers are stopped.
struct DesktopGame : test::GameRig {
    DesktopGame(GameIndex game, bool fullScreen) : GameRig(game, fullScreen) { stopFrames(); }
};

// How a player opens a game from the launcher.
enum class Way { PlayMenuByKeyboard, PlayMenuByMouse, PlayOption };

// Stops a game's frame timers as its window first shows, before any of them fires:
// a game opened from the launcher's menu is loaded inside a test's wait.
class FramesStoppedAtShow : public QObject {
public:
    explicit FramesStoppedAtShow(test::GameRig& rig) : rig_(rig) { qApp->installEventFilter(this); }
    ~FramesStoppedAtShow() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == rig_.home->Game(rig_.game)) {
            rig_.window = rig_.home->Game(rig_.game);
            rig_.stopFrames();
        }
        return false;
    }

private:
    test::GameRig& rig_;
};

// Every key a game window held at any moment: on sway a key's release and the
// keyboard's leaving come together, so what the game heard is read as it happens.
class HeldKeysSeen : public QObject {
public:
    explicit HeldKeysSeen(const test::GameRig& rig) : rig_(rig) { qApp->installEventFilter(this); }
    ~HeldKeysSeen() override { qApp->removeEventFilter(this); }
    std::set<int16_t> keys;

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        if (rig_.window) {
            const auto held = rig_.window->heldKeys();
            keys.insert(held.begin(), held.end());
        }
        return false;
    }

private:
    const test::GameRig& rig_;
};

// Whether a key came up in a window.
class KeyReleaseSeen : public QObject {
public:
    KeyReleaseSeen(const QWidget& window, Qt::Key key) : window_(window), key_(key)
    {
        qApp->installEventFilter(this);
    }
    ~KeyReleaseSeen() override { qApp->removeEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_ &&
            static_cast<QKeyEvent*>(event)->key() == key_)
            seen = true;
        return false;
    }

private:
    const QWidget& window_;
    Qt::Key key_;
};

QMenu* PlayMenu(const Form1& launcher)
{
    return launcher.menuBar()->actions().at(0)->menu();
}

// The launcher in front with the keyboard, then the game opened from it the way
// given. Empty when the game's window shows; otherwise the step that failed.
// The keyboard's way types the keysyms given for Alt's P and the game's letter,
// those of the layout in use at those keys' places; by default the US ones.
QString OpenFromTheLauncher(test::GameRig& rig, Way way, const QString& keyOfP = QStringLiteral("p"),
                            const QString& keyOfLetter = {})
{
    constexpr int kPatienceMs = 60000;
    Form1& launcher = *rig.home;
    launcher.show();
    launcher.raise();
    launcher.activateWindow();
    if (!QTest::qWaitForWindowActive(&launcher, kPatienceMs))
        return QStringLiteral("the launcher never had the keyboard");
    QAction* item = launcher.cp(MenuIndex(rig.game));
    QMenu* play = PlayMenu(launcher);
    const auto menuShows = [&] { return QTest::qWaitFor([&] { return play->isVisible(); }, kPatienceMs); };
    switch (way) {
    case Way::PlayMenuByKeyboard: {
        const QString letter =
            keyOfLetter.isEmpty() ? QString(item->text().at(item->text().indexOf(QLatin1Char('&')) + 1).toLower())
                                  : keyOfLetter;
        if (OnSway()) {
            // A Wayland client cannot tell that it has the keyboard: sway is asked to
            // focus the launcher, and gives it the keyboard with the first key typed
            // after. A Shift first, seen to arrive, so that Alt+P finds the window
            // holding the keyboard already.
            if (!FocusOnSway(launcher))
                return QStringLiteral("sway could not focus the launcher");
            const KeyReleaseSeen shift(launcher, Qt::Key_Shift);
            if (!Type({QStringLiteral("Shift_L")}) ||
                !QTest::qWaitFor([&] { return shift.seen; }, kPatienceMs))
                return QStringLiteral("the launcher never heard a key");
        }
        if (!Type({QStringLiteral("alt+") + keyOfP}) || !menuShows())
            return QStringLiteral("Alt+P did not open the Play menu");
        if (!Type({letter}))
            return QStringLiteral("the game's letter could not be typed");
        break;
    }
    case Way::PlayMenuByMouse: {
        QMenuBar& bar = *launcher.menuBar();
        const QRect title = bar.actionGeometry(bar.actions().at(0));
        if (!ClickOnX(bar.mapToGlobal(title.center())) || !menuShows())
            return QStringLiteral("a click on Play did not open its menu");
        // The menu is placed by the window manager's reply: its place is read once it shows.
        if (!ClickOnX(play->mapToGlobal(play->actionGeometry(item).center())))
            return QStringLiteral("the game's item could not be clicked");
        break;
    }
    case Way::PlayOption:
        // As the program does for --play: the item's click once the launcher shows.
        launcher.PlayClick(rig.game);
        break;
    }
    if (!QTest::qWaitFor([&] { return rig.window && rig.window->isVisible(); }, kPatienceMs))
        return QStringLiteral("the game's window did not show");
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(Way)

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
        QVERIFY(QTest::qWaitForWindowExposed(rig.window, kPatientWaitMs));
        const QSize designed = GameEntryOf(rig.window->traits().index).designedSize;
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
        QVERIFY(QTest::qWaitForWindowExposed(view, kPatientWaitMs));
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
        QVERIFY(QTest::qWaitForWindowExposed(&front, kPatientWaitMs));
        if (const char* why = NoKeysWhy())
            QSKIP(why);
        QTRY_VERIFY(front.isActiveWindow());
        // A key no game acts on: only that it arrives is checked.
        HeldKeysSeen seen(rig);
        QVERIFY(Type({QStringLiteral("down:x"), QStringLiteral("up:x")}));
        QTRY_COMPARE(seen.keys.size(), size_t(1));
        QTRY_VERIFY(rig.window->heldKeys().empty());
    }

    void aGameOpenedFromTheLauncherHearsTheFirstKey_data()
    {
        QTest::addColumn<GameIndex>("game");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<Way>("way");
        const std::pair<Way, const char*> ways[] = {{Way::PlayMenuByKeyboard, "Play menu by keyboard"},
                                                    {Way::PlayMenuByMouse, "Play menu by mouse"},
                                                    {Way::PlayOption, "--play"}};
        for (const GameIndex game : kAllGames) {
            for (const bool fullScreen : {false, true}) {
                for (const auto& [way, name] : ways) {
                    QTest::addRow("%s %s, %s", GameName(game), fullScreen ? "full screen" : "windowed", name)
                        << game << fullScreen << way;
                }
            }
        }
    }
    // The way a player goes: the launcher has the keyboard, the game is chosen from
    // it, and the game's first key acts at once, with no click to wake it.
    void aGameOpenedFromTheLauncherHearsTheFirstKey()
    {
        if (const char* why = NoKeysWhy())
            QSKIP(why);
        QFETCH(GameIndex, game);
        QFETCH(bool, fullScreen);
        QFETCH(Way, way);
        if (way == Way::PlayMenuByMouse && OnSway())
            QSKIP("the headless compositor has no pointer to click with");
        test::GameRig rig(game, fullScreen, {}, test::GameRig::Opening::Unopened);
        FramesStoppedAtShow stopped(rig);
        const QString failed = OpenFromTheLauncher(rig, way);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QWidget& front = rig.front();
        QVERIFY(QTest::qWaitForWindowExposed(&front, 60000));
        QTRY_VERIFY_WITH_TIMEOUT(front.isActiveWindow(), 60000);
        // A key no game acts on: only that it arrives is checked.
        HeldKeysSeen seen(rig);
        QVERIFY(Type({QStringLiteral("down:x"), QStringLiteral("up:x")}));
        QTRY_COMPARE_WITH_TIMEOUT(seen.keys.size(), size_t(1), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->heldKeys().empty(), 60000);
    }

    void tabGivesTheWindowsControlsTheKeyboard_data() { everyGame(true); }
    // Opened from the Play menu by keyboard, windowed or full screen: Tab gives the
    // window's first control the keyboard with its mark around it, and Esc gives the
    // keyboard back to the game.
    void tabGivesTheWindowsControlsTheKeyboard()
    {
        if (const char* why = NoKeysWhy())
            QSKIP(why);
        QFETCH(GameIndex, game);
        QFETCH(bool, fullScreen);
        test::GameRig rig(game, fullScreen, {}, test::GameRig::Opening::Unopened);
        FramesStoppedAtShow stopped(rig);
        const QString failed = OpenFromTheLauncher(rig, Way::PlayMenuByKeyboard);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QTRY_VERIFY_WITH_TIMEOUT(rig.front().isActiveWindow(), 60000);
        QVERIFY(Type({QStringLiteral("Tab")}));
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->focusWidget() && rig.window->focusWidget() != rig.window, 60000);
        const QWidget* control = rig.window->focusWidget();
        QCOMPARE(control, rig.window->KeyboardControls().value(0));
        QVERIFY(rig.window->focusMark()->isVisible());
        if (OnSway())
            QTRY_VERIFY_WITH_TIMEOUT(rig.front().isActiveWindow(), 60000);
        QVERIFY(Type({QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->focusMark()->isVisible(), 60000);
        QVERIFY(rig.window->heldKeys().empty());
    }

    void keysGoByTheirPlaceOnLayoutsWithoutLatinLetters_data()
    {
        // The keysyms each layout has at the places of P, M, Q and W.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("us") << "us" << QStringList{"p", "m", "q", "w"};
        QTest::newRow("fr: by the labels") << "fr" << QStringList{"p", "m", "q", "w"};
        QTest::newRow("ru") << "ru"
                            << QStringList{"Cyrillic_ze", "Cyrillic_softsign", "Cyrillic_shorti", "Cyrillic_tse"};
        QTest::newRow("gr") << "gr" << QStringList{"Greek_pi", "Greek_mu", "semicolon", "Greek_finalsmallsigma"};
    }
    // On one layout alone, as a player has it: Alt+P and Munchola's letter open the
    // game, Q is the game's up, and Ctrl+W closes the window.
    void keysGoByTheirPlaceOnLayoutsWithoutLatinLetters()
    {
        if (OnWayland() || UnderXWayland())
            QSKIP("the compositor, not the X server, holds the layout");
        QFETCH(QString, layout);
        QFETCH(QStringList, keys);
        QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layout}), 0);
        const auto usAgain = qScopeGuard(
            [] { QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us")}); });
        test::GameRig rig(GameIndex::Munchola, false, {}, test::GameRig::Opening::Unopened);
        FramesStoppedAtShow stopped(rig);
        const QString failed = OpenFromTheLauncher(rig, Way::PlayMenuByKeyboard, keys[0], keys[1]);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->isActiveWindow(), 60000);
        QVERIFY(Type({QStringLiteral("down:") + keys[2]}));
        QTRY_COMPARE_WITH_TIMEOUT(rig.window->heldKeys(), std::vector<int16_t>{KeyCode::Q}, 60000);
        QVERIFY(Type({QStringLiteral("up:") + keys[2]}));
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->heldKeys().empty(), 60000);
        QVERIFY(Type({QStringLiteral("ctrl+") + keys[3]}));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), 60000);
    }

    void aKeyHeldAcrossAFocusChangeLeavesNothingHeld_data() { everyGame(true); }
    void aKeyHeldAcrossAFocusChangeLeavesNothingHeld()
    {
        if (const char* why = NoKeysWhy())
            QSKIP(why);
        QFETCH(GameIndex, game);
        QFETCH(bool, fullScreen);
        DesktopGame rig(game, fullScreen);
        QWidget& front = rig.front();
        QVERIFY(QTest::qWaitForWindowExposed(&front, kPatientWaitMs));
        QTRY_VERIFY(front.isActiveWindow());
        HeldKeysSeen seen(rig);
        QVERIFY(Type({QStringLiteral("down:x")}));
        QTRY_COMPARE(seen.keys.size(), size_t(1));

        rig.home->show();
        if (OnSway()) {
            QVERIFY(QTest::qWaitForWindowExposed(rig.home.get(), kPatientWaitMs));
            QVERIFY(FocusOnSway(*rig.home));
        } else {
            rig.home->raise();
            rig.home->activateWindow();
        }
        QTRY_VERIFY(rig.home->isActiveWindow());
        QVERIFY(Type({QStringLiteral("up:x")}));
        if (OnSway()) {
            QVERIFY(FocusOnSway(front));
        } else {
            front.raise();
            front.activateWindow();
        }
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
