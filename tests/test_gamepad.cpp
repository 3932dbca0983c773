// SPDX-License-Identifier: MIT
// Every game and a pad: SDL's virtual joystick, attached here, drives the games as
// the keyboard does, through the window that has the keyboard.

#include <SDL.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "games/bounzel/bounzel_window.h"
#include "games/carrovan/carrovan_window.h"
#include "games/munchola/munchola_window.h"
#include "games/squell/squell_window.h"
#include "games/tallimo/tallimo_window.h"
#include "platform/pump.h"
#include "support/game_rig.h"

using namespace vx;

Q_DECLARE_METATYPE(vx::GameIndex)

namespace {

// A pad that no device stands behind; SDL's mapping database knows it as a game
// controller whose buttons and axes are numbered as SDL numbers a controller's.
class VirtualPad {
public:
    VirtualPad()
    {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index_ >= 0 && SDL_IsGameController(index_))
            joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return joystick_ != nullptr; }
    /// SDL's word that the pad went, and nothing else: the releases SDL sends of its
    /// own when a device goes are not there to let its held inputs go.
    void toldRemoved()
    {
        SDL_Event event{};
        event.type = SDL_CONTROLLERDEVICEREMOVED;
        event.cdevice.which = SDL_JoystickInstanceID(joystick_);
        SDL_PushEvent(&event);
    }
    void button(int button, bool down) { SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0); }
    void axis(int axis, int value) { SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value)); }
    void unplug()
    {
        if (!joystick_)
            return;
        SDL_JoystickClose(joystick_);
        SDL_JoystickDetachVirtual(index_);
        joystick_ = nullptr;
    }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// A pad's control: a button, or an axis pushed to a value.
struct Control {
    bool isAxis = false;
    int number = 0;
    int value = 0;
};

void Apply(VirtualPad& pad, const Control& control, bool pushed)
{
    if (control.isAxis)
        pad.axis(control.number, pushed ? control.value : 0);
    else
        pad.button(control.number, pushed);
}

// What the games' rules read of the keys, as numbers: held-key flags, and what a
// press does at once where a press acts (the ship's step, the car's gear, a menu).
QList<int> KeyState(test::GameRig& rig)
{
    return rig.window->KeysAsRead();
}

// A game whose keys act at once: the car and the ship are under way (their frames
// stopped, so that only the keys move them; the car in a gear it can shift either
// way), and the window has the keyboard.
void Prepare(test::GameRig& rig)
{
    rig.stopFrames();
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.front(), kPatientWaitMs));
    if (rig.game == GameIndex::Carrovan) {
        QTest::keyClick(rig.window, Qt::Key_Escape);
        rig.stopFrames();
        QTest::keyClick(rig.window, Qt::Key_Q);
        QTest::keyClick(rig.window, Qt::Key_Q);
    }
    if (rig.game == GameIndex::Tallimo) {
        QTest::keyClick(rig.window, Qt::Key_Escape);
        rig.stopFrames();
    }
}

void Poll(test::GameRig& rig)
{
    rig.home->gamepads.Poll();
}

QPushButton* ButtonCalled(QWidget& window, const QString& caption)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

constexpr int kFar = 20000;  // a stick pushed well past its dead zone

// The pad's repeat on a clock of the test's own: the ticks of its timer are held back
// as they come, and tick() lets one through. The timer is found at its first tick: it
// is the window's input's, and so the one timer that lies inside the window's own
// storage (a game's frames are stopped, and their timers lie outside it).
class RepeatClock : public QObject {
public:
    explicit RepeatClock(const GameForm& window) : window_(window) { qApp->installEventFilter(this); }
    ~RepeatClock() override { qApp->removeEventFilter(this); }

    // The repeat's timer, once it has ticked once, and how long it waited then: the
    // pause before the first repeat.
    QTimer* timer = nullptr;
    int pause = 0;

