// SPDX-License-Identifier: MIT
// The pictures and clips the program names are all shipped inside it: the
// launcher and every registered game are opened, and each shipped file they ask
// for must be there. Shipped files that nothing asks for are dead weight.

#include <QDirIterator>
#include <QtTest>

#include "games/game_list.h"
#include "platform/assets.h"
#include "shell/form1.h"
#include "support/game_rig.h"

using namespace vx;

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void everyNamedAssetIsShippedAndEveryShippedOneNamed()
    {
        QTemporaryDir folder;
        Form1 probe{SettingsStore(folder.path())};
        RegisterGames(probe);
        for (const GameIndex game : kAllGames) {
            if (!probe.HasGame(game))
                continue;
            const int before = int(RequestedAssets().size());
            test::GameRig rig(game);
            QVERIFY2(RequestedAssets().size() > before || before > 0,
                     qPrintable(probe.cp(MenuIndex(game))->text()));
        }
        QVERIFY2(MissingAssets().isEmpty(), qPrintable(MissingAssets().join(QStringLiteral(", "))));

        // Pictures and clips of the games not yet in the pack are theirs to name.
        QStringList folders{QStringLiteral("launcher"), QStringLiteral("sounds")};
        for (const GameIndex game : kAllGames) {
            if (probe.HasGame(game))
                folders << QString::fromLatin1(GameName(game)).toLower();
        }
        QStringList unused;
        for (const QString& name : folders) {
            QDirIterator files(QStringLiteral(":/") + name, QDir::Files);
            while (files.hasNext()) {
                const QString path = files.next();
                if (!RequestedAssets().contains(path))
                    unused << path;
            }
        }
        QVERIFY2(unused.isEmpty(), qPrintable(unused.join(QStringLiteral(", "))));
    }

    void aMisspeltNameIsNoticed()
    {
        QVERIFY(AssetPicture(QStringLiteral(":/munchola/bp15.png")).isNull());
        QVERIFY(!AssetBytes(QStringLiteral(":/sounds/bank6.wav")));
        QVERIFY(MissingAssets().contains(QStringLiteral(":/munchola/bp15.png")));
        QVERIFY(MissingAssets().contains(QStringLiteral(":/sounds/bank6.wav")));
    }
};

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
