// SPDX-License-Identifier: MIT
// Every text of every window fits its control in every language the program
// carries. The layouts are fixed pixel rectangles drawn for English, so a
// translation has to fit them: each label, button, check box, frame caption, list
// item and menu title is measured in its own font against the part of its
// rectangle that shows, and a label may wrap only where the English wraps. The
// test prints a table of languages and windows for whoever shortens a translation.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>
#include <map>
#include <numeric>

#include "games/carrovan/carrovan_state.h"
#include "games/carrovan/carrovan_window.h"
#include "shell/about_window.h"
#include "shell/form1.h"
#include "shell/translations.h"
#include "support/game_rig.h"

using namespace vx;
using vx::test::GameRig;

namespace {

// What a control shows and the room it has, in window pixels.
struct Shown {
    QString control;  // the control's class and text, for the report
    QString text;
    QSize needed;
    QSize room;
    QList<int> lines;  // a wrapping label's lines per paragraph
    bool fits() const { return needed.width() <= room.width() && needed.height() <= room.height(); }
};

// A window's controls in the order they were made, so that the same control is at
// the same place in every language.
using Measures = std::map<int, Shown>;

// The part of widget's rectangle that its parents leave visible, in its own pixels.
QRect visiblePart(const QWidget& widget, QRect area)
{
    const QWidget* window = widget.window();
    QRect inWindow = area.translated(widget.mapTo(window, QPoint(0, 0)));
    for (const QWidget* parent = widget.parentWidget(); parent && parent != window; parent = parent->parentWidget())
        inWindow &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    inWindow &= window->rect();
    return inWindow.translated(-widget.mapTo(window, QPoint(0, 0)));
}

// A button's text as drawn: its access key's mark left out.
QString drawnText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

int lineCount(const QFontMetrics& metrics, int width, const QString& paragraph)
{
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, paragraph);
    return std::max(1, 1 + (bounds.height() - metrics.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing());
}

Shown measureLabel(const QLabel& label)
{
    const QFontMetrics metrics = label.fontMetrics();
    const QRect room = visiblePart(label, label.contentsRect());
    int flags = int(label.alignment()) | Qt::TextExpandTabs;
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    const int width = label.wordWrap() ? label.contentsRect().width() : 100000;
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 100000), flags, label.text());
    Shown shown{QStringLiteral("label"), label.text(), {}, room.size(), {}};
    int lines = int(label.text().count(QLatin1Char('\n'))) + 1;
    if (label.wordWrap()) {
        for (const QString& paragraph : label.text().split(QLatin1Char('\n')))
            shown.lines << lineCount(metrics, label.contentsRect().width(), paragraph);
        lines = std::accumulate(shown.lines.cbegin(), shown.lines.cend(), 0);
    }
    // Lines are a line's spacing apart; the last needs the font's height.
    shown.needed = QSize(bounds.width(), (lines - 1) * metrics.lineSpacing() + metrics.height());
    return shown;
}

// A button's text keeps two pixels clear of its border on either side.
Shown measureButton(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    if (!button.styleSheet().isEmpty())
        contents = button.rect().adjusted(1, 1, -1, -1);  // the kit's buttons: a one-pixel border
    const QFontMetrics metrics = button.fontMetrics();
    const QString text = drawnText(button.text());
    return {QStringLiteral("button"), text, QSize(metrics.horizontalAdvance(text) + 4, metrics.height()),
            visiblePart(button, contents).size(), {}};
}

Shown measureCheckBox(const QCheckBox& box)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    const QRect contents = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    const QFontMetrics metrics = box.fontMetrics();
    const QString text = drawnText(box.text());
    return {QStringLiteral("check box"), text, QSize(metrics.horizontalAdvance(text), metrics.height()),
            visiblePart(box, contents).size(), {}};
}

// The kit's frames draw their caption 7 pixels in, with 2 pixels either side.
Shown measureFrame(const QGroupBox& frame)
{
    const QFontMetrics metrics = frame.fontMetrics();
    return {QStringLiteral("frame"), frame.title(), QSize(7 + 2 + metrics.horizontalAdvance(frame.title()) + 2 + 7, 0),
            visiblePart(frame, frame.rect()).size(), {}};
}

