// SPDX-License-Identifier: MIT
#include "shell/single_launcher.h"

#include "platform/single_instance.h"
#include "shell/form1.h"

namespace vx {

namespace {

// How long a later start waits for the running launcher to take its arguments.
// A launcher in a game's frame loop answers between frames, well within this;
// one that does not answer at all is stuck, and the start runs on its own.
constexpr int kHandOverLimitMs = 5000;

// The launchers that share a desktop share a socket: the display platform the
// start would use and the display it names. Tests and benchmarks on the
// offscreen platform, or on a display of their own, never reach the user's launcher.
QString socketPath(const CommandLine& line)
{
    const QString platform = line.platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : line.platform;
    const QString key = QStringLiteral("%1.%2.%3")
                            .arg(platform.section(QLatin1Char(':'), 0, 0), qEnvironmentVariable("WAYLAND_DISPLAY"),
                                 qEnvironmentVariable("DISPLAY"));
    return SingleInstance::SocketPath(QStringLiteral("vexlor-pack"), key);
}

}  // namespace

bool HandedToRunningLauncher(const CommandLine& line, const QStringList& arguments)
{
    return SingleInstance::HandOver(socketPath(line), arguments, kHandOverLimitMs);
}

bool ServeLaterStarts(Form1& launcher, const CommandLine& line, const QStringList& arguments)
{
    auto* instance = new SingleInstance;
    instance->setParent(&launcher);
    const QString path = socketPath(line);
    if (!instance->Listen(path))
        return !SingleInstance::HandOver(path, arguments, kHandOverLimitMs);
    QObject::connect(instance, &SingleInstance::Requested, &launcher,
                     [&launcher](const QStringList& later) { AnswerLaterStart(launcher, later); });
    return true;
}

void AnswerLaterStart(Form1& launcher, const QStringList& arguments)
{
    launcher.setWindowState(launcher.windowState() & ~Qt::WindowMinimized);
    launcher.show();
    launcher.raise();
    launcher.activateWindow();
    // The later start checked its arguments before handing them over; they are
    // read again here, so nothing but a well-formed --play opens a game.
    const CommandLine line = ParseCommandLine(QStringList{QStringLiteral("vexlor")} + arguments);
    if (line.action == CommandLine::Action::Run && line.play)
        launcher.PlayClick(*line.play);
}

}  // namespace vx
