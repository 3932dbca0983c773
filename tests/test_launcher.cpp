// SPDX-License-Identifier: MIT
// The launcher window: its look, the full-screen options and their store, the
// two composed backdrops, opening games, and ending the program.

#include <QAction>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUrl>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <dlfcn.h>

#include "platform/pump.h"
#include "services/pacing.h"
#include "services/sound_bank.h"
#include "shell/form1.h"
#include "shell/game_form.h"
#include "support/caught_stderr.h"

using namespace vx;

namespace {

// Drives the launcher, Form1, through a Launcher helper. Each helper has its own settings folder
// and records every request to end the program, without ending the process. Tests read the store
// back by key to see what option clicks write. They compare the composed backdrops pixel by pixel
// against the cloud, tile and banner sources held in the hidden picture boxes. They register game
// factories to check creation and reloading, and install a pump hook to deliver a close inside a
// game's event pumping. kWelcome is the label text the form must show.
const QString kWelcome =
    QStringLiteral("Welcome to freeware Vexlor Pack. Choose a game from Play menu and have a fun.");

// A game window that only counts what happens to it.
class CountingGame : public GameForm {
public:
    explicit CountingGame(Form1& launcher, GameIndex game = GameIndex::Tallimo)
        : GameForm(launcher, {game, {}})
    {
    }
    int loads = 0;
    int closeRequests = 0;

protected:
    void Load() override { ++loads; }
    // Counts each close request and returns true, which lets the close go ahead.
    bool QueryUnload() override
    {
        ++closeRequests;
        return true;
    }
};

// A launcher on a store in its own temporary folder, whose end of program is recorded.
struct Launcher {
    // The stored pairs are written before the form is built, so the form's constructor reads them.
    // Each write opens a fresh SettingsStore on the same folder.
    explicit Launcher(const QMap<QString, QString>& stored = {})
    {
        for (auto it = stored.begin(); it != stored.end(); ++it)
            SettingsStore(folder.path()).Write(kAppName, kSettingsSection, it.key(), it.value());
        form = std::make_unique<Form1>(SettingsStore(folder.path()));
        // This callback runs in place of the program's end. It also notes whether tmr had already
        // been cleared when it was called.
        form->SetEndProgram([this] {
            ++ends;
            timerReleasedFirst = form->tmr == nullptr;
        });
    }
    // Reads through a new store on the same folder. "missing" means the key was never written, and
    // "<unreadable>" means Read returned no value.
    QString stored(const QString& key) const
    {
        return SettingsStore(folder.path())
            .Read(kAppName, kSettingsSection, key, QStringLiteral("missing"))
            .value_or(QStringLiteral("<unreadable>"));
    }

    // folder is declared before form, so the form is destroyed while its settings folder still
    // exists.
    QTemporaryDir folder;
    std::unique_ptr<Form1> form;
    int ends = 0;
    bool timerReleasedFirst = false;
};

// Gives the menu texts without separators and with the '&' mnemonic markers removed, so "&Sound"
// compares as "Sound".
QStringList texts(const QList<QAction*>& actions)
{
    QStringList list;
    for (const QAction* action : actions) {
        if (!action->isSeparator())
            list << action->text().remove(QLatin1Char('&'));
    }
    return list;
}

// Gives the full-screen items' check marks in game order, from index 0 to kGames - 1.
QList<bool> checkMarks(const Form1& form)
{
    QList<bool> marks;
    for (int i = 0; i < Form1::kGames; ++i)
        marks << form.fsc(i)->isChecked();
    return marks;
}

// The clouds repeated from the top-left, as the backdrops' background.
QRgb cloudAt(const QImage& clouds, int x, int y)
{
    // Tiles the picture by modulo: with a 271 by 167 cloud picture, (300, 200) reads (29, 33).
    return clouds.pixel(x % clouds.width(), y % clouds.height());
}

bool inBanner(int x, int y)
{
    // The banner is 350 by 30 and sits at the left edge, on rows 321 to 350.
    return x < 350 && y >= 321 && y < 351;
}

// The first pixel where actual differs from expected, or an empty text.
QString firstDifference(const QImage& actual, const std::function<QRgb(int, int)>& expected)
{
    // Scans row by row, so the reported pixel is the topmost mismatch, then the leftmost. Values
    // print in hexadecimal, padded to 8 characters.
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected(x, y))
                return QStringLiteral("(%1, %2): %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected(x, y), 8, 16);
        }
    }
    // An empty result means every pixel matched, and the tests compare it against QString().
    return {};
}

}  // namespace

