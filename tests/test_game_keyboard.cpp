// SPDX-License-Identifier: MIT
// Every game's window and the keyboard: no key stays held once the window has lost
// the keyboard, a game with a pause pauses then, and the desktop's keys press the
// window's buttons.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "games/bounzel/bounzel_window.h"
#include "games/carrovan/carrovan_window.h"
#include "games/munchola/munchola_window.h"
#include "games/squell/squell_window.h"
#include "games/tallimo/tallimo_window.h"
#include "support/game_rig.h"

using namespace vx;

Q_DECLARE_METATYPE(vx::GameIndex)

namespace {

// The held-key flags the game's rules read: zero when nothing is held.
int GameHeldKeys(const GameForm& window)
{
    return window.KeysAsRead().value(0);
}

void Activate(QWidget& window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, kPatientWaitMs));
}

// Where the desktop sends a window's keys: its focus widget, or the window itself.
QWidget* KeyTarget(GameForm& window)
{
    return window.focusWidget() ? window.focusWidget() : &window;
}

// Holds key down in the game; true when the game heard it: its rules hold the key, or
// the press acted at once (the ship's step). The car and the ship steer only once
// their menu is away; their frames are not started here.
bool HoldKey(test::GameRig& rig, int key)
{
    if (rig.game == GameIndex::Carrovan || rig.game == GameIndex::Tallimo) {
        QTest::keyClick(KeyTarget(*rig.window), Qt::Key_Escape);
        rig.stopFrames();
    }
    const QList<int> before = rig.window->KeysAsRead();
    QTest::keyPress(KeyTarget(*rig.window), Qt::Key(key));
    return rig.window->KeysAsRead() != before;
}

// A control as the player reads it: a button or a check box by its caption, a list
// by its text, a bar as "bar".
QString Named(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return QStringLiteral("list ") + list->currentText();
    return QStringLiteral("bar");
}

QPushButton* ButtonCalled(QWidget& window, const QString& caption)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

}  // namespace

class TestGameKeyboard : public QObject {
    Q_OBJECT

private slots:
    void aKeyHeldWhileTheWindowLosesTheKeyboardIsLetGo_data();
    void aKeyHeldWhileTheWindowLosesTheKeyboardIsLetGo();
    void aKeyHeldWhenTheWindowClosesIsLetGoBeforeItsNextLoad_data();
    void aKeyHeldWhenTheWindowClosesIsLetGoBeforeItsNextLoad();
    void desktopKeysPressTheVisibleButtons_data();
    void desktopKeysPressTheVisibleButtons();
    void desktopKeysCloseTheWindowAndNeverReachTheGame_data();
    void desktopKeysCloseTheWindowAndNeverReachTheGame();
    void enterWithoutAVisibleContinueIsAnOrdinaryKey();
    void aKeyLetGoWithCtrlHeldIsLetGoInTheGame_data();
    void aKeyLetGoWithCtrlHeldIsLetGoInTheGame();
    void tabVisitsTheControlsWhileNoGameIsUnderWay_data();
    void tabVisitsTheControlsWhileNoGameIsUnderWay();
    void aControlWithTheKeyboardTakesItsKeysFromTheGame();
    void aControlNeverTakesAGameKeyOnceAGameIsUnderWay();
    void aPanelsOkTakesTheKeysOfWhatItCovers_data();
    void aPanelsOkTakesTheKeysOfWhatItCovers();
    void aGameUnderWayPausesWhenItsWindowIsLeft_data();
    void aGameUnderWayPausesWhenItsWindowIsLeft();

private:
    static void everyGame();
};

void TestGameKeyboard::everyGame()
{
    QTest::addColumn<GameIndex>("game");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("key");
    const std::pair<GameIndex, Qt::Key> games[] = {
        {GameIndex::Munchola, Qt::Key_Up}, {GameIndex::Carrovan, Qt::Key_K},
        {GameIndex::Bounzel, Qt::Key_Left}, {GameIndex::Tallimo, Qt::Key_Left},
        {GameIndex::Squell, Qt::Key_L}};
    for (const auto& [game, key] : games) {
        for (const bool fullScreen : {false, true}) {
            QTest::addRow("%s %s", GameName(game), fullScreen ? "full screen" : "windowed")
                << game << fullScreen << int(key);
        }
    }
}

