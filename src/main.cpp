#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "games/game_list.h"
#include "services/audio_output.h"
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

}  // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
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
    return QApplication::exec();
}