// QTEST_MAIN runs these private slots in the order they are declared, and runs cleanup after each
// one.
class TestLauncher : public QObject {
    Q_OBJECT

private slots:
    // Removes any pump hook a test installed, so it cannot fire during the next test.
    void cleanup() { SetPumpHook({}); }

    // First: it looks at what the process has loaded so far.
    void theLauncherShowsBeforeTheSoundLibraryIsLoaded();
    void windowHasItsCaptionSizeAndMenus();
    void loadStepSetsTheSharedObjectsAndWelcomeText();
    void clientAreaShowsTheCloudsAtTheTopLeft();
    void emptyStoreChecksEveryFullScreenItem();
    void storedTextSetsTheCheckMark_data();
    void storedTextSetsTheCheckMark();
    void optionsClickStoresTheNewStateEachTime();
    void pauseInactiveItemFollowsTheStoreAndStoresEachChoice_data();
    void pauseInactiveItemFollowsTheStoreAndStoresEachChoice();
    void backdropsAre396PixelsSquareInsideA2PixelBorder();
    void backdropAIsCloudsWithTheBanner();
    void backdropBIsBlueTilesWithTheBannerOverClouds();
    void playWithoutARegisteredGameDoesNothing();
    void aLetterChoosesAPlayItemWhileTheMenuIsOpen();
    void menuLettersGoByTheirPlaceOnALayoutWithoutLatinLetters_data();
    void menuLettersGoByTheirPlaceOnALayoutWithoutLatinLetters();
    void playCreatesAGameOnceAndShowsItAgainWithoutReloading();
    void homePageOpensTheShippedPageInTheBrowser();
    void closingReleasesTheStopwatchAndEndsTheProgram();
    void closeArrivingInANestedPumpEndsTheProgram();
    void closeDuringAFrameWaitLeavesThatWaitsStopwatchWhole();
};

// The sound library brings some forty libraries of its own: the launcher's first
// picture does not wait for them. The bank's clips are decoded (and the library
// loaded) when the program asks, once the launcher shows.
void TestLauncher::theLauncherShowsBeforeTheSoundLibraryIsLoaded()
{
    // With RTLD_NOLOAD, dlopen returns a handle only if the library is already in the process.
    // dlclose drops the reference that call added.
    const auto soundLibraryLoaded = [] {
        void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (library)
            dlclose(library);
        return library != nullptr;
    };
    QVERIFY(!soundLibraryLoaded());
    Launcher launcher;
    launcher.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(launcher.form.get(), kPatientWaitMs));
    QTRY_VERIFY(launcher.form->centralWidget()->isVisible());
    // Lets any work queued after the first showing run before checking again.
    QApplication::processEvents();
    QVERIFY(!soundLibraryLoaded());

    // After the bank is decoded, the library is loaded and each listed clip holds frames.
    DecodeSoundBank(launcher.form->EmbedSound1);
    QVERIFY(soundLibraryLoaded());
    for (const int index : {1, 2, 3, 4, 5, 10, 11, 12, 13}) {
        QVERIFY2(launcher.form->EmbedSound1(index)->clip() != nullptr, qPrintable(QString::number(index)));
        QVERIFY(launcher.form->EmbedSound1(index)->clip()->sourceFrames > 0);
    }
}

