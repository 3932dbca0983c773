// SPDX-License-Identifier: MIT
// The launcher's sound switch: the "Sound" item of the Options menu, its store,
// and the bank that plays nothing while it is off.

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

#include "games/tallimo/tallimo_window.h"
#include "platform/keys.h"
#include "platform/pump.h"
#include "services/sound_bank.h"
#include "shell/form1.h"
#include "support/fake_audio_output.h"
#include "support/game_rig.h"

using namespace vx;
using vx::test::FakeAudioOutput;

namespace {

const QString kSound = QStringLiteral("Sound");

// A launcher on a store of its own, with what was stored before it started.
struct Launcher {
    // The default argument is a null QString, so nothing is written and the store starts empty; an
    // empty but non-null string would still be written. The value goes in through its own
    // SettingsStore on the same folder before Form1 exists, so Form1 finds it when it starts.
    explicit Launcher(const QString& storedSound = {})
    {
        if (!storedSound.isNull())
            SettingsStore(folder.path()).Write(kAppName, kSettingsSection, kSound, storedSound);
        form = std::make_unique<Form1>(SettingsStore(folder.path()));
    }
    QString stored() const
    {
        // A fresh store on the same folder shows what is on disk. "missing" comes back when the
        // key is absent, and "<unreadable>" when Read yields no value at all.
        return SettingsStore(folder.path())
            .Read(kAppName, kSettingsSection, kSound, QStringLiteral("missing"))
            .value_or(QStringLiteral("<unreadable>"));
    }
    bool plays(uint8_t index) { return PlayBankSound(form->EmbedSound1, index); }

    // Members are built in declaration order and destroyed in reverse, so the fake output exists
    // before the form and outlives it, and the temporary folder is removed only after the form is
    // gone.
    FakeAudioOutput audio;
    QTemporaryDir folder;
    std::unique_ptr<Form1> form;
};

}  // namespace

class TestSoundSwitch : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test, so a counting hook that captures a test's local variable cannot
    // outlive that test.
    void cleanup() { SetPumpHook({}); }

    void emptyStoreChecksTheSoundItemAndTheBankPlays();
    void storedTextSetsTheSoundItem_data();
    void storedTextSetsTheSoundItem();
    void clickingStoresTheNewStateEachTime();
    void switchingOffStopsThePlayingClip();
    void switchingOnAgainPlaysTheNextClip();
    void switchedOffBankStillPumpsOnceAsPlayingWould();
    void anIndexWithNoClipStaysANoOp();
    void fullScreenItemsKeepTheirOwnKeys();
    void aGameRunsTheSameStepsWithOrWithoutSound();
};

void TestSoundSwitch::emptyStoreChecksTheSoundItemAndTheBankPlays()
{
    Launcher launcher;
    QAction* item = launcher.form->SoundItem();
    QVERIFY(item);
    QCOMPARE(item->text(), kSound);
    QVERIFY(item->isChecked());
    QVERIFY(BankSoundOn(launcher.form->EmbedSound1));
    QVERIFY(launcher.plays(11));
    QCOMPARE(launcher.audio.current, launcher.form->EmbedSound1(11)->clip());
    // Reading an empty store writes nothing.
    QCOMPARE(launcher.stored(), QStringLiteral("missing"));
}

void TestSoundSwitch::storedTextSetsTheSoundItem_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("on");
    QTest::newRow("False") << "False" << false;
    QTest::newRow("True") << "True" << true;
    // Parsing ignores case, "0" counts as off, and text that is not a Boolean keeps the item at
    // its default of checked.
    QTest::newRow("false in lower case") << "false" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("not a Boolean leaves it checked") << "loud" << true;
}

void TestSoundSwitch::storedTextSetsTheSoundItem()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);
    Launcher launcher(stored);
    QCOMPARE(launcher.form->SoundItem()->isChecked(), on);
    QCOMPARE(BankSoundOn(launcher.form->EmbedSound1), on);
    QCOMPARE(launcher.plays(13), on);
    // Exactly one play request reaches the output when the sound is on, and none when it is off.
    QCOMPARE(launcher.audio.requests.size(), size_t(on ? 1 : 0));
    QCOMPARE(launcher.audio.IsPlaying(), on);
}

void TestSoundSwitch::clickingStoresTheNewStateEachTime()
{
    Launcher launcher;
    QAction* item = launcher.form->SoundItem();
    // Each trigger flips the check and writes the new state at once, as "False" or "True".
    item->trigger();
    QVERIFY(!item->isChecked());
    QCOMPARE(launcher.stored(), QStringLiteral("False"));
    item->trigger();
    QVERIFY(item->isChecked());
    QCOMPARE(launcher.stored(), QStringLiteral("True"));

    // The next start reads what was stored.
    item->trigger();
    const Form1 again{SettingsStore(launcher.folder.path())};
    QVERIFY(!again.SoundItem()->isChecked());
}

void TestSoundSwitch::switchingOffStopsThePlayingClip()
{
    Launcher launcher;
    QVERIFY(launcher.plays(13));
    QVERIFY(launcher.audio.IsPlaying());
    launcher.form->SoundItem()->trigger();
    QVERIFY(!launcher.audio.IsPlaying());
    // Switching off does more than refuse later clips: it also stops the clip already playing.
    QVERIFY(launcher.audio.stops > 0);

    // Neither an interrupting nor a yielding clip is asked for while it is off.
    QCOMPARE(launcher.plays(11), false);
    QCOMPARE(launcher.plays(1), false);
    QCOMPARE(launcher.audio.requests.size(), size_t(1));
    QVERIFY(!launcher.audio.IsPlaying());
}

