// SPDX-License-Identifier: MIT
// The short turns the program asks of the scheduler, and what it leaves as it was.

#include <QtTest>

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <thread>

#include "platform/scheduling.h"

using namespace vx;

namespace {

struct Attributes {
    uint32_t size;
    uint32_t policy;
    uint64_t flags;
    int32_t nice;
    uint32_t priority;
    uint64_t runtime;
    uint64_t deadline;
    uint64_t period;
};

Attributes Read()
{
    Attributes attributes{};
    if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0)
        qFatal("sched_getattr failed");
    return attributes;
}

// Runs the steps on a thread of their own, so that the test's own thread keeps
// its scheduling.
template <typename Steps>
void OnAThread(Steps steps)
{
    std::thread thread(steps);
    thread.join();
}

}  // namespace

class TestScheduling : public QObject {
    Q_OBJECT

private slots:
    void theTurnIsShortAndTheNicenessKept_data()
    {
        QTest::addColumn<int>("nice");
        QTest::newRow("usual") << 0;
        // Started with nice: a request at the usual niceness would undo it, or be
        // refused as a raise of priority where the player may not raise it.
        QTest::newRow("started with nice 7") << 7;
    }
    void theTurnIsShortAndTheNicenessKept()
    {
        QFETCH(int, nice);
        Attributes after{};
        int niceAfter = -100;
        OnAThread([&] {
            const auto self = static_cast<id_t>(syscall(SYS_gettid));
            setpriority(PRIO_PROCESS, self, nice);
            AskForShortTurns();
            after = Read();
            niceAfter = getpriority(PRIO_PROCESS, self);
        });
        QCOMPARE(niceAfter, nice);
        QCOMPARE(after.policy, uint32_t(SCHED_OTHER));
        if (after.runtime == 0)
            QSKIP("this kernel grants no turns of a chosen length");
        QCOMPARE(after.runtime, uint64_t(kTurnNanoseconds));
    }

    void aThreadUnderAnotherPolicyIsLeftAsItWas()
    {
        Attributes before{};
        Attributes after{};
        OnAThread([&] {
            sched_param none{};
            if (sched_setscheduler(0, SCHED_BATCH, &none) != 0)
                return;
            before = Read();
            AskForShortTurns();
            after = Read();
        });
        if (before.policy != uint32_t(SCHED_BATCH))
            QSKIP("the batch policy is not available here");
        QCOMPARE(after.policy, uint32_t(SCHED_BATCH));
        QCOMPARE(after.runtime, before.runtime);
        QCOMPARE(after.nice, before.nice);
    }
};

QTEST_GUILESS_MAIN(TestScheduling)
#include "test_scheduling.moc"
