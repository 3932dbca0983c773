// SPDX-License-Identifier: MIT
#pragma once
// The controls the windows lay out, made from client-area pixels and the font
// names the layouts use ("Tahoma", "Comic Sans MS", "Arial").

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace vx {

/// A font of the layouts: family, size in points on a 96 dpi desktop, weight.
struct FontSpec {
    QString family = QStringLiteral("Tahoma");
    double points = 8.25;
    bool bold = false;

    QFont font() const;
};

inline const FontSpec kTahoma{};
inline const FontSpec kTahomaBold{QStringLiteral("Tahoma"), 8.25, true};

/// A label on a transparent background, text from the top left, wrapped when wrap is set.
QLabel* MakeLabel(QWidget* parent, QRect area, const QString& text, QColor colour,
                  const FontSpec& font = kTahoma, bool wrap = false);

/// The two labels of a shadowed title, blue over white.
struct TitlePair {
    QLabel* blue = nullptr;
    QLabel* white = nullptr;
};
/// A title drawn twice: a white copy at whiteAt, under a blue one at blueArea.
TitlePair MakeTitle(QWidget* parent, QRect blueArea, QPoint whiteAt, const QString& text,
                    const FontSpec& font);

/// A push button with its face colour; it never takes the keyboard, so the
/// window's keys stay the game's.
QPushButton* MakeButton(QWidget* parent, QRect area, const QString& text, QColor face,
                        const FontSpec& font = kTahomaBold);

/// A framed group with its caption in the top border, on the given back colour.
QGroupBox* MakeFrame(QWidget* parent, QRect area, const QString& caption, QColor back,
                     const FontSpec& font = kTahomaBold);

/// A drop-down list without typing.
QComboBox* MakeList(QWidget* parent, QRect area, const FontSpec& font = kTahoma);

/// A check box with its text, on the given back colour.
QCheckBox* MakeCheckBox(QWidget* parent, QRect area, const QString& text, QColor back,
                        const FontSpec& font = kTahoma);

/// A plain panel filled with colour.
QWidget* MakePanel(QWidget* parent, QRect area, QColor colour);

/// Fills a widget's background with colour.
void SetBackColour(QWidget& widget, QColor colour);

}  // namespace vx
