// SPDX-License-Identifier: MIT
#pragma once
// Putting a picture box's pictures on the screen. A box hands its presenter the
// picture and the rows of it to show; the presenter shows them at once where the
// box lies, in a desktop window or through the full-screen view, and nothing
// comes back to the box.

#include <QImage>
#include <QObject>
#include <QRegion>
#include <QColor>

class QPainter;
class QRect;
class QWidget;

namespace vx {

/// What a picture box shows: its picture, with its top-left corner inside the
/// border, the back colour where the picture does not reach, and a sunken frame
/// `border` pixels wide around it.
struct BoxPicture {
    const QImage& image;
    QColor backColor;
    int border;
};

/// Paints region of box (in its own coordinates) as it shows picture. An opaque
/// picture is copied row by row into the pixels under the box where the painter
/// allows it; at a device pixel ratio other than 1 it is scaled there so that
/// every one of its pixels is as large as every other.
void PaintBoxPicture(const QWidget& box, QPainter& painter, const QRegion& region,
                     const BoxPicture& picture);

/// The way a box's pictures reach the screen.
class PicturePresenter {
public:
    virtual ~PicturePresenter() = default;
    /// Shows area of box (in its own coordinates) as box shows picture, now,
    /// without handling any other pending event.
    virtual void showPicture(QWidget& box, const BoxPicture& picture, const QRect& area) = 0;
    /// Whether the edge above row y of box falls on an edge between the screen's
    /// rows: areas that start and end on such edges share no screen row.
    virtual bool rowEdgeIsWhole(const QWidget& box, int y) const = 0;
};

/// The presenter that shows box now: the full-screen view's while box's window is
/// shown through one, the desktop window's otherwise.
PicturePresenter& PresenterOf(const QWidget& box);

/// For presenters: while one lives, box's paint events draw picture instead of
/// what the box holds, so that a repaint of a presented area shows the picture
/// handed over without the box taking part.
class PaintingPicture final : public QObject {
public:
    PaintingPicture(QWidget& box, const BoxPicture& picture);
    ~PaintingPicture() override;
    PaintingPicture(const PaintingPicture&) = delete;
    PaintingPicture& operator=(const PaintingPicture&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& box_;
    const BoxPicture& picture_;
};

}  // namespace vx