void TestLauncher::windowHasItsCaptionSizeAndMenus()
{
    Launcher launcher;
    Form1& form = *launcher.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kPatientWaitMs));
    QCOMPARE(form.windowTitle(), QStringLiteral("Vexlor Pack v1.32"));
    QCOMPARE(form.centralWidget()->size(), QSize(245, 75));
    // The client area starts directly under the menu bar.
    QCOMPARE(form.centralWidget()->mapTo(&form, QPoint(0, 0)).y(), form.menuBar()->height());
    // The window has a minimize button but no maximize button, and its minimum size equals its
    // maximum, so it cannot be resized.
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.minimumSize(), form.maximumSize());

    QCOMPARE(texts(form.menuBar()->actions()), (QStringList{"Play", "Options", "HomePage"}));
    QVERIFY(!form.menuBar()->actions().at(2)->menu());
    const QStringList play{"Munchola - very fast food", "Carrovan - car driving", "Bounzel - ball game",
                           "Tallimo - collect digits and letters", "Squell - catch the squares"};
    // The games, then a separator and the About window's item.
    QCOMPARE(texts(form.menuBar()->actions().at(0)->menu()->actions()), play + QStringList{"About Vexlor Pack"});
    const QStringList options{"Full Screen - Munchola", "Full Screen - Carrovan", "Full Screen - Bounzel",
                              "Full Screen - Tallimo", "Full Screen - Squell"};
    // The games' items, then a separator, the pause switch and the sound switch.
    const QList<QAction*> optionItems = form.menuBar()->actions().at(1)->menu()->actions();
    QCOMPARE(texts(optionItems), options + QStringList({"Pause when inactive", "Sound"}));
    // The count is the five games' items plus the separator, the pause switch and the sound
    // switch: 5 + 3 = 8.
    QCOMPARE(optionItems.size(), Form1::kGames + 3);
    QVERIFY(optionItems.at(Form1::kGames)->isSeparator());
    QCOMPARE(optionItems.at(Form1::kGames + 1), form.PauseInactiveItem());
    QVERIFY(form.PauseInactiveItem()->isCheckable());
    QCOMPARE(optionItems.last(), form.SoundItem());
    QVERIFY(form.SoundItem()->isCheckable());
    for (int i = 0; i < Form1::kGames; ++i) {
        // The first letter is underlined: it chooses the item while the menu is open.
        QCOMPARE(form.cp(i)->text(), QLatin1Char('&') + play[i]);
        QCOMPARE(form.fsc(i)->text(), options[i]);
        QVERIFY(form.fsc(i)->isCheckable());
    }
    // Indices outside 0 to kGames - 1 give null instead of an item.
    QVERIFY(!form.cp(5) && !form.fsc(-1));
}

void TestLauncher::loadStepSetsTheSharedObjectsAndWelcomeText()
{
    Launcher launcher;
    const Form1& form = *launcher.form;
    // The shared stopwatch exists from construction, with its stop mark at zero.
    QVERIFY(form.tmr);
    QVERIFY(form.tmr->ticksPerSecond > 0);
    QCOMPARE(form.tmr->stopTicks, int64_t(0));
    const QScreen* desktop = QGuiApplication::primaryScreen();
    // scrx and scry are in device pixels. For example, a logical width of 1536 at ratio 1.25 gives
    // 1920.
    QCOMPARE(form.scrx, float(desktop->geometry().width() * desktop->devicePixelRatio()));
    QCOMPARE(form.scry, float(desktop->geometry().height() * desktop->devicePixelRatio()));
    QCOMPARE(form.Label1->text(), kWelcome);
    QCOMPARE(form.Label1->geometry(), QRect(16, 16, 209, 65));
    QVERIFY(form.Label1->wordWrap());
    QVERIFY(form.Label1->font().bold());
    // The picture boxes only hold source images for the backdrops: Picture1 is the banner,
    // Picture3 the tile and Picture5 the clouds.
    for (const PictureBox* box : {form.Picture1, form.Picture2, form.Picture3, form.Picture4, form.Picture5})
        QVERIFY(box->isHidden());
    QCOMPARE(form.Picture1->surface().image().size(), QSize(350, 30));
    QCOMPARE(form.Picture3->surface().image().size(), QSize(96, 96));
    QCOMPARE(form.Picture5->surface().image().size(), QSize(271, 167));
}

void TestLauncher::clientAreaShowsTheCloudsAtTheTopLeft()
{
    Launcher launcher;
    Form1& form = *launcher.form;
    // The label is hidden so the grab shows only the background.
    form.Label1->hide();
    const QImage shown = form.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage clouds = form.Picture5->surface().picture();
    QCOMPARE(shown.size(), QSize(245, 75));
    // No tiling is needed here: 245 by 75 lies inside the 271 by 167 clouds, so each pixel is the
    // clouds' own pixel.
    QCOMPARE(firstDifference(shown, [&](int x, int y) { return clouds.pixel(x, y); }), QString());
}

