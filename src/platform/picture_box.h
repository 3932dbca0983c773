// SPDX-License-Identifier: MIT
#pragma once
// A widget that shows a Surface: the picture boxes and drawable client areas.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/surface.h"

namespace vx {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }

    /// A single border is 2 pixels on every side; the drawable area lies inside it.
    void setBorder(bool single);
    bool hasBorder() const { return border_; }
    int borderWidth() const { return border_ ? 2 : 0; }

    /// Sizes the widget and its persistent image (the drawable area is the size less the border).
    void setBoxSize(int width, int height);
    /// Sets the base picture; with autoSize the box takes the picture's size.
    void setPicture(const QImage& picture, bool autoSize = false, bool tiled = false);

    /// Marks the surface for showing. Repaints are requested at most at the
    /// screen's refresh rate, so drawing never waits for the screen. When the
    /// calls come faster than a whole picture can be shown between two of them,
    /// the picture of one moment is shown in bands of rows, a band per call, so
    /// that no call pays for more than a share of its frame.
    void Refresh();

    /// A window whose pictures come faster than the screen shows them may draw its
    /// surface only when it is to be shown: compose is called each time the box is
    /// about to show what its surface holds (a picture begun, a paint of it), and
    /// brings the surface up to date there.
    void setComposer(std::function<void()> compose) { composer_ = std::move(compose); }

    /// Number of times the widget was painted or a picture of it handed to the
    /// screen (for checks of the repaint throttle).
    int paintCount() const { return paints_; }
    /// True while a picture drawn too soon after the last one waits to be shown.
    bool pictureWaiting() const { return throttle_.isActive(); }
    /// True while a picture is being shown band by band.
    bool presentingInBands() const { return bandTop_ >= 0; }
    /// Number of pictures whose showing began in a Refresh call, whole or in bands.
    int pictureCount() const { return pictures_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Shows area (in the box's coordinates) of picture now, through the presenter
    /// of the box's screen.
    virtual void present(const QImage& picture, const QRect& area);

private:
    void requestPaint();
    void startPresent();
    void presentBand();
    int rowsPerCall() const;
    int bandRowsFrom(int top) const;
    qint64 screenPeriodMs() const;
    int showLastAfterMs() const;

    void compose();

    Surface surface_;
    std::function<void()> composer_;
    bool border_ = false;
    int paints_ = 0;
    int pictures_ = 0;
    QElapsedTimer sinceRequest_;
    QTimer throttle_;

    // Showing a picture in bands: a copy of the surface taken when it began, the
    // next row to show, and the rows a band holds. The bands are shown from the
    // copy; the widget's own paints show the surface as it is.
    QImage shown_;
    int bandTop_ = -1;
    int bandRows_ = 0;
    // What the bands are sized from: the usual time between two Refresh calls and
    // what showing one row of the picture costs, both in microseconds.
    QElapsedTimer sinceRefresh_;
    double refreshGapUs_ = -1;
    double rowCostUs_ = -1;
};

}  // namespace vx
