// SPDX-License-Identifier: MIT
#pragma once
// One launcher per user and display: starting the program again brings the
// running launcher to the front, and `--play GAME` opens that game in it.

#include <QStringList>

#include "shell/command_line.h"

namespace vx {

class Form1;

/// True when a launcher of this user on this display took the start's
/// arguments (those after the program's name): this start then ends.
bool HandedToRunningLauncher(const CommandLine& line, const QStringList& arguments);

/// Makes launcher the one that later starts hand their arguments to. False when
/// another launcher, started at the same moment, took this start's arguments
/// instead: this start then ends.
bool ServeLaterStarts(Form1& launcher, const CommandLine& line, const QStringList& arguments);

/// What the running launcher does for a later start: comes to the front, and
/// opens the game its --play names.
void AnswerLaterStart(Form1& launcher, const QStringList& arguments);

}  // namespace vx