    /// One tick of the repeat, as the timer would give it while it runs.
    bool tick()
    {
        if (!timer || !timer->isActive())
            return false;
        QTimerEvent event(timer->timerId());
        passing_ = &event;
        QCoreApplication::sendEvent(timer, &event);
        passing_ = nullptr;
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The tick let through passes; one due meanwhile (the game may pump in its
        // step) is held back as any other.
        if (event->type() != QEvent::Timer || event == passing_)
            return false;
        auto* ticking = qobject_cast<QTimer*>(watched);
        const auto* at = reinterpret_cast<const char*>(ticking);
        const auto* window = reinterpret_cast<const char*>(&window_);
        if (!ticking || at < window || at >= window + sizeof(GameForm))
            return false;
        if (!timer) {
            timer = ticking;
            pause = ticking->interval();
        }
        return true;
    }

private:
    const GameForm& window_;
    const QEvent* passing_ = nullptr;
};

}  // namespace

Q_DECLARE_METATYPE(Control)

class TestGamepad : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void thePadsOpenWithAGameWindowNotWithTheLauncher();
    void aPadControlHoldsWhatItsKeyHolds_data();
    void aPadControlHoldsWhatItsKeyHolds();
    void theStickHoldsPastADeadZoneAndLetsGoInsideIt_data();
    void theStickHoldsPastADeadZoneAndLetsGoInsideIt();
    void aPadUnpluggedWithADirectionHeldLeavesNothingHeld_data();
    void aPadUnpluggedWithADirectionHeldLeavesNothingHeld();
    void aDirectionHeldByPadAndKeyIsLetGoWhenBothLetGo_data();
    void aDirectionHeldByPadAndKeyIsLetGoWhenBothLetGo();
    void padButtonsPressTheWindowsButtons_data();
    void padButtonsPressTheWindowsButtons();
    void backClosesTheWindow_data();
    void backClosesTheWindow();
    void onlyTheWindowWithTheKeyboardHearsThePad();
    void aDirectionHeldOnThePadRepeatsAsAHeldKeyDoes();
    void theRepeatIsTheLastDirectionsAndOnlyWhileThePadAloneHoldsIt_data();
    void theRepeatIsTheLastDirectionsAndOnlyWhileThePadAloneHoldsIt();
    void aPadReadInsideTheGamesKeyHandlerTellsTheDownBeforeTheUp();
};

void TestGamepad::initTestCase()
{
    // Kept up for the whole test, so that the virtual pads outlive each launcher's pads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QCOMPARE(SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER), 0);
}

void TestGamepad::cleanupTestCase()
{
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
}

void TestGamepad::thePadsOpenWithAGameWindowNotWithTheLauncher()
{
    QTemporaryDir folder;
    Form1 home{SettingsStore(folder.path())};
    home.show();
    QVERIFY(QTest::qWaitForWindowExposed(&home, kPatientWaitMs));
    QVERIFY(!home.gamepads.IsOpen());
    test::GameRig rig(GameIndex::Munchola);
    QVERIFY(rig.home->gamepads.IsOpen());
    VirtualPad pad;
    QVERIFY(pad.plugged());
    Poll(rig);
    QCOMPARE(rig.home->gamepads.PadCount(), 1);
    pad.unplug();
    Poll(rig);
    QCOMPARE(rig.home->gamepads.PadCount(), 0);
}

