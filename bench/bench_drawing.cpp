// SPDX-License-Identifier: MIT
// What a frame's drawing costs: the copies at a game's sizes and presenting
// a full picture box. Prints the median over many runs of each.
//
//   bench_drawing [runs, default 2000]

#include <QApplication>
#include <QRandomGenerator>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/picture_box.h"
#include "platform/sharp_scale.h"
#include "platform/surface.h"
#include "support/bench_game.h"

using namespace vx;

namespace {

using Clock = std::chrono::steady_clock;

// Calls step with each index from 0 to runs-1, timing each call alone, and returns the middle
// time. Callers always pass 11 or more runs, so index runs/2 exists: for 2000 runs it is 1000, the
// 1001st smallest time.
double medianMicroseconds(int runs, const std::function<void(int)>& step)
{
    std::vector<double> times;
    times.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        step(i);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    // nth_element only puts the right time at runs/2 without sorting the rest, which is all a
    // median needs.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[size_t(runs / 2)];
}

// Gives every pixel an opaque random colour (0xFF in the top byte) from a fixed seed, so every run
// copies the same picture.
void fillNoise(Surface& surface, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage& image = surface.mutableImage();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = 0xFF000000 | (random.generate() & 0xFFFFFF);
    }
}

// A 32 x 32 sprite on the key colour: a filled disc.
Surface sprite(QRgb colour)
{
    // Every pixel starts on the key colour, so a keyed copy draws only the disc.
    Surface s(32, 32, QColor::fromRgb(TransparentKey));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Pixels whose squared distance from (16,16) is under 196, a radius of 14, make the
            // disc. For example, (30,16) gives exactly 196 and keeps the key colour.
            if ((x - 16) * (x - 16) + (y - 16) * (y - 16) < 196)
                s.mutableImage().setPixel(x, y, colour);
        }
    }
    return s;
}

}  // namespace

int main(int argc, char* argv[])
{
    test::StartAsTheProgramDoes();
    // An argument below 11, or one atoi cannot read (0), still gives 11 runs, so
    // medianMicroseconds keeps its index in range.
    const int runs = argc > 1 ? std::max(11, std::atoi(argv[1])) : 2000;
    QApplication app(argc, argv);

    Surface screen(800, 600);
    Surface backdrop(800, 600);
    fillNoise(backdrop, 1);
    std::vector<Surface> sprites;
    // Colours step by 30 in red and by -20 in green; for example, i = 8 gives (240, 40, 90).
    for (int i = 0; i < 9; ++i)
        sprites.push_back(sprite(qRgb(30 * i, 200 - 20 * i, 90)));
    QRandomGenerator random(7);
    std::vector<QPoint> places;
    // bounded(768) yields 0 to 767, so a 32-wide sprite ends at x 799 at most and stays inside the
    // 800 x 600 screen; seed 7 repeats the same places on every run.
    for (int i = 0; i < 90; ++i)
        places.emplace_back(int(random.bounded(800 - 32)), int(random.bounded(600 - 32)));

    std::printf("drawing costs, median of %d runs (microseconds)\n\n", runs);
    const double opaque = medianMicroseconds(runs, [&](int) { OpaqueCopy(screen, 0, 0, 800, 600, backdrop, 0, 0); });
    std::printf("%-52s %9.1f\n", "OpaqueCopy 800x600", opaque);

    const double keyed = medianMicroseconds(runs, [&](int) {
        // Sprite i % 9 cycles through the nine sprites across the 90 places.
        for (size_t i = 0; i < places.size(); ++i)
            KeyedCopy(screen, places[i].x(), places[i].y(), 32, 32, sprites[i % sprites.size()], 0, 0, 32, 32);
    });
    std::printf("%-52s %9.1f\n", "KeyedCopy of 90 sprites 32x32", keyed);

    // A sprite drawn into before every copy: its keyed form is made anew each time.
    Surface changing = sprite(qRgb(200, 40, 40));
    const double rebuilt = medianMicroseconds(runs, [&](int i) {
        // Red takes i's low byte, so consecutive runs write a different value into the centre
        // pixel.
        changing.mutableImage().setPixel(16, 16, qRgb(i & 0xFF, 40, 40));
        KeyedCopy(screen, 100, 100, 32, 32, changing, 0, 0, 32, 32);
    });
    std::printf("%-52s %9.1f\n", "KeyedCopy 32x32 of a sprite changed before each copy", rebuilt);

    // The icon is built and converted to ARGB32 once, outside the timing, so only PaintPicture is
    // measured.
    const QImage icon = sprites[0].keyedImage(TransparentKey).convertToFormat(QImage::Format_ARGB32);
    const double painted = medianMicroseconds(runs, [&](int) {
        for (size_t i = 0; i < places.size(); ++i)
            PaintPicture(screen, icon, places[i].x(), places[i].y(), 32, 32);
    });
    std::printf("%-52s %9.1f\n", "PaintPicture of 90 icons 32x32", painted);

    PictureBox box;
    box.setBoxSize(800, 600);
    box.show();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    // Presents run a quarter as many times as the copies, but still at least 11.
    const double presented = medianMicroseconds(std::max(11, runs / 4), [&](int i) {
        // The x offset alternates between 0 and 8, so the surface changes on every run; the width
        // of 792 keeps the copy inside 800.
        OpaqueCopy(box.surface(), (i % 2) * 8, 0, 792, 600, backdrop, 0, 0);
        box.Refresh();
        // repaint paints at once, so the paint falls inside the timed step.
        box.repaint();
    });
    std::printf("%-52s %9.1f\n", "PictureBox 800x600: copy, Refresh and a forced paint", presented);

    // The full-screen view's scaling of a whole changed picture: 800 x 600 at a
    // blended 1.6 onto 1280 x 1024, and 640 x 480 at a whole 2.
    struct Scaling {
        QSize source;
        QSize target;
        double scale;
    };
    for (const Scaling& case_ : {Scaling{{800, 600}, {1280, 1024}, 1.6}, Scaling{{640, 480}, {1280, 1024}, 2.0}}) {
        SharpScaler scaler;
        // Centres the scaled picture. For 800 x 600 at 1.6 the scaled size is 1280 x 960, giving
        // an origin of (0, 32); 640 x 480 at 2 gives the same.
        const QPointF origin((case_.target.width() - case_.source.width() * case_.scale) / 2,
                             (case_.target.height() - case_.source.height() * case_.scale) / 2);
        scaler.setGeometry(case_.source, case_.target, case_.scale, origin);
        const QImage source = backdrop.image().scaled(case_.source).convertToFormat(QImage::Format_RGB32);
        QImage target(case_.target, QImage::Format_RGB32);
        // The whole target is passed, so each run scales into every pixel of it.
        const QRect whole(QPoint(0, 0), case_.target);
        const double scaled = medianMicroseconds(std::max(11, runs / 4), [&](int) { scaler.scale(source, target, whole); });
        const QString name = QStringLiteral("Full-screen scaling %1x%2 at %3 onto %4x%5")
                                 .arg(case_.source.width())
                                 .arg(case_.source.height())
                                 .arg(case_.scale)
                                 .arg(case_.target.width())
                                 .arg(case_.target.height());
        std::printf("%-52s %9.1f\n", qPrintable(name), scaled);
    }
    return 0;
}
