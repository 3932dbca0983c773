// SPDX-License-Identifier: MIT
#pragma once
// What the program's command line asks for: --help, --version, --play GAME.

#include <QString>
#include <QStringList>
#include <optional>

#include "shell/game_index.h"

class QTranslator;

namespace vx {

/// The command line's verdict. Run starts the launcher (and opens play, when
/// given); every other action prints text and ends with exitStatus before any
/// window opens. UnknownGame names no game of the pack; BadUsage is any other
/// fault: an unknown option, a missing value, an argument that is no option.
struct CommandLine {
    enum class Action { Run, Help, Version, UnknownGame, BadUsage };
    static constexpr int kUsageError = 2;

    Action action = Action::Run;
    std::optional<GameIndex> play;
    QString text;  // what to print: on standard output for Help and Version, on standard error otherwise
    int exitStatus = 0;
    QString platform;  // the display platform named by -platform, if any
};

/// The line printed by --version.
inline const QString kVersionLine = QStringLiteral("Vexlor Pack 1.32");

/// Reads arguments (the program's name first). A game's name matches in any letter case.
/// The messages of a fault come from language's catalogue where it has them; the help
/// stays English, as the manual page is.
CommandLine ParseCommandLine(const QStringList& arguments, const QTranslator* language = nullptr);

/// An argument as a message shows it: in quotes, cut after 40 characters, with
/// control characters (a terminal's escapes), quotes and backslashes escaped.
QString Shown(const QString& argument);

/// The game named name, in any letter case.
std::optional<GameIndex> GameNamed(const QString& name);

}  // namespace vx