void TestLauncher::emptyStoreChecksEveryFullScreenItem()
{
    Launcher launcher;
    QCOMPARE(checkMarks(*launcher.form), (QList<bool>{true, true, true, true, true}));
    // Reading the default does not write it back to the store.
    QCOMPARE(launcher.stored(QStringLiteral("FullScreen0")), QStringLiteral("missing"));
}

void TestLauncher::storedTextSetsTheCheckMark_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checked");
    // Recognised texts set the mark either way, upper-case "FALSE" included, and "-1" counts as
    // true. Any other text, even an empty one, leaves the default mark on.
    QTest::newRow("False") << "False" << false;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("FALSE") << "FALSE" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("yes leaves the mark") << "yes" << true;
    QTest::newRow("empty leaves the mark") << "" << true;
}

void TestLauncher::storedTextSetsTheCheckMark()
{
    QFETCH(QString, text);
    QFETCH(bool, checked);
    // Only FullScreen3 is stored, so only the fourth mark can change.
    Launcher launcher({{QStringLiteral("FullScreen3"), text}});
    QCOMPARE(checkMarks(*launcher.form), (QList<bool>{true, true, true, checked, true}));
}

void TestLauncher::optionsClickStoresTheNewStateEachTime()
{
    Launcher launcher({{QStringLiteral("FullScreen1"), QStringLiteral("False")}});
    Form1& form = *launcher.form;
    QVERIFY(!form.fsc(1)->isChecked());
    const QStringList expected{"True", "False", "True", "False"};
    // Both routes toggle the same item and write its new state as "True" or "False" each time,
    // starting from the stored False.
    for (int click = 0; click < 4; ++click) {
        // Through the menu, as the player chooses the item, and through the handler.
        if (click % 2 == 0)
            form.fsc(1)->trigger();
        else
            form.OptionsClick(GameIndex::Carrovan);
        QCOMPARE(form.fsc(1)->isChecked(), expected[click] == QLatin1String("True"));
        QCOMPARE(launcher.stored(QStringLiteral("FullScreen1")), expected[click]);
    }
    // Writing one item's state leaves the other items' keys unwritten.
    QCOMPARE(launcher.stored(QStringLiteral("FullScreen0")), QStringLiteral("missing"));
    form.OptionsClick(GameIndex::Squell);
    // Squell starts checked by default, so one click stores False.
    QCOMPARE(launcher.stored(QStringLiteral("FullScreen4")), QStringLiteral("False"));
    // An index past the last game changes nothing and writes no key.
    form.OptionsClick(static_cast<GameIndex>(7));  // no such item
    QCOMPARE(launcher.stored(QStringLiteral("FullScreen7")), QStringLiteral("missing"));
}

void TestLauncher::pauseInactiveItemFollowsTheStoreAndStoresEachChoice_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checked");
    QTest::newRow("empty store") << QString() << true;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("unreadable text leaves the mark") << "yes" << true;
}

void TestLauncher::pauseInactiveItemFollowsTheStoreAndStoresEachChoice()
{
    QFETCH(QString, text);
    QFETCH(bool, checked);
    QMap<QString, QString> store;
    // A null text leaves the key out of the store entirely, unlike the empty text used in the
    // earlier test.
    if (!text.isNull())
        store.insert(QStringLiteral("PauseInactive"), text);
    Launcher launcher(store);
    QAction* item = launcher.form->PauseInactiveItem();
    QCOMPARE(item->isChecked(), checked);
    // Loading does not rewrite the store, so an unreadable "yes" stays there until the first
    // click.
    const QString storedBefore = text.isNull() ? QStringLiteral("missing") : text;
    QCOMPARE(launcher.stored(QStringLiteral("PauseInactive")), storedBefore);
    // Two clicks toggle the item away and back, and each click writes the new state.
    for (int click = 0; click < 2; ++click) {
        item->trigger();
        checked = !checked;
        QCOMPARE(item->isChecked(), checked);
        QCOMPARE(launcher.stored(QStringLiteral("PauseInactive")),
                 checked ? QStringLiteral("True") : QStringLiteral("False"));
    }
    // The other switches are left as they were.
    QCOMPARE(launcher.stored(QStringLiteral("Sound")), QStringLiteral("missing"));
    QCOMPARE(checkMarks(*launcher.form), (QList<bool>{true, true, true, true, true}));
}

