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

void PaintNow(QWidget& widget)
{
    PaintNow(widget, widget.rect());
}

void PaintNow(QWidget& widget, const QRect& area)
{
    QWidget* window = widget.window();
    QGraphicsProxyWidget* proxy = window->graphicsProxyWidget();
    if (!proxy) {
        widget.repaint(area);
        return;
    }
    QGraphicsScene* scene = proxy->scene();
    if (!scene)
        return;
    // Shown full screen, the view paints the screen pixels of the area at once,
    // drawing the widget as it is now.
    const QRect inWindow(widget.mapTo(window, area.topLeft()), area.size());
    const QRect inScene = proxy->mapRectToScene(QRectF(inWindow)).toAlignedRect();
    bool painted = false;
    for (QGraphicsView* view : scene->views()) {
        if (auto* full = qobject_cast<FullScreenView*>(view)) {
            full->repaintContent(inScene);
            painted = true;
        }
    }
    if (painted)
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
    const QWidget* window = widget.window();
    const QGraphicsProxyWidget* proxy = window->graphicsProxyWidget();
    const QGraphicsScene* scene = proxy ? proxy->scene() : nullptr;
    if (!scene)
        return;
    for (QGraphicsView* view : scene->views()) {
        if (const auto* full = qobject_cast<const FullScreenView*>(view)) {
            view_ = full;
            top_ = qRound(proxy->mapToScene(QPointF(widget.mapTo(window, QPoint(0, 0)))).y());
            return;
        }
    }
}

bool ScreenRowEdges::whole(int y) const
{
    return !view_ || view_->contentRowEdgeIsWhole(top_ + y);
}

}  // namespace vx