void TestGamepad::aPadControlHoldsWhatItsKeyHolds_data()
{
    QTest::addColumn<GameIndex>("game");
    QTest::addColumn<Control>("control");
    QTest::addColumn<int>("key");
    const std::pair<const char*, Control> dpad[] = {
        {"d-pad up", {false, SDL_CONTROLLER_BUTTON_DPAD_UP}},
        {"d-pad down", {false, SDL_CONTROLLER_BUTTON_DPAD_DOWN}},
        {"d-pad left", {false, SDL_CONTROLLER_BUTTON_DPAD_LEFT}},
        {"d-pad right", {false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}}};
    const std::pair<const char*, Control> stick[] = {
        {"stick up", {true, SDL_CONTROLLER_AXIS_LEFTY, -kFar}},
        {"stick down", {true, SDL_CONTROLLER_AXIS_LEFTY, kFar}},
        {"stick left", {true, SDL_CONTROLLER_AXIS_LEFTX, -kFar}},
        {"stick right", {true, SDL_CONTROLLER_AXIS_LEFTX, kFar}}};
    const Qt::Key arrows[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    const Qt::Key gears[] = {Qt::Key_Q, Qt::Key_A, Qt::Key_K, Qt::Key_L};
    for (const GameIndex game : kAllGames) {
        // The car game reads Q, A, K and L only; the ship reads the arrows only, and
        // its up and down do nothing.
        const Qt::Key* keys = game == GameIndex::Carrovan ? gears : arrows;
        for (int i = 0; i < 4; ++i) {
            if (game == GameIndex::Tallimo && i < 2)
                continue;
            QTest::addRow("%s %s", GameName(game), dpad[i].first) << game << dpad[i].second << int(keys[i]);
            QTest::addRow("%s %s", GameName(game), stick[i].first) << game << stick[i].second << int(keys[i]);
        }
    }
    const Control start{false, SDL_CONTROLLER_BUTTON_START};
    QTest::newRow("Carrovan Start") << GameIndex::Carrovan << start << int(Qt::Key_Escape);
    QTest::newRow("Tallimo Start") << GameIndex::Tallimo << start << int(Qt::Key_Escape);
}

// The same game, once with the key and once with the pad: the rules see the same.
void TestGamepad::aPadControlHoldsWhatItsKeyHolds()
{
    QFETCH(GameIndex, game);
    QFETCH(Control, control);
    QFETCH(int, key);
    QList<int> before;
    QList<int> keyHeld;
    QList<int> keyLetGo;
    {
        test::GameRig rig(game);
        Prepare(rig);
        before = KeyState(rig);
        QTest::keyPress(rig.window, Qt::Key(key));
        keyHeld = KeyState(rig);
        QTest::keyRelease(rig.window, Qt::Key(key));
        keyLetGo = KeyState(rig);
    }
    QVERIFY2(keyHeld != before, "the key does something in the game");

    test::GameRig rig(game);
    Prepare(rig);
    VirtualPad pad;
    QVERIFY(pad.plugged());
    Poll(rig);
    QCOMPARE(KeyState(rig), before);
    Apply(pad, control, true);
    Poll(rig);
    QCOMPARE(KeyState(rig), keyHeld);
    QCOMPARE(rig.window->heldKeys(), std::vector<int16_t>{int16_t(KeyCodeFromQt(key))});
    Apply(pad, control, false);
    Poll(rig);
    QCOMPARE(KeyState(rig), keyLetGo);
    QVERIFY(rig.window->heldKeys().empty());
}

void TestGamepad::theStickHoldsPastADeadZoneAndLetsGoInsideIt_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<bool>>("held");
    QTest::newRow("a small push holds nothing") << QList<int>{3000, 7000, 0} << QList<bool>{false, false, false};
    QTest::newRow("past the dead zone") << QList<int>{12000, 32767, 0} << QList<bool>{true, true, false};
    QTest::newRow("a stick at the dead zone's edge does not flicker")
        << QList<int>{12000, 8000, 9000, 8000} << QList<bool>{true, true, true, true};
    QTest::newRow("coming from rest, the edge holds nothing")
        << QList<int>{8000, 9000, 8000} << QList<bool>{false, false, false};
    QTest::newRow("back inside the dead zone lets go") << QList<int>{12000, 5000, 8000}
                                                       << QList<bool>{true, false, false};
    QTest::newRow("the other way lets go and holds the other")
        << QList<int>{12000, -12000, -32768} << QList<bool>{true, false, false};
}

void TestGamepad::theStickHoldsPastADeadZoneAndLetsGoInsideIt()
{
    QFETCH(QList<int>, values);
    QFETCH(QList<bool>, held);
    test::GameRig rig(GameIndex::Bounzel);
    Prepare(rig);
    VirtualPad pad;
    QVERIFY(pad.plugged());
    Poll(rig);
    for (int i = 0; i < values.size(); ++i) {
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, values[i]);
        Poll(rig);
        QCOMPARE(rig.home->gamepads.Held(PadInput::Right), held[i]);
        QCOMPARE(rig.form<Form4>().state().KeysX == 2, held[i]);
        QCOMPARE(rig.home->gamepads.Held(PadInput::Left), values[i] <= -12000);
    }
}

void TestGamepad::aPadUnpluggedWithADirectionHeldLeavesNothingHeld_data()
{
    QTest::addColumn<GameIndex>("game");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("removalAlone");
    for (const GameIndex game : kAllGames) {
        for (const bool fullScreen : {false, true}) {
            QTest::addRow("%s %s", GameName(game), fullScreen ? "full screen" : "windowed")
                << game << fullScreen << false;
        }
    }
    QTest::newRow("Munchola windowed, the removal told alone") << GameIndex::Munchola << false << true;
}

