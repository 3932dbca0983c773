// SPDX-License-Identifier: MIT
// The settings file's text: its bytes read as text, one key's line edited, names
// and values escaped as QSettings writes them.

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/ini_text.h"

using namespace vx;

// Checks the settings-text helpers against QSettings. WithIniValue sets one key in INI text,
// IniKey and IniValue escape names and values, and DecodeIni and EncodeIni turn a file's bytes
// into an IniText and back. Each test slot has a matching _data slot, and QtTest runs the test
// once per row of it. The value test writes an edited file through EncodeIni and reads it back
// with QSettings, so the escaping is judged by Qt's own reader. The byte test feeds EncodeIni's
// output back through DecodeIni to show that the text survives the round trip.
class TestIniText : public QObject {
    Q_OBJECT

private slots:
    void anEditChangesOneLineAndKeepsTheRest_data();
    void anEditChangesOneLineAndKeepsTheRest();
    void namesAreEscapedAsQSettingsWritesThem_data();
    void namesAreEscapedAsQSettingsWritesThem();
    void valuesAreEscapedAndReadBackByQSettings_data();
    void valuesAreEscapedAndReadBackByQSettings();
    void bytesAreReadAsTextInTheirEncoding_data();
    void bytesAreReadAsTextInTheirEncoding();
};

void TestIniText::anEditChangesOneLineAndKeepsTheRest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");  // the text with key set to 250
    const QString settings = QStringLiteral("Settings");
    const QString speed = QStringLiteral("Speed");

    QTest::newRow("a new key in an empty file") << "" << settings << speed << "[Settings]\nSpeed=250\n";
    // A new key goes directly after its section's last line, so the blank lines that separate it
    // from the next section stay below the new key.
    QTest::newRow("a new key at the end of its section, before the blank lines")
        << "[Settings]\nA=1\n\n\n[Other]\nB=2\n" << settings << speed
        << "[Settings]\nA=1\nSpeed=250\n\n\n[Other]\nB=2\n";
    // Going by the expected text, the new line lands right after A=1, and the blank line that ends
    // the file stays last.
    QTest::newRow("a new key after the blank lines that end the file")
        << "[Settings]\nA=1\n\n" << settings << speed << "[Settings]\nA=1\nSpeed=250\n\n";
    QTest::newRow("a new key in an empty section") << "[Settings]\n[Other]\nB=2\n" << settings << speed
                                                   << "[Settings]\nSpeed=250\n[Other]\nB=2\n";
    QTest::newRow("a replaced key, comments and order kept")
        << "; mine\n[Settings]\n# too fast\nSpeed=1\nFullScreen0=False\n" << settings << speed
        << "; mine\n[Settings]\n# too fast\nSpeed=250\nFullScreen0=False\n";
    QTest::newRow("a replaced key spelt with blanks") << "[Settings]\n  Speed = 1 \nA=1\n" << settings << speed
                                                      << "[Settings]\nSpeed=250\nA=1\n";
    // Settings appears twice. Only its last Speed line is rewritten, and the earlier Speed=1 and
    // the Speed in Other stay as they are.
    QTest::newRow("a key twice: the last line, which QSettings reads")
        << "[Settings]\nSpeed=1\n[Other]\nSpeed=2\n[Settings]\nSpeed=3\nA=1\n" << settings << speed
        << "[Settings]\nSpeed=1\n[Other]\nSpeed=2\n[Settings]\nSpeed=250\nA=1\n";
    // When the section is missing, a blank line, a new header and the key are added at the end.
    QTest::newRow("the key in another section only")
        << "[Other]\nSpeed=1\n" << settings << speed << "[Other]\nSpeed=1\n\n[Settings]\nSpeed=250\n";
    // A line that starts with ; or #, a longer name such as Speed2, and a bare Speed with no = do
    // not count as the key. So the edit appends a new line after them.
    QTest::newRow("commented out, a longer name, no equals sign: other lines")
        << "[Settings]\n;Speed=1\n#Speed=2\nSpeed2=3\nSpeed\n" << settings << speed
        << "[Settings]\n;Speed=1\n#Speed=2\nSpeed2=3\nSpeed\nSpeed=250\n";
    QTest::newRow("a section header with a comment after it") << "[Settings] ; ours\nSpeed=1\n" << settings << speed
                                                              << "[Settings] ; ours\nSpeed=250\n";
    // The inserted line takes the file's \r\n ending rather than \n.
    QTest::newRow("Windows line ends, new lines too")
        << "; mine\r\n[Settings]\r\nSpeed=1\r\n" << settings << QStringLiteral("A")
        << "; mine\r\n[Settings]\r\nSpeed=1\r\nA=250\r\n";
    QTest::newRow("Windows line ends, a new section")
        << "; mine\r\n" << settings << speed << "; mine\r\n\r\n[Settings]\r\nSpeed=250\r\n";
    // A last line with no line end gets \n when it is replaced.
    QTest::newRow("no line end at the end") << "[Settings]\nSpeed=1" << settings << speed << "[Settings]\nSpeed=250\n";
    QTest::newRow("no line end after another section")
        << "[Other]\nB=2" << settings << speed << "[Other]\nB=2\n\n[Settings]\nSpeed=250\n";
    // Section and key are matched in escaped form, so Zoë finds [Zo%EB] and "a b" finds a%20b.
    QTest::newRow("escaped section and key names")
        << "[Zo%EB]\na%20b=1\n" << QStringLiteral("Zoë") << QStringLiteral("a b") << "[Zo%EB]\na%20b=250\n";
}

