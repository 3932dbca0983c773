// SPDX-License-Identifier: MIT
#pragma once
// The About window: the pack's version, licence and credits, and buttons that
// open its home page and its bug tracker. Keyboard-operable; Esc closes it.

#include <QDialog>

class QLabel;
class QPushButton;

namespace vx {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    /// The pages the buttons open: the same as the installed metadata names.
    static constexpr const char* kHomePage = "https://vexlorpack.org/";
    static constexpr const char* kBugTracker = "https://vexlorpack.org/bugs/";

    explicit AboutWindow(QWidget* parent = nullptr);

    QLabel* version = nullptr;
    QLabel* licence = nullptr;
    QLabel* credits = nullptr;
    QPushButton* homePage = nullptr;
    QPushButton* reportBug = nullptr;
    QPushButton* closeButton = nullptr;
};

/// Shows owner's About window in front, made on the first call and kept with owner.
AboutWindow* ShowAboutWindow(QWidget& owner);

}  // namespace vx