void TestGameKeyboard::aKeyHeldWhileTheWindowLosesTheKeyboardIsLetGo_data()
{
    everyGame();
}

// Held down in the game, let go while the launcher has the keyboard: the game never
// hears that key-up, so it must have let the key go when the keyboard left.
void TestGameKeyboard::aKeyHeldWhileTheWindowLosesTheKeyboardIsLetGo()
{
    QFETCH(GameIndex, game);
    QFETCH(bool, fullScreen);
    QFETCH(int, key);
    test::GameRig rig(game, fullScreen);
    rig.stopFrames();
    rig.home->show();
    QWidget& front = rig.front();
    Activate(front);
    QVERIFY(HoldKey(rig, key));
    QCOMPARE(rig.window->heldKeys().size(), size_t(1));

    Activate(*rig.home);
    QTest::keyRelease(rig.home.get(), Qt::Key(key));
    Activate(front);

    QVERIFY(rig.window->heldKeys().empty());
    QCOMPARE(GameHeldKeys(*rig.window), 0);
}

void TestGameKeyboard::aKeyHeldWhenTheWindowClosesIsLetGoBeforeItsNextLoad_data()
{
    everyGame();
}

void TestGameKeyboard::aKeyHeldWhenTheWindowClosesIsLetGoBeforeItsNextLoad()
{
    QFETCH(GameIndex, game);
    QFETCH(bool, fullScreen);
    QFETCH(int, key);
    test::GameRig rig(game, fullScreen);
    QVERIFY(HoldKey(rig, key));
    QVERIFY(rig.window->close());
    QVERIFY(rig.window->heldKeys().empty());
    QCOMPARE(GameHeldKeys(*rig.window), 0);
    rig.reopen();
    QCOMPARE(GameHeldKeys(*rig.window), 0);
}

void TestGameKeyboard::desktopKeysPressTheVisibleButtons_data()
{
    QTest::addColumn<GameIndex>("game");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("button");
    const QString continueCaption = QStringLiteral("Continue");
    const QString newGame = QStringLiteral("New Game");
    const QString help = QStringLiteral("Help");
    for (const GameIndex game : {GameIndex::Munchola, GameIndex::Bounzel, GameIndex::Squell}) {
        const char* name = GameName(game);
        QTest::addRow("%s Enter", name) << game << int(Qt::Key_Return) << 0 << continueCaption;
        QTest::addRow("%s keypad Enter", name)
            << game << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << continueCaption;
        QTest::addRow("%s Space", name) << game << int(Qt::Key_Space) << 0 << continueCaption;
        QTest::addRow("%s Ctrl+N", name)
            << game << int(Qt::Key_N) << int(Qt::ControlModifier) << newGame;
    }
    QTest::newRow("Bounzel F1") << GameIndex::Bounzel << int(Qt::Key_F1) << 0 << help;
    QTest::newRow("Squell F1") << GameIndex::Squell << int(Qt::Key_F1) << 0 << help;
    QTest::newRow("Carrovan Ctrl+N") << GameIndex::Carrovan << int(Qt::Key_N) << int(Qt::ControlModifier)
                                     << newGame;
    QTest::newRow("Tallimo Ctrl+N") << GameIndex::Tallimo << int(Qt::Key_N) << int(Qt::ControlModifier)
                                    << newGame;
}

