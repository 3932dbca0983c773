// SPDX-License-Identifier: MIT
#include "platform/picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "platform/picture_presenter.h"

#include <algorithm>
#include <cstring>

namespace vx {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    throttle_.setSingleShot(true);
    connect(&throttle_, &QTimer::timeout, this, [this] { requestPaint(); });
}

void PictureBox::setBorder(bool single)
{
    border_ = single;
    setBoxSize(width(), height());
}

void PictureBox::setBoxSize(int width, int height)
{
    resize(width, height);
    const int inner = 2 * borderWidth();
    surface_.resize(std::max(0, width - inner), std::max(0, height - inner));
}

void PictureBox::setPicture(const QImage& picture, bool autoSize, bool tiled)
{
    if (autoSize && !picture.isNull()) {
        const int inner = 2 * borderWidth();
        resize(picture.width() + inner, picture.height() + inner);
        surface_.resize(picture.width(), picture.height());
    }
    surface_.setPicture(picture, tiled);
    Refresh();
}

namespace {

// Of the usual time between two Refresh calls, the share a band may take. A band
// may run past the caller's frame: the frames' schedule makes the lateness up in
// the next frames, so the pictures still follow their times. Each band has a cost
// of its own (what lies over the picture is painted again with it, and it is handed
// to the screen), so fewer, larger bands take less of the processor, and under
// load leave it time for more pictures.
constexpr double kBandShareOfGap = 2.0;
// A band has a cost of its own whatever its size (its events, its transfer to the
// screen); below this many rows that cost would outweigh the rows.
constexpr int kFewestBandRows = 8;
// A longer gap between two calls is a pause, not the pace of a loop.
constexpr double kLongestGapUs = 100000;
// The weight of the newest sample in the running means.
constexpr double kNewestWeight = 0.2;

void Blend(double& mean, double sample)
{
    mean = mean < 0 ? sample : mean + kNewestWeight * (sample - mean);
}

}  // namespace

void PictureBox::Refresh()
{
    Blend(refreshGapUs_, sinceRefresh_.isValid()
                             ? std::min(sinceRefresh_.nsecsElapsed() / 1000.0, kLongestGapUs)
                             : kLongestGapUs);
    sinceRefresh_.start();

    const qint64 periodMs = screenPeriodMs();
    const int showLastAfterMs = this->showLastAfterMs();
    if (!isVisible()) {
        bandTop_ = -1;
        throttle_.start(showLastAfterMs);
        return;
    }
    if (presentingInBands()) {
        // This call shows the next band of the picture being shown; the newer one
        // waits for the next picture, or for the timer should the calls stop.
        presentBand();
        throttle_.start(showLastAfterMs);
        return;
    }
    const qint64 since = sinceRequest_.isValid() ? sinceRequest_.elapsed() : periodMs;
    if (since >= periodMs) {
        // Shown at once, while the frame that drew it still has its slack: a paint
        // left to a later pump could land in a wait's last moments and run past
        // the frame's end.
        throttle_.stop();
        sinceRequest_.start();
        startPresent();
        return;
    }
    // Too soon after the last picture for the screen to show another: the next
    // Refresh shows it. Should none come (the game stopped or waits), the timer
    // shows the last picture once the loop has gone quiet.
    throttle_.start(showLastAfterMs);
}

qint64 PictureBox::screenPeriodMs() const
{
    const QScreen* shown = screen();
    const double hz = shown ? std::max(1.0, shown->refreshRate()) : 60.0;
    return std::max<qint64>(1, static_cast<qint64>(1000.0 / hz));
}

// Should no call follow, the last picture is shown once the calls have stopped for
// two screen periods.
int PictureBox::showLastAfterMs() const
{
    return static_cast<int>(2 * screenPeriodMs());
}

// The rows one call may show: all of them when the whole picture fits the share of
// the time between calls, else as many as fit it.
int PictureBox::rowsPerCall() const
{
    const int rows = surface_.image().height();
    if (rows <= 0 || rowCostUs_ <= 0 || refreshGapUs_ < 0)
        return rows;
    const double budget = kBandShareOfGap * refreshGapUs_;
    if (rowCostUs_ * rows <= budget)
        return rows;
    return std::clamp(static_cast<int>(budget / rowCostUs_), kFewestBandRows, rows);
}

void PictureBox::compose()
{
    if (composer_)
        composer_();
}

void PictureBox::startPresent()
{
    ++pictures_;
    compose();
    const QImage& image = surface_.image();
    bandRows_ = rowsPerCall();
    if (bandRows_ >= image.height()) {
        QElapsedTimer cost;
        cost.start();
        present(image, rect());
        if (image.height() > 0)
            Blend(rowCostUs_, cost.nsecsElapsed() / 1000.0 / image.height());
        return;
    }
    // The bands come from one picture, taken now: bands of successive frames
    // would tear a moving picture apart.
    if (shown_.size() != image.size() || shown_.format() != image.format())
        shown_ = QImage(image.size(), image.format());
    if (shown_.isNull() || shown_.sizeInBytes() != image.sizeInBytes()) {
        present(image, rect());
        return;
    }
    std::memcpy(shown_.bits(), image.constBits(), static_cast<size_t>(image.sizeInBytes()));
    bandTop_ = 0;
    presentBand();
    // Should this be the last call, the rest of the picture is shown whole once the
    // calls have stopped.
    throttle_.start(showLastAfterMs());
}

// Shows the next band of the picture being shown, top to bottom.
void PictureBox::presentBand()
{
    const QImage& image = surface_.image();
    if (shown_.size() != image.size()) {
        // The box was sized again while its picture was shown: show it whole.
        bandTop_ = -1;
        sinceRequest_.start();
        present(image, rect());
        return;
    }
    const int rows = bandRowsFrom(bandTop_);
    const int b = borderWidth();
    QElapsedTimer cost;
    cost.start();
    present(shown_, QRect(b, b + bandTop_, image.width(), rows));
    Blend(rowCostUs_, cost.nsecsElapsed() / 1000.0 / rows);
    bandTop_ += rows;
    if (bandTop_ >= image.height())
        bandTop_ = -1;
}

// The rows of the band from top: about bandRows_, ending where the screen's rows
// end too where it can, so that no two bands of a picture share a screen row
// (painting over a row the screen has not finished showing waits for it).
int PictureBox::bandRowsFrom(int top) const
{
    const int height = shown_.height();
    const int wanted = std::min(top + bandRows_, height);
    if (wanted >= height)
        return height - top;
    const PicturePresenter& screen = PresenterOf(*this);
    const int b = borderWidth();
    for (int end = wanted; end > top; --end) {
        if (screen.rowEdgeIsWhole(*this, b + end))
            return end - top;
    }
    for (int end = wanted + 1; end < height && end < wanted + bandRows_; ++end) {
        if (screen.rowEdgeIsWhole(*this, b + end))
            return end - top;
    }
    return wanted - top;
}

void PictureBox::requestPaint()
{
    bandTop_ = -1;
    sinceRequest_.start();
    update();
}

void PictureBox::present(const QImage& picture, const QRect& area)
{
    ++paints_;
    PresenterOf(*this).showPicture(*this, {picture, surface_.backColor(), borderWidth()}, area);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    ++paints_;
    compose();
    QPainter painter(this);
    PaintBoxPicture(*this, painter, event->region(), {surface_.image(), surface_.backColor(), borderWidth()});
}

}  // namespace vx
