// SPDX-License-Identifier: MIT
#include "platform/pixels_under.h"

#include <QPaintEngine>
#include <QPainter>

namespace vx {

namespace {

// Where the painter's widget coordinates land in the device's pixels, without any
// transform of the painter's own.
QTransform WidgetToDevice(QPainter& painter)
{
    painter.save();
    painter.resetTransform();
    const QTransform toDevice = painter.deviceTransform();
    painter.restore();
    return toDevice;
}

}  // namespace

QImage PixelsUnder(QPainter& painter, QSize size)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return {};
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return {};
    auto& image = *static_cast<QImage*>(device);
    const QImage::Format format = image.format();
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        image.devicePixelRatio() != 1.0 || !image.isDetached())
        return {};
    const QTransform place = WidgetToDevice(painter);
    const QPoint corner(qRound(place.dx()), qRound(place.dy()));
    if (place.type() > QTransform::TxTranslate || QPointF(corner) != QPointF(place.dx(), place.dy()) ||
        !image.rect().contains(QRect(corner, size)))
        return {};
    return QImage(image.bits() + corner.y() * image.bytesPerLine() + corner.x() * 4, size.width(),
                  size.height(), image.bytesPerLine(), QImage::Format_RGB32);
}

QRegion PaintableRegion(QPainter& painter, const QRegion& area)
{
    QRegion paintable = area;
    if (painter.hasClipping())
        paintable &= painter.clipRegion();
    const QPaintEngine* engine = painter.paintEngine();
    const QRegion system = engine ? engine->systemClip() : QRegion();
    if (!system.isEmpty()) {
        // The engine's clip is in device pixels.
        paintable &= WidgetToDevice(painter).inverted().map(system);
    }
    return paintable;
}

}  // namespace vx
