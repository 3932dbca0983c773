// Key codes as the games' key handlers receive them.

#include <QtTest>

#include "platform/keys.h"

using namespace vx;

class TestKeys : public QObject {
    Q_OBJECT

private slots:
    void qtKeysGiveTheDesktopKeyCodes_data();
    void qtKeysGiveTheDesktopKeyCodes();
};

void TestKeys::qtKeysGiveTheDesktopKeyCodes_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("code");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 27;
    QTest::newRow("Left") << int(Qt::Key_Left) << 37;
    QTest::newRow("Up") << int(Qt::Key_Up) << 38;
    QTest::newRow("Right") << int(Qt::Key_Right) << 39;
    QTest::newRow("Down") << int(Qt::Key_Down) << 40;
    QTest::newRow("A") << int(Qt::Key_A) << 65;
    QTest::newRow("K") << int(Qt::Key_K) << 75;
    QTest::newRow("L") << int(Qt::Key_L) << 76;
    QTest::newRow("Q") << int(Qt::Key_Q) << 81;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 13;
    QTest::newRow("Space") << int(Qt::Key_Space) << 32;
    QTest::newRow("digit 7") << int(Qt::Key_7) << 55;
    QTest::newRow("no desktop code") << int(Qt::Key_F13) << 0;
}

void TestKeys::qtKeysGiveTheDesktopKeyCodes()
{
    QFETCH(int, qtKey);
    QFETCH(int, code);
    QCOMPARE(int(KeyCodeFromQt(qtKey)), code);
}

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
