// SPDX-License-Identifier: MIT
#pragma once
// Scaling a picture up by any factor so that every one of its pixels covers the
// same share of the screen.

#include <QImage>
#include <QRect>
#include <QSize>
#include <vector>

namespace vx {

/// The whole multiple a picture is shown at when one fills most of the fitted size:
/// the scale itself when it is whole, the next lower whole multiple when that still
/// covers at least kWholeShare of the fitted size, and 0 when none does (the picture
/// is then shown at the fitted scale with SharpScaler).
int WholeScale(double fitted);
inline constexpr double kWholeShare = 0.85;

/// Scales a picture up onto a larger target, each target pixel taking the colours of
/// the source pixels it covers in the shares it covers them: a pixel's inside stays
/// its own colour and only the one screen pixel that an edge between two source
/// pixels crosses is blended (the result of enlarging to the next whole multiple with
/// hard edges and reducing smoothly, done in one pass). Every source pixel so covers
/// the same width on the screen, which plain nearest-neighbour scaling at a
/// fractional factor does not (it alternates 1 and 2 pixel wide columns at 1.6
/// times). Target pixels outside the scaled picture are black.
class SharpScaler {
public:
    /// The source's size, the target's size, the scale (target pixels per source
    /// pixel) and where the source's top-left corner lies on the target.
    void setGeometry(QSize source, QSize target, double scale, QPointF origin);
    QSize targetSize() const { return target_; }

    /// Fills area of target (an RGB32 image of targetSize()) from source (an RGB32
    /// or ARGB32 image of the source size given to setGeometry). Alpha never changes the colours: it is
    /// mixed like them, so an opaque source gives opaque pixels.
    void scale(const QImage& source, QImage& target, const QRect& area) const;
    /// The same as scale() with plain C++ loops whatever the build, giving exactly
    /// the same pixels. scale() runs these loops where the build has no x86 vector
    /// code: on other processors, or with the CMake option VEXLOR_PORTABLE_SCALER.
    void scalePlain(const QImage& source, QImage& target, const QRect& area) const;
    /// Whether scale() runs x86 vector code in this build.
    static bool hasVectorCode();

    /// The source pixels whose colours reach area of the target.
    QRect sourceArea(const QRect& area) const;
    /// The target pixels that area of the source reaches: exactly those, so that
    /// the target areas of two source areas side by side do not overlap unless a
    /// blended pixel takes colour from both.
    QRect targetArea(const QRect& area) const;
    /// Whether the edge above source row y falls on an edge between target rows,
    /// so that no target row takes colour from both rows y - 1 and y. The picture's
    /// top and bottom edges always do.
    bool rowEdgeIsWhole(int y) const;

private:
    /// A target column's or row's source: one source pixel, or two blended with the
    /// second's weight out of 256. first < 0 marks the black bars beside the picture.
    struct Tap {
        int first = -1;
        int second = -1;
        int weight = 0;
    };
    static std::vector<Tap> taps(int sourceLength, int targetLength, double scale, double origin);
    void fill(const QImage& source, QImage& target, const QRect& area, bool vector) const;
    void scaleRow(const QImage& source, int row, int left, int right, quint32* out, bool vector) const;

    QSize source_;
    QSize target_;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    // Per edge above each source row (and below the last): a target row blends across it.
    std::vector<bool> blendedRowEdges_;
    // Rows of the source scaled across, kept while the target's rows still use them.
    mutable std::vector<quint32> across_[2];
    mutable int acrossRow_[2] = {-1, -1};
    // A source row between two black pixels, then one more, so that every column's
    // pair of pixels lies side by side in it: the bars' columns read the black on
    // the left, and a picture column's second pixel never runs off the end.
    mutable std::vector<quint32> padded_;
    // Each column's pair in padded_ (its first pixel's place) and its second's
    // weight repeated over the four channels.
    std::vector<qint32> columnPairs_;
    std::vector<quint16> columnWeights_;
    // Whether no column blends (a whole multiple): rows are then plain copies.
    bool columnsPure_ = true;
};

}  // namespace vx
