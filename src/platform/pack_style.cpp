// SPDX-License-Identifier: MIT
#include "platform/pack_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace vx {

namespace {

// Two chevrons pointing the way the bar runs on (right, or down), in the colour
// of a button's text.
QIcon OverflowIcon(bool down, const QColor& colour)
{
    QIcon icon;
    // Three sizes let the icon pick the pixmap nearest the button's; the drawing is in units of an
    // eighth of the side, so it looks the same at each.
    for (const int side : {8, 16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        if (down) {
            // A quarter turn clockwise about the top-left corner, after a shift right by one side,
            // maps (x, y) to (side - y, x): the chevrons point down and stay inside the pixmap.
            painter.translate(side, 0);
            painter.rotate(90);
        }
        const qreal unit = side / 8.0;
        QPen pen(colour, unit);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        // At 8 pixels the two chevrons start at x 1.5 and 4, each 2 wide and 4 high, with the tip
        // at y 4.
        for (const qreal left : {1.5 * unit, 4.0 * unit}) {
            QPainterPath chevron;
            chevron.moveTo(left, 2 * unit);
            chevron.lineTo(left + 2 * unit, 4 * unit);
            chevron.lineTo(left, 6 * unit);
            painter.drawPath(chevron);
        }
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

QIcon PackStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
        // The option's palette comes first, then the widget's, then the style's standard one when
        // neither is given.
        const QPalette palette = option ? option->palette : widget ? widget->palette() : standardPalette();
        return OverflowIcon(which == SP_ToolBarVerticalExtensionButton, palette.color(QPalette::ButtonText));
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

}  // namespace vx
