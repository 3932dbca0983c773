// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTranslator>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

#include "games/game_list.h"
#include "platform/heap.h"
#include "platform/pack_style.h"
#include "platform/scheduling.h"
#include "services/audio_output.h"
#include "services/sound_bank.h"
#include "shell/command_line.h"
#include "shell/form1.h"
#include "shell/single_launcher.h"
#include "shell/translations.h"

namespace {

// Milliseconds from the start of main to each step of start-up.
struct StartupSteps {
    QElapsedTimer sinceStart;
    int64_t mainAtNs = 0;    // the monotonic clock at the start of main
    double application = 0;  // QApplication made
    double launcher = 0;     // the launcher built and its games registered

    StartupSteps()
    {
        sinceStart.start();
        mainAtNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                       .count();
    }
    double now() const { return sinceStart.nsecsElapsed() / 1e6; }
};

// Runs its work once the watched widget has painted for the first time, after the
// paint has run to its end: what the first picture does not need waits for it. A
// window that is not painted (started minimised) still gets it after three seconds.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(QWidget& watched)
    {
        watched.installEventFilter(this);
        QTimer::singleShot(kLatestMs, this, [this] { Run(); });
    }
    void Then(std::function<void()> work) { work_.push_back(std::move(work)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] { Run(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static constexpr int kLatestMs = 3000;

    void Run()
    {
        std::vector<std::function<void()>> work = std::move(work_);
        work_.clear();
        for (const std::function<void()>& step : work)
            step();
    }

    std::vector<std::function<void()>> work_;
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

// The display platform asked for, by -platform or QT_QPA_PLATFORM, when it is
// not the desktop's usual one (whose fault is a missing display).
QString& namedPlatform()
{
    static QString platform;
    return platform;
}

void holdStartMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        if (namedPlatform().isEmpty())
            std::fputs("vexlor: no display found: run it on a desktop, or set DISPLAY\n", stderr);
        else
            std::fprintf(stderr, "vexlor: the display platform %s could not start\n",
                         vx::Shown(namedPlatform()).toLocal8Bit().constData());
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
    StartupSteps steps;
    vx::GiveEveryPictureItsOwnMapping();
    vx::AskForShortTurns();
    // The desktop's language, chosen before anything is said. The windows are built
    // after the catalogues are installed, so every text they show is translated;
    // the tests build them without any and get the texts as written.
    QTranslator packTexts;
    QTranslator qtTexts;
    const QString language = vx::LoadPackTranslation(packTexts);
    // Help, the version and every fault are answered before QApplication
    // starts: they need no display and open no window.
    const vx::CommandLine line =
        vx::ParseCommandLine(rawArguments(argc, argv), language.isEmpty() ? nullptr : &packTexts);
    if (line.action != vx::CommandLine::Action::Run)
        return answer(line);
    // A launcher already running on this desktop takes this start's arguments.
    if (vx::HandedToRunningLauncher(line, rawArguments(argc, argv).mid(1)))
        return 0;
    // The platform's own name before its options (xcb:option=value).
    const QString platform = (line.platform.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : line.platform)
                                 .section(QLatin1Char(':'), 0, 0);
    if (platform != QStringLiteral("xcb"))
        namedPlatform() = platform;
    const QtMessageHandler previousHandler = qInstallMessageHandler(holdStartMessages);
    QApplication app(argc, argv);
    if (!language.isEmpty()) {
        QCoreApplication::installTranslator(&packTexts);
        if (vx::LoadQtTranslation(qtTexts, language))
            QCoreApplication::installTranslator(&qtTexts);
    }
    QApplication::setStyle(new vx::PackStyle);
    // The launcher's pictures are read while the fonts are set up.
    vx::Form1::ReadPicturesAhead();
    qInstallMessageHandler(previousHandler);
    for (const QByteArray& message : heldMessages())
        std::fprintf(stderr, "%s\n", message.constData());
    heldMessages().clear();
    QApplication::setOrganizationName(QStringLiteral("VexlorPack"));
    QApplication::setApplicationName(QStringLiteral("VexlorPack"));
    // Every window names the menu entry it belongs to (the Wayland app id), so the
    // desktop shows it under the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VEXLOR_APP_ID));
    steps.application = steps.now();
    std::optional<vx::SdlAudioOutput> audio;
    // What a copy killed while saving left behind goes before anything is stored.
    vx::SettingsStore store;
    store.RemoveLeftovers(vx::kAppName);
    vx::Form1 launcher(store);
    vx::RegisterGames(launcher);
    if (!vx::ServeLaterStarts(launcher, line, rawArguments(argc, argv).mid(1)))
        return 0;
    steps.launcher = steps.now();
    AfterFirstPaint afterFirstPaint(*launcher.centralWidget());
    if (qEnvironmentVariableIntValue("VEXLOR_EXIT_AFTER_SHOW") == 1) {
        afterFirstPaint.Then([&steps] {
            timespec processor{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processor);
            std::printf("shown %.3f ms; main at %lld ns; application %.3f ms, launcher %.3f ms; processor %.3f ms\n",
                        steps.now(), static_cast<long long>(steps.mainAtNs), steps.application, steps.launcher,
                        double(processor.tv_sec) * 1e3 + double(processor.tv_nsec) / 1e6);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    // One sound device for the program's life. Opening it takes a while and no
    // clip can play before the player acts, so it opens after the first paint.
    afterFirstPaint.Then([&audio, &launcher] {
        audio.emplace();
        vx::SetSharedAudioOutput(&*audio);
        vx::DecodeSoundBank(launcher.EmbedSound1);
    });
    // Opened from the running launcher, as a click on its Play item would, with the sound device open.
    if (const std::optional<vx::GameIndex> game = line.play)
        afterFirstPaint.Then([&launcher, game] { launcher.PlayClick(*game); });
    launcher.show();
    const int status = QApplication::exec();
    store.Flush(vx::SettingsStore::kExitWait);
    return status;
}