QList<Shown> measureList(const QComboBox& list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = false;
    option.frame = true;
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
    const QFontMetrics metrics = list.fontMetrics();
    QList<Shown> items;
    for (int i = 0; i < list.count(); ++i)
        items << Shown{QStringLiteral("list item"), list.itemText(i),
                       QSize(metrics.horizontalAdvance(list.itemText(i)), metrics.height()),
                       visiblePart(list, field).size(), {}};
    return items;
}

// The menu bar keeps every title in view, beside each other, within the window's width.
QList<Shown> measureMenuBar(QMenuBar& bar)
{
    QList<Shown> titles;
    const auto* more = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    const bool allShown = !more || more->isHidden();
    for (QAction* title : bar.actions()) {
        const QRect place = bar.actionGeometry(title);
        const bool inside = allShown && !place.isEmpty() && bar.rect().contains(place);
        titles << Shown{QStringLiteral("menu title"), drawnText(title->text()), place.size(),
                        inside ? place.size() : QSize(), {}};
    }
    return titles;
}

Measures measureWindow(QWidget& window)
{
    Measures measures;
    int index = 0;
    const auto add = [&](const Shown& shown) { measures[index++] = shown; };
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        for (const Shown& title : measureMenuBar(*main->menuBar()))
            add(title);
    }
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->window() != &window)
            continue;
        if (const auto* label = qobject_cast<QLabel*>(child)) {
            if (!label->text().isEmpty())
                add(measureLabel(*label));
        } else if (const auto* button = qobject_cast<QPushButton*>(child)) {
            add(measureButton(*button));
        } else if (const auto* box = qobject_cast<QCheckBox*>(child)) {
            add(measureCheckBox(*box));
        } else if (const auto* frame = qobject_cast<QGroupBox*>(child)) {
            add(measureFrame(*frame));
        } else if (const auto* list = qobject_cast<QComboBox*>(child)) {
            for (const Shown& item : measureList(*list))
                add(item);
        }
    }
    return measures;
}

const QStringList kWindows = {QStringLiteral("Launcher"), QStringLiteral("About"), QStringLiteral("Munchola"),
                              QStringLiteral("Carrovan"), QStringLiteral("Bounzel"), QStringLiteral("Tallimo"),
                              QStringLiteral("Squell")};

// Builds every window with the texts of language (empty: as written) and measures it.
QMap<QString, Measures> measureEveryWindow(const QString& language)
{
    QTranslator translator;
    if (!language.isEmpty()) {
        if (LoadPackTranslation(translator, QLocale(language)) != language)
            return {};
        QCoreApplication::installTranslator(&translator);
    }
    QMap<QString, Measures> windows;
    {
        GameRig rig(GameIndex::Tallimo);
        rig.home->show();
        if (!QTest::qWaitForWindowExposed(rig.home.get(), kPatientWaitMs))
            qWarning("the launcher did not show");
        windows[QStringLiteral("Launcher")] = measureWindow(*rig.home);
        AboutWindow* about = ShowAboutWindow(*rig.home);
        if (!QTest::qWaitForWindowExposed(about, kPatientWaitMs))
            qWarning("the About window did not show");
        windows[QStringLiteral("About")] = measureWindow(*about);
        windows[QStringLiteral("Tallimo")] = measureWindow(*rig.window);
    }
    for (const GameIndex game : {GameIndex::Munchola, GameIndex::Carrovan, GameIndex::Bounzel, GameIndex::Squell}) {
        GameRig rig(game);
        rig.stopFrames();
        if (game == GameIndex::Carrovan) {
            // The status line shows during a drive: at its widest, top gear and full damage.
            auto& carrovan = rig.form<Form3>();
            CarrovanState widest = carrovan.state();
            widest.GearValue = widest.MaxGear;
            widest.Damage = 100;
            carrovan.Label6->setText(StatusLine(widest));
        }
        windows[QString::fromLatin1(GameName(game))] = measureWindow(*rig.window);
    }
    QCoreApplication::removeTranslator(&translator);
    return windows;
}

