// SPDX-License-Identifier: MIT
#pragma once
// Full-screen windows at a display resolution: the content is laid out at the
// resolution's size and scaled up to fill the screen.

#include <QEvent>
#include <QGraphicsView>
#include <QImage>
#include <QPointer>
#include <QSize>

#include "platform/picture_presenter.h"
#include "platform/sharp_scale.h"

class QGraphicsProxyWidget;

namespace vx {

/// The resolution that full-screen windows show their content at. Like the mode of a
/// real display it is one for the whole program; empty while the desktop's own
/// resolution is in use.
class DisplayResolution : public QObject {
    Q_OBJECT
public:
    static DisplayResolution& shared();

    QSize size() const { return size_; }
    /// Announces changed() when size differs from the current one.
    void setSize(QSize size);

signals:
    void changed();

private:
    QSize size_;
};

/// A full-screen window that shows one widget as a maximised window at the shared
/// resolution: the widget is laid out at the resolution's size and scaled to fill
/// the screen with its aspect kept (black bars where the aspects differ), every
/// pixel of it as wide and as high as every other: at a whole multiple where one
/// fills most of the screen, otherwise at the fitted scale with only the pixels'
/// shared edges blended. Without a resolution the widget covers the screen
/// unscaled. Clicks, keys and popups reach the widget at their scaled positions.
/// It is the presenter of the picture boxes of the widget it shows.
class FullScreenView : public QGraphicsView, public PicturePresenter {
    Q_OBJECT
public:
    /// Takes in content, which must be a hidden window with no parent. The view gives
    /// it back, hidden, when it is destroyed.
    explicit FullScreenView(QWidget& content);
    ~FullScreenView() override;

    /// Covers the screen, comes to the front and gives the content the keyboard.
    void present();

    /// The size the content is laid out at: the resolution's, or the screen's own without one.
    QSize layoutSize() const;
    /// Paints at once the screen pixels that area of box reaches, exactly those,
    /// box's own rows drawn from picture: the view's own repaint of a change takes
    /// a pixel more on every side, so that bands of one picture shown one after
    /// the other would overlap, and painting over pixels the X server has not
    /// finished showing waits for it.
    void showPicture(QWidget& box, const BoxPicture& picture, const QRect& area) override;
    /// Always at a whole multiple; at a blended scale only every few rows.
    bool rowEdgeIsWhole(const QWidget& box, int y) const override;
    /// Screen pixels (the display's own, whatever the device pixel ratio) per content pixel.
    qreal scaleFactor() const;
    /// Screen pixels per content pixel that would fill the screen with the aspect kept.
    qreal fittedScale() const;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& exposed) override;
    void drawItems(QPainter* painter, int count, QGraphicsItem* items[],
                   const QStyleOptionGraphicsItem options[]) override;
    void drawForeground(QPainter* painter, const QRectF& exposed) override;
    /// A close request on the view is one on the content: the content may refuse it.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect screenArea() const;
    QRectF inContent(const QWidget& widget, const QRectF& area) const;
    QSize viewportPixels() const;
    QRect toPixels(const QRect& area) const;
    QRect fromPixels(const QRect& area) const;
    void fitContent();
    void followContent(QEvent::Type type);
    void followPopup(QWidget& window, QEvent::Type type);
    void giveKeyboardBackToContent();
    void takeKeyboard();
    bool opensFromContent(const QWidget& window) const;
    void openUpwardWhenOffScreen(QWidget& popup);

    QWidget& content_;
    QPointer<QGraphicsProxyWidget> proxy_;
    // The content drawn at its own size, and the screen's picture scaled from it
    // where the scaling cannot write into the window's own pixels.
    QImage contentPicture_;
    QImage screenPicture_;
    SharpScaler scaler_;
    // The viewport's area being painted.
    QRect painting_;
    // Popups of the content showing, or closed with their keys still in flight:
    // they, not the content, take the keys.
    int openPopups_ = 0;
};

}  // namespace vx
