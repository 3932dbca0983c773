// SPDX-License-Identifier: MIT
#pragma once
// The rig of every game test: a launcher on a temporary settings store with a
// fake stopwatch counter, a recording audio output, a scripted display and a
// seeded random source, and one game opened through its Play item.

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "shell/form1.h"
#include "shell/game_form.h"
#include "support/fake_audio_output.h"
#include "support/fake_counter.h"
#include "support/scripted_display.h"

namespace vx::test {

/// Counts the frames of whatever loop runs, by the stopwatch's starts seen at its
/// pumps, and runs a script at the first pump of each frame (frame 1 is the first).
/// Installed as the pump hook while it lives.
class FrameHook {
public:
    using Script = std::function<void(int frame)>;
    FrameHook(const GameHost& home, Script script);
    ~FrameHook();
    FrameHook(const FrameHook&) = delete;
    FrameHook& operator=(const FrameHook&) = delete;

    int frames() const { return frames_; }

private:
    const GameHost& home_;
    Script script_;
    int frames_ = 0;
    int64_t lastStart_ = -1;
};

class GameRig {
public:
    static constexpr uint32_t kSeed = 2024;

    /// How the rig leaves the game: opened through its Play item, or not yet
    /// opened (a test then opens it as a player does).
    enum class Opening { Opened, Unopened };

    /// Opens game through its Play item, full screen or not, with every game of
    /// the pack registered as the program registers them; a factory given puts
    /// its own window behind the game's item instead.
    explicit GameRig(GameIndex game, bool fullScreen = false, Form1::GameFactory factory = {},
                     Opening opening = Opening::Opened);
    ~GameRig();
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    /// The game's window as its own class.
    template <typename Form>
    Form& form() const
    {
        return *static_cast<Form*>(window);
    }

    /// The window the desktop shows the game in: its full-screen view, or the game's
    /// own window.
    QWidget& front() const;

    /// Chooses the game's Play item again and seeds the random source.
    void reopen();

    /// Stops the timer that starts the game's frames. Carrovan's road runs behind its
    /// menu from the load on, and Esc starts the drive or the ship's flight: left
    /// running, their loops would run inside a test's waits until the game ended.
    void stopFrames();

    /// Runs frames: start() begins the loop (a click or a timer's tick), script runs at
    /// the first pump of every frame, and stop() is called at the first pump of frame
    /// maxFrames. Gives the number of frames that started.
    int runFrames(const std::function<void()>& start, const FrameHook::Script& script,
                  int maxFrames, const std::function<void()>& stop);

    /// Bank indices of the clips that were asked to play, in order.
    QList<int> played() const;
    /// A key of the settings file as stored, or "<none>".
    QString stored(const QString& key) const;

    GameIndex game;
    QTemporaryDir folder;
    FakeAudioOutput audio;
    FakeCounter counter;
    ScriptedDisplay* display = nullptr;
    std::unique_ptr<Form1> home;
    /// The game's window; null while an unopened game has not been opened.
    GameForm* window = nullptr;
    int programEnds = 0;
};

}  // namespace vx::test