void TestGamepad::aPadUnpluggedWithADirectionHeldLeavesNothingHeld()
{
    QFETCH(GameIndex, game);
    QFETCH(bool, fullScreen);
    QFETCH(bool, removalAlone);
    test::GameRig rig(game, fullScreen);
    Prepare(rig);
    const QList<int> before = KeyState(rig);
    VirtualPad pad;
    QVERIFY(pad.plugged());
    Poll(rig);
    // Both the d-pad and the stick hold it.
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, -kFar);
    Poll(rig);
    QCOMPARE(rig.window->heldKeys().size(), size_t(1));
    if (removalAlone)
        pad.toldRemoved();
    else
        pad.unplug();
    Poll(rig);
    QCOMPARE(rig.home->gamepads.PadCount(), 0);
    QVERIFY(rig.window->heldKeys().empty());
    QVERIFY(!rig.home->gamepads.Held(PadInput::Left));
    // The ship and the car stepped on the press; nothing stays held.
    if (game == GameIndex::Carrovan)
        QCOMPARE(rig.form<Form3>().state().HeldKeys, int16_t(0));
    else if (game != GameIndex::Tallimo)
        QCOMPARE(KeyState(rig), before);
}

void TestGamepad::aDirectionHeldByPadAndKeyIsLetGoWhenBothLetGo_data()
{
    QTest::addColumn<bool>("keyLetsGoFirst");
    QTest::newRow("key first") << true;
    QTest::newRow("pad first") << false;
}

void TestGamepad::aDirectionHeldByPadAndKeyIsLetGoWhenBothLetGo()
{
    QFETCH(bool, keyLetsGoFirst);
    test::GameRig rig(GameIndex::Munchola);
    Prepare(rig);
    const auto& st = rig.form<Form2>().state();
    VirtualPad pad;
    QVERIFY(pad.plugged());
    Poll(rig);
    QTest::keyPress(rig.window, Qt::Key_Left);
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Poll(rig);
    QCOMPARE(st.KeysH, int16_t(1));
    const auto letGo = [&](bool key) {
        if (key) {
            QTest::keyRelease(rig.window, Qt::Key_Left);
        } else {
            pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
            Poll(rig);
        }
    };
    letGo(keyLetsGoFirst);
    QCOMPARE(st.KeysH, int16_t(1));
    QCOMPARE(rig.window->heldKeys(), std::vector<int16_t>{KeyCode::Left});
    letGo(!keyLetsGoFirst);
    QCOMPARE(st.KeysH, int16_t(0));
    QVERIFY(rig.window->heldKeys().empty());
}

void TestGamepad::padButtonsPressTheWindowsButtons_data()
{
    QTest::addColumn<GameIndex>("game");
    QTest::addColumn<int>("padButton");
    QTest::addColumn<QString>("button");
    for (const GameIndex game : {GameIndex::Munchola, GameIndex::Bounzel, GameIndex::Squell}) {
        QTest::addRow("%s south", GameName(game))
            << game << int(SDL_CONTROLLER_BUTTON_A) << QStringLiteral("Continue");
        QTest::addRow("%s Start", GameName(game))
            << game << int(SDL_CONTROLLER_BUTTON_START) << QStringLiteral("New Game");
    }
}

void TestGamepad::padButtonsPressTheWindowsButtons()
{
    QFETCH(GameIndex, game);
    QFETCH(int, padButton);
    QFETCH(QString, button);
    test::GameRig rig(game);
    Prepare(rig);
    QPushButton* target = ButtonCalled(*rig.window, button);
    QVERIFY(target && target->isVisible());
    VirtualPad pad;
    QVERIFY(pad.plugged());
    Poll(rig);
    QSignalSpy clicks(target, &QPushButton::clicked);
    // "Continue" runs the game's loop inside its click: stopped at its second frame.
    rig.runFrames(
        [&] {
            pad.button(padButton, true);
            Poll(rig);
            pad.button(padButton, false);
            Poll(rig);
            QTRY_COMPARE(clicks.size(), 1);
        },
        {}, 2, [&] { rig.window->ExitClick(); });
    QCOMPARE(clicks.size(), 1);
    QVERIFY(rig.window->heldKeys().empty());
}

