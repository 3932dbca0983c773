// SPDX-License-Identifier: MIT
#include "shell/game_loops.h"

#include <QWidget>

namespace vx {

// Tick() below does the actual work; it stops the timer first and runs frames_ only while this
// loop is not already running.
TimerLoop::TimerLoop(QTimer& timer, int intervalMs, std::function<void()> frames)
    : timer_(timer), frames_(std::move(frames))
{
    timer_.setSingleShot(true);
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

void TimerLoop::Tick()
{
    // Stopped first, so the one-shot timer is idle however this tick ends, even when Tick is
    // called directly while a start is pending.
    timer_.stop();
    // Depth is 1 when this tick arrives from inside frames_ while it pumps events; that run
    // carries on and this tick is dropped.
    if (Depth() > 0)
        return;
    const Scope running(*this);
    frames_();
}

bool ClickLoop::PutOffClose()
{
    if (!Running)
        return false;
    CloseRequested = true;
    Running = false;
    return true;
}

void ClickLoop::Run(QWidget& window, const std::function<void()>& frames)
{
    {
        const Scope running(*this);
        frames();
    }
    // Checked only once the scope has closed, so Depth is back to 0 when the window closes.
    if (CloseRequested)
        window.close();
}

}  // namespace vx
