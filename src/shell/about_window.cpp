// SPDX-License-Identifier: MIT
#include "shell/about_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/assets.h"
#include "platform/desktop_opener.h"
#include "shell/command_line.h"
#include "shell/game_index.h"

namespace vx {

namespace {

// Plain text keeps a translation from being read as markup, and word wrap lets the fixed-width
// window grow taller for long translations.
QLabel* paragraph(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString gameNames()
{
    QStringList names;
    for (const GameIndex game : kAllGames)
        names << QString::fromLatin1(GameName(game));
    // This needs at least one game, because takeLast requires a non-empty list. Games A, B and C
    // join as "A, B and C". Both separators pass through tr, so a language can change them.
    const QString last = names.takeLast();
    return AboutWindow::tr("%1 and %2").arg(names.join(AboutWindow::tr(", ")), last);
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About Vexlor Pack"));

    // The launcher's icon at twice its size, every pixel a square block.
    auto* icon = new QLabel(this);
    const QImage picture = AssetPicture(QStringLiteral(":/launcher/icon.png"));
    // If the picture is missing, the icon label stays empty but still takes its place in the row.
    if (!picture.isNull())
        icon->setPixmap(QPixmap::fromImage(picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio,
                                                          Qt::FastTransformation)));
    icon->setAlignment(Qt::AlignTop);

    auto* name = new QLabel(QStringLiteral("Vexlor Pack"), this);
    QFont bigger = name->font();
    bigger.setBold(true);
    bigger.setPointSizeF(bigger.pointSizeF() * 1.5);
    name->setFont(bigger);
    // Only the last space-separated word of the version line is shown, so a line ending in "1.32"
    // reads "Version 1.32".
    version = paragraph(this, tr("Version %1").arg(kVersionLine.section(QLatin1Char(' '), -1)));
    auto* about = paragraph(this, tr("Five small arcade games for one player: %1.").arg(gameNames()));
    licence = paragraph(this, tr("Copyright 2026 The Vexlor Pack developers.\n"
                                 "Free software under the MIT licence: use, copy, change and share it "
                                 "freely; it comes without any warranty."));
    // qVersion reports the Qt library the program runs with.
    credits = paragraph(this, tr("Made by the Vexlor Pack developers. Every picture and sound is the "
                                 "pack's own, drawn and synthesised by its tools. Built with Qt %1 "
                                 "and SDL 2; set in Liberation Sans, Comic Neue and Wine's Tahoma.")
                                  .arg(QString::fromLatin1(qVersion())));

    homePage = new QPushButton(tr("&Home Page"), this);
    reportBug = new QPushButton(tr("&Report a Bug"), this);
    closeButton = new QPushButton(tr("&Close"), this);
    // The two page buttons must not become the default when they get focus, so Enter stays with
    // Close.
    homePage->setAutoDefault(false);
    reportBug->setAutoDefault(false);
    closeButton->setDefault(true);
    homePage->setToolTip(QString::fromLatin1(kHomePage));
    reportBug->setToolTip(QString::fromLatin1(kBugTracker));
    // The lambdas capture nothing. With this as the context, the connections end when the dialog
    // is destroyed.
    connect(homePage, &QPushButton::clicked, this, [] { OpenUrlQuietly(QUrl(QString::fromLatin1(kHomePage))); });
    connect(reportBug, &QPushButton::clicked, this, [] { OpenUrlQuietly(QUrl(QString::fromLatin1(kBugTracker))); });
    // accept only hides the dialog, so it stays a child of its owner for ShowAboutWindow to find
    // again. Esc rejects and hides it the same way.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(name);
    for (QLabel* label : {version, about, licence, credits})
        text->addWidget(label);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    // The stretch gives the text column all the spare width, and the icon keeps its own width.
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(homePage);
    buttons->addWidget(reportBug);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setFixedWidth(420);
    // As tall as the texts need at that width: a longer language wraps them to more lines.
    setFixedHeight(heightForWidth(420));
    closeButton->setFocus();
}

AboutWindow* ShowAboutWindow(QWidget& owner)
{
    // Only a direct child counts, so each owner has at most one About window, and its texts are
    // built once.
    auto* window = owner.findChild<AboutWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new AboutWindow(&owner);
    window->show();
    window->raise();
    window->activateWindow();
    // The focus is reset on every showing, since an earlier one may have left it on a page button.
    window->closeButton->setFocus();
    return window;
}

}  // namespace vx
