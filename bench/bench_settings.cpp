// Settings writes: how long one write of a key takes, on a file of its usual
// size, with no lock standing, with the empty lock of a copy killed as it made it,
// and with the lock of a copy that has ended. The window waits while a write runs.
//
// Figures: median and longest time of a write, in milliseconds.
// Usage: bench_settings [writes per case, default 200] [folder, default a temporary one]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "shell/settings_store.h"

using namespace vx;

namespace {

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
        for (int i = 0; i < writes; ++i) {
            if (c.leaveLock)
                putLock(lock, c.lock);
            QElapsedTimer clock;
            clock.start();
            const bool stored = store.Write(kAppName, kSettingsSection, QStringLiteral("Hiscore1"),
                                            QString::number(i));
            times.push_back(clock.nsecsElapsed() / 1e6);
            failed += stored ? 0 : 1;
        }
        std::sort(times.begin(), times.end());
        std::printf("%-34s %5d writes  median %7.3f ms  longest %7.3f ms\n", c.name, writes,
                    times[times.size() / 2], times.back());
    }
    if (failed > 0)
        std::printf("%d writes failed\n", failed);
    return failed == 0 ? 0 : 1;
}
