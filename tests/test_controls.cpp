// SPDX-License-Identifier: MIT
// The controls kit: what the layouts rely on, seen in the pixels the controls draw.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "platform/fonts.h"
#include "shell/controls.h"

using namespace vx;

namespace {

// Window colour for these tests; the checks look for it wherever a control should be transparent
// or filled with it.
const QColor kBack(0, 192, 192);

// Counts pixels that match the colour exactly, so anti-aliased edges of text are not counted;
// callers therefore only require a small lower bound.
int countColour(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == colour ? 1 : 0;
    }
    return count;
}

}  // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    // Installs the program's fonts once before any slot runs, so the font checks and text pixels
    // below use them.
    void initTestCase() { InstallFonts(); }

    void aLabelIsTransparentInItsColourAndFont()
    {
        QWidget window;
        window.resize(200, 100);
        SetBackColour(window, kBack);
        QLabel* label = MakeLabel(&window, QRect(10, 10, 150, 17), QStringLiteral("Score:"),
                                  QColor(64, 0, 0), kTahomaBold);
        QCOMPARE(label->geometry(), QRect(10, 10, 150, 17));
        // kTahomaBold must come out as an 11-pixel bold font.
        QCOMPARE(label->font().pixelSize(), 11);
        QVERIFY(label->font().bold());
        const QImage shot = window.grab().toImage();
        // The window's colour shows through where there is no text.
        QCOMPARE(QColor(shot.pixel(150, 20)), kBack);
        // More than five pixels inside the label's rectangle are in the text colour, showing the
        // text was drawn in that colour.
        QVERIFY(countColour(shot.copy(10, 10, 150, 17), QColor(64, 0, 0)) > 5);
    }

    void theTitleIsBlueOverAWhiteCopyOffsetRightAndDown()
    {
        QWidget window;
        window.resize(200, 80);
        SetBackColour(window, kBack);
        // The white copy is placed at the given point, (12, 10), which is 2 pixels right and 2
        // down from the blue title at (10, 8).
        const TitlePair title = MakeTitle(&window, QRect(10, 8, 145, 49), QPoint(12, 10),
                                          QStringLiteral("Munchola"),
                                          {QStringLiteral("Comic Sans MS"), 20.25, true});
        QCOMPARE(title.white->pos(), QPoint(12, 10));
        QCOMPARE(title.blue->pos(), QPoint(10, 8));
        // Blue is drawn last, so it lies on top.
        QVERIFY(window.children().indexOf(title.blue) > window.children().indexOf(title.white));
        const QImage shot = window.grab().toImage();
        // Both colours must show up in the grab, so the white copy still shows past the edges of
        // the blue text.
        QVERIFY(countColour(shot, QColor(0, 0, 255)) > 20);
        QVERIFY(countColour(shot, Qt::white) > 20);
    }

    void aButtonShowsItsFaceColourAndLeavesTheKeysToTheWindow()
    {
        QWidget window;
        window.resize(200, 60);
        QPushButton* button = MakeButton(&window, QRect(10, 10, 129, 25), QStringLiteral("New Game"),
                                         QColor(255, 255, 192));
        // A button that takes no focus leaves key presses to the window.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        const QImage shot = button->grab().toImage();
        // (4, 12) lies inside the 129 by 25 button face, away from its text.
        QCOMPARE(QColor(shot.pixel(4, 12)), QColor(255, 255, 192));
    }

    void aFrameListAndCheckBoxAreLaidOutAsGiven()
    {
        QWidget window;
        window.resize(300, 300);
        // The frame's rectangle is written as a difference of two points, placing it at (96, 84).
        QGroupBox* frame = MakeFrame(&window, QRect(496 - 400, 184 - 100, 129, 57),
                                     QStringLiteral("Skill"), kBack);
        QComboBox* list = MakeList(frame, QRect(8, 24, 113, 21));
        QCheckBox* box = MakeCheckBox(&window, QRect(96, 156, 113, 17),
                                      QStringLiteral("Use penguin"), kBack);
        QCOMPARE(frame->title(), QStringLiteral("Skill"));
        QCOMPARE(list->parentWidget(), frame);
        QCOMPARE(list->geometry(), QRect(8, 24, 113, 21));
        QVERIFY(!list->isEditable());
        QCOMPARE(list->focusPolicy(), Qt::NoFocus);
        QCOMPARE(box->text(), QStringLiteral("Use penguin"));
        const QImage shot = frame->grab().toImage();
        // (64, 52) lies inside the frame below the list, which covers y 24 to 44, so the frame's
        // own fill must show there.
        QCOMPARE(QColor(shot.pixel(64, 52)), kBack);
        // (110, 8) is near the right end of the 113-pixel check box, past its text, so the box's
        // fill colour must show there.
        QCOMPARE(QColor(box->grab().toImage().pixel(110, 8)), kBack);
    }

    void aPanelIsFilledWithItsColour()
    {
        QWidget window;
        window.resize(100, 100);
        QWidget* panel = MakePanel(&window, QRect(5, 5, 50, 18), QColor(0, 255, 255));
        QCOMPARE(panel->geometry(), QRect(5, 5, 50, 18));
        // (30, 10) lies inside the panel, so the window grab shows the panel's fill colour.
        QCOMPARE(QColor(window.grab().toImage().pixel(30, 10)), QColor(0, 255, 255));
    }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