void TestLauncher::backdropsAre396PixelsSquareInsideA2PixelBorder()
{
    Launcher launcher;
    for (const PictureBox* box : {launcher.form->Picture2, launcher.form->Picture4}) {
        // A 2-pixel border on each side leaves 400 - 2 * 2 = 396 pixels for the surface.
        QCOMPARE(box->geometry(), QRect(0, 0, 400, 400));
        QCOMPARE(box->borderWidth(), 2);
        QCOMPARE(box->surface().image().size(), QSize(396, 396));
        QCOMPARE(box->surface().picture().size(), QSize(396, 396));
    }
}

void TestLauncher::backdropAIsCloudsWithTheBanner()
{
    Launcher launcher;
    const Form1& form = *launcher.form;
    const QImage clouds = form.Picture5->surface().picture();
    const QImage banner = form.Picture1->surface().picture();
    // The banner and the clouds must differ here, or a backdrop drawn from the wrong source would
    // still pass.
    QVERIFY(clouds.pixel(10, 10) != banner.pixel(10, 10));
    auto expected = [&](int x, int y) {
        // Inside the banner area, each pixel comes from the banner's row y - 321, so (10, 330)
        // reads banner (10, 9). Everywhere else shows tiled clouds.
        return inBanner(x, y) ? banner.pixel(x, y - 321) : cloudAt(clouds, x, y);
    };
    // What games read is the picture; the image is what the box shows.
    QCOMPARE(firstDifference(form.Picture2->surface().picture(), expected), QString());
    QCOMPARE(firstDifference(form.Picture2->surface().image(), expected), QString());
    // At x = 360 the banner has ended, so the pixel on row 330 is clouds.
    QCOMPARE(form.Picture2->surface().image().pixel(360, 330), cloudAt(clouds, 360, 330));
}

void TestLauncher::backdropBIsBlueTilesWithTheBannerOverClouds()
{
    Launcher launcher;
    const Form1& form = *launcher.form;
    const QImage clouds = form.Picture5->surface().picture();
    const QImage tile = form.Picture3->surface().picture();
    const QImage banner = form.Picture1->surface().picture();
    QVERIFY(tile.pixel(50, 50) != clouds.pixel(50, 50));
    auto expected = [&](int x, int y) {
        if (inBanner(x, y))
            return banner.pixel(x, y - 321);
        // Four 96-pixel tiles cover 0 to 383, so the last 396 - 384 = 12 pixels on the right and
        // at the bottom show clouds.
        if (x < 384 && y < 384)
            return tile.pixel(x % 96, y % 96);
        return cloudAt(clouds, x, y);
    };
    QCOMPARE(firstDifference(form.Picture4->surface().picture(), expected), QString());
    // In this backdrop the shown image and the picture games read are the same.
    QCOMPARE(form.Picture4->surface().image(), form.Picture4->surface().picture());
}

void TestLauncher::playWithoutARegisteredGameDoesNothing()
{
    Launcher launcher;
    Form1& form = *launcher.form;
    // No factory is registered, so no index creates a window or ends the program, including -1 and
    // 5, which lie outside the games.
    for (int index : {0, 2, 4, -1, 5})
        form.PlayClick(static_cast<GameIndex>(index));
    form.cp(3)->trigger();
    for (const GameIndex game : kAllGames)
        QVERIFY(!form.Game(game));
    QCOMPARE(launcher.ends, 0);
}

void TestLauncher::aLetterChoosesAPlayItemWhileTheMenuIsOpen()
{
    Launcher launcher;
    Form1& form = *launcher.form;
    // Among the Play items, only Tallimo's begins with T.
    QSignalSpy chosen(form.cp(3), &QAction::triggered);
    QSignalSpy other(form.cp(4), &QAction::triggered);
    QMenu* play = form.menuBar()->actions().at(0)->menu();
    play->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(play, kPatientWaitMs));
    QTest::keyClick(play, Qt::Key_T);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(other.size(), 0);
    QVERIFY(!play->isVisible());
}

