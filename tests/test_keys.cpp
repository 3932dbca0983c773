// SPDX-License-Identifier: MIT
// Key codes as the games' key handlers receive them.

#include <QtTest>

#include <QKeyEvent>

#include "platform/keys.h"

using namespace vx;

// Checks how a Qt key press becomes a desktop key code, in two ways. KeyCodeFromQt maps a Qt key
// value on its own. KeyCodeFromEvent also weighs the event's native scan code and text, so a
// letter on any layout takes the code of the place it sits on. Each test slot has a _data twin
// whose rows QtTest runs through that slot one at a time.
class TestKeys : public QObject {
    Q_OBJECT

private slots:
    void qtKeysGiveTheDesktopKeyCodes_data();
    void qtKeysGiveTheDesktopKeyCodes();
    void lettersOfAnyLayoutGiveTheirPlacesCode_data();
    void lettersOfAnyLayoutGiveTheirPlacesCode();
};

void TestKeys::lettersOfAnyLayoutGiveTheirPlacesCode_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<int>("code");
    // Scan code 24 is Q's place, so the code is 81, which is 'Q' in ASCII, even though the letter
    // typed is Cyrillic.
    QTest::newRow("Cyrillic short i on Q's place") << 0x419 << QStringLiteral("\u0439") << 24 << 81;
    QTest::newRow("Cyrillic ef on A's place") << 0x424 << QStringLiteral("\u0444") << 38 << 65;
    QTest::newRow("Cyrillic el on K's place") << 0x41B << QStringLiteral("\u043B") << 45 << 75;
    QTest::newRow("Cyrillic de on L's place") << 0x414 << QStringLiteral("\u0434") << 46 << 76;
    QTest::newRow("Greek alpha with Shift") << 0x391 << QStringLiteral("\u0391") << 38 << 65;
    // Keys on a letter row that are not letters also take the place's code, and so does a dead key
    // with no text.
    QTest::newRow("Greek semicolon on Q's place") << int(Qt::Key_Semicolon) << QStringLiteral(";") << 24 << 81;
    QTest::newRow("Greek dead accent on Q's place") << int(Qt::Key_Dead_Acute) << QString() << 24 << 81;
    // With Ctrl held, the text is a control character and not a letter, but the place still gives
    // W's code, 87.
    QTest::newRow("Cyrillic letter with Ctrl on W's place") << 0x426 << QStringLiteral("\x17") << 25 << 87;
    // Keys off the letter rows give 0. A letter on the digit row is the exception: it takes that
    // digit's code, as 50 is '2'.
    QTest::newRow("US semicolon off the letter rows") << int(Qt::Key_Semicolon) << QStringLiteral(";") << 47 << 0;
    QTest::newRow("French ampersand on 1's place") << int(Qt::Key_Ampersand) << QStringLiteral("&") << 10 << 0;
    QTest::newRow("Czech letter on 2's place") << 0x11A << QStringLiteral("\u011B") << 11 << 50;
    // A Latin letter keeps its own code rather than its place's, so A typed on Q's place gives 65.
    QTest::newRow("French A on Q's place keeps its letter") << int(Qt::Key_A) << QStringLiteral("a") << 24 << 65;
    QTest::newRow("a Cyrillic letter off the letter rows") << 0x425 << QStringLiteral("\u0445") << 34 << 0;
    // A key without text goes by its Qt key, so Left gives 37 whatever its scan code.
    QTest::newRow("arrow with a scan code") << int(Qt::Key_Left) << QString() << 113 << 37;
}

void TestKeys::lettersOfAnyLayoutGiveTheirPlacesCode()
{
    QFETCH(int, qtKey);
    QFETCH(QString, text);
    QFETCH(int, scanCode);
    // The native virtual key and the modifiers are 0, so only the scan code and the text carry the
    // layout.
    const QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier, quint32(scanCode), 0, 0, text);
    QTEST(int(KeyCodeFromEvent(event)), "code");
}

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
    // A Qt key with no desktop counterpart gives 0.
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