void TestSoundSwitch::switchingOnAgainPlaysTheNextClip()
{
    Launcher launcher(QStringLiteral("False"));
    // SoundClick turns the sound back on just as the menu item does.
    launcher.form->SoundClick();
    QVERIFY(launcher.form->SoundItem()->isChecked());
    QVERIFY(launcher.plays(2));
    QCOMPARE(launcher.audio.current, launcher.form->EmbedSound1(2)->clip());
}

void TestSoundSwitch::switchedOffBankStillPumpsOnceAsPlayingWould()
{
    for (const bool on : {true, false}) {
        // The launcher starts from the store text FromBool gives for each state. The pump count is
        // 1 in both cases, so the off state still does the pump that a real play would.
        Launcher launcher(SettingsStore::FromBool(on));
        int pumps = 0;
        SetPumpHook([&] { ++pumps; });
        launcher.plays(12);
        SetPumpHook({});
        QCOMPARE(pumps, 1);
    }
}

void TestSoundSwitch::anIndexWithNoClipStaysANoOp()
{
    Launcher launcher(QStringLiteral("False"));
    int pumps = 0;
    SetPumpHook([&] { ++pumps; });
    // Index 7 returns false and pumps nothing while the sound is off, which is the same no-op it
    // gives when no clip is there.
    QCOMPARE(launcher.plays(7), false);
    SetPumpHook({});
    QCOMPARE(pumps, 0);
}

void TestSoundSwitch::fullScreenItemsKeepTheirOwnKeys()
{
    Launcher launcher;
    launcher.form->SoundClick();
    const SettingsStore store(launcher.folder.path());
    // Changing the sound leaves every full-screen item checked and writes no FullScreen key.
    for (int i = 0; i < Form1::kGames; ++i) {
        QVERIFY(launcher.form->fsc(i)->isChecked());
        QCOMPARE(store.Read(kAppName, kSettingsSection, QStringLiteral("FullScreen%1").arg(i),
                            QStringLiteral("missing")),
                 QStringLiteral("missing"));
    }
    // The Tallimo options click writes "False" under FullScreen3, and the Sound item and its
    // stored "False" stay as they were.
    launcher.form->OptionsClick(GameIndex::Tallimo);
    QCOMPARE(store.Read(kAppName, kSettingsSection, QStringLiteral("FullScreen3"), QStringLiteral("missing")),
             QStringLiteral("False"));
    QVERIFY(!launcher.form->SoundItem()->isChecked());
    QCOMPARE(launcher.stored(), QStringLiteral("False"));
}

// Tallimo collects a digit that falls onto the ship; what was seen of it.
struct Collection {
    int frames = 0;
    int collectedAt = 0;
    int score = 0;
    // -1 means the digit was never seen collected.
    double yAtNextPump = -1;  // the digit's height at the first frame's pump that saw it collected
    QList<int> played;
};

// Every slot's prize and hazards are parked at -600 with slow 4. Only slot 3 keeps a digit of
// value 4, placed at the ship's x at height 505 with slow 1, so that digit alone can be collected.
// The same run is made with the sound on and with it off.
Collection collectADigit(bool soundOn)
{
    using S = TallimoState;
    test::GameRig rig(GameIndex::Tallimo);
    if (!soundOn)
        rig.home->SoundClick();
    Form5& game = rig.form<Form5>();
    S& st = game.state();
    game.KeyDown(KeyCode::Escape);
    for (int i = 0; i < S::kSlots; ++i) {
        st.PrizeY[i] = st.Hazard1Y[i] = st.Hazard2Y[i] = -600;
        st.PrizeSlow[i] = st.Hazard1Slow[i] = st.Hazard2Slow[i] = 4;
    }
    st.PrizeKind[3] = 0;
    st.PrizeDigit[3] = 4;
    st.PrizeSlow[3] = 1;
    st.PrizeX[3] = st.ShipX;
    st.PrizeY[3] = 505;
    Collection seen;
    // Only the first frame whose score is above zero is kept, together with the digit's height at
    // that point.
    const auto watch = [&](int frame) {
        if (st.Score > 0 && seen.collectedAt == 0) {
            seen.collectedAt = frame;
            seen.yAtNextPump = st.PrizeY[3];
        }
    };
    // The rig steps Timer1Timer under the watch, with 40 and a lambda that clears Running passed
    // along, and the frame count it returns is kept.
    seen.frames = rig.runFrames([&] { game.Timer1Timer(); }, watch, 40, [&] { st.Running = false; });
    SetPumpHook({});
    seen.score = st.Score;
    seen.played = rig.played();
    return seen;
}

void TestSoundSwitch::aGameRunsTheSameStepsWithOrWithoutSound()
{
    const Collection on = collectADigit(true);
    const Collection off = collectADigit(false);
    // With sound on, only clip 11 is requested, and with it off none is. Equal frame counts,
    // scores, collection frames and heights show that switching the sound off changes no game
    // step.
    QCOMPARE(on.played, QList<int>{11});
    QCOMPARE(off.played, QList<int>{});
    QCOMPARE(on.score, 4);
    QVERIFY(on.collectedAt > 0);
    QCOMPARE(off.frames, on.frames);
    QCOMPARE(off.score, on.score);
    QCOMPARE(off.collectedAt, on.collectedAt);
    QCOMPARE(off.yAtNextPump, on.yAtNextPump);
}

QTEST_MAIN(TestSoundSwitch)
#include "test_sound_switch.moc"