void TestGameKeyboard::desktopKeysPressTheVisibleButtons()
{
    QFETCH(GameIndex, game);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, button);
    test::GameRig rig(game);
    QPushButton* target = ButtonCalled(*rig.window, button);
    QVERIFY(target);
    QVERIFY(target->isVisible());
    QCOMPARE(target->focusPolicy(), Qt::NoFocus);
    QSignalSpy clicks(target, &QPushButton::clicked);
    // "Continue" runs the game's loop inside its click: stopped at its second frame.
    rig.runFrames(
        [&] {
            QTest::keyClick(KeyTarget(*rig.window), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QTRY_COMPARE(clicks.size(), 1);
        },
        {}, 2, [&] { rig.window->ExitClick(); });
    QCOMPARE(clicks.size(), 1);
    // The key was the button's: the game's own keys saw nothing held.
    QVERIFY(rig.window->heldKeys().empty());
}

void TestGameKeyboard::desktopKeysCloseTheWindowAndNeverReachTheGame_data()
{
    QTest::addColumn<GameIndex>("game");
    QTest::addColumn<int>("key");
    for (const GameIndex game : kAllGames) {
        QTest::addRow("%s Ctrl+W", GameName(game)) << game << int(Qt::Key_W);
        QTest::addRow("%s Ctrl+Q", GameName(game)) << game << int(Qt::Key_Q);
    }
}

void TestGameKeyboard::desktopKeysCloseTheWindowAndNeverReachTheGame()
{
    QFETCH(GameIndex, game);
    QFETCH(int, key);
    test::GameRig rig(game);
    QSignalSpy unloaded(rig.window, &GameForm::unloaded);
    // Q is also the car's gear up: with Ctrl held it closes and shifts nothing.
    const int16_t gear = game == GameIndex::Carrovan ? rig.form<Form3>().state().GearValue : 0;
    const QList<int> before = rig.window->KeysAsRead();
    QTest::keyPress(KeyTarget(*rig.window), Qt::Key(key), Qt::ControlModifier);
    // Before the close runs: the game heard nothing of the key.
    QVERIFY(rig.window->heldKeys().empty());
    QCOMPARE(rig.window->KeysAsRead(), before);
    QTest::keyRelease(KeyTarget(*rig.window), Qt::Key(key), Qt::ControlModifier);
    QVERIFY(rig.window->heldKeys().empty());
    QTRY_COMPARE(unloaded.size(), 1);
    QVERIFY(!rig.window->isVisible());
    if (game == GameIndex::Carrovan)
        QCOMPARE(rig.form<Form3>().state().GearValue, gear);
}

