// SPDX-License-Identifier: MIT
// The About window: reached from the launcher's Play menu, it names the version,
// the licence and the credits, opens the home page and the bug tracker the
// installed metadata names, and is worked and closed from the keyboard.
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/about_window.h"
#include "shell/command_line.h"
#include "shell/form1.h"

using namespace vx;

namespace {

// A launcher on a store of its own, whose end of program does nothing.
struct Launcher {
    Launcher() : form(SettingsStore(folder.path())) { form.SetEndProgram([] {}); }
    QTemporaryDir folder;
    Form1 form;
};

QAction* aboutItem(Form1& form)
{
    return form.menuBar()->actions().at(0)->menu()->actions().last();
}

// The address of the given kind in the installed metadata.
QString metadataUrl(const QString& kind)
{
    QFile file(QStringLiteral(VEXLOR_METAINFO));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<no metadata>");
    const QRegularExpression url(QStringLiteral("<url type=\"%1\">([^<]*)</url>").arg(kind));
    return url.match(QString::fromUtf8(file.readAll())).captured(1);
}

}  // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT

private slots:
    void thePlayMenuShowsItWithVersionLicenceAndCredits();
    void itsButtonsOpenTheMetadatasPages_data();
    void itsButtonsOpenTheMetadatasPages();
    void theKeyboardClosesIt_data();
    void theKeyboardClosesIt();
};

void TestAboutWindow::thePlayMenuShowsItWithVersionLicenceAndCredits()
{
    Launcher launcher;
    QCOMPARE(aboutItem(launcher.form)->text(), QStringLiteral("&About Vexlor Pack"));
    aboutItem(launcher.form)->trigger();
    auto* about = launcher.form.findChild<AboutWindow*>();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("About Vexlor Pack"));
    // The version --version prints.
    QVERIFY2(kVersionLine.endsWith(QLatin1Char(' ') + about->version->text().section(QLatin1Char(' '), -1)),
             qPrintable(about->version->text()));
    QVERIFY(about->version->text().startsWith(QLatin1String("Version 1.")));
    // The licence of LICENSE, with its copyright holder.
    QFile licence(QStringLiteral(VEXLOR_SOURCE_DIR "/LICENSE"));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    const QString terms = QString::fromUtf8(licence.readAll());
    QVERIFY(terms.startsWith(QLatin1String("MIT License")));
    QVERIFY(about->licence->text().contains(QLatin1String("MIT licence")));
    const QString holder = terms.section(QLatin1Char('\n'), 2, 2).remove(QStringLiteral("Copyright (c) "));
    QVERIFY2(about->licence->text().contains(holder), qPrintable(holder));
    QVERIFY(about->credits->text().contains(QLatin1String("Vexlor Pack developers")));

    // Chosen again: the same window, in front, with the focus on Close.
    about->hide();
    aboutItem(launcher.form)->trigger();
    QCOMPARE(launcher.form.findChildren<AboutWindow*>().size(), 1);
    QVERIFY(about->isVisible());
    QCOMPARE(about->focusWidget(), about->closeButton);
}

void TestAboutWindow::itsButtonsOpenTheMetadatasPages_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("button");  // 0: Home Page, 1: Report a Bug
    QTest::newRow("home page") << "homepage" << 0;
    QTest::newRow("bug tracker") << "bugtracker" << 1;
}

// Pressed with the space bar, each button hands its page to the desktop's opener.
void TestAboutWindow::itsButtonsOpenTheMetadatasPages()
{
    QFETCH(QString, kind);
    QFETCH(int, button);
    QTemporaryDir bin;
    const QString opened = bin.filePath(QStringLiteral("opened"));
    {
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + QFile::encodeName(opened) + ".part\"\nmv \"" +
                     QFile::encodeName(opened) + ".part\" \"" + QFile::encodeName(opened) + "\"\n");
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });

    Launcher launcher;
    AboutWindow* about = ShowAboutWindow(launcher.form);
    QVERIFY(QTest::qWaitForWindowActive(about, kPatientWaitMs));
    QPushButton* pressed = button == 0 ? about->homePage : about->reportBug;
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(opened), 20000);
    QFile target(opened);
    QVERIFY(target.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(target.readAll());
    QVERIFY(page.startsWith(QLatin1String("https://")));
    QCOMPARE(page, metadataUrl(kind));
    QVERIFY(about->isVisible());
}

void TestAboutWindow::theKeyboardClosesIt_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Enter presses Close") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Alt+C") << int(Qt::Key_C) << int(Qt::AltModifier);
}

void TestAboutWindow::theKeyboardClosesIt()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Launcher launcher;
    AboutWindow* about = ShowAboutWindow(launcher.form);
    QVERIFY(QTest::qWaitForWindowActive(about, kPatientWaitMs));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(!about->isVisible());
}

QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