void TestGamepad::backClosesTheWindow_data()
{
    QTest::addColumn<GameIndex>("game");
    for (const GameIndex game : kAllGames)
        QTest::addRow("%s", GameName(game)) << game;
}

void TestGamepad::backClosesTheWindow()
{
    QFETCH(GameIndex, game);
    test::GameRig rig(game);
    Prepare(rig);
    QSignalSpy unloaded(rig.window, &GameForm::unloaded);
    VirtualPad pad;
    QVERIFY(pad.plugged());
    Poll(rig);
    pad.button(SDL_CONTROLLER_BUTTON_BACK, true);
    Poll(rig);
    QTRY_COMPARE(unloaded.size(), 1);
    QVERIFY(!rig.window->isVisible());
}

void TestGamepad::onlyTheWindowWithTheKeyboardHearsThePad()
{
    test::GameRig rig(GameIndex::Munchola);
    rig.home->PlayClick(GameIndex::Bounzel);
    auto& munchola = rig.form<Form2>();
    auto& bounzel = *static_cast<Form4*>(rig.home->Game(GameIndex::Bounzel));
    VirtualPad pad;
    QVERIFY(pad.plugged());
    Poll(rig);
    const auto press = [&](bool down) {
        pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, down);
        Poll(rig);
    };

    munchola.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&munchola, kPatientWaitMs));
    press(true);
    QCOMPARE(munchola.state().KeysH, int16_t(1));
    QCOMPARE(bounzel.state().KeysX, int16_t(0));
    press(false);

    rig.home->show();
    rig.home->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.home.get(), kPatientWaitMs));
    press(true);
    QCOMPARE(munchola.state().KeysH, int16_t(0));
    QCOMPARE(bounzel.state().KeysX, int16_t(0));
    press(false);

    bounzel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&bounzel, kPatientWaitMs));
    press(true);
    QCOMPARE(munchola.state().KeysH, int16_t(0));
    QCOMPARE(bounzel.state().KeysX, int16_t(1));
}

// The ship steps once a press: held on the pad, it goes on stepping.
void TestGamepad::aDirectionHeldOnThePadRepeatsAsAHeldKeyDoes()
{
    test::GameRig rig(GameIndex::Tallimo);
    Prepare(rig);
    const auto& st = rig.form<Form5>().state();
    const int start = st.ShipX;
    VirtualPad pad;
    QVERIFY(pad.plugged());
    Poll(rig);
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Poll(rig);
    QCOMPARE(int(st.ShipX), start - TallimoState::kCell);
    QTRY_VERIFY(st.ShipX <= start - 3 * TallimoState::kCell);
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    Poll(rig);
    const int stopped = st.ShipX;
    QTest::qWait(3 * 500);
    QCOMPARE(int(st.ShipX), stopped);
}

void TestGamepad::theRepeatIsTheLastDirectionsAndOnlyWhileThePadAloneHoldsIt_data()
{
    // What is done, one after another, and the ship's column after each, counted in
    // steps from where it started. "pause" is the repeat's tick that ends a whole
    // pause, "repeat" any tick of the repeat.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QList<int>>("columns");
    QTest::newRow("d-pad rolled from a repeating Left to Right: one step, then Right's own pause")
        << QStringList{"pad Left", "pause", "repeat", "pad Right", "pad Left up", "pause", "repeat",
                       "pad Right up"}
        << QList<int>{-1, -2, -3, -2, -2, -1, 0, 0};
    QTest::newRow("stick swung from a repeating Left to Right: one step, then Right's own pause")
        << QStringList{"stick Left", "pause", "repeat", "stick Right", "pause", "repeat", "stick rest"}
        << QList<int>{-1, -2, -3, -2, -1, 0, 0};
    QTest::newRow("held by the key and the pad: no repeat of the pad's until the key lets go")
        << QStringList{"key Left", "pad Left", "pause", "repeat", "repeat", "key Left up", "repeat",
                       "pad Left up"}
        << QList<int>{-1, -1, -1, -1, -1, -1, -2, -2};
}