void TestGameKeyboard::enterWithoutAVisibleContinueIsAnOrdinaryKey()
{
    test::GameRig rig(GameIndex::Munchola);
    auto& game = rig.form<Form2>();
    QSignalSpy clicks(game.Command1, &QPushButton::clicked);
    game.Command1->hide();
    // A loop started by mistake ends at its first frame instead of playing on.
    bool loopEntered = false;
    test::FrameHook hook(*rig.home, [&](int) {
        loopEntered = true;
        game.ExitClick();
    });
    QTest::keyPress(&game, Qt::Key_Return);
    QCOMPARE(game.heldKeys(), std::vector<int16_t>{KeyCode::Enter});
    QTest::keyRelease(&game, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(clicks.size(), 0);
    QVERIFY(!loopEntered);
    QVERIFY(game.heldKeys().empty());
}

void TestGameKeyboard::aKeyLetGoWithCtrlHeldIsLetGoInTheGame_data()
{
    QTest::addColumn<GameIndex>("game");
    QTest::addColumn<int>("key");
    // Q is the games' up and, with Ctrl, the desktop's close.
    for (const GameIndex game : {GameIndex::Munchola, GameIndex::Bounzel, GameIndex::Squell})
        QTest::addRow("%s Q", GameName(game)) << game << int(Qt::Key_Q);
}

// Held, then Ctrl comes down and the key is let go before it: the game must hear
// the key come up, and nothing closes.
void TestGameKeyboard::aKeyLetGoWithCtrlHeldIsLetGoInTheGame()
{
    QFETCH(GameIndex, game);
    QFETCH(int, key);
    test::GameRig rig(game);
    QSignalSpy unloaded(rig.window, &GameForm::unloaded);
    QWidget* target = KeyTarget(*rig.window);
    if (game == GameIndex::Munchola || game == GameIndex::Squell) {
        // The player starts on the top row, where up holds nothing: a step down first.
        QTest::keyClick(target, Qt::Key_Down);
    }
    QTest::keyPress(target, Qt::Key(key));
    QVERIFY(GameHeldKeys(*rig.window) != 0);
    QTest::keyPress(target, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyRelease(target, Qt::Key(key), Qt::ControlModifier);
    QTest::keyRelease(target, Qt::Key_Control);
    QCoreApplication::processEvents();
    QVERIFY(rig.window->heldKeys().empty());
    QCOMPARE(GameHeldKeys(*rig.window), 0);
    QCOMPARE(unloaded.size(), 0);
    QVERIFY(rig.window->isVisible());
}

void TestGameKeyboard::tabVisitsTheControlsWhileNoGameIsUnderWay_data()
{
    QTest::addColumn<GameIndex>("game");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QStringList>("stops");
    const std::pair<GameIndex, QStringList> games[] = {
        {GameIndex::Munchola, {"New Game", "Exit", "Continue", "list Normal", "Use penguin"}},
        {GameIndex::Carrovan, {"New Game", "Exit", "bar", "Save", "list Medium"}},
        {GameIndex::Bounzel, {"New Game", "Exit", "Help", "Continue"}},
        {GameIndex::Tallimo, {"New Game", "Exit", "list Medium skill"}},
        {GameIndex::Squell, {"New Game", "Exit", "Help", "Continue", "list Normal"}}};
    for (const auto& [game, stops] : games) {
        for (const bool fullScreen : {false, true}) {
            QTest::addRow("%s %s", GameName(game), fullScreen ? "full screen" : "windowed")
                << game << fullScreen << stops;
        }
    }
}

// Tab goes through every control the player can use, in reading order, each with
// the keyboard in turn, then back to the game; Shift+Tab goes the other way. The
// keys go where the desktop sends them: to the window in front (in full screen the
// scaling view) and its focus widget.
void TestGameKeyboard::tabVisitsTheControlsWhileNoGameIsUnderWay()
{
    QFETCH(GameIndex, game);
    QFETCH(bool, fullScreen);
    QFETCH(QStringList, stops);
    test::GameRig rig(game, fullScreen);
    rig.stopFrames();
    QWidget& front = rig.front();
    Activate(front);
    const auto receiver = [&front]() -> QWidget* {
        return QApplication::focusWidget() && QApplication::focusWidget()->window() == &front
                   ? QApplication::focusWidget()
                   : &front;
    };
    QStringList visited;
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(receiver(), Qt::Key_Tab);
        if (KeyTarget(*rig.window) == rig.window)
            break;
        visited << Named(KeyTarget(*rig.window));
        // The mark frames the control that has the keyboard.
        const QWidget* mark = rig.window->focusMark();
        QVERIFY(mark->isVisible());
        QVERIFY(mark->geometry().contains(
            QRect(KeyTarget(*rig.window)->mapTo(rig.window, QPoint(0, 0)), KeyTarget(*rig.window)->size())));
    }
    QCOMPARE(visited, stops);
    QVERIFY(!rig.window->focusMark()->isVisible());
    QStringList back;
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(receiver(), Qt::Key_Backtab, Qt::ShiftModifier);
        if (KeyTarget(*rig.window) == rig.window)
            break;
        back.prepend(Named(KeyTarget(*rig.window)));
    }
    QCOMPARE(back, stops);
    QVERIFY(rig.window->heldKeys().empty());
}

namespace {
// Tabs until the control named has the keyboard.
bool TabTo(GameForm& window, const QString& name)
{
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(KeyTarget(window), Qt::Key_Tab);
        if (KeyTarget(window) != &window && Named(KeyTarget(window)) == name)
            return true;
    }
    return false;
}
}  // namespace

