// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

#include "games/game_list.h"
#include "services/audio_output.h"
#include "shell/command_line.h"
#include "shell/form1.h"

namespace {

// With VEXLOR_EXIT_AFTER_SHOW=1 the program prints how long after the start of main
// the launcher first painted, then ends (bench/bench_startup measures start-up so).
class ExitAfterFirstPaint : public QObject {
public:
    explicit ExitAfterFirstPaint(const QElapsedTimer& sinceStart) : sinceStart_(sinceStart) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Reported once the paint has run to its end.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    std::printf("shown %.3f ms\n", sinceStart_.nsecsElapsed() / 1e6);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    const QElapsedTimer& sinceStart_;
};

QStringList rawArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// While QApplication starts, Qt's messages are held. With no display to open,
// Qt ends in a fatal message that advises a reinstall after several lines of
// plugin talk; the user gets one plain line and status 1 instead.
QList<QByteArray>& heldMessages()
{
    static QList<QByteArray> held;
    return held;
}

void holdStartMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs("vexlor: no display found: run it on a desktop, or set DISPLAY\n", stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages() << message.toLocal8Bit();
}

// Prints what the command line answered; its exit status.
int answer(const vx::CommandLine& line)
{
    const QByteArray text = line.text.toLocal8Bit();
    std::fputs(text.constData(), line.exitStatus == 0 ? stdout : stderr);
    return line.exitStatus;
}

}  // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    // Help, the version and every fault are answered before QApplication
    // starts: they need no display and open no window.
    const vx::CommandLine line = vx::ParseCommandLine(rawArguments(argc, argv));
    if (line.action != vx::CommandLine::Action::Run)
        return answer(line);
    const QtMessageHandler previousHandler = qInstallMessageHandler(holdStartMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const QByteArray& message : heldMessages())
        std::fprintf(stderr, "%s\n", message.constData());
    heldMessages().clear();
    QApplication::setOrganizationName(QStringLiteral("VexlorPack"));
    QApplication::setApplicationName(QStringLiteral("VexlorPack"));
    // One sound device for the program's life, open before any clip can play.
    vx::SdlAudioOutput audio;
    vx::SetSharedAudioOutput(&audio);
    vx::Form1 launcher;
    vx::RegisterGames(launcher);
    ExitAfterFirstPaint exitAfterShow(sinceStart);
    if (qEnvironmentVariableIntValue("VEXLOR_EXIT_AFTER_SHOW") == 1)
        launcher.centralWidget()->installEventFilter(&exitAfterShow);
    launcher.show();
    // Opened from the running launcher, as a click on its Play item would.
    if (const std::optional<vx::GameIndex> game = line.play)
        QMetaObject::invokeMethod(&launcher, [&launcher, game] { launcher.PlayClick(*game); },
                                  Qt::QueuedConnection);
    return QApplication::exec();
}
