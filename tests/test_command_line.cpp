// SPDX-License-Identifier: MIT
// The program's command line: --help, --version, --play GAME, and the faults,
// read by the parser and answered by the program itself before any window opens.

#include <QDir>
#include <QProcess>
#include <QtTest>

#include "shell/command_line.h"

using namespace vx;
using Action = CommandLine::Action;

// Registers Action as a metatype so it can serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

// Rows that pick no game carry this in their play column; argumentsAreRead passes it through
// GameAt and expects the result to equal what the parser leaves in line.play when no game is
// chosen.
constexpr int kNoGame = -1;

// Games are listed in lower case, so tests build the expected listing from GameName lowered the
// same way.
QString lowerName(GameIndex game)
{
    return QString::fromLatin1(GameName(game)).toLower();
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void argumentsAreRead_data();
    void argumentsAreRead();
    void everyGameIsNamedInAnyLetterCase();
    void anUnknownGameListsEveryGame();
    void helpNamesTheProgramAndItsOptions();
    void whatWasTypedIsShownQuotedAndShort_data();
    void whatWasTypedIsShownQuotedAndShort();
    void theProgramAnswersBeforeAnyWindowOpens_data();
    void theProgramAnswersBeforeAnyWindowOpens();
    void withoutADisplayItSaysSoInOneLine_data();
    void withoutADisplayItSaysSoInOneLine();
    void aPlatformThatCannotStartIsNamed_data();
    void aPlatformThatCannotStartIsNamed();
};

// Each row is the arguments after the program path, the action the parser must choose, the game as
// a menu index (or kNoGame), and the exit status: 0 for a run or an answer, 2 for any usage fault.
void TestCommandLine::argumentsAreRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("play");
    QTest::addColumn<int>("exitStatus");

    // Rows hold menu indexes; the test turns them back into games with GameAt before comparing.
    const int tallimo = MenuIndex(GameIndex::Tallimo);
    QTest::newRow("nothing starts the launcher") << QStringList{} << Action::Run << kNoGame << 0;
    QTest::newRow("--play tallimo") << QStringList{"--play", "tallimo"} << Action::Run << tallimo << 0;
    QTest::newRow("--play TALLIMO") << QStringList{"--play", "TALLIMO"} << Action::Run << tallimo << 0;
    QTest::newRow("--play=MunChola") << QStringList{"--play=MunChola"} << Action::Run
                                     << MenuIndex(GameIndex::Munchola) << 0;
    // Qt's own options are let through: -platform takes "offscreen" as its value and -reverse
    // stands alone, so only --play counts and squell is chosen.
    QTest::newRow("Qt's own options pass") << QStringList{"-platform", "offscreen", "--play", "squell", "-reverse"}
                                           << Action::Run << MenuIndex(GameIndex::Squell) << 0;
    QTest::newRow("--version") << QStringList{"--version"} << Action::Version << kNoGame << 0;
    QTest::newRow("-v") << QStringList{"-v"} << Action::Version << kNoGame << 0;
    // --version decides the action even after a valid --play, and the chosen game is dropped, so
    // play reads as no game.
    QTest::newRow("--version wins over --play") << QStringList{"--play", "bounzel", "--version"} << Action::Version
                                                << kNoGame << 0;
    QTest::newRow("--help") << QStringList{"--help"} << Action::Help << kNoGame << 0;
    QTest::newRow("-h") << QStringList{"-h"} << Action::Help << kNoGame << 0;
    // --help is answered with exit status 0 even though the game named before it does not exist.
    QTest::newRow("--help wins over a wrong game") << QStringList{"--play", "pong", "--help"} << Action::Help
                                                   << kNoGame << 0;
    QTest::newRow("unknown game") << QStringList{"--play", "pong"} << Action::UnknownGame << kNoGame << 2;
    // Only a whole name matches; "tall" is not accepted as a prefix of tallimo.
    QTest::newRow("a name's beginning is no name") << QStringList{"--play", "tall"} << Action::UnknownGame
                                                   << kNoGame << 2;
    QTest::newRow("the Play item's text is no name") << QStringList{"--play", "Tallimo - collect digits and letters"}
                                                     << Action::UnknownGame << kNoGame << 2;
    QTest::newRow("empty name") << QStringList{"--play", ""} << Action::UnknownGame << kNoGame << 2;
    // An option left without its value is a usage fault, unlike a value that names no game; both
    // end with status 2.
    QTest::newRow("--play without a game") << QStringList{"--play"} << Action::BadUsage << kNoGame << 2;
    QTest::newRow("unknown option") << QStringList{"--sound=off"} << Action::BadUsage << kNoGame << 2;
    QTest::newRow("an argument that is no option") << QStringList{"tallimo"} << Action::BadUsage << kNoGame << 2;
    QTest::newRow("Qt's option without its value") << QStringList{"-platform"} << Action::BadUsage << kNoGame << 2;
    // --play may appear once only, even when both occurrences name the same game.
    QTest::newRow("--play twice") << QStringList{"--play", "tallimo", "--play", "squell"} << Action::BadUsage
                                  << kNoGame << 2;
    QTest::newRow("the same game twice") << QStringList{"--play", "tallimo", "--play=tallimo"} << Action::BadUsage
                                         << kNoGame << 2;
    // --version and --help take no further arguments, so anything after them is a usage fault.
    QTest::newRow("an argument after --version") << QStringList{"--version", "extra"} << Action::BadUsage
                                                 << kNoGame << 2;
    QTest::newRow("an argument after --help") << QStringList{"--help", "extra"} << Action::BadUsage << kNoGame << 2;
}