// While no game is under way, the control with the keyboard takes its keys and the
// game hears none of them; Enter presses a button that has it, and Esc gives the
// keyboard back to the game.
void TestGameKeyboard::aControlWithTheKeyboardTakesItsKeysFromTheGame()
{
    test::GameRig rig(GameIndex::Munchola);
    auto& game = rig.form<Form2>();
    QVERIFY(TabTo(game, QStringLiteral("Use penguin")));
    const bool penguin = game.pingo->isChecked();
    QTest::keyClick(KeyTarget(game), Qt::Key_Space);
    QCOMPARE(game.pingo->isChecked(), !penguin);

    QVERIFY(TabTo(game, QStringLiteral("list Normal")));
    const int skill = game.Skill->currentIndex();
    QTest::keyPress(KeyTarget(game), Qt::Key_Down);
    QCOMPARE(game.Skill->currentIndex(), skill + 1);
    QVERIFY(game.heldKeys().empty());
    QTest::keyRelease(KeyTarget(game), Qt::Key_Down);

    QVERIFY(TabTo(game, QStringLiteral("New Game")));
    QSignalSpy newGame(game.Command3, &QPushButton::clicked);
    QSignalSpy continued(game.Command1, &QPushButton::clicked);
    QTest::keyClick(KeyTarget(game), Qt::Key_Return);
    QTRY_COMPARE(newGame.size(), 1);
    QCOMPARE(continued.size(), 0);

    QTest::keyClick(KeyTarget(game), Qt::Key_Escape);
    QCOMPARE(KeyTarget(game), &game);
    QTest::keyPress(KeyTarget(game), Qt::Key_Down);
    QCOMPARE(game.heldKeys(), std::vector<int16_t>{KeyCode::Down});
    QTest::keyRelease(KeyTarget(game), Qt::Key_Down);
}

// "New Game" kept the keyboard when "Continue" was clicked: Space during the game
// is the game's key, and never presses the button.
void TestGameKeyboard::aControlNeverTakesAGameKeyOnceAGameIsUnderWay()
{
    test::GameRig rig(GameIndex::Munchola);
    auto& game = rig.form<Form2>();
    QVERIFY(TabTo(game, QStringLiteral("New Game")));
    QSignalSpy newGame(game.Command3, &QPushButton::clicked);
    std::vector<int16_t> heard;
    const int frames = rig.runFrames([&] { game.Command1->click(); },
                                     [&](int frame) {
                                         if (frame != 3)
                                             return;
                                         QTest::keyPress(KeyTarget(game), Qt::Key_Space);
                                         heard = game.heldKeys();
                                         QTest::keyRelease(KeyTarget(game), Qt::Key_Space);
                                     },
                                     5, [&] { game.ExitClick(); });
    QCOMPARE(heard, std::vector<int16_t>{KeyCode::Space});
    QCOMPARE(newGame.size(), 0);
    QCOMPARE(frames, 5);
}

void TestGameKeyboard::aPanelsOkTakesTheKeysOfWhatItCovers_data()
{
    QTest::addColumn<GameIndex>("game");
    QTest::addColumn<int>("key");
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_Return, "Enter"}, {Qt::Key_Space, "Space"}, {Qt::Key_Escape, "Esc"}};
    for (const GameIndex game : {GameIndex::Bounzel, GameIndex::Squell, GameIndex::Carrovan}) {
        for (const auto& [key, name] : keys)
            QTest::addRow("%s %s", GameName(game), name) << game << int(key);
    }
}