// What does not fit in one window, against the English measures of the same window.
QStringList misfits(const Measures& english, const Measures& translated)
{
    QStringList faults;
    if (english.size() != translated.size())
        return {QStringLiteral("shows %1 texts where English shows %2").arg(translated.size()).arg(english.size())};
    for (const auto& [index, shown] : translated) {
        const Shown& original = english.at(index);
        const auto fault = [&](const QString& what) {
            faults << QStringLiteral("%1 \"%2\" (English \"%3\"): %4")
                          .arg(shown.control, shown.text.left(40), original.text.left(40), what);
        };
        if (!shown.fits())
            fault(QStringLiteral("needs %1 x %2, has %3 x %4")
                      .arg(shown.needed.width())
                      .arg(shown.needed.height())
                      .arg(shown.room.width())
                      .arg(shown.room.height()));
        if (shown.lines.size() != original.lines.size()) {
            fault(QStringLiteral("%1 paragraphs where English has %2").arg(shown.lines.size()).arg(original.lines.size()));
            continue;
        }
        for (int p = 0; p < shown.lines.size(); ++p) {
            if (original.lines[p] == 1 && shown.lines[p] > 1)
                fault(QStringLiteral("paragraph %1 wraps where English does not").arg(p + 1));
        }
    }
    return faults;
}

}  // namespace

class TestTextFit : public QObject {
    Q_OBJECT
private slots:
    void englishFitsEveryControl();
    void everyLanguageFitsEveryControl_data();
    void everyLanguageFitsEveryControl();
    void cleanupTestCase();

private:
    QMap<QString, Measures> english_;
    QMap<QString, QMap<QString, int>> table_;  // language, window: texts that do not fit
};

// The layouts were drawn around the English texts: every one of them fits as written.
void TestTextFit::englishFitsEveryControl()
{
    english_ = measureEveryWindow({});
    QCOMPARE(english_.keys().size(), kWindows.size());
    QStringList faults;
    for (const QString& window : kWindows) {
        const QStringList own = misfits(english_[window], english_[window]);
        table_[QStringLiteral("en")][window] = int(own.size());
        for (const QString& fault : own)
            faults << window + QStringLiteral(": ") + fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTextFit::everyLanguageFitsEveryControl_data()
{
    QTest::addColumn<QString>("language");
    QVERIFY(!ShippedLanguages().isEmpty());
    for (const QString& language : ShippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTextFit::everyLanguageFitsEveryControl()
{
    QFETCH(QString, language);
    if (english_.isEmpty())
        english_ = measureEveryWindow({});
    const QMap<QString, Measures> translated = measureEveryWindow(language);
    QCOMPARE(translated.keys().size(), kWindows.size());
    QStringList faults;
    for (const QString& window : kWindows) {
        const QStringList own = misfits(english_[window], translated[window]);
        table_[language][window] = int(own.size());
        for (const QString& fault : own)
            faults << window + QStringLiteral(": ") + fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The table: for each language and window, "fits" or how many texts do not.
void TestTextFit::cleanupTestCase()
{
    QString header = QStringLiteral("%1").arg(QString(), -6);
    for (const QString& window : kWindows)
        header += QStringLiteral(" %1").arg(window, -9);
    qInfo().noquote() << header;
    for (auto row = table_.cbegin(); row != table_.cend(); ++row) {
        QString line = QStringLiteral("%1").arg(row.key(), -6);
        for (const QString& window : kWindows) {
            const int faults = row.value().value(window, -1);
            const QString cell = faults < 0    ? QStringLiteral("-")
                                 : faults == 0 ? QStringLiteral("fits")
                                               : QStringLiteral("%1 over").arg(faults);
            line += QStringLiteral(" %1").arg(cell, -9);
        }
        qInfo().noquote() << line;
    }
}

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
