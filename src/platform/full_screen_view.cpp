// SPDX-License-Identifier: MIT
#include "platform/full_screen_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "platform/pixels_under.h"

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
    // Every screen pixel, the bars' included, is painted by paintEvent.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setAlignment(Qt::AlignCenter);
    setOptimizationFlag(QGraphicsView::IndirectPainting);
    // What the view repaints is the changed area as the screen shows it, the
    // pixels its blended edges reach included, and a pixel more around it. The
    // usual two (for antialiased items, which the content has none of) are left
    // out. Pictures a box shows at once do not come this way (showPicture).
    setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing);
    setWindowTitle(content.windowTitle());
    setWindowIcon(content.windowIcon());

    setScene(new QGraphicsScene(this));
    proxy_ = scene()->addWidget(&content);
    // drawForeground draws the content into a picture of its own: a cache would be
    // a second copy of it.
    proxy_->setCacheMode(QGraphicsItem::NoCache);
    // The proxy is told which part of the content to draw, and draws only the
    // widgets there, each with only its own part to paint; without this every
    // widget of the content would be painted, clipped, for every band of a picture.
    proxy_->setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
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
    // A real full-screen window: a window manager or a compositor then gives it the
    // whole screen above its panels. The geometry is what counts where none runs.
    setGeometry(screenArea());
    fitContent();
    showFullScreen();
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
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowActivate)
        takeKeyboard();
    // The content can lose the scene's focus after the view became active: opened
    // from the launcher's Play menu by its letter, the menu bar's keyboard mode ends
    // only after this window was activated. A key that finds neither the content nor
    // one of its popups to go to gives the content the keyboard back first.
    if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
        scene() && !scene()->focusItem() && openPopups_ == 0)
        takeKeyboard();
    // Tab and Shift+Tab are the content's: the view and the scene would use them to
    // move their own focus among the scene's items, and the content would never hear
    // them. They go straight to the widget that has the content's keyboard.
    if (type == QEvent::KeyPress && proxy_ && openPopups_ == 0) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            QWidget* target = content_.focusWidget() ? content_.focusWidget() : &content_;
            QCoreApplication::sendEvent(target, event);
            return true;
        }
    }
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

qreal FullScreenView::fittedScale() const
{
    const QSize layout = layoutSize();
    if (layout.isEmpty())
        return 1.0;
    // In the screen's own pixels: at a device pixel ratio other than 1 the view's
    // size is in units of several of them.
    const qreal ratio = devicePixelRatioF();
    return std::min(width() * ratio / layout.width(), height() * ratio / layout.height());
}

QSize FullScreenView::viewportPixels() const
{
    return (QSizeF(viewport()->size()) * viewport()->devicePixelRatioF()).toSize();
}

QRect FullScreenView::toPixels(const QRect& area) const
{
    const qreal ratio = viewport()->devicePixelRatioF();
    if (ratio == 1.0)
        return area;
    return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect() &
           QRect(QPoint(0, 0), viewportPixels());
}

QRect FullScreenView::fromPixels(const QRect& area) const
{
    const qreal ratio = viewport()->devicePixelRatioF();
    if (ratio == 1.0)
        return area;
    return QRectF(QPointF(area.topLeft()) / ratio, QSizeF(area.size()) / ratio).toAlignedRect();
}

qreal FullScreenView::scaleFactor() const
{
    const qreal fitted = fittedScale();
    const int whole = WholeScale(fitted);
    return whole > 0 ? whole : fitted;
}

void FullScreenView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fitContent();
}

// The view's own painting runs as usual, so that it keeps track of what changed,
// but it draws neither a background nor its items: drawForeground puts the scaled
// picture over every pixel it paints.
void FullScreenView::paintEvent(QPaintEvent* event)
{
    painting_ = event->rect() & viewport()->rect();
    QGraphicsView::paintEvent(event);
}

// Where an area of a widget of the content's window lies in the content as the
// scene lays it out.
QRectF FullScreenView::inContent(const QWidget& widget, const QRectF& area) const
{
    const QWidget* window = widget.window();
    const QGraphicsProxyWidget* proxy = window->graphicsProxyWidget();
    const QRectF inWindow = area.translated(widget.mapTo(window, QPoint(0, 0)));
    return proxy ? proxy->mapRectToScene(inWindow) : inWindow;
}