// A panel with "OK" (the help of Bounzel and Squell, Carrovan's score) takes Enter,
// Space and Esc for its "OK"; "Continue" under it is never pressed, and the game
// hears nothing.
void TestGameKeyboard::aPanelsOkTakesTheKeysOfWhatItCovers()
{
    QFETCH(GameIndex, game);
    QFETCH(int, key);
    test::GameRig rig(game);
    rig.stopFrames();
    QWidget* target = KeyTarget(*rig.window);
    QWidget* panel = nullptr;
    if (game == GameIndex::Carrovan) {
        auto& car = rig.form<Form3>();
        panel = car.Picture6;
        QTest::keyClick(target, Qt::Key_Escape);
        rig.stopFrames();
        panel->show();
    } else {
        panel = game == GameIndex::Bounzel ? rig.form<Form4>().Picture5 : rig.form<Form6>().Picture5;
        QTest::keyClick(target, Qt::Key_F1);
        QTRY_VERIFY(panel->isVisible());
    }
    QPushButton* ok = ButtonCalled(*rig.window, QStringLiteral("OK"));
    QVERIFY(ok && ok->isVisible());
    QSignalSpy okClicks(ok, &QPushButton::clicked);
    // Carrovan's "OK" starts a new drive: its frames are stopped before they run.
    connect(ok, &QPushButton::clicked, this, [&rig] { rig.stopFrames(); });
    // Carrovan has no "Continue": its spy watches nothing.
    QPushButton continueOfNone;
    QPushButton* continueButton = ButtonCalled(*rig.window, QStringLiteral("Continue"));
    QSignalSpy continueClicks(continueButton ? continueButton : &continueOfNone, &QPushButton::clicked);
    QTest::keyPress(target, Qt::Key(key));
    QVERIFY(rig.window->heldKeys().empty());
    QTRY_COMPARE(okClicks.size(), 1);
    QTest::keyRelease(target, Qt::Key(key));
    QVERIFY(panel->isHidden());
    QCOMPARE(continueClicks.size(), 0);
    QVERIFY(rig.window->heldKeys().empty());
}

void TestGameKeyboard::aGameUnderWayPausesWhenItsWindowIsLeft_data()
{
    QTest::addColumn<GameIndex>("game");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<bool>("pauseChosen");
    for (const GameIndex game : {GameIndex::Carrovan, GameIndex::Tallimo}) {
        for (const bool fullScreen : {false, true}) {
            for (const bool minimised : {false, true}) {
                for (const bool chosen : {true, false}) {
                    QTest::addRow("%s %s, %s, %s", GameName(game), fullScreen ? "full screen" : "windowed",
                                  minimised ? "minimised" : "another window", chosen ? "pauses" : "unchecked")
                        << game << fullScreen << minimised << chosen;
                }
            }
        }
    }
}

// Shown as Esc shows it, and Esc goes on with the game as before.
void TestGameKeyboard::aGameUnderWayPausesWhenItsWindowIsLeft()
{
    QFETCH(GameIndex, game);
    QFETCH(bool, fullScreen);
    QFETCH(bool, minimised);
    QFETCH(bool, pauseChosen);
    test::GameRig rig(game, fullScreen);
    rig.stopFrames();
    rig.home->show();
    if (!pauseChosen)
        rig.home->PauseInactiveItem()->trigger();
    QWidget& front = rig.front();
    Activate(front);
    const auto menuShown = [&] {
        return game == GameIndex::Carrovan ? rig.form<Form3>().MenuShown() : rig.form<Form5>().menuShown();
    };
    QVERIFY(menuShown());
    QTest::keyClick(KeyTarget(*rig.window), Qt::Key_Escape);
    rig.stopFrames();
    QVERIFY(!menuShown());

    if (minimised)
        front.showMinimized();
    else
        Activate(*rig.home);
    QCOMPARE(menuShown(), pauseChosen);

    if (minimised)
        front.showNormal();
    Activate(front);
    QCOMPARE(menuShown(), pauseChosen);
    if (!pauseChosen)
        return;
    QTest::keyClick(KeyTarget(*rig.window), Qt::Key_Escape);
    rig.stopFrames();
    QVERIFY(!menuShown());
    QVERIFY(game == GameIndex::Carrovan ? rig.form<Form3>().state().Running : rig.form<Form5>().state().Running);
}

QTEST_MAIN(TestGameKeyboard)
#include "test_game_keyboard.moc"
