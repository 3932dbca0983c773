// SPDX-License-Identifier: MIT
// The event pump: pending events first, then the test hook.

#include <QTimer>
#include <QtTest>

#include "platform/pump.h"

using namespace vx;

class TestPump : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and clears the hook, so a hook that captures one test's locals
    // by reference never runs during the next test.
    void cleanup() { SetPumpHook({}); }
    void pumpRunsPendingEventsBeforeTheHook();
    void setPumpHookGivesBackTheHookItReplaces();
    void hookMayRemoveItselfWhileItRuns();
};

void TestPump::pumpRunsPendingEventsBeforeTheHook()
{
    QStringList order;
    // The queued call is posted before the hook is set, yet the first PumpEvents must deliver it
    // first; the second pump has no event left, so only "hook" is added.
    QMetaObject::invokeMethod(this, [&] { order << QStringLiteral("event"); }, Qt::QueuedConnection);
    SetPumpHook([&] { order << QStringLiteral("hook"); });
    PumpEvents();
    QCOMPARE(order, (QStringList{"event", "hook"}));
    PumpEvents();
    QCOMPARE(order, (QStringList{"event", "hook", "hook"}));
}

void TestPump::setPumpHookGivesBackTheHookItReplaces()
{
    int first = 0;
    int second = 0;
    SetPumpHook([&] { ++first; });
    auto previous = SetPumpHook([&] { ++second; });
    PumpEvents();
    QCOMPARE(first, 0);
    QCOMPARE(second, 1);
    // previous is the callable that the second SetPumpHook replaced; calling it directly bumps
    // first without any pump.
    previous();
    QCOMPARE(first, 1);
    SetPumpHook({});
    PumpEvents();
    QCOMPARE(second, 1);
}

void TestPump::hookMayRemoveItselfWhileItRuns()
{
    // The captured state must survive the hook's own removal (checked under ASan).
    auto calls = std::make_shared<QStringList>();
    SetPumpHook([calls, name = QStringLiteral("removes itself")] {
        SetPumpHook({});
        *calls << name;
    });
    PumpEvents();
    // The hook cleared itself during the first pump, so this pump runs nothing and the list keeps
    // its single entry.
    PumpEvents();
    QCOMPARE(*calls, QStringList{"removes itself"});
}

QTEST_MAIN(TestPump)
#include "test_pump.moc"