void TestCommandLine::argumentsAreRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(int, play);
    QFETCH(int, exitStatus);
    // The first element stands for the program path and is not read as an argument.
    const CommandLine line = ParseCommandLine(QStringList{"/usr/bin/vexlor"} + arguments);
    QCOMPARE(line.action, action);
    // GameAt converts the row's menu index into the optional game the parser should have set.
    QCOMPARE(line.play, GameAt(play));
    QCOMPARE(line.exitStatus, exitStatus);
    // The version text is compared exactly; every other answer only has to end with a newline so
    // it prints as a complete line, and a plain run must produce no text at all.
    if (action == Action::Version)
        QCOMPARE(line.text, QStringLiteral("Vexlor Pack 1.32\n"));
    if (action == Action::Run)
        QVERIFY(line.text.isEmpty());
    else
        QVERIFY(line.text.endsWith(QLatin1Char('\n')));
}

// Each game is checked in three spellings (as named, lower and upper case), both through GameNamed
// and through a full --play parse.
void TestCommandLine::everyGameIsNamedInAnyLetterCase()
{
    for (const GameIndex game : kAllGames) {
        const QString name = QString::fromLatin1(GameName(game));
        for (const QString& spelling : {name, name.toLower(), name.toUpper()}) {
            QCOMPARE(GameNamed(spelling), std::optional<GameIndex>(game));
            QCOMPARE(ParseCommandLine({"vexlor", "--play", spelling}).play, std::optional<GameIndex>(game));
        }
    }
    // Names are not trimmed: a leading space makes the lookup fail.
    QCOMPARE(GameNamed(QStringLiteral(" tallimo")), std::nullopt);
}

