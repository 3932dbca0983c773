// SPDX-License-Identifier: MIT
// A 640 x 480 game window in full screen, for checking the scaled presentation by
// eye: a checkerboard for sharp pixels, a button that counts clicks, a list near the
// bottom whose popup must open upward, and a line that shows the last key pressed.
// Every click, key and close request is also written to standard output.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <cstdio>

#include "platform/picture_box.h"
#include "services/display_device.h"
#include "shell/form1.h"
#include "shell/game_form.h"

namespace {

// Defaults give a 640 x 480 full-screen run that asks the display for a real mode; parse() changes
// only the fields its arguments name.
struct Options {
    int width = 640;
    int height = 480;
    bool fullScreen = true;
    bool refuseModes = false;
};

// Flushes after every line because standard output is fully buffered when piped, and each event
// should show up as it happens.
void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// A display that refuses every mode: full screen then runs at the desktop's resolution.
class RefusingDisplay final : public vx::DisplayDevice {
public:
    // No index yields a mode, so the list of modes is empty.
    bool EnumerateMode(int, vx::DisplayModeRecord&) override { return false; }
    // Any mode tested, and below any mode switched to, is answered with BadMode.
    vx::DisplayChange TestChange(const vx::DisplayModeRecord&) override
    {
        return vx::DisplayChange::BadMode;
    }
    vx::DisplayChange ChangeFullScreen(const vx::DisplayModeRecord&) override
    {
        return vx::DisplayChange::BadMode;
    }
};

class DemoForm final : public vx::GameForm {
public:
    // The form is sized to the 640 x 480 layout that every child geometry below is given in; the
    // teal palette fills the background because autoFillBackground is on.
    DemoForm(vx::Form1& launcher, const Options& options) : GameForm(launcher, {vx::GameIndex::Munchola, {}}),
          options_(options)
    {
        setWindowTitle(QStringLiteral("Full-screen check"));
        setAutoFillBackground(true);
        setPalette(QPalette(QColor(0x00, 0x80, 0x80)));
        resize(640, 480);
        buildChecker();
        buildControls();
    }

protected:
    void Load() override
    {
        SetFullScreen(options_.fullScreen);
        // Only a full-screen run asks for a mode; DisplayChanged becomes true only when the answer
        // is exactly the string True, and the answer is printed either way.
        if (options_.fullScreen) {
            const QString result = launcher().screenModule->SetDisplayMode(
                options_.width, options_.height, 16, 120);
            DisplayChanged = result == QLatin1String("True");
            say(QStringLiteral("SetDisplayMode %1x%2: %3").arg(options_.width).arg(options_.height).arg(result));
        }
    }
    // Every close request is logged and then allowed.
    bool QueryUnload() override
    {
        say(QStringLiteral("close request"));
        return true;
    }
    // keys_ counts every key-down seen, so the line shows the last code and the running total.
    void GameKeyDown(int16_t code) override
    {
        ++keys_;
        keyLine_->setText(QStringLiteral("Key down: %1 (%2 so far)").arg(code).arg(keys_));
        say(QStringLiteral("key down %1").arg(code));
    }

private:
    // A 64 x 64 board of 4 x 4 squares: the colour follows the parity of block column plus block
    // row, so pixel (5, 2) is in block (1, 0) and white, while (0, 0) is black.
    void buildChecker()
    {
        QImage checker(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x)
                checker.setPixel(x, y, ((x / 4) + (y / 4)) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
        // One-pixel lines in the corner: each must stay one solid colour when scaled.
        for (int i = 0; i < 16; ++i)
            checker.setPixel(i, i, qRgb(255, 0, 0));
        auto* box = new vx::PictureBox(this);
        box->move(440, 20);
        box->setPicture(checker, true);
    }
    void buildControls()
    {
        auto* title = new QLabel(QStringLiteral("640 x 480 test window"), this);
        title->setGeometry(20, 20, 400, 30);
        title->setStyleSheet(QStringLiteral("color: white; font-size: 20px; font-weight: bold;"));
        auto* button = new QPushButton(QStringLiteral("New Game"), this);
        button->setGeometry(40, 100, 160, 40);
        // The lambda reads clickLine_, which is only assigned further down; it runs on a click,
        // after construction has finished.
        connect(button, &QPushButton::clicked, this, [this] {
            ++clicks_;
            clickLine_->setText(QStringLiteral("New Game clicked %1 times").arg(clicks_));
            say(QStringLiteral("clicked %1").arg(clicks_));
        });
        clickLine_ = new QLabel(QStringLiteral("New Game clicked 0 times"), this);
        clickLine_->setGeometry(220, 100, 300, 40);
        keyLine_ = new QLabel(QStringLiteral("No key yet"), this);
        keyLine_->setGeometry(40, 160, 400, 30);
        for (QLabel* line : {clickLine_, keyLine_})
            line->setStyleSheet(QStringLiteral("color: yellow; font-size: 16px;"));
        // The list's bottom edge is at 466, 14 pixels above the form's 480, so its eight items
        // have no room to drop down.
        auto* skill = new QComboBox(this);
        for (int i = 1; i <= 8; ++i)
            skill->addItem(QStringLiteral("Skill %1").arg(i));
        skill->setGeometry(40, 440, 160, 26);
        // currentIndexChanged gives a zero-based index, hence the +1 to match the Skill 1 to Skill
        // 8 labels.
        connect(skill, &QComboBox::currentIndexChanged, this,
                [](int index) { say(QStringLiteral("skill %1").arg(index + 1)); });
        auto* exit = new QPushButton(QStringLiteral("Exit"), this);
        exit->setGeometry(520, 430, 100, 36);
        connect(exit, &QPushButton::clicked, this, [this] { close(); });
    }

    Options options_;
    int clicks_ = 0;
    int keys_ = 0;
    QLabel* clickLine_ = nullptr;
    QLabel* keyLine_ = nullptr;
};

// Skips the program name; an argument such as 800x600 sets width 800 and height 600, later
// arguments override earlier ones, and anything unrecognised is ignored.
Options parse(const QStringList& arguments)
{
    Options options;
    static const QRegularExpression size(QStringLiteral(R"(^(\d+)x(\d+)$)"));
    for (const QString& argument : arguments.mid(1)) {
        if (const auto match = size.match(argument); match.hasMatch()) {
            options.width = match.captured(1).toInt();
            options.height = match.captured(2).toInt();
        } else if (argument == QLatin1String("--windowed")) {
            options.fullScreen = false;
        } else if (argument == QLatin1String("--no-mode")) {
            options.refuseModes = true;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const Options options = parse(app.arguments());
    vx::Form1 launcher;
    // Ending the program from the launcher quits the Qt event loop.
    launcher.SetEndProgram([] { QApplication::quit(); });
    // The refusing device is installed before the game form exists, so every mode request the form
    // makes goes to it.
    if (options.refuseModes)
        launcher.SetDisplayDevice(std::make_unique<RefusingDisplay>());
    launcher.show();
    DemoForm game(launcher, options);
    QObject::connect(&game, &vx::GameForm::unloaded, [] { say(QStringLiteral("unloaded")); });
    game.ShowWindow();
    return QApplication::exec();
}
