// SPDX-License-Identifier: MIT
#include "platform/picture_presenter.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <cstring>

#include "platform/full_screen_view.h"
#include "platform/pixels_under.h"
#include "platform/sharp_scale.h"

namespace vx {

namespace {

// A sunken 3-D frame, as single-bordered boxes are drawn on the desktop.
void PaintFrame(const QWidget& box, QPainter& painter)
{
    const int width = box.width();
    const int height = box.height();
    painter.fillRect(box.rect(), QColor(0xF0, 0xF0, 0xF0));
    painter.setPen(QColor(0xA0, 0xA0, 0xA0));
    painter.drawLine(0, 0, width - 1, 0);
    painter.drawLine(0, 0, 0, height - 1);
    painter.setPen(QColor(0x69, 0x69, 0x69));
    painter.drawLine(1, 1, width - 2, 1);
    painter.drawLine(1, 1, 1, height - 2);
}

// Copies the picture's rows into the pixels under the box, area by area.
void CopyInto(QImage& under, const QImage& image, int border, const QRegion& areas)
{
    for (const QRect& area : areas) {
        const auto bytes = static_cast<size_t>(area.width()) * sizeof(QRgb);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            std::memcpy(reinterpret_cast<QRgb*>(under.scanLine(y)) + area.left(),
                        reinterpret_cast<const QRgb*>(image.constScanLine(y - border)) + (area.left() - border),
                        bytes);
        }
    }
}

// One scaler for the pictures shown at a device pixel ratio other than 1, its
// geometry set again only when a picture's size or place differs from the last.
SharpScaler& ScalerFor(QSize source, QSize target, qreal scale, QPointF origin)
{
    struct Geometry {
        QSize source, target;
        qreal scale = 0;
        QPointF origin;
        bool operator==(const Geometry&) const = default;
    };
    static SharpScaler scaler;
    static Geometry last;
    const Geometry wanted{source, target, scale, origin};
    if (!(wanted == last)) {
        scaler.setGeometry(source, target, scale, origin);
        last = wanted;
    }
    return scaler;
}

// The picture scaled into the device pixels under the box, every pixel of it as
// large as every other (the painter's own scaling at a fractional ratio makes
// them one and two device pixels wide by turns). Each device pixel that the
// picture's edge crosses takes the colour of the picture's pixel there.
void ScaleInto(const DevicePixels& device, QPainter& painter, const QImage& image, int border,
               const QRegion& areas)
{
    const qreal ratio = device.ratio;
    const QRectF placed(device.origin + QPointF(border, border) * ratio, QSizeF(image.size()) * ratio);
    const QRect frame = placed.toAlignedRect() & device.image.rect();
    if (frame.isEmpty())
        return;
    QImage target(const_cast<uchar*>(device.image.constBits()) + frame.top() * device.image.bytesPerLine() +
                      frame.left() * 4,
                  frame.width(), frame.height(), device.image.bytesPerLine(), QImage::Format_RGB32);
    const SharpScaler& scaler = ScalerFor(image.size(), frame.size(), ratio, placed.topLeft() - QPointF(frame.topLeft()));
    const QPaintEngine* engine = painter.paintEngine();
    const QRegion system = engine ? engine->systemClip() : QRegion();
    for (const QRect& area : areas) {
        const QRectF onDevice(device.origin + QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
        QRegion pixels(onDevice.toAlignedRect() & frame);
        if (!system.isEmpty())
            pixels &= system;
        for (const QRect& part : pixels)
            scaler.scale(image, target, part.translated(-frame.topLeft()));
    }
}

}  // namespace

void PaintBoxPicture(const QWidget& box, QPainter& painter, const QRegion& region,
                     const BoxPicture& picture)
{
    const int b = picture.border;
    if (b > 0)
        PaintFrame(box, painter);
    const QImage& image = picture.image;
    const QRect inside(b, b, box.width() - 2 * b, box.height() - 2 * b);
    const QRect covered = image.isNull() ? QRect() : QRect(QPoint(b, b), image.size()) & inside;
    // The back colour shows only where the picture does not reach.
    for (const QRect& bare : QRegion(inside).subtracted(covered))
        painter.fillRect(bare, picture.backColor);
    if (covered.isEmpty())
        return;
    // An opaque picture is copied row by row into the pixels under the widget
    // where the painter allows it, on this thread (scaled into them at a device
    // pixel ratio other than 1); elsewhere the painter draws it.
    const DevicePixels device = image.format() == QImage::Format_RGB32 ? DevicePixelsUnder(painter) : DevicePixels();
    if (!device.image.isNull() && device.ratio != 1.0) {
        ScaleInto(device, painter, image, b, PaintableRegion(painter, region & covered));
        return;
    }
    QImage under = PixelsUnder(device, box.size());
    if (under.isNull()) {
        painter.drawImage(covered.topLeft(), image, covered.translated(-b, -b));
        return;
    }
    CopyInto(under, image, b, PaintableRegion(painter, region & covered));
}

PaintingPicture::PaintingPicture(QWidget& box, const BoxPicture& picture) : box_(box), picture_(picture)
{
    box_.installEventFilter(this);
}

PaintingPicture::~PaintingPicture()
{
    box_.removeEventFilter(this);
}

bool PaintingPicture::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &box_ || event->type() != QEvent::Paint)
        return false;
    QPainter painter(&box_);
    PaintBoxPicture(box_, painter, static_cast<QPaintEvent*>(event)->region(), picture_);
    return true;
}

namespace {

// The full-screen view a widget's window is shown through, if any.
FullScreenView* ShownFullScreen(const QWidget& widget)
{
    const QGraphicsProxyWidget* proxy = widget.window()->graphicsProxyWidget();
    const QGraphicsScene* scene = proxy ? proxy->scene() : nullptr;
    if (!scene)
        return nullptr;
    for (QGraphicsView* view : scene->views()) {
        if (auto* full = qobject_cast<FullScreenView*>(view))
            return full;
    }
    return nullptr;
}

// A box in a window of the desktop (or of a scene other than the full-screen
// view's): its window repaints the area now, the box's rows painted from the
// picture handed over.
class WindowPresenter final : public PicturePresenter {
public:
    void showPicture(QWidget& box, const BoxPicture& picture, const QRect& area) override
    {
        const PaintingPicture painting(box, picture);
        QWidget* window = box.window();
        QGraphicsProxyWidget* proxy = window->graphicsProxyWidget();
        if (!proxy) {
            box.repaint(area);
            return;
        }
        QGraphicsScene* scene = proxy->scene();
        if (!scene)
            return;
        // In a scene the box's update reaches the screen in three posted steps:
        // its own window passes the change to its proxy, the scene gathers its
        // changed items, then each view's window repaints. These are delivered
        // here, and nothing else.
        box.update(area);
        QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
        QCoreApplication::sendPostedEvents(scene, QEvent::MetaCall);
        for (QGraphicsView* view : scene->views())
            QCoreApplication::sendPostedEvents(view->window(), QEvent::UpdateRequest);
    }

    // At a fractional device pixel ratio only some of the box's rows start on a
    // device pixel's edge.
    bool rowEdgeIsWhole(const QWidget& box, int y) const override
    {
        const qreal edge = box.mapTo(box.window(), QPoint(0, y)).y() * box.devicePixelRatioF();
        return std::abs(edge - std::round(edge)) < 1e-6;
    }
};

}  // namespace

PicturePresenter& PresenterOf(const QWidget& box)
{
    static WindowPresenter window;
    if (FullScreenView* full = ShownFullScreen(box))
        return *full;
    return window;
}

}  // namespace vx
