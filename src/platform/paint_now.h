// SPDX-License-Identifier: MIT
#pragma once
// Painting a widget at once instead of at the next turn of the event loop.

class QRect;
class QWidget;

namespace vx {

/// Paints widget now and puts the result on the screen, without handling any
/// other pending event. A widget of a window shown through the full-screen view
/// is painted through the view's scene.
void PaintNow(QWidget& widget);
/// The same for one area of the widget, in its own coordinates.
void PaintNow(QWidget& widget, const QRect& area);

}  // namespace vx
