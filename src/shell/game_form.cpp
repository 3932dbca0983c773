// SPDX-License-Identifier: MIT
#include "shell/game_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/full_screen_view.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "shell/form1.h"
#include "shell/game_loops.h"
#include "shell/guarded.h"

namespace vx {

GameForm::GameForm(Form1& launcher, GameTraits traits)
    : QWidget(nullptr), launcher_(launcher), traits_(std::move(traits))
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(traits_.designedSize);
    qApp->installEventFilter(this);
}

GameForm::~GameForm()
{
    // Taken out of the view while the form is whole; the view would delete it otherwise.
    fullScreenView_.reset();
}

void GameForm::ShowWindow()
{
    if (!loaded_) {
        loaded_ = true;
        Load();
    }
    present();
}

void GameForm::SetFullScreen(bool on)
{
    windowed_ = !on;
    if (on == (fullScreenView_ != nullptr))
        return;
    const bool wasVisible = isVisible();
    // A form moves into or out of the view only while hidden.
    hide();
    if (on) {
        // Maximised: the view lays the form out at the display mode's size.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        fullScreenView_ = std::make_unique<FullScreenView>(*this);
    } else {
        fullScreenView_.reset();
        setFixedSize(traits_.designedSize);
    }
    if (wasVisible)
        present();
}

void GameForm::present()
{
    show();
    if (fullScreenView_) {
        fullScreenView_->present();
        return;
    }
    raise();
    activateWindow();
}

bool GameForm::FullScreenChosen() const
{
    const QAction* item = launcher_.FullScreenItem(traits_.index);
    return item && item->isChecked();
}

void GameForm::ApplyWindowStyle()
{
    SetFullScreen(FullScreenChosen());
    // Set again so that the new border takes effect at once.
    setWindowTitle(windowTitle());
    keepDesignedSize();
}

void GameForm::SwitchDisplayMode()
{
    if (!FullScreenChosen() || !launcher_.screenModule)
        return;
    const QSize mode = traits_.displayMode;
    DisplayChanged = launcher_.screenModule->SetDisplayMode(mode.width(), mode.height(), 16, 120) ==
                     QLatin1String("True");
}

void GameForm::TakeLauncherIcon()
{
    setWindowIcon(launcher_.icon());
}

void GameForm::SeedRandom()
{
    SharedRandom().Randomize();
}

void GameForm::UseLoop(TimerLoop& loop)
{
    timerLoops_.push_back(&loop);
}

void GameForm::UseLoop(ClickLoop& loop)
{
    clickLoop_ = &loop;
}

int GameForm::LoopDepth() const
{
    int depth = clickLoop_ ? clickLoop_->Depth() : 0;
    for (const TimerLoop* loop : timerLoops_)
        depth += loop->Depth();
    return depth;
}

void GameForm::FireWaitingTimers()
{
    for (TimerLoop* loop : timerLoops_) {
        if (loop->timer().isActive())
            loop->Tick();
    }
}

void GameForm::ExitClick()
{
    if (clickLoop_ && clickLoop_->PutOffClose())
        return;
    close();
}

// Every close request runs every step, the refused one included: a close put off
// until the loop stops still silences the clips and gives the desktop its mode back.
void GameForm::closeEvent(QCloseEvent* event)
{
    bool putOff = false;
    Guarded([&] { putOff = clickLoop_ && clickLoop_->PutOffClose(); });
    bool allowed = true;
    Guarded([&] { allowed = QueryUnload(); });
    for (int clip : traits_.clipsStoppedOnClose)
        Guarded([&] { launcher_.EmbedSound1.With(clip, [](EmbedSound& sound) { sound.StopSound(); }); });
    Guarded([&] {
        if (DisplayChanged)
            launcher_.RestoreDisplayMode();
    });
    if (putOff || !allowed) {
        event->ignore();
        return;
    }
    event->accept();
    // Unloading keeps the object: a loop whose handler is still on the stack
    // may be the one that asked for the close.
    loaded_ = false;
    emit unloaded();
}

bool GameForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Move)
        keepDesignedSize();
    return handled;
}

// A bordered window keeps its designed outer size: the client area is what the frame leaves.
void GameForm::keepDesignedSize()
{
    if (!windowed_ || !isWindow())
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize client = traits_.designedSize - frame;
    if (client != size() && client.width() > 0 && client.height() > 0)
        setFixedSize(client);
}

bool GameForm::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // A key goes first to the window's focus widget (or the window), then up
    // through its parents while unhandled; only that first delivery counts. A
    // scaling view in front of a full-screen window is another window and is left out.
    QWidget* first = focusWidget() ? focusWidget() : this;
    if (watched != first || first->window() != this || !isVisible())
        return false;
    const int16_t code = KeyCodeFromEvent(*static_cast<QKeyEvent*>(event));
    if (type == QEvent::KeyPress)
        GameKeyDown(code);
    else if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
        GameKeyUp(code);
    return false;
}

}  // namespace vx