// The ship steps once a press, so each step it takes is a press the game heard.
void TestGamepad::theRepeatIsTheLastDirectionsAndOnlyWhileThePadAloneHoldsIt()
{
    QFETCH(QStringList, actions);
    QFETCH(QList<int>, columns);
    test::GameRig rig(GameIndex::Tallimo);
    Prepare(rig);
    const auto& st = rig.form<Form5>().state();
    const int start = st.ShipX;
    VirtualPad pad;
    QVERIFY(pad.plugged());
    Poll(rig);
    RepeatClock clock(*rig.window);
    for (int i = 0; i < actions.size(); ++i) {
        const QString& action = actions[i];
        const auto padButton = [&](int button, bool down) {
            pad.button(button, down);
            Poll(rig);
        };
        const auto stick = [&](int value) {
            pad.axis(SDL_CONTROLLER_AXIS_LEFTX, value);
            Poll(rig);
        };
        if (action == "pad Left") {
            padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
        } else if (action == "pad Left up") {
            padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
        } else if (action == "pad Right") {
            padButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        } else if (action == "pad Right up") {
            padButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        } else if (action == "stick Left") {
            stick(-kFar);
        } else if (action == "stick Right") {
            stick(kFar);
        } else if (action == "stick rest") {
            stick(0);
        } else if (action == "key Left") {
            QTest::keyPress(rig.window, Qt::Key_Left);
        } else if (action == "key Left up") {
            QTest::keyRelease(rig.window, Qt::Key_Left);
        } else if (action == "pause" || action == "repeat") {
            // The first tick of all is waited for: it shows which timer repeats.
            QTRY_VERIFY(clock.timer);
            const QString timing = QStringLiteral("action %1: the tick comes after %2 ms, the pause is %3 ms")
                                       .arg(i)
                                       .arg(clock.timer->interval())
                                       .arg(clock.pause);
            QVERIFY2(action != "pause" || clock.timer->interval() == clock.pause, qPrintable(timing));
            QVERIFY2(clock.tick(), qPrintable(QStringLiteral("action %1: the repeat has stopped").arg(i)));
        } else {
            QFAIL(qPrintable("unknown action " + action));
        }
        const int column = (st.ShipX - start) / TallimoState::kCell;
        QVERIFY2(st.ShipX == start + columns[i] * TallimoState::kCell,
                 qPrintable(QStringLiteral("after %1 (action %2): column %3, not %4")
                                .arg(action)
                                .arg(i)
                                .arg(column)
                                .arg(columns[i])));
    }
    QVERIFY(rig.window->heldKeys().empty());
}

// A tap of the pad between two readings: the press starts a car step whose hit's
// sound pumps events, and the pads are read in that pump as the polling timer would
// read them. The release waits until the press's handler is over, and then nothing
// stays held.
void TestGamepad::aPadReadInsideTheGamesKeyHandlerTellsTheDownBeforeTheUp()
{
    test::GameRig rig(GameIndex::Carrovan);
    rig.stopFrames();
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig.front(), kPatientWaitMs));
    auto& st = rig.form<Form3>().state();
    QTest::keyClick(rig.window, Qt::Key_Escape);  // the menu goes; the car stands
    rig.stopFrames();
    // In the middle lane of its row, on a clear road but for a bag where it stands.
    st.CarX = int16_t(32 * st.RowRoadCol[st.CarRow] + 64);
    for (auto& row : st.ItemCol)
        row.fill(0);
    const int16_t start = st.CarX;
    st.ItemCol[st.CarRow][CarrovanState::Bag] = int16_t(start / 32 + 1);
    VirtualPad pad;
    QVERIFY(pad.plugged());
    Poll(rig);
    // SDL queues the press and the release for the next reading.
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    SDL_PumpEvents();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    SDL_PumpEvents();

    int pumps = 0;
    std::vector<int16_t> heldInTheStep;
    SetPumpHook([&] {
        if (++pumps > 1)
            return;
        Poll(rig);
        heldInTheStep = rig.window->heldKeys();
    });
    Poll(rig);
    SetPumpHook({});
    QVERIFY(pumps > 0);
    QVERIFY(rig.played().contains(11));
    QCOMPARE(st.BagCount, int16_t(1));
    QCOMPARE(heldInTheStep, std::vector<int16_t>{KeyCode::K});
    QVERIFY(rig.window->heldKeys().empty());
    QVERIFY(!rig.home->gamepads.Held(PadInput::Left));
    QCOMPARE(st.HeldKeys, int16_t(0));
    QCOMPARE(st.CarX, int16_t(start - 2));
}

QTEST_MAIN(TestGamepad)
#include "test_gamepad.moc"