// The key's line is replaced where QSettings reads it, or a line or a section is
// added; every other line stays as it was, and new lines end as the file's do.
void TestIniText::anEditChangesOneLineAndKeepsTheRest()
{
    QFETCH(QString, text);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const QString edited = WithIniValue(text, section, key, QStringLiteral("250"));
    QCOMPARE(edited, expected);
    // Editing the edited text again must give the same text, so a second edit neither adds a
    // duplicate line nor changes any other.
    QCOMPARE(WithIniValue(edited, section, key, QStringLiteral("250")), expected);
}

void TestIniText::namesAreEscapedAsQSettingsWritesThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("letters, digits and _-. as they are") << "Hi_score-1.x" << "Hi_score-1.x";
    QTest::newRow("blanks and marks") << "a b=[c]" << "a%20b%3D%5Bc%5D";
    QTest::newRow("Latin-1 letters") << QStringLiteral("Zoë") << "Zo%EB";
    // A character past Latin-1 becomes %U followed by four hex digits, while a Latin-1 one such as
    // ë takes two.
    QTest::newRow("letters past Latin-1") << QStringLiteral("10€") << "10%U20AC";
}

void TestIniText::namesAreEscapedAsQSettingsWritesThem()
{
    QFETCH(QString, name);
    QTEST(IniKey(name), "escaped");
}

void TestIniText::valuesAreEscapedAndReadBackByQSettings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << "250" << "250";
    QTest::newRow("empty") << "" << "";
    // A comma is quoted so that QSettings does not read the value back as a list.
    QTest::newRow("list-like") << "1, 2" << "\"1, 2\"";
    QTest::newRow("INI marks") << "a;b=c" << "\"a;b=c\"";
    QTest::newRow("blanks around") << " spaced " << "\" spaced \"";
    // A leading @ is doubled, as the next row shows with @@ becoming @@@.
    QTest::newRow("variant-like") << "@Variant(x)" << "@@Variant(x)";
    QTest::newRow("at signs") << "@@" << "@@@";
    QTest::newRow("quotes and backslashes") << R"(say "hi" \ there\)" << R"(say \"hi\" \\ there\\)";
    // Tab, newline and carriage return get letter escapes. \x01 is written as \x1 with no padding,
    // and \x7f is left as it is.
    QTest::newRow("control characters") << "tab\tnew\nline\r\x01\x7f end" << "tab\\tnew\\nline\\r\\x1\x7f end";
    // An f right after \x1 would be read as part of that hex escape, so the f is escaped too, as
    // \x66.
    QTest::newRow("a hex digit after a hex escape") << "\x01" "f" << "\\x1\\x66";
    // After \0, the a and the 1 are hex digits and are escaped. The g is not a hex digit and stays
    // plain.
    QTest::newRow("NUL before hex digits") << QString(QChar(0)) + QStringLiteral("a1g") << "\\0\\x61\\x31g";
    QTest::newRow("letters past ASCII") << QStringLiteral("Zoë, 10 € \U0001D11E")
                                        << QStringLiteral("\"Zoë, 10 € \U0001D11E\"");
    QTest::newRow("a comment mark") << "#1 ; not a comment" << "\"#1 ; not a comment\"";
    // Brackets alone are not quoted in a value.
    QTest::newRow("brackets") << "[Settings]" << "[Settings]";
}

