// SPDX-License-Identifier: MIT
// Memory: the process's resident and proportional set sizes of a launcher whose
// five games are each played by the soak bot on the fake clock and closed, then
// opened all at once and closed, fifty times over (target: at most 60 MB).
//
// Figures, from /proc/self/smaps_rollup: after the launcher is built; the most
// seen with all five games open; after the last round, every game closed. The
// largest mappings and the heap's use at the end say where the memory lies.
//
//   bench_memory [rounds, default 50] [frames each game is played a round, default 100]

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <map>
#include <vector>

#include "games/game_list.h"
#include "support/bench_game.h"
#include "support/game_rig.h"
#include "support/soak_bot.h"

using namespace vx;

namespace {

struct Sizes {
    double rss = 0;  // MB
    double pss = 0;
};

double megabytes(const QByteArray& line)
{
    return line.simplified().split(' ').value(1).toDouble() / 1024.0;
}

Sizes measure()
{
    Sizes sizes;
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return sizes;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        if (line.startsWith("Rss:"))
            sizes.rss = megabytes(line);
        else if (line.startsWith("Pss:"))
            sizes.pss = megabytes(line);
    }
    return sizes;
}

void print(const char* when, const Sizes& sizes)
{
    std::printf("%-44s resident %6.1f MB, proportional %6.1f MB  %s\n", when, sizes.rss, sizes.pss,
                sizes.rss <= 60.0 ? "PASS" : "FAIL");
}

// Resident kilobytes by what is mapped: a library, the heap, or anonymous memory.
void printLargestMappings(int count)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return;
    std::map<QByteArray, long> resident;
    QByteArray name;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':'))
            name = fields.size() >= 6 ? fields[5] : QByteArray("[anonymous]");
        else if (line.startsWith("Rss:"))
            resident[name] += fields.value(1).toLong();
    }
    std::vector<std::pair<long, QByteArray>> sorted;
    for (const auto& [mapping, kb] : resident)
        sorted.emplace_back(kb, mapping);
    std::sort(sorted.rbegin(), sorted.rend());
    std::printf("largest resident mappings at the end:\n");
    for (int i = 0; i < count && i < int(sorted.size()); ++i)
        std::printf("  %7.1f MB  %s\n", sorted[size_t(i)].first / 1024.0, sorted[size_t(i)].second.constData());
}

}  // namespace

int main(int argc, char* argv[])
{
    test::StartAsTheProgramDoes();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
    // Offscreen windows cannot be raised; say so once, not a thousand times.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    std::printf("memory on %s, %d rounds, each game played %d frames a round\n",
                qPrintable(QGuiApplication::platformName()), rounds, frames);

    test::GameRig rig(GameIndex::Munchola);
    rig.window->close();
    print("the launcher", measure());
    Sizes mostOpen;
    int broken = 0;
    for (int round = 0; round < rounds; ++round) {
        // Each game played on its own, from the same launcher, and closed at the end.
        for (const GameIndex game : kAllGames) {
            const test::SoakReport report = test::Play(rig, game, frames, 7u * uint32_t(round) + MenuIndex(game));
            broken += report.failures.isEmpty() ? 0 : 1;
        }
        // Then all five open at once, and closed. (No pumping while they are open:
        // a game whose loop starts on a timer would start it, with no one to end it.)
        for (const GameIndex game : kAllGames)
            rig.home->PlayClick(game);
        const Sizes open = measure();
        mostOpen.rss = std::max(mostOpen.rss, open.rss);
        mostOpen.pss = std::max(mostOpen.pss, open.pss);
        if (round == 0)
            print("the launcher and all five games open", open);
        for (const GameIndex game : kAllGames)
            rig.home->Game(game)->close();
    }
    print("the most seen while the games were open", mostOpen);
    app.processEvents();
    print("after the last round, every game closed", measure());
    printLargestMappings(12);
    const struct mallinfo2 heap = mallinfo2();
    std::printf("heap: %.1f MB in use, %.1f MB free but kept, %.1f MB in blocks of their own\n",
                double(heap.uordblks) / 1048576.0, double(heap.fordblks) / 1048576.0,
                double(heap.hblkhd) / 1048576.0);
    if (broken > 0)
        std::printf("the bot saw %d broken games\n", broken);
    return 0;
}
