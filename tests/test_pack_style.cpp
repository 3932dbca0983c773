// SPDX-License-Identifier: MIT
// The pack's widget style: the desktop's own, with the overflow buttons' icons
// drawn by the pack.

#include <QApplication>
#include <QMenuBar>
#include <QStyleOption>
#include <QToolButton>
#include <QtTest>

#include "platform/pack_style.h"

using namespace vx;

namespace {

// The pixels of the icon at 16 x 16 in its normal state.
QImage Shown(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

int InkedPixels(const QImage& picture)
{
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            inked += qAlpha(picture.pixel(x, y)) > 128 ? 1 : 0;
    }
    return inked;
}

}  // namespace

class TestPackStyle : public QObject {
    Q_OBJECT

private slots:
    // Both overflow icons show, in the text colour given, one pointing right and
    // the other down; every other icon is the desktop style's own.
    void overflowIconsAreDrawnAndTheRestAreTheDesktops()
    {
        PackStyle style;
        QStyleOption option;
        option.palette.setColor(QPalette::ButtonText, QColor(200, 0, 0));
        const QImage right = Shown(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option));
        const QImage down = Shown(style.standardIcon(QStyle::SP_ToolBarVerticalExtensionButton, &option));
        QCOMPARE(right.size(), QSize(16, 16));
        QVERIFY(InkedPixels(right) > 10);
        QCOMPARE(right.transformed(QTransform().rotate(90)), down);
        for (int y = 0; y < right.height(); ++y) {
            for (int x = 0; x < right.width(); ++x) {
                const QRgb pixel = right.pixel(x, y);
                if (qAlpha(pixel) > 128)
                    QVERIFY(qRed(pixel) > 150 && qGreen(pixel) < 40 && qBlue(pixel) < 40);
            }
        }
        QVERIFY(InkedPixels(right) < 16 * 16 / 2);

        QCOMPARE(Shown(style.standardIcon(QStyle::SP_ArrowUp)),
                 Shown(QApplication::style()->standardIcon(QStyle::SP_ArrowUp)));
    }

    // Set as the program's style, it gives a menu bar's overflow button its icon
    // as the bar is built.
    void aMenuBarBuiltUnderItHasTheDrawnOverflowIcon()
    {
        QApplication::setStyle(new PackStyle);
        QMenuBar bar;
        const auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(overflow);
        QCOMPARE(Shown(overflow->icon()),
                 Shown(QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar)));
        QVERIFY(InkedPixels(Shown(overflow->icon())) > 10);
    }
};

QTEST_MAIN(TestPackStyle)
#include "test_pack_style.moc"