// Each value is written as QSettings writes it, and QSettings (so every earlier
// version of the program) reads back the text that was escaped.
void TestIniText::valuesAreEscapedAndReadBackByQSettings()
{
    QFETCH(QString, text);
    QTEST(IniValue(text), "escaped");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("round.ini"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Builds a one-key file from empty text, so the value is checked exactly as WithIniValue
        // places it in a new section.
        const QByteArray bytes = EncodeIni(IniText{WithIniValue(QString(), QStringLiteral("Settings"), QStringLiteral("Key"), text)});
        // The inner braces close the file before QSettings opens it, so the bytes have been
        // flushed by then.
        QCOMPARE(file.write(bytes), bytes.size());
    }
    const QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(settings.status(), QSettings::NoError);
    const QVariant value = settings.value(QStringLiteral("Settings/Key"));
    // If QSettings still returns a list, it is joined with ", " so that it can be compared with
    // the original text.
    QCOMPARE(value.typeId() == QMetaType::QStringList ? value.toStringList().join(QStringLiteral(", ")) : value.toString(),
             text);
}

void TestIniText::bytesAreReadAsTextInTheirEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isText");
    QTest::addColumn<QString>("text");        // when it is text
    QTest::addColumn<QByteArray>("written");  // the bytes stored for that text
    // The non-ASCII letters make the UTF-8 bytes differ from the UTF-16 ones.
    const QString edited = QStringLiteral("[Settings]\nName=Zoë €\n");
    const QByteArray utf8 = edited.toUtf8();
    QByteArray utf16le;
    QByteArray utf16be;
    // Each UTF-16 code unit is split into two bytes, low byte first for little end and high byte
    // first for big end. Every character here fits in one unit.
    for (const QChar c : edited) {
        utf16le += char(c.unicode() & 0xFF);
        utf16le += char(c.unicode() >> 8);
        utf16be += char(c.unicode() >> 8);
        utf16be += char(c.unicode() & 0xFF);
    }
    QTest::newRow("empty") << QByteArray() << true << "" << QByteArray();
    QTest::newRow("UTF-8") << utf8 << true << edited << utf8;
    QTest::newRow("UTF-8 with its mark, kept") << "\xEF\xBB\xBF" + utf8 << true << edited << "\xEF\xBB\xBF" + utf8;
    // UTF-16 input, with or without its mark, is always written back as UTF-8 without a mark.
    QTest::newRow("UTF-16 little end first") << "\xFF\xFE" + utf16le << true << edited << utf8;
    QTest::newRow("UTF-16 big end first") << "\xFE\xFF" + utf16be << true << edited << utf8;
    QTest::newRow("UTF-16 without its mark, little end first") << utf16le << true << edited << utf8;
    QTest::newRow("UTF-16 without its mark, big end first") << utf16be << true << edited << utf8;
    QTest::newRow("bytes that are no UTF-8") << QByteArray("[Settings]\nA=\xC3\x28\n") << false << "" << QByteArray();
    // The length of 15 is given so that the QByteArray keeps the embedded NUL and everything after
    // it.
    QTest::newRow("a NUL in UTF-8") << QByteArray("[Settings]\nA=\0\n", 15) << false << "" << QByteArray();
    QTest::newRow("NULs on both sides") << QByteArray("\0\0", 2) << false << "" << QByteArray();
    // Dropping the last byte leaves an odd byte count, which cannot be whole UTF-16.
    QTest::newRow("UTF-16 cut in a character") << "\xFF\xFE" + utf16le.chopped(1) << false << "" << QByteArray();
}

// A settings file's bytes read as text, whatever encoding an editor saved it in,
// and stored as UTF-8 (keeping a UTF-8 mark); bytes that are no text are told apart.
void TestIniText::bytesAreReadAsTextInTheirEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isText);
    const IniText ini = DecodeIni(bytes);
    QCOMPARE(ini.isText, isText);
    if (isText) {
        QTEST(ini.text, "text");
        QTEST(EncodeIni(ini), "written");
        // Decoding what EncodeIni wrote gives the same text, whatever encoding was first read.
        QCOMPARE(DecodeIni(EncodeIni(ini)).text, ini.text);
    }
}

// The moc include is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestIniText)
#include "test_ini_text.moc"
