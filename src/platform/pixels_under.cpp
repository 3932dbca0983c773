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
    // Saving and restoring keeps the caller's transform; resetting drops only the painter's own,
    // so the device transform left is the widget-to-device mapping, such as a ratio of 2 plus a
    // child widget's offset.
    painter.save();
    painter.resetTransform();
    const QTransform toDevice = painter.deviceTransform();
    painter.restore();
    return toDevice;
}

}  // namespace

// Each failed check returns an empty DevicePixels, whose null image callers test.
DevicePixels DevicePixelsUnder(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return {};
    QPaintDevice* device = engine->paintDevice();
    // Only a raster engine painting into a QImage passes; a pixmap or other device gives nothing.
    if (!device || device->devType() != QInternal::Image)
        return {};
    auto& image = *static_cast<QImage*>(device);
    const QImage::Format format = image.format();
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        !image.isDetached())
        return {};
    // Only a move and an equal scale both ways: no rotation, no mirroring.
    const QTransform place = WidgetToDevice(painter);
    // TxScale or lower allows only a move and scale; positive, equal m11 and m22 exclude
    // mirroring, e.g. a ratio of 1.5 gives both 1.5.
    if (place.type() > QTransform::TxScale || place.m11() <= 0 || place.m11() != place.m22())
        return {};
    // The wrapper shares the image's bits, reading premultiplied ARGB32 as RGB32, whose layout is
    // the same.
    return {QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(), QImage::Format_RGB32),
            place.m11(), QPointF(place.dx(), place.dy())};
}

QImage PixelsUnder(QPainter& painter, QSize size)
{
    return PixelsUnder(DevicePixelsUnder(painter), size);
}

QImage PixelsUnder(const DevicePixels& device, QSize size)
{
    if (device.image.isNull() || device.ratio != 1.0)
        return {};
    const QPoint corner = device.origin.toPoint();
    // An origin like (10.5, 3) fails here, and the widget's rectangle must fit inside the image so
    // the offset below stays within it.
    if (QPointF(corner) != device.origin || !device.image.rect().contains(QRect(corner, size)))
        return {};
    const QImage& image = device.image;
    // Keeping the full image's bytesPerLine lets each row step through the parent image.
    return QImage(const_cast<uchar*>(image.constBits()) + corner.y() * image.bytesPerLine() + corner.x() * 4,
                  size.width(), size.height(), image.bytesPerLine(), QImage::Format_RGB32);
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
