#include "platform/picture_box.h"

#include <QPainter>
#include <QScreen>

#include "platform/paint_now.h"
#include <algorithm>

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

void PictureBox::Refresh()
{
    const QScreen* shown = screen();
    const double hz = shown ? std::max(1.0, shown->refreshRate()) : 60.0;
    const qint64 periodMs = std::max<qint64>(1, static_cast<qint64>(1000.0 / hz));
    const qint64 since = sinceRequest_.isValid() ? sinceRequest_.elapsed() : periodMs;
    if (since >= periodMs && isVisible()) {
        // Shown at once, while the frame that drew it still has its slack: a paint
        // left to a later pump could land in a wait's last moments and run past
        // the frame's end.
        throttle_.stop();
        sinceRequest_.start();
        PaintNow(*this);
        return;
    }
    // Too soon after the last picture for the screen to show another: the next
    // Refresh shows it. Should none come (the game stopped or waits), the timer
    // shows the last picture once the loop has gone quiet.
    throttle_.start(static_cast<int>(2 * periodMs));
}

void PictureBox::Cls()
{
    surface_.clear();
    Refresh();
}

void PictureBox::requestPaint()
{
    sinceRequest_.start();
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    ++paints_;
    QPainter painter(this);
    const int b = borderWidth();
    if (b > 0) {
        // A sunken 3-D frame, as single-bordered boxes are drawn on the desktop.
        painter.fillRect(rect(), QColor(0xF0, 0xF0, 0xF0));
        painter.setPen(QColor(0xA0, 0xA0, 0xA0));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(0, 0, 0, height() - 1);
        painter.setPen(QColor(0x69, 0x69, 0x69));
        painter.drawLine(1, 1, width() - 2, 1);
        painter.drawLine(1, 1, 1, height() - 2);
    }
    const QImage& image = surface_.image();
    painter.fillRect(QRect(b, b, width() - 2 * b, height() - 2 * b), surface_.backColor());
    if (!image.isNull())
        painter.drawImage(QPoint(b, b), image);
}

}  // namespace vx
