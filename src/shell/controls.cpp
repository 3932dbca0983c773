// SPDX-License-Identifier: MIT
#include "shell/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/fonts.h"

namespace vx {

QFont FontSpec::font() const
{
    // The size is in points, as FontSpec gives it; PointFont receives the family, size and weight
    // unchanged.
    return PointFont(family, points, bold);
}

void SetBackColour(QWidget& widget, QColor colour)
{
    // Without auto-fill the Window colour is not painted. The Button role is set as well, so a
    // check box using it takes the same colour.
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget.setPalette(palette);
}

namespace {

void setTextColour(QWidget& widget, QColor colour)
{
    // Only WindowText changes; labels and check boxes draw their text in that role.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

}  // namespace

QLabel* MakeLabel(QWidget* parent, QRect area, const QString& text, QColor colour,
                  const FontSpec& font, bool wrap)
{
    auto* label = new QLabel(text, parent);
    // The geometry is fixed in client pixels with no layout, so text that does not fit is cut at
    // the area's edge unless wrap is set.
    label->setGeometry(area);
    label->setFont(font.font());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wrap);
    // The translucent background lets the panel or frame colour beneath show around the text.
    label->setAttribute(Qt::WA_TranslucentBackground);
    setTextColour(*label, colour);
    return label;
}

TitlePair MakeTitle(QWidget* parent, QRect blueArea, QPoint whiteAt, const QString& text,
                    const FontSpec& font)
{
    // Made first, so the blue copy lies on top of it.
    TitlePair title;
    // The white copy takes the blue area's size at whiteAt, so with the blue copy at (10,10) and
    // the white one at (11,11) the white shows as a one-pixel shadow down and to the right.
    title.white = MakeLabel(parent, QRect(whiteAt, blueArea.size()), text, Qt::white, font);
    title.blue = MakeLabel(parent, blueArea, text, QColor(0, 0, 255), font);
    return title;
}

namespace {

// A hidden control gets no leave event when the pointer moves away, so one hidden
// under the pointer (a button that hides itself when clicked) would come back
// still marked as under it and drawn hovered. Hiding drops the mark; a pointer
// that really is over the control when it shows again sets it anew.
class ForgetHoverOnHide : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            // The cast holds because the filter is installed only on buttons, by MakeButton.
            auto* widget = static_cast<QWidget*>(watched);
            widget->setAttribute(Qt::WA_UnderMouse, false);
        }
        // Returning false lets the Hide event still reach the button.
        return false;
    }
};

}  // namespace

QPushButton* MakeButton(QWidget* parent, QRect area, const QString& text, QColor face,
                        const FontSpec& font)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(area);
    button->setFont(font.font());
    // The style sheet draws the whole button, so the palette colours are not used. A pressed
    // button shows the face at about 87% of its brightness (darker by 115).
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                         " border: 1px solid #404040; border-radius: 2px; }"
                                         "QPushButton:hover { border-color: #0000c0; }"
                                         "QPushButton:pressed { background-color: %2; }"
                                         "QPushButton:disabled { color: #808080; }")
                              .arg(face.name(), face.darker(115).name()));
    button->setFocusPolicy(Qt::NoFocus);
    // The filter is parented to the button, so it is deleted with it.
    button->installEventFilter(new ForgetHoverOnHide(button));
    return button;
}

QGroupBox* MakeFrame(QWidget* parent, QRect area, const QString& caption, QColor back,
                     const FontSpec& font)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setGeometry(area);
    frame->setFont(font.font());
    frame->setFocusPolicy(Qt::NoFocus);
    // The 6px top margin leaves room for the caption, which sits in that margin 7px from the left
    // edge, over the border line.
    frame->setStyleSheet(QStringLiteral("QGroupBox { background-color: %1; border: 1px solid #808080;"
                                        " margin-top: 6px; }"
                                        "QGroupBox::title { subcontrol-origin: margin; left: 7px;"
                                        " padding: 0 2px; color: black; }")
                             .arg(back.name()));
    return frame;
}

QComboBox* MakeList(QWidget* parent, QRect area, const FontSpec& font)
{
    auto* list = new QComboBox(parent);
    list->setGeometry(area);
    list->setFont(font.font());
    // With editing off, the list only offers its items. Without focus, the arrow keys stay with
    // the window.
    list->setEditable(false);
    list->setFocusPolicy(Qt::NoFocus);
    return list;
}

QCheckBox* MakeCheckBox(QWidget* parent, QRect area, const QString& text, QColor back,
                        const FontSpec& font)
{
    auto* box = new QCheckBox(text, parent);
    box->setGeometry(area);
    box->setFont(font.font());
    box->setFocusPolicy(Qt::NoFocus);
    SetBackColour(*box, back);
    // The text is set to black whatever the desktop theme gives, so it stays readable on the
    // chosen back colour.
    setTextColour(*box, Qt::black);
    return box;
}

QWidget* MakePanel(QWidget* parent, QRect area, QColor colour)
{
    auto* panel = new QWidget(parent);
    panel->setGeometry(area);
    // SetBackColour turns on auto-fill, so the plain widget paints colour over its whole area.
    SetBackColour(*panel, colour);
    return panel;
}

}  // namespace vx
