// SPDX-License-Identifier: MIT
#pragma once
// Painting a widget at once instead of at the next turn of the event loop.

class QRect;
class QWidget;

namespace vx {

class FullScreenView;

/// Paints widget now and puts the result on the screen, without handling any
/// other pending event. A widget of a window shown through the full-screen view
/// is painted through the view's scene.
void PaintNow(QWidget& widget);
/// The same for one area of the widget, in its own coordinates.
void PaintNow(QWidget& widget, const QRect& area);

/// Where a widget's rows meet the screen's. Shown full screen at a blended scale, a
/// screen row can take colour from two of the widget's rows; an area of the widget
/// that starts and ends on whole edges is shown in screen rows of its own, which
/// no other such area's share.
class ScreenRowEdges {
public:
    explicit ScreenRowEdges(const QWidget& widget);
    /// Whether the edge above the widget's row y falls on an edge between screen rows.
    bool whole(int y) const;

private:
    const FullScreenView* view_ = nullptr;
    int top_ = 0;  // the widget's top row in the view's content
};

}  // namespace vx