void FullScreenView::showPicture(QWidget& box, const BoxPicture& picture, const QRect& area)
{
    const PaintingPicture painting(box, picture);
    const QRect screen = scaler_.targetArea(inContent(box, area).toAlignedRect());
    if (!screen.isEmpty())
        viewport()->repaint(fromPixels(screen));
}

bool FullScreenView::rowEdgeIsWhole(const QWidget& box, int y) const
{
    return scaler_.rowEdgeIsWhole(qRound(inContent(box, QRectF(0, y, 0, 0)).top()));
}

void FullScreenView::drawBackground(QPainter*, const QRectF&) {}

void FullScreenView::drawItems(QPainter*, int, QGraphicsItem*[], const QStyleOptionGraphicsItem[]) {}

// The content is drawn at its own size, as a screen at a low resolution shows it
// (text keeps its emboldened bold faces, pictures their whole pixels), then scaled
// to the screen: only what changed, with the one source pixel around it that its
// blended edges reach, straight into the window's pixels where the painter allows.
void FullScreenView::drawForeground(QPainter* painter, const QRectF&)
{
    const QRect area = toPixels(painting_);
    if (area.isEmpty() || !scene())
        return;
    if (contentPicture_.size() != layoutSize() || scaler_.targetSize() != viewportPixels())
        fitContent();
    const QRect source = scaler_.sourceArea(area);
    if (!source.isEmpty()) {
        QPainter content(&contentPicture_);
        content.setClipRect(source);
        scene()->render(&content, QRectF(source), QRectF(source), Qt::IgnoreAspectRatio);
    }
    const QSize pixels = viewportPixels();
    const DevicePixels device = DevicePixelsUnder(*painter);
    const QPoint corner = device.origin.toPoint();
    if (!device.image.isNull() && device.ratio == viewport()->devicePixelRatioF() &&
        QPointF(corner) == device.origin && device.image.rect().contains(QRect(corner, pixels))) {
        QImage screen(const_cast<uchar*>(device.image.constBits()) + corner.y() * device.image.bytesPerLine() +
                          corner.x() * 4,
                      pixels.width(), pixels.height(), device.image.bytesPerLine(), QImage::Format_RGB32);
        scaler_.scale(contentPicture_, screen, area);
        return;
    }
    // Elsewhere the picture is scaled into one of its own and drawn from there.
    if (screenPicture_.size() != pixels)
        screenPicture_ = QImage(pixels, QImage::Format_RGB32);
    scaler_.scale(contentPicture_, screenPicture_, area);
    painter->save();
    painter->resetTransform();
    painter->setClipping(false);
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(fromPixels(area), screenPicture_, area);
    painter->restore();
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
    if (type == QEvent::Show) {
        ++openPopups_;
        openUpwardWhenOffScreen(window);
        return;
    }
    QMetaObject::invokeMethod(this, &FullScreenView::giveKeyboardBackToContent,
                              Qt::QueuedConnection);
}

// A closed popup leaves the scene without a focus item, and the scene drops keys it
// has nowhere to send; they belong to the content. This runs after the closing event
// is over, so a key that closed the popup (Enter) stays the popup's, as in a window.
void FullScreenView::giveKeyboardBackToContent()
{
    openPopups_ = std::max(openPopups_ - 1, 0);
    if (proxy_ && !scene()->focusItem())
        proxy_->setFocus(Qt::PopupFocusReason);
}

// The content fills the resolution as a maximised window does, and the whole of it
// is scaled into the middle of the screen.
void FullScreenView::fitContent()
{
    const QSize layoutPixels = layoutSize();
    const QRectF layout(QPointF(0, 0), QSizeF(layoutPixels));
    scene()->setSceneRect(layout);
    if (proxy_)
        proxy_->setGeometry(layout);
    // The scale is in the screen's own pixels, the view's transform in its units.
    const qreal scale = scaleFactor();
    const qreal ratio = devicePixelRatioF();
    setTransform(QTransform::fromScale(scale / ratio, scale / ratio));
    centerOn(layout.center());
    if (contentPicture_.size() != layoutPixels) {
        contentPicture_ = QImage(layoutPixels, QImage::Format_RGB32);
        contentPicture_.fill(Qt::black);
    }
    // The content's corner on a whole pixel of the screen, so that its pixels'
    // edges meet the screen's where the scale allows.
    const QPointF corner = viewportTransform().map(QPointF(0, 0)) * ratio;
    scaler_.setGeometry(layoutPixels, viewportPixels(), scale, QPointF(qRound(corner.x()), qRound(corner.y())));
    viewport()->update();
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
