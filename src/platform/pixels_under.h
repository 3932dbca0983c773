// SPDX-License-Identifier: MIT
#pragma once
// Writing a finished picture straight into the pixels a widget is painted into.

#include <QImage>
#include <QPointF>
#include <QRegion>
#include <QSize>

class QPainter;

namespace vx {

/// The pixels a painter paints into, as an RGB32 image of the given size at its
/// widget's top-left corner, where the painter writes straight into a 32-bit
/// image at whole device pixels (the window's backing store on X, on Wayland and
/// offscreen, or a picture a widget is rendered into); a null image otherwise.
/// Writing there saves the painter's own drawing of a finished picture, which
/// for a large one hands bands of it to other threads and waits for them: on a
/// busy machine each such hand-over can wait for a processor.
QImage PixelsUnder(QPainter& painter, QSize size);

/// The device pixels a painter paints into at any device pixel ratio, where it
/// writes straight into a 32-bit image: the whole image (as RGB32 at a ratio of 1),
/// the ratio, and where its widget's top-left corner lies in it (between pixels
/// at a fractional ratio). A null image otherwise.
struct DevicePixels {
    QImage image;
    qreal ratio = 1;
    QPointF origin;
};
DevicePixels DevicePixelsUnder(QPainter& painter);
/// PixelsUnder for pixels already found: those of a widget of the given size, where
/// the ratio is 1 and its corner lies on a whole pixel inside them.
QImage PixelsUnder(const DevicePixels& device, QSize size);

/// Of a widget's area, the part its painter may change: inside the painter's own
/// clip and its engine's. A widget drawn into a scene is sent a paint event for
/// the whole of it, with the part to draw given by the clip alone.
QRegion PaintableRegion(QPainter& painter, const QRegion& area);

}  // namespace vx
