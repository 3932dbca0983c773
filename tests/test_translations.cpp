// SPDX-License-Identifier: MIT
// The pack in the player's language: which catalogue a desktop gets, that the
// program speaks it from its first message, that the catalogues keep every
// placeholder, line break and access key of the English, and that the access keys
// of each translated menu stay apart.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "shell/about_window.h"
#include "shell/form1.h"
#include "shell/translations.h"

using namespace vx;

namespace {

const QString kSources = QStringLiteral(VEXLOR_SOURCE_DIR "/translations");

// One message of a catalogue's source: its context, English and translation.
struct Message {
    QString context;
    QString english;
    QString translation;
    bool finished = true;
};

// An element's text, with the characters the catalogue writes as <byte value="xd"/>.
QString elementText(QXmlStreamReader& xml)
{
    QString text;
    const QString element = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == element)
            break;
    }
    return text;
}

QList<Message> readCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message{context, {}, {}, true};
        } else if (xml.name() == QLatin1String("source")) {
            message.english = elementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            message.translation = elementText(xml);
            messages << message;
        }
    }
    return messages;
}

QStringList placeholders(const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The access keys a menu, a menu bar or a window's buttons give.
QStringList accessKeys(const QList<QAction*>& items)
{
    QStringList keys;
    for (const QAction* item : items) {
        const qsizetype mark = item->text().indexOf(QLatin1Char('&'));
        if (mark >= 0 && mark + 1 < item->text().size())
            keys << item->text().at(mark + 1).toLower();
    }
    return keys;
}

bool allDifferent(QStringList keys)
{
    keys.sort();
    return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
}

// The program's answer to a --play naming no game, in the environment given.
QString unknownGameAnswer(const QMap<QString, QString>& variables)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        environment.insert(it.key(), it.value());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VEXLOR_EXECUTABLE), {QStringLiteral("--play"), QStringLiteral("pong")});
    if (!program.waitForFinished(kPatientWaitMs))
        return QStringLiteral("<no answer>");
    return QString::fromUtf8(program.readAllStandardError()).section(QLatin1Char('\n'), 0, 0);
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void theProgramCarriesItsLanguages();
    void theLanguageFollowsTheDesktop_data();
    void theLanguageFollowsTheDesktop();
    void theProgramSpeaksTheDesktopsLanguageFromItsFirstMessage_data();
    void theProgramSpeaksTheDesktopsLanguageFromItsFirstMessage();
    void everyTranslationKeepsTheEnglishPlaceholdersLinesAndKeys_data();
    void everyTranslationKeepsTheEnglishPlaceholdersLinesAndKeys();
    void accessKeysStayApartInEveryMenuAndWindow_data();
    void accessKeysStayApartInEveryMenuAndWindow();
    void aTranslatedWindowShowsItsLanguageAndTheTestsSeeEnglish();
    void aMenuLetterOfTheMenusOwnScriptChoosesItsItem();
};

// Every catalogue source in translations/ is compiled into the program.
void TestTranslations::theProgramCarriesItsLanguages()
{
    QStringList sources;
    for (const QString& file : QDir(kSources).entryList({QStringLiteral("vexlor_*.ts")}, QDir::Files, QDir::Name))
        sources << file.mid(7).chopped(3);
    QVERIFY(sources.size() >= 4);
    QCOMPARE(ShippedLanguages(), sources);
}

void TestTranslations::theLanguageFollowsTheDesktop_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("German") << "de_DE" << "de";
    QTest::newRow("Swiss German") << "de_CH" << "de";
    QTest::newRow("Canadian French") << "fr_CA" << "fr";
    QTest::newRow("Mexican Spanish") << "es_MX" << "es";
    QTest::newRow("Russian") << "ru_RU" << "ru";
    QTest::newRow("English") << "en_GB" << "";
    QTest::newRow("C") << "C" << "";
    QTest::newRow("a language without a catalogue") << "ja_JP" << "";
}

void TestTranslations::theLanguageFollowsTheDesktop()
{
    QFETCH(QString, locale);
    QFETCH(QString, catalogue);
    QTranslator translator;
    QCOMPARE(LoadPackTranslation(translator, QLocale(locale)), catalogue);
    QCOMPARE(translator.isEmpty(), catalogue.isEmpty());
}

void TestTranslations::theProgramSpeaksTheDesktopsLanguageFromItsFirstMessage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("answer");
    const QString english = QStringLiteral("Unknown game 'pong'. The games are:");
    QTest::newRow("LANGUAGE German") << "de" << "" << "Unbekanntes Spiel 'pong'. Die Spiele sind:";
    QTest::newRow("LANG Russian") << "" << "ru_RU.UTF-8" << "Неизвестная игра 'pong'. Есть игры:";
    QTest::newRow("LANGUAGE before LANG") << "fr" << "de_DE.UTF-8" << "Jeu inconnu 'pong'. Les jeux sont\u00a0:";
    QTest::newRow("English first") << "en:de" << "de_DE.UTF-8" << english;
    QTest::newRow("LANGUAGE C") << "C" << "de_DE.UTF-8" << english;
    QTest::newRow("nothing set") << "" << "" << english;
}

