// SPDX-License-Identifier: MIT
#include "platform/full_screen_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace vx {

DisplayResolution& DisplayResolution::shared()
{
    static DisplayResolution resolution;
    return resolution;
}

void DisplayResolution::setSize(QSize size)
{
    if (size == size_)
        return;
    size_ = size;
    emit changed();
}

FullScreenView::FullScreenView(QWidget& content) : content_(content)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::black);
    // The content is opaque and covers the scene, and drawBackground paints the bars
    // beside it: filling the whole screen first on every picture would be wasted.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setAlignment(Qt::AlignCenter);
    // Scaled pictures keep hard pixel edges, as on a screen switched to a low resolution.
    setRenderHint(QPainter::SmoothPixmapTransform, false);
    setRenderHint(QPainter::Antialiasing, false);
    setWindowTitle(content.windowTitle());
    setWindowIcon(content.windowIcon());

    setScene(new QGraphicsScene(this));
    proxy_ = scene()->addWidget(&content);
    connect(&DisplayResolution::shared(), &DisplayResolution::changed, this,
            &FullScreenView::fitContent);
    // Popups of the content and its hiding arrive as events of other objects.
    qApp->installEventFilter(this);
    fitContent();
}

FullScreenView::~FullScreenView()
{
    qApp->removeEventFilter(this);
    if (content_.isVisible())
        content_.hide();
    // Without this the scene would delete the content along with its proxy.
    if (proxy_)
        proxy_->setWidget(nullptr);
}

void FullScreenView::present()
{
    setGeometry(screenArea());
    fitContent();
    show();
    raise();
    activateWindow();
    takeKeyboard();
    // Without a window manager an activation asked for before the window is mapped
    // can be lost, and the first keys would go nowhere until a click; ask again
    // once the window is up.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !isActiveWindow())
            activateWindow();
        takeKeyboard();
    });
}

// The keyboard goes view -> scene -> proxy -> content: the view holds the focus of
// its window, and the content's proxy is the scene's focus item.
void FullScreenView::takeKeyboard()
{
    if (proxy_)
        proxy_->setFocus();
}

bool FullScreenView::event(QEvent* event)
{
    // Whenever the view becomes the active window (late, or again after another
    // window had the keyboard), the content gets the keys at once.
    if (event->type() == QEvent::WindowActivate)
        takeKeyboard();
    return QGraphicsView::event(event);
}

QRect FullScreenView::screenArea() const
{
    const QScreen* display = screen();
    return display ? display->geometry() : geometry();
}

QSize FullScreenView::layoutSize() const
{
    const QSize resolution = DisplayResolution::shared().size();
    return resolution.isEmpty() ? screenArea().size() : resolution;
}

qreal FullScreenView::scaleFactor() const
{
    const QSize layout = layoutSize();
    if (layout.isEmpty())
        return 1.0;
    return std::min(qreal(width()) / layout.width(), qreal(height()) / layout.height());
}

void FullScreenView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fitContent();
}

// Only the bars beside the content are the view's own to paint.
void FullScreenView::drawBackground(QPainter* painter, const QRectF& exposed)
{
    const QRegion bars = QRegion(exposed.toAlignedRect()) - QRegion(sceneRect().toRect());
    for (const QRect& bar : bars)
        painter->fillRect(bar, backgroundBrush());
}

void FullScreenView::closeEvent(QCloseEvent* event)
{
    event->setAccepted(content_.close());
}

bool FullScreenView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == &content_)
        followContent(type);
    else if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType())
        followPopup(*static_cast<QWidget*>(watched), type);
    return false;
}

// The view stands for the content as a window: hidden with it, titled like it.
void FullScreenView::followContent(QEvent::Type type)
{
    switch (type) {
    case QEvent::Hide:
        hide();
        break;
    case QEvent::WindowTitleChange:
        setWindowTitle(content_.windowTitle());
        break;
    case QEvent::WindowIconChange:
        setWindowIcon(content_.windowIcon());
        break;
    default:
        break;
    }
}

void FullScreenView::followPopup(QWidget& window, QEvent::Type type)
{
    if (!window.isWindow() || !opensFromContent(window))
        return;
    if (type == QEvent::Show)
        openUpwardWhenOffScreen(window);
    else
        QMetaObject::invokeMethod(this, &FullScreenView::giveKeyboardBackToContent,
                                  Qt::QueuedConnection);
}

// A closed popup leaves the scene without a focus item, and the scene drops keys it
// has nowhere to send; they belong to the content. This runs after the closing event
// is over, so a key that closed the popup (Enter) stays the popup's, as in a window.
void FullScreenView::giveKeyboardBackToContent()
{
    if (proxy_ && !scene()->focusItem())
        proxy_->setFocus(Qt::PopupFocusReason);
}

// The content fills the resolution as a maximised window does, and the whole of it
// is scaled into the middle of the screen.
void FullScreenView::fitContent()
{
    const QRectF layout(QPointF(0, 0), QSizeF(layoutSize()));
    scene()->setSceneRect(layout);
    if (proxy_) {
        proxy_->setGeometry(layout);
        // The content is drawn at its own size and the picture scaled, as a screen
        // at a low resolution shows it: text keeps its emboldened bold faces and
        // pixels stay whole, instead of every glyph and picture drawn transformed.
        proxy_->setCacheMode(QGraphicsItem::ItemCoordinateCache, layout.size().toSize());
    }
    const qreal scale = scaleFactor();
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(layout.center());
}

bool FullScreenView::opensFromContent(const QWidget& window) const
{
    for (const QWidget* owner = window.parentWidget(); owner; owner = owner->parentWidget()) {
        if (owner == &content_)
            return true;
    }
    return false;
}

// An embedded control places its popup as if the screen had no bottom edge, so a
// popup that would run off the bottom is moved to open upward from its control.
void FullScreenView::openUpwardWhenOffScreen(QWidget& popup)
{
    QGraphicsProxyWidget* item = popup.graphicsProxyWidget();
    if (!item)
        return;
    const QRectF shown = item->sceneBoundingRect();
    const QRectF layout = sceneRect();
    if (shown.bottom() <= layout.bottom() || !proxy_)
        return;
    qreal top = layout.bottom() - shown.height();
    if (const QWidget* opener = popup.parentWidget())
        top = proxy_->mapToScene(QPointF(opener->mapTo(&content_, QPoint(0, 0)))).y() - shown.height();
    item->moveBy(0, std::max(top, layout.top()) - shown.top());
}

}  // namespace vx
