// SPDX-License-Identifier: MIT
// The real game loop on an X server: frames a second against the designed rate,
// windowed and full screen, and what one present costs.
//
// Without a display it starts its own X server (Xvfb at 1280 x 1024) for the run.
// Tallimo's loop runs on "Hard skill" with the real stopwatch and wait, its ship
// kept where nothing can touch it, first in a window, then full screen through
// the scaled view (800 x 600 shown on 1280 x 1024). The designed rate is one frame
// per 7000 microseconds, 142.9 frames a second.
//
// A present is a picture box's Refresh of a changed 800 x 600 surface up to the
// moment the screen has been painted; Carrovan, whose frames at its fastest are
// 625 microseconds, shows at most one present per screen refresh.
//
//   bench_display [seconds per run, default 4]

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "games/tallimo/tallimo_window.h"
#include "platform/full_screen_view.h"
#include "platform/keys.h"
#include "platform/picture_box.h"
#include "platform/pump.h"
#include "shell/form1.h"
#include "support/game_rig.h"

using namespace vx;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// An X server of our own when the environment names none.
std::unique_ptr<QProcess> startServerIfNeeded()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return nullptr;
    auto server = std::make_unique<QProcess>();
    const QString display = QStringLiteral(":87");
    server->start(QStringLiteral("Xvfb"),
                  {display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server->waitForStarted(5000)) {
        std::fprintf(stderr, "bench_display: cannot start Xvfb (install xvfb)\n");
        std::exit(1);
    }
    QThread::msleep(700);
    qputenv("DISPLAY", display.toLatin1());
    return server;
}

struct LoopRun {
    int frames = 0;
    double seconds = 0;
};

// Runs Tallimo's real loop for the given time, its ship out of every column.
LoopRun runTallimo(Form5& game, double seconds)
{
    LoopRun run;
    Clock::time_point first;
    const test::FrameHook hook(game.launcher(), [&](int frame) {
        // Frames are counted between the first start and the last.
        if (frame == 1)
            first = Clock::now();
        else
            run.seconds = secondsSince(first);
        run.frames = frame - 1;
        game.state().ShipX = 800;
        if (run.seconds >= seconds)
            game.state().Running = false;
    });
    game.state().ShipX = 800;
    game.Timer1Timer();
    return run;
}

// The cost of presenting a changed surface until the screen shows it.
std::vector<double> presentCosts(PictureBox& box, int count)
{
    std::vector<double> costs;
    QCoreApplication::processEvents();
    for (int i = 0; i < count; ++i) {
        // Wait out the screen-rate throttle so that each Refresh paints.
        QThread::msleep(20);
        QCoreApplication::processEvents();
        box.surface().mutableImage().fill(i % 2 ? Qt::darkBlue : Qt::darkGreen);
        const int before = box.paintCount();
        const auto start = Clock::now();
        box.Refresh();
        while (box.paintCount() == before)
            QCoreApplication::processEvents();
        costs.push_back(secondsSince(start) * 1e6);
    }
    std::sort(costs.begin(), costs.end());
    return costs;
}

// Tallimo's loop and presents, windowed then full screen, on the display set.
void measure(int argc, char* argv[], double seconds)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    Form1 home{SettingsStore(folder.path())};
    // Closing the launcher would end the process on the spot: the bench ends by
    // itself, after the X server started for it is stopped.
    home.SetEndProgram({});
    home.RegisterGame(GameIndex::Tallimo, [](Form1& h) { return std::make_unique<Form5>(h); });
    home.show();

    std::printf("Tallimo's real loop on X (%s), Hard skill, designed 142.9 frames/s:\n",
                qgetenv("DISPLAY").constData());
    for (const bool fullScreen : {false, true}) {
        home.FullScreenItem(GameIndex::Tallimo)->setChecked(fullScreen);
        home.PlayClick(GameIndex::Tallimo);
        auto* game = static_cast<Form5*>(home.Game(GameIndex::Tallimo));
        QThread::msleep(300);
        QCoreApplication::processEvents();
        game->menu2->setCurrentIndex(2);
        game->KeyDown(KeyCode::Escape);
        const LoopRun run = runTallimo(*game, seconds);
        const double fps = run.frames / run.seconds;
        std::printf("  %-11s %5d frames in %.2f s: %6.1f frames/s, %5.1f %% of designed\n",
                    fullScreen ? "full screen" : "windowed", run.frames, run.seconds, fps,
                    100.0 * fps / (1e6 / 7000.0));

        const std::vector<double> costs = presentCosts(*game->field, 60);
        std::printf("  %-11s one present: median %.0f us, 90th percentile %.0f us\n", "",
                    costs[costs.size() / 2], costs[costs.size() * 9 / 10]);
        game->close();
        QCoreApplication::processEvents();
    }
    home.close();
}

}  // namespace

int main(int argc, char* argv[])
{
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 4.0;
    const std::unique_ptr<QProcess> server = startServerIfNeeded();
    // Every window and the connection to the server are gone before it stops.
    measure(argc, argv, seconds);
    if (server) {
        server->terminate();
        server->waitForFinished(3000);
    }
    return 0;
}
