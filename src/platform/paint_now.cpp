// SPDX-License-Identifier: MIT
#include "platform/paint_now.h"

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
    QGraphicsProxyWidget* proxy = widget.window()->graphicsProxyWidget();
    if (!proxy) {
        widget.repaint(area);
        return;
    }
    // Inside a scene the widget's update reaches the screen in three posted steps:
    // its own window passes the change to its proxy, the scene gathers its changed
    // items, then each view's window repaints. These are delivered here, and
    // nothing else.
    widget.update(area);
    QGraphicsScene* scene = proxy->scene();
    if (!scene)
        return;
    QCoreApplication::sendPostedEvents(widget.window(), QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(scene, QEvent::MetaCall);
    for (QGraphicsView* view : scene->views())
        QCoreApplication::sendPostedEvents(view->window(), QEvent::UpdateRequest);
}

}  // namespace vx
