#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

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
    QApplication app(argc, argv);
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
