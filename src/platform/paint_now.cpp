// SPDX-License-Identifier: MIT
#include "platform/paint_now.h"

#include "platform/full_screen_view.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QRect>
#include <QWidget>

namespace vx {

namespace {

// The full-screen view a widget's window is shown in, and the window's proxy in
// its scene; no view where the window is on the desktop itself.
FullScreenView* ShownFullScreen(const QWidget& widget, QGraphicsProxyWidget*& proxy)
{
    proxy = widget.window()->graphicsProxyWidget();
    const QGraphicsScene* scene = proxy ? proxy->scene() : nullptr;
    if (!scene)
        return nullptr;
    for (QGraphicsView* view : scene->views()) {
        if (auto* full = qobject_cast<FullScreenView*>(view))
            return full;
    }
    return nullptr;
}

}  // namespace

void PaintNow(QWidget& widget)
{
    PaintNow(widget, widget.rect());
}

void PaintNow(QWidget& widget, const QRect& area)
{
    QWidget* window = widget.window();
    QGraphicsProxyWidget* proxy = nullptr;
    // Shown full screen, the view paints the screen pixels of the area at once,
    // drawing the widget as it is now.
    if (FullScreenView* full = ShownFullScreen(widget, proxy)) {
        const QRect inWindow(widget.mapTo(window, area.topLeft()), area.size());
        full->repaintContent(proxy->mapRectToScene(QRectF(inWindow)).toAlignedRect());
        return;
    }
    if (!proxy) {
        widget.repaint(area);
        return;
    }
    QGraphicsScene* scene = proxy->scene();
    if (!scene)
        return;
    // In any other scene the widget's update reaches the screen in three posted
    // steps: its own window passes the change to its proxy, the scene gathers its
    // changed items, then each view's window repaints. These are delivered here,
    // and nothing else.
    widget.update(area);
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(scene, QEvent::MetaCall);
    for (QGraphicsView* view : scene->views())
        QCoreApplication::sendPostedEvents(view->window(), QEvent::UpdateRequest);
}

ScreenRowEdges::ScreenRowEdges(const QWidget& widget)
{
    QGraphicsProxyWidget* proxy = nullptr;
    view_ = ShownFullScreen(widget, proxy);
    if (view_)
        top_ = qRound(proxy->mapToScene(QPointF(widget.mapTo(widget.window(), QPoint(0, 0)))).y());
}

bool ScreenRowEdges::whole(int y) const
{
    return !view_ || view_->contentRowEdgeIsWhole(top_ + y);
}

}  // namespace vx
