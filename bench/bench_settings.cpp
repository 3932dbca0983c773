// SPDX-License-Identifier: MIT
// Settings writes: how long one write of a key takes, on a file of its usual
// size, with no lock standing, with the empty lock of a copy killed as it made it,
// and with the lock of a copy that has ended. The window waits while a write runs.
// Then two copies at once (two processes) raise one record in turns, each writing
// only what beats the record stored: the record must end as the higher of the two.
//
// Figures: median and longest time of a write, in milliseconds; the record the two
// copies left, and how many of their writes left the value waiting for the other's lock.
// Usage: bench_settings [writes per case, default 200] [folder, default a temporary one]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "shell/settings_store.h"

using namespace vx;

namespace {

// Raises the record to first, first + 2, ... below end, as a game that beat it
// would; the values that wait for the other's lock go at the end. How many writes
// left their value waiting.
int raiseRecord(const SettingsStore& store, int first, int end)
{
    int waited = 0;
    for (int score = first; score < end; score += 2) {
        store.Update(kAppName, kSettingsSection, QStringLiteral("Hiscore2"),
                     [score](const std::optional<QString>& record) -> std::optional<QString> {
                         if (record && record->toInt() >= score)
                             return std::nullopt;
                         return QString::number(score);
                     });
        waited += store.HasPending() ? 1 : 0;
    }
    store.Flush(SettingsStore::kExitWait);
    return waited;
}

// On a busy machine a write mostly waits for a processor: its own work is this.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void putLock(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int writes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    QTemporaryDir temporary;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    const SettingsStore store(folder);
    const QString lock = store.FilePath(kAppName) + QStringLiteral(".lock");
    for (int i = 0; i < 5; ++i)
        store.Write(kAppName, kSettingsSection, QStringLiteral("FullScreen%1").arg(i), QStringLiteral("True"));

    struct Case {
        const char* name;
        QByteArray lock;  // left before each write; empty name: none
        bool leaveLock;
    };
    const QByteArray ended = "2147483646\nvexlor\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    const Case cases[] = {{"no lock standing", {}, false},
                          {"empty lock left by a killed copy", {}, true},
                          {"lock of a copy that has ended", ended, true}};
    int failed = 0;
    for (const Case& c : cases) {
        std::vector<double> times;
        std::vector<double> processor;
        for (int i = 0; i < writes; ++i) {
            if (c.leaveLock)
                putLock(lock, c.lock);
            QElapsedTimer clock;
            clock.start();
            const double cpuBefore = threadCpuMs();
            const bool stored = store.Write(kAppName, kSettingsSection, QStringLiteral("Hiscore1"),
                                            QString::number(i));
            processor.push_back(threadCpuMs() - cpuBefore);
            times.push_back(clock.nsecsElapsed() / 1e6);
            failed += stored ? 0 : 1;
        }
        std::sort(times.begin(), times.end());
        std::sort(processor.begin(), processor.end());
        std::printf("%-34s %5d writes  median %7.3f ms  longest %7.3f ms  (processor: median %6.3f ms)\n",
                    c.name, writes, times[times.size() / 2], times.back(), processor[processor.size() / 2]);
    }
    if (failed > 0)
        std::printf("%d writes failed\n", failed);

    store.Write(kAppName, kSettingsSection, QStringLiteral("Hiscore2"), QStringLiteral("0"));
    std::fflush(stdout);
    const pid_t other = fork();
    if (other == 0)
        _exit(std::min(raiseRecord(store, 1, 2 * writes), 255));
    const int waited = raiseRecord(store, 2, 2 * writes);
    int status = 0;
    waitpid(other, &status, 0);
    const int otherWaited = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const QString record =
        store.Read(kAppName, kSettingsSection, QStringLiteral("Hiscore2"), QString()).value_or(QString());
    const bool kept = record == QString::number(2 * writes - 1);
    std::printf("two copies raising one record     %5d writes each  record %s (%s)  left waiting %d + %d\n",
                writes, qPrintable(record), kept ? "the higher kept" : "LOST", waited, otherWaited);
    return failed == 0 && kept ? 0 : 1;
}
