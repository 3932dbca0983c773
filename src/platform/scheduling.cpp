// SPDX-License-Identifier: MIT
#include "platform/scheduling.h"

#ifdef __linux__
#include <cstdint>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace vx {

#if defined(__linux__) && defined(SYS_sched_setattr) && defined(SYS_sched_getattr)
namespace {

// The kernel's own layout (first version, 48 bytes); the C library has no wrapper.
struct SchedulingAttributes {
    uint32_t size;
    uint32_t policy;
    uint64_t flags;
    int32_t nice;
    uint32_t priority;
    uint64_t runtime;  // for the usual policy, the length of a turn
    uint64_t deadline;
    uint64_t period;
};

}  // namespace

void AskForShortTurns()
{
    SchedulingAttributes attributes{};
    if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0 ||
        attributes.policy != SCHED_OTHER)
        return;
    // The niceness the player may have started the program with is kept: the
    // request carries it again.
    const int32_t nice = attributes.nice;
    attributes = {};
    attributes.size = sizeof attributes;
    attributes.policy = SCHED_OTHER;
    attributes.nice = nice;
    attributes.runtime = kTurnNanoseconds;
    // Refused (an older kernel, a sandbox), the thread keeps its usual turns.
    (void)syscall(SYS_sched_setattr, 0, &attributes, 0);
}
#else
void AskForShortTurns() {}
#endif

}  // namespace vx