// The messages of the command line come before the application starts: the
// language is chosen before them.
void TestTranslations::theProgramSpeaksTheDesktopsLanguageFromItsFirstMessage()
{
    QFETCH(QString, language);
    QFETCH(QString, lang);
    QFETCH(QString, answer);
    QMap<QString, QString> variables;
    if (!language.isEmpty())
        variables[QStringLiteral("LANGUAGE")] = language;
    if (!lang.isEmpty())
        variables[QStringLiteral("LANG")] = lang;
    QCOMPARE(unknownGameAnswer(variables), answer);
}

void TestTranslations::everyTranslationKeepsTheEnglishPlaceholdersLinesAndKeys_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : ShippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// A translation is finished and keeps what the code and the layouts rely on: the
// placeholders, the line breaks (the help texts' lines), and an access key where
// the English has one.
void TestTranslations::everyTranslationKeepsTheEnglishPlaceholdersLinesAndKeys()
{
    QFETCH(QString, language);
    const QList<Message> messages = readCatalogue(kSources + QStringLiteral("/vexlor_%1.ts").arg(language));
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const Message& message : messages) {
        const QString where = message.context + QStringLiteral(" \"") + message.english.left(30) + QLatin1Char('"');
        if (!message.finished || message.translation.isEmpty())
            faults << where + QStringLiteral(": not translated");
        if (placeholders(message.translation) != placeholders(message.english))
            faults << where + QStringLiteral(": placeholders differ");
        for (const QChar brk : {QLatin1Char('\n'), QLatin1Char('\r')}) {
            if (message.translation.count(brk) != message.english.count(brk))
                faults << where + QStringLiteral(": line breaks differ");
        }
        if (message.translation.count(QLatin1Char('&')) != message.english.count(QLatin1Char('&')))
            faults << where + QStringLiteral(": access key marks differ");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::accessKeysStayApartInEveryMenuAndWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString& language : ShippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::accessKeysStayApartInEveryMenuAndWindow()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QCOMPARE(LoadPackTranslation(translator, QLocale(language)), language);
        QCoreApplication::installTranslator(&translator);
    }
    QTemporaryDir folder;
    Form1 launcher{SettingsStore(folder.path())};
    const QList<QAction*> titles = launcher.menuBar()->actions();
    QCOMPARE(accessKeys(titles).size(), titles.size());
    QVERIFY2(allDifferent(accessKeys(titles)), qPrintable(accessKeys(titles).join(QLatin1Char(' '))));
    for (const QAction* title : titles) {
        if (const QMenu* menu = title->menu())
            QVERIFY2(allDifferent(accessKeys(menu->actions())), qPrintable(accessKeys(menu->actions()).join(QLatin1Char(' '))));
    }
    AboutWindow about;
    QList<QAction*> buttons;
    for (const QPushButton* button : {about.homePage, about.reportBug, about.closeButton})
        buttons << new QAction(button->text(), &about);
    QCOMPARE(accessKeys(buttons).size(), 3);
    QVERIFY2(allDifferent(accessKeys(buttons)), qPrintable(accessKeys(buttons).join(QLatin1Char(' '))));
    QCoreApplication::removeTranslator(&translator);
}

// The windows take their texts when they are built: with a catalogue installed they
// show its language, and without one (as every other test builds them) the English.
void TestTranslations::aTranslatedWindowShowsItsLanguageAndTheTestsSeeEnglish()
{
    QTemporaryDir folder;
    {
        QTranslator german;
        QCOMPARE(LoadPackTranslation(german, QLocale(QStringLiteral("de_DE"))), QStringLiteral("de"));
        QCoreApplication::installTranslator(&german);
        Form1 launcher{SettingsStore(folder.path())};
        QCOMPARE(launcher.menuBar()->actions().at(0)->text(), QStringLiteral("&Spiele"));
        QCOMPARE(launcher.FullScreenItem(GameIndex::Squell)->text(), QStringLiteral("Vollbild - Squell"));
    }
    Form1 launcher{SettingsStore(folder.path())};
    QCOMPARE(launcher.menuBar()->actions().at(0)->text(), QStringLiteral("&Play"));
    QCOMPARE(launcher.FullScreenItem(GameIndex::Squell)->text(), QStringLiteral("Full Screen - Squell"));
}

// On a layout without Latin letters a menu's letters go by their place, but a
// translation may give an item an access key of its own script: the key that types
// it chooses that item, not the item of the Latin letter at its place.
void TestTranslations::aMenuLetterOfTheMenusOwnScriptChoosesItsItem()
{
    QTemporaryDir folder;
    Form1 launcher{SettingsStore(folder.path())};
    launcher.SoundItem()->setText(QStringLiteral("&\u0417\u0432\u0443\u043A"));  // Zvuk, its Z on P's place
    QSignalSpy sound(launcher.SoundItem(), &QAction::triggered);
    QMenu* options = launcher.menuBar()->actions().at(1)->menu();
    options->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(options, kPatientWaitMs));
    // The Cyrillic ze, on P's place (scan code 33); no item of the menu has P.
    QKeyEvent ze(QEvent::KeyPress, 0x417, Qt::NoModifier, 33, 0, 0, QStringLiteral("\u0437"));
    QApplication::sendEvent(options, &ze);
    QCOMPARE(sound.size(), 1);
    QTRY_VERIFY(!options->isVisible());
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
