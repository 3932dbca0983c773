// SPDX-License-Identifier: MIT
#pragma once
// The one place where pending window events run inside a loop.

#include <functional>

namespace vx {

/// Runs every pending window event to completion, then the test hook if one is set.
void PumpEvents();

/// Installs a function that runs after every pump (tests script input with it).
/// Returns the hook it replaces; an empty function removes the hook.
std::function<void()> SetPumpHook(std::function<void()> hook);

}  // namespace vx
