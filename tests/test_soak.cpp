// Every game of the pack played by the soak bot for 20 000 frames on the fake
// clock (three quarters windowed, the rest full screen), with the game's
// invariants checked after every frame.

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
        for (const GameIndex game : kAllGames) {
            if (!probe.HasGame(game))
                continue;
            const QByteArray name = probe.cp(MenuIndex(game))->text().toUtf8();
            QTest::newRow(name + " windowed") << MenuIndex(game) << false << 15000;
            QTest::newRow(name + " full screen") << MenuIndex(game) << true << 5000;
        }
    }
    void everyGameKeepsItsInvariants()
    {
        QFETCH(int, game);
        QFETCH(bool, fullScreen);
        QFETCH(int, frames);
        const test::SoakReport report =
            test::Soak(static_cast<GameIndex>(game), frames, 1234u + game, fullScreen);
        qInfo("%d frames, %d openings, %d clicks", report.frames, report.openings, report.clicks);
        QVERIFY2(report.failures.isEmpty(), qPrintable(report.failures.join(QStringLiteral("; "))));
        QVERIFY(report.frames >= frames);
        QVERIFY(report.clicks > 0);
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
