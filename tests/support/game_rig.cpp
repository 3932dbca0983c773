// SPDX-License-Identifier: MIT
#include "support/game_rig.h"

#include <QAction>
#include <QSettings>

#include "games/game_list.h"
#include "platform/full_screen_view.h"
#include "platform/pump.h"
#include "platform/random.h"

namespace vx::test {

// Installs a pump hook that counts a frame only when the stopwatch's startTicks differs from the
// last one seen, so the many pumps inside one frame count once and the script gets frame numbers
// 1, 2, 3 in turn.
FrameHook::FrameHook(const GameHost& home, Script script) : home_(home), script_(std::move(script))
{
    SetPumpHook([this] {
        if (!home_.tmr || home_.tmr->startTicks == lastStart_)
            return;
        lastStart_ = home_.tmr->startTicks;
        ++frames_;
        if (script_)
            script_(frames_);
    });
}

FrameHook::~FrameHook()
{
    // The hook's lambda captures this, so it must be cleared before the object goes.
    SetPumpHook({});
}

GameRig::GameRig(GameIndex game, bool fullScreen, Form1::GameFactory factory, Opening opening)
    : game(game)
{
    // Settings live in the rig's temporary folder, so each rig starts from an empty store.
    home = std::make_unique<Form1>(SettingsStore(folder.path()));
    home->SetEndProgram([this] { ++programEnds; });
    auto device = std::make_unique<ScriptedDisplay>();
    display = device.get();
    home->SetDisplayDevice(std::move(device));
    for (const GameIndex each : kAllGames)
        home->FullScreenItem(each)->setChecked(fullScreen);
    counter.perRead = 10;  // each reading takes 10 microseconds, so a wait's spin ends
    home->tmr = std::make_unique<PerformanceTimer>(counter);
    RegisterGames(*home);
    // Registered after RegisterGames, the factory replaces that game's entry.
    if (factory)
        home->RegisterGame(game, std::move(factory));
    // An unopened rig leaves window null until a test opens the game.
    if (opening == Opening::Unopened)
        return;
    reopen();
    window = home->Game(game);
}

GameRig::~GameRig()
{
    // Clears any pump hook a test left behind, as well.
    SetPumpHook({});
}

QWidget& GameRig::front() const
{
    if (FullScreenView* view = window->fullScreenView())
        return *view;
    return *window;
}

void GameRig::stopFrames()
{
    if (window)
        window->StopWaitingTimers();
}

void GameRig::reopen()
{
    home->PlayClick(game);
    // The load seeded from the clock; a test replays the same game every run.
    SharedRandom().Seed(kSeed);
}

int GameRig::runFrames(const std::function<void()>& start, const FrameHook::Script& script,
                       int maxFrames, const std::function<void()>& stop)
{
    // The script runs once per frame, so stop() runs at frame maxFrames and again at each later
    // frame that starts.
    FrameHook hook(*home, [&](int frame) {
        if (script)
            script(frame);
        if (frame >= maxFrames && stop)
            stop();
    });
    start();
    return hook.frames();
}

QList<int> GameRig::played() const
{
    QList<int> indices;
    // Each request adds the index of every bank clip sharing its clip object; a request matching
    // none adds nothing.
    for (const auto& request : audio.requests) {
        for (const auto& [index, clip] : home->EmbedSound1.items()) {
            if (clip->clip() == request.clip)
                indices << index;
        }
    }
    return indices;
}

QString GameRig::stored(const QString& key) const
{
    QSettings file(home->store().FilePath(kAppName), QSettings::IniFormat);
    // Keys sit in the "Settings" group of the INI file, read straight from disk.
    return file.value(QStringLiteral("Settings/") + key, QStringLiteral("<none>")).toString();
}

}  // namespace vx::test
