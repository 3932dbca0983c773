// SPDX-License-Identifier: MIT
#include "platform/pump.h"

#include <QCoreApplication>

namespace vx {

namespace {
std::function<void()>& pumpHook()
{
    static std::function<void()> hook;
    return hook;
}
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

std::function<void()> SetPumpHook(std::function<void()> hook)
{
    std::function<void()> previous = std::move(pumpHook());
    pumpHook() = std::move(hook);
    return previous;
}

}  // namespace vx
