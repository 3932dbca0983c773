// SPDX-License-Identifier: MIT
#pragma once
// The one place where pending window events run inside a loop.

#include <chrono>
#include <functional>

namespace vx {

/// Runs every pending window event to completion, then the test hook if one is set.
void PumpEvents();

/// Blocks in the event loop until a window event arrives for this thread or
/// timeout has passed, whichever is first, and runs what woke it. The timeout
/// ends within microseconds (a kernel timer of nanosecond resolution, not Qt's
/// millisecond timers). False, having waited not at all, off the application's
/// thread or with no application.
bool WaitForEvents(std::chrono::nanoseconds timeout);

/// Installs a function that runs after every pump (tests script input with it).
/// Returns the hook it replaces; an empty function removes the hook.
std::function<void()> SetPumpHook(std::function<void()> hook);

}  // namespace vx
