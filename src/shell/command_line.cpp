// SPDX-License-Identifier: MIT
#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace vx {

namespace {

QString gameList()
{
    QString list;
    for (const GameIndex game : kAllGames)
        list += QStringLiteral("  %1\n").arg(QString::fromLatin1(GameName(game)).toLower());
    return list;
}

// QApplication's own options, taken out of the arguments when it starts: known
// here so that they are not faults. They stay out of --help (--help-all lists them).
void acceptQtOptions(QCommandLineParser& parser)
{
    const char* const withValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                     "qmljsdebugger", "qwindowgeometry", "qwindowicon", "qwindowtitle",
                                     "session", "display", "geometry", "title", "name", "style",
                                     "stylesheet"};
    const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// A message in the player's language where the program has its catalogue, else as
// written. The line is read before the application starts and can install a
// translator, so the catalogue is asked directly.
QString message(const QTranslator* language, const char* english)
{
    const QString translated = language ? language->translate("vx::CommandLine", english) : QString();
    return translated.isEmpty() ? QString::fromUtf8(english) : translated;
}

CommandLine failure(CommandLine::Action action, const QString& text)
{
    return {action, std::nullopt, text, CommandLine::kUsageError, {}};
}

// Qt's message for an unknown option quotes it as it was typed: it is made again
// around the shown form of the name.
QString errorText(const QCommandLineParser& parser, const QTranslator* language)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return message(language, QT_TRANSLATE_NOOP("vx::CommandLine", "Unknown option %1."))
            .arg(Shown(unknown.first()));
    return parser.errorText();  // a missing or unwanted value after an option we know
}

}  // namespace

QString Shown(const QString& argument)
{
    constexpr qsizetype kLongest = 40;
    const bool cut = argument.size() > kLongest;
    QString shown;
    for (const QChar c : cut ? argument.first(kLongest) : argument) {
        if (c.isPrint() || c == QLatin1Char(' '))
            shown += c == QLatin1Char('\\') || c == QLatin1Char('\'') ? QLatin1Char('\\') + c : QString(c);
        else
            shown += QStringLiteral("\\x%1").arg(int(c.unicode()), c.unicode() > 0xFF ? 4 : 2, 16, QLatin1Char('0'));
    }
    return QLatin1Char('\'') + shown + (cut ? QStringLiteral("...") : QString()) + QLatin1Char('\'');
}

std::optional<GameIndex> GameNamed(const QString& name)
{
    for (const GameIndex game : kAllGames) {
        if (name.compare(QLatin1String(GameName(game)), Qt::CaseInsensitive) == 0)
            return game;
    }
    return std::nullopt;
}

CommandLine ParseCommandLine(const QStringList& arguments, const QTranslator* language)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Five small arcade games for one player, started from one launcher window."));
    // Our own help option: Qt's would add --help-all, which only QCommandLineParser::process answers.
    const QCommandLineOption help(
        QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
        QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    // Our own version option: Qt's would print the settings name "VexlorPack".
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    const QCommandLineOption play(QStringLiteral("play"),
                                  QStringLiteral("Opens <game> from the launcher, as its Play item does: ") +
                                      gameList().simplified().replace(QLatin1Char(' '), QStringLiteral(", ")) +
                                      QStringLiteral("."),
                                  QStringLiteral("game"));
    parser.addOption(version);
    parser.addOption(play);
    // Qt's options are single words after one dash (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    acceptQtOptions(parser);

    const QString program =
        arguments.isEmpty() ? QStringLiteral("vexlor") : QFileInfo(arguments.first()).fileName();
    const auto say = [language](const char* english) { return message(language, english); };
    const QString tryHelp =
        QLatin1Char('\n') + say(QT_TRANSLATE_NOOP("vx::CommandLine", "Try '%1 --help'.")).arg(program) + QLatin1Char('\n');
    if (!parser.parse(arguments))
        return failure(CommandLine::Action::BadUsage, errorText(parser, language) + tryHelp);
    // An argument that is no option is a fault whatever else is given.
    if (!parser.positionalArguments().isEmpty())
        return failure(CommandLine::Action::BadUsage,
                       say(QT_TRANSLATE_NOOP("vx::CommandLine", "Unexpected argument %1."))
                               .arg(Shown(parser.positionalArguments().first())) +
                           tryHelp);
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // The usage line names the program as it was started.
        text.replace(QRegularExpression(QStringLiteral("^Usage: \\S*")), QStringLiteral("Usage: ") + program);
        return {CommandLine::Action::Help, std::nullopt, text, 0, {}};
    }
    if (parser.isSet(version))
        return {CommandLine::Action::Version, std::nullopt, kVersionLine + QLatin1Char('\n'), 0, {}};
    CommandLine line;
    line.platform = parser.value(QStringLiteral("platform"));
    if (parser.values(play).size() > 1)
        return failure(CommandLine::Action::BadUsage,
                       say(QT_TRANSLATE_NOOP("vx::CommandLine", "--play is given more than once: one game at a time.")) +
                           tryHelp);
    if (parser.isSet(play)) {
        const QString name = parser.value(play);
        line.play = GameNamed(name);
        if (!line.play)
            return failure(CommandLine::Action::UnknownGame,
                           say(QT_TRANSLATE_NOOP("vx::CommandLine", "Unknown game %1. The games are:")).arg(Shown(name)) +
                               QLatin1Char('\n') + gameList());
    }
    return line;
}

}  // namespace vx