void TestLauncher::menuLettersGoByTheirPlaceOnALayoutWithoutLatinLetters_data()
{
    QTest::addColumn<int>("keyOnP");
    QTest::addColumn<QString>("textOnP");
    QTest::addColumn<int>("keyOnT");
    QTest::addColumn<QString>("textOnT");
    QTest::newRow("Russian") << 0x417 << QStringLiteral("\u0437") << 0x415 << QStringLiteral("\u0435");
    QTest::newRow("Greek") << 0x3A0 << QStringLiteral("\u03C0") << 0x3A4 << QStringLiteral("\u03C4");
}

// Alt with the key at P's place opens Play, and the key at T's place chooses Tallimo,
// as the scan codes of a PC keyboard place them (the kernel's key number plus 8).
void TestLauncher::menuLettersGoByTheirPlaceOnALayoutWithoutLatinLetters()
{
    QFETCH(int, keyOnP);
    QFETCH(QString, textOnP);
    QFETCH(int, keyOnT);
    QFETCH(QString, textOnT);
    Launcher launcher;
    Form1& form = *launcher.form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form, kPatientWaitMs));
    QSignalSpy chosen(form.cp(3), &QAction::triggered);
    QSignalSpy other(form.cp(4), &QAction::triggered);
    QMenu* play = form.menuBar()->actions().at(0)->menu();

    // Scan code 33 is P's place and 28 is T's place. The keys' texts are not Latin letters, so
    // only the place can match the underlined letters.
    QKeyEvent altP(QEvent::KeyPress, keyOnP, Qt::AltModifier, 33, 0, 0, textOnP);
    QApplication::sendEvent(&form, &altP);
    QTRY_VERIFY(play->isVisible());
    QKeyEvent t(QEvent::KeyPress, keyOnT, Qt::NoModifier, 28, 0, 0, textOnT);
    QApplication::sendEvent(play, &t);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(other.size(), 0);
    QTRY_VERIFY(!play->isVisible());
}

void TestLauncher::playCreatesAGameOnceAndShowsItAgainWithoutReloading()
{
    Launcher launcher;
    Form1& form = *launcher.form;
    int created = 0;
    // created counts how many times the factory runs.
    form.RegisterGame(GameIndex::Tallimo, [&](Form1& owner) {
        ++created;
        return std::make_unique<CountingGame>(owner);
    });
    // The launcher's own icon, which the game window must carry.
    const QImage icon = form.icon().pixmap(32).toImage();
    QVERIFY(!icon.isNull());

    form.cp(3)->trigger();
    // This factory is the only one registered for Tallimo, so the window is a CountingGame.
    auto* game = static_cast<CountingGame*>(form.Game(GameIndex::Tallimo));
    QVERIFY(game);
    QVERIFY(game->isVisible());
    QCOMPARE(game->loads, 1);
    QCOMPARE(game->windowIcon().pixmap(32).toImage(), icon);

    // Chosen again while open: the same window in front, its icon set again, no load.
    game->setWindowIcon(QIcon());
    form.PlayClick(GameIndex::Tallimo);
    QCOMPARE(form.Game(GameIndex::Tallimo), game);
    QCOMPARE(game->loads, 1);
    QCOMPARE(game->windowIcon().pixmap(32).toImage(), icon);

    // Closed, it is unloaded: the next showing loads the same window again.
    QVERIFY(game->close());
    QVERIFY(!game->isVisible());
    form.PlayClick(GameIndex::Tallimo);
    QCOMPARE(form.Game(GameIndex::Tallimo), game);
    QVERIFY(game->isVisible());
    QCOMPARE(game->loads, 2);
    // The factory ran once, across both showings and the reload.
    QCOMPARE(created, 1);
}

