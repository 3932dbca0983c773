// SPDX-License-Identifier: MIT
// Every game of the pack played by the soak bot for 20 000 frames on the fake
// clock (three quarters windowed, the rest full screen), with the game's
// invariants checked after every frame. VEXLOR_SOAK_GAME, a game's menu index,
// plays that game alone, so that ctest runs the games side by side. Each pass
// prints its seed; VEXLOR_SOAK_SEED=base replays the passes of that base.

#include <QtTest>
#include <QTemporaryDir>

#include "games/game_list.h"
#include "shell/form1.h"
#include "support/soak_bot.h"

using namespace vx;

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void everyGameKeepsItsInvariants_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<int>("frames");
        // The games that exist are those the program registers.
        QTemporaryDir folder;
        Form1 probe{SettingsStore(folder.path())};
        RegisterGames(probe);
        bool onlyOne = false;
        const int only = qEnvironmentVariableIntValue("VEXLOR_SOAK_GAME", &onlyOne);
        for (const GameIndex game : kAllGames) {
            if (onlyOne && MenuIndex(game) != only)
                continue;
            if (!probe.HasGame(game)) {
                QTest::newRow("not built yet") << MenuIndex(game) << false << 0;
                continue;
            }
            const QByteArray name = probe.cp(MenuIndex(game))->text().toUtf8();
            QTest::newRow(name + " windowed") << MenuIndex(game) << false << 15000;
            QTest::newRow(name + " full screen") << MenuIndex(game) << true << 5000;
        }
    }
    // Each pass of every game draws from its own seed.
    void everyPassHasItsOwnSeed()
    {
        QSet<uint32_t> seeds;
        for (const GameIndex game : kAllGames) {
            for (const bool fullScreen : {false, true})
                seeds.insert(test::SoakSeed(1234u, game, fullScreen));
        }
        QCOMPARE(seeds.size(), 2 * qsizetype(std::size(kAllGames)));
    }

    void everyGameKeepsItsInvariants()
    {
        QFETCH(int, game);
        QFETCH(bool, fullScreen);
        QFETCH(int, frames);
        if (frames == 0)
            QSKIP("the game is not in the pack yet");
        bool given = false;
        const uint32_t base = qEnvironmentVariableIntValue("VEXLOR_SOAK_SEED", &given);
        const uint32_t seed = test::SoakSeed(given ? base : 1234u, static_cast<GameIndex>(game), fullScreen);
        const test::SoakReport report = test::Soak(static_cast<GameIndex>(game), frames, seed, fullScreen);
        qInfo("seed %u: %d frames, %d openings, %d clicks", seed, report.frames, report.openings, report.clicks);
        QVERIFY2(report.failures.isEmpty(),
                 qPrintable(QStringLiteral("seed %1 (VEXLOR_SOAK_SEED=%2): ").arg(seed).arg(given ? base : 1234u) +
                            report.failures.join(QStringLiteral("; "))));
        QVERIFY(report.frames >= frames);
        QVERIFY(report.clicks > 0);
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
