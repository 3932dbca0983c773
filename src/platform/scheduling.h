// SPDX-License-Identifier: MIT
#pragma once
// What the process asks of the system's scheduler.

namespace vx {

/// Asks for short turns on the processor for the calling thread and the threads
/// it starts later. A thread that sleeps until its frame's end then wakes on a
/// processor that another program keeps busy; with a turn as short as the frame
/// loops' waits it gets the processor at once instead of after that program's
/// turn, which lasts milliseconds. Its share of the processor stays the same,
/// and so does its priority. Where the system has no such request, or the thread
/// runs under another policy than the usual one, nothing changes.
void AskForShortTurns();

/// The turn asked for, in nanoseconds: the shortest the system grants.
inline constexpr unsigned long long kTurnNanoseconds = 100'000;

}  // namespace vx
