// SPDX-License-Identifier: MIT
#include "platform/pump.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <unistd.h>
#ifdef __linux__
#include <sys/timerfd.h>
#endif

namespace vx {

namespace {
std::function<void()>& pumpHook()
{
    static std::function<void()> hook;
    return hook;
}

#ifdef __linux__
// A kernel timer watched by the event loop, so that one blocking wait ends on
// whichever comes first: an event, or the timer's expiry (a high-resolution
// timer, which the thread's timer slack does not stretch). It belongs to the
// application and goes with it.
class WakeTimer final : public QObject {
public:
    explicit WakeTimer(QObject* application)
        : QObject(application), fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
    {
        if (fd_ < 0)
            return;
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            Drain();
            expired_ = true;
        });
    }
    ~WakeTimer() override
    {
        delete notifier_;
        if (fd_ >= 0)
            close(fd_);
    }
    bool Usable() const { return notifier_ != nullptr; }

    bool Wait(std::chrono::nanoseconds timeout)
    {
        itimerspec expiry{};
        expiry.it_value = {static_cast<time_t>(timeout.count() / 1'000'000'000),
                           static_cast<long>(timeout.count() % 1'000'000'000)};
        if (timerfd_settime(fd_, 0, &expiry, nullptr) != 0)
            return false;
        expired_ = false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Woken by an event: the timer must not wake a later wait. Expired, it is
        // read and disarmed already (each call to the system costs a few
        // microseconds, and a fast frame loop sleeps thousands of times a second).
        if (!expired_) {
            const itimerspec disarmed{};
            timerfd_settime(fd_, 0, &disarmed, nullptr);
            Drain();
        }
        return true;
    }

private:
    void Drain()
    {
        uint64_t expirations = 0;
        [[maybe_unused]] const ssize_t got = read(fd_, &expirations, sizeof expirations);
    }

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    bool expired_ = false;  // the timer's expiry was read since the wait began
};

WakeTimer* wakeTimer()
{
    static QPointer<WakeTimer> timer;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return nullptr;
    if (!timer)
        timer = new WakeTimer(application);
    return timer->Usable() ? timer.data() : nullptr;
}
#endif
}  // namespace

void PumpEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The hook runs from a copy: it may replace or remove itself while it runs.
    if (pumpHook()) {
        const std::function<void()> hook = pumpHook();
        hook();
    }
}

bool WaitForEvents(std::chrono::nanoseconds timeout)
{
    if (timeout.count() <= 0)
        return true;
#ifdef __linux__
    if (WakeTimer* timer = wakeTimer())
        return timer->Wait(timeout);
#endif
    return false;
}

std::function<void()> SetPumpHook(std::function<void()> hook)
{
    std::function<void()> previous = std::move(pumpHook());
    pumpHook() = std::move(hook);
    return previous;
}

}  // namespace vx
