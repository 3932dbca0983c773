// SPDX-License-Identifier: MIT
#pragma once
// The two shapes of a game's frame loop. Both pace their frames through the
// launcher's stopwatch and WaitMicroseconds; these only decide when a loop may
// start and what happens when it stops.

#include <QTimer>
#include <functional>

class QWidget;

namespace vx {

/// How deeply a loop runs: 0 when it is not running, 1 while it runs. A loop
/// started again from inside its own pumps would make it 2; the shapes below
/// never let that happen.
class FrameLoop {
public:
    int Depth() const { return depth_; }

protected:
    class Scope {
    public:
        explicit Scope(FrameLoop& loop) : loop_(loop) { ++loop_.depth_; }
        ~Scope() { --loop_.depth_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FrameLoop& loop_;
    };

private:
    int depth_ = 0;
};

/// A loop started by a one-shot window timer (a game starts or resumes by
/// starting the timer). A tick that comes while the loop still runs, for example
/// a resume during a pause the loop has not yet noticed, leaves that loop to
/// carry on, so the loop never runs twice at once.
class TimerLoop : public FrameLoop {
public:
    /// frames is the loop itself; timer's ticks run it.
    TimerLoop(QTimer& timer, int intervalMs, std::function<void()> frames);

    /// The timer's tick: stops the one-shot timer, then runs the loop unless it runs already.
    void Tick();
    QTimer& timer() const { return timer_; }

private:
    QTimer& timer_;
    std::function<void()> frames_;
};

/// A loop that runs inside a "Continue" click until the game ends or Running is
/// cleared. A close request while it runs is put off: the loop is told to stop,
/// and once it has stopped it closes the window.
class ClickLoop : public FrameLoop {
public:
    bool Running = false;
    /// The window is to be closed as soon as the loop has stopped.
    bool CloseRequested = false;

    /// While Running: CloseRequested = true and Running = false, giving true (the close
    /// is put off until the loop has stopped). Otherwise changes nothing and gives false.
    bool PutOffClose();

    /// A loop still unwinding after Running was cleared counts as running: a new one
    /// must not start inside its pumps.
    bool CanStart() const { return !Running && Depth() == 0; }

    /// Runs frames inside the click; afterwards closes window when a close was put off.
    void Run(QWidget& window, const std::function<void()>& frames);
};

}  // namespace vx