void TestLauncher::closingReleasesTheStopwatchAndEndsTheProgram()
{
    Launcher launcher;
    Form1& form = *launcher.form;
    form.RegisterGame(GameIndex::Munchola, [](Form1& owner) {
        return std::make_unique<CountingGame>(owner, GameIndex::Munchola);
    });
    form.show();
    form.PlayClick(GameIndex::Munchola);
    auto* game = static_cast<CountingGame*>(form.Game(GameIndex::Munchola));
    QVERIFY(form.tmr);
    form.close();
    QCOMPARE(launcher.ends, 1);
    // The stopwatch is released before the end callback runs.
    QVERIFY(launcher.timerReleasedFirst);
    QVERIFY(!form.tmr);
    // The game's own close handling never runs.
    QCOMPARE(game->closeRequests, 0);
}

void TestLauncher::closeArrivingInANestedPumpEndsTheProgram()
{
    Launcher launcher;
    Form1& form = *launcher.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kPatientWaitMs));
    // depth counts hook calls. The first call queues the close and pumps again, and the nested
    // call does nothing more.
    int depth = 0;
    int endsSeenInside = -1;
    // A game loop pumps; inside that pump a second loop pumps, and the close
    // request arrives there.
    SetPumpHook([&] {
        if (++depth == 1) {
            // A queued close runs only when a pump delivers it, which here is the nested
            // PumpEvents.
            QMetaObject::invokeMethod(&form, &QWidget::close, Qt::QueuedConnection);
            PumpEvents();
            endsSeenInside = launcher.ends;
        }
    });
    PumpEvents();
    // ends was already 1 when the nested pump returned, and the outer pump did not end the program
    // a second time.
    QCOMPARE(endsSeenInside, 1);
    QCOMPARE(launcher.ends, 1);
    QVERIFY(!form.tmr);
}

void TestLauncher::closeDuringAFrameWaitLeavesThatWaitsStopwatchWhole()
{
    Launcher launcher;
    Form1& form = *launcher.form;
    int pumps = 0;
    SetPumpHook([&] {
        if (++pumps == 1)
            form.close();
    });
    // With the program's end replaced, the wait reads its stopwatch on after the
    // close that its first pump ran (checked under ASan).
    PerformanceTimer& tmr = *form.tmr;
    tmr.StartTimer();
    // A 20 ms wait: the close runs during its first pump, and the wait must still finish on the
    // same stopwatch.
    WaitMicroseconds(tmr, 20000);
    QCOMPARE(launcher.ends, 1);
    QVERIFY(!form.tmr);
}

void TestLauncher::homePageOpensTheShippedPageInTheBrowser()
{
    // Test mode keeps QStandardPaths away from the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
    // An opener that finds no browser and says so at length, as xdg-open does.
    QTemporaryDir bin;
    const QString opened = bin.filePath(QStringLiteral("opened"));
    {
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        // The script writes its argument to a .part file and then renames it, so the test never
        // reads a half-written file. It ends with status 3, a failure.
        opener.write("#!/bin/sh\n"
                     "for i in 1 2 3 4 5 6 7 8; do echo \"no method available for opening $1\"; "
                     "echo \"xdg-open: line $i: www-browser: not found\" >&2; done\n"
                     "printf '%s' \"$1\" > \"" + QFile::encodeName(opened) + "\".part\n"
                     "mv \"" + QFile::encodeName(opened) + ".part\" \"" + QFile::encodeName(opened) + "\"\n"
                     "exit 3\n");
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    // Putting the temporary folder first in PATH makes this script the xdg-open that gets found.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });

    Launcher launcher;
    // caught collects the process's standard error from here until release().
    test::CaughtStderr caught;
    launcher.form->HomePageClick();
    // Allows up to 20 seconds for the opener to run and finish its rename.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(opened), 20000);
    QTest::qWait(200);  // the opener's own lines, had they come through, are in by now
    // None of the opener's eight standard-error lines may reach the program's standard error.
    QCOMPARE(caught.release(), QByteArray());

    QFile target(opened);
    QVERIFY(target.open(QIODevice::ReadOnly));
    // The argument is a URL to a local file, the page shipped with the program, which must name
    // every game.
    QFile page(QUrl(QString::fromUtf8(target.readAll())).toLocalFile());
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    for (const char* game : {"Munchola", "Carrovan", "Bounzel", "Tallimo", "Squell"})
        QVERIFY2(html.contains(game), game);
    // A failing opener does not end the program.
    QCOMPARE(launcher.ends, 0);
}

QTEST_MAIN(TestLauncher)
#include "test_launcher.moc"