void TestCommandLine::anUnknownGameListsEveryGame()
{
    const CommandLine line = ParseCommandLine({"vexlor", "--play", "pong"});
    // Expected listing: the header line, then one line per game in kAllGames order, each indented
    // two spaces and lowercased, with a newline after the last line too.
    QStringList expected{QStringLiteral("Unknown game 'pong'. The games are:")};
    for (const GameIndex game : kAllGames)
        expected << QStringLiteral("  ") + lowerName(game);
    QCOMPARE(line.text, expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void TestCommandLine::whatWasTypedIsShownQuotedAndShort_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    // 100000 characters of 'x', and a string containing control characters; both are echoed back
    // by the parser in an error message.
    const QString longName(100000, QLatin1Char('x'));
    const QString escapes = QStringLiteral("\x1b]0;owned\x07\x1b[2J");
    // A long name is cut to its first 40 characters followed by "..." inside the quotes.
    QTest::newRow("a long game name") << QStringList{"--play", longName}
                                      << "Unknown game '" + QString(40, QLatin1Char('x')) + "...'. The games are:";
    // Control characters come back as backslash-x escapes while ordinary characters stay as typed.
    QTest::newRow("a game name with escapes")
        << QStringList{"--play", escapes} << "Unknown game '\\x1b]0;owned\\x07\\x1b[2J'. The games are:";
    // A quote and a backslash each get a backslash, so "it's\" is shown as 'it\'s\\'.
    QTest::newRow("quotes and backslashes") << QStringList{"--play", "it's\\"}
                                            << "Unknown game 'it\\'s\\\\'. The games are:";
    QTest::newRow("a long argument") << QStringList{longName} << "Unexpected argument '" + QString(40, QLatin1Char('x')) + "...'.";
    // The option's leading dashes are not repeated in the message, the same as 'bogus' for
    // "--bogus" in the process test.
    QTest::newRow("an option with escapes") << QStringList{"--" + escapes}
                                            << "Unknown option '\\x1b]0;owned\\x07\\x1b[2J'.";
}

// A name echoed as typed would be written raw to the terminal: its escapes run
// there, and 100 000 characters fill it.
void TestCommandLine::whatWasTypedIsShownQuotedAndShort()
{
    QFETCH(QStringList, arguments);
    const CommandLine line = ParseCommandLine(QStringList{"vexlor"} + arguments);
    QCOMPARE(line.exitStatus, 2);
    // Only the first line is compared; for an unknown game the lines after it list the games.
    QTEST(line.text.section(QLatin1Char('\n'), 0, 0), "firstLine");
    // Even with the game list appended, the whole message stays under 300 characters no matter how
    // long the argument was.
    QVERIFY(line.text.size() < 300);
}

void TestCommandLine::helpNamesTheProgramAndItsOptions()
{
    // The program path is a full path, yet the Usage line must show only "vexlor", its last
    // component.
    const QString text = ParseCommandLine({"/usr/games/vexlor", "--help"}).text;
    QVERIFY2(text.startsWith(QStringLiteral("Usage: vexlor [options]\n")), qPrintable(text));
    for (const char* option : {"--help", "--version", "--play <game>"})
        QVERIFY2(text.contains(QLatin1String(option)), option);
    for (const GameIndex game : kAllGames)
        QVERIFY(text.contains(lowerName(game)));
    // Qt's own options are accepted, not offered.
    QVERIFY(!text.contains(QStringLiteral("platform")));
}

// Each row gives the exact text expected on standard output and on standard error, so anything
// extra written by Qt or the program fails the row.
void TestCommandLine::theProgramAnswersBeforeAnyWindowOpens_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("error");
    QString games;
    for (const GameIndex game : kAllGames)
        games += QStringLiteral("  ") + lowerName(game) + QLatin1Char('\n');
    // Answers go to standard output with status 0; faults go to standard error with status 2.
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Vexlor Pack 1.32\n" << "";
    QTest::newRow("--play pong") << QStringList{"--play", "pong"} << 2 << ""
                                 << "Unknown game 'pong'. The games are:\n" + games;
    // An unknown option is followed by a second line pointing to --help.
    QTest::newRow("--bogus") << QStringList{"--bogus"} << 2 << ""
                             << "Unknown option 'bogus'.\nTry 'vexlor --help'.\n";
}

// The program runs with a display platform that cannot start: had it made its
// QApplication (and so any window), it would have aborted.
void TestCommandLine::theProgramAnswersBeforeAnyWindowOpens()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, out);
    QFETCH(QString, error);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    program.setProcessEnvironment(environment);
    // VEXLOR_EXECUTABLE must expand to a string literal holding the path of the program under
    // test.
    program.start(QStringLiteral(VEXLOR_EXECUTABLE), arguments);
    // waitForFinished returns false if the program fails to start or runs past 60 seconds.
    QVERIFY(program.waitForFinished(60000));
    // A normal exit rules out a crash or an abort, which is how a failed platform start would
    // otherwise show up here.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitStatus);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), out);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), error);
}

// Two rows: nothing set at all, and xcb aimed at display :93, which no server is expected to be
// serving.
void TestCommandLine::withoutADisplayItSaysSoInOneLine_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::newRow("no display named") << QString() << QString();
    QTest::newRow("a display nobody serves") << QStringLiteral("xcb") << QStringLiteral(":93");
}

// The platform is named three ways: the -platform argument, the environment variable, or -platform
// with ":options" appended, which must be removed from the name in the message.
void TestCommandLine::aPlatformThatCannotStartIsNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM
    QTest::newRow("-platform") << QStringList{"-platform", "no-such-platform"} << QString();
    QTest::newRow("QT_QPA_PLATFORM") << QStringList{} << QStringLiteral("no-such-platform");
    QTest::newRow("with its options") << QStringList{"-platform", "no-such-platform:size=1"} << QString();
}

void TestCommandLine::aPlatformThatCannotStartIsNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The inherited variable is removed so only this row's setting counts.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VEXLOR_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // Status 1 sets a display failure apart from the usage faults, which end with 2.
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
             QStringLiteral("vexlor: the display platform 'no-such-platform' could not start\n"));
}

void TestCommandLine::withoutADisplayItSaysSoInOneLine()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All three variables are cleared so the program cannot find a display through the environment
    // the tests themselves run in.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    // Giving the process a runtime directory keeps Qt from warning about its absence on standard
    // error, which is compared exactly below.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VEXLOR_EXECUTABLE), QStringList{});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    // Nothing at all may reach standard output; the single line goes to standard error.
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
             QStringLiteral("vexlor: no display found: run it on a desktop, or set DISPLAY\n"));
}

// QTEST_MAIN provides main and runs each private slot, once per row of its _data table where it
// has one.
QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
