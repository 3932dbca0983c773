// SPDX-License-Identifier: MIT
#include "shell/game_form.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <algorithm>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "platform/full_screen_view.h"
#include "platform/random.h"
#include "shell/game_host.h"
#include "shell/game_loops.h"
#include "shell/guarded.h"

namespace vx {

namespace {

// A frame around the control that has the keyboard, over everything and deaf to
// the mouse, so that the player sees where Tab has gone.
class FocusMark : public QWidget {
public:
    static constexpr int kMargin = 3;
    explicit FocusMark(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0x00, 0x50, 0xE0), 2, Qt::SolidLine));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

}  // namespace

GameForm::GameForm(GameHost& launcher, GameTraits traits)
    : QWidget(nullptr),
      launcher_(launcher),
      traits_(std::move(traits)),
      input_({[this](int16_t code) { GameKeyDown(code); }, [this](int16_t code) { GameKeyUp(code); },
              [this] { close(); }})
{
    setFocusPolicy(Qt::StrongFocus);
    // A fixed single border: the window can be moved, minimised and closed, never
    // maximised or sized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(GameEntryOf(traits_.index).designedSize);
    qApp->installEventFilter(this);
    focusMark_ = new FocusMark(this);
    connect(qApp, &QApplication::focusChanged, this, &GameForm::placeFocusMark);
    // A pad acts as the keyboard does, in the window that has the keyboard.
    connect(&launcher_.gamepads, &Gamepads::changed, this, [this](PadInput input, bool held) {
        if (HasKeyboard())
            input_.Pad(input, held);
    });
}

GameForm::~GameForm()
{
    // The focus moves while the widgets go: the mark is no longer followed then.
    disconnect(qApp, &QApplication::focusChanged, this, &GameForm::placeFocusMark);
    if (readsPads_)
        launcher_.gamepads.Unwant();
    // Taken out of the view while the form is whole; the view would delete it otherwise.
    fullScreenView_.reset();
}

void GameForm::ShowWindow()
{
    if (!loaded_) {
        loaded_ = true;
        ReleaseHeldKeys();
        Load();
    }
    present();
}

void GameForm::SetFullScreen(bool on)
{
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
        setFixedSize(GameEntryOf(traits_.index).designedSize);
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
    return launcher_.FullScreenChosen(traits_.index);
}

void GameForm::ApplyWindowStyle()
{
    SetFullScreen(FullScreenChosen());
    // Set again so that the new border takes effect at once.
    setWindowTitle(windowTitle());
}

void GameForm::SwitchDisplayMode()
{
    if (!FullScreenChosen() || !launcher_.screenModule)
        return;
    const QSize mode = GameEntryOf(traits_.index).displayMode;
    DisplayChanged = launcher_.screenModule->SetDisplayMode(mode.width(), mode.height(), 16, 120) ==
                     QLatin1String("True");
}

bool GameForm::PauseWhenInactiveChosen() const
{
    return launcher_.PauseWhenInactiveChosen();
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

void GameForm::ReleaseHeldKeys()
{
    input_.ReleaseAll();
}

std::vector<int16_t> GameForm::heldKeys() const
{
    return input_.heldKeys();
}

bool GameForm::HasKeyboard() const
{
    const QWidget* front = fullScreenView_ ? static_cast<const QWidget*>(fullScreenView_.get()) : this;
    return isVisible() && front->isActiveWindow();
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

void GameForm::StopWaitingTimers()
{
    for (TimerLoop* loop : timerLoops_)
        loop->timer().stop();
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
    const bool putOff = clickLoop_ && clickLoop_->PutOffClose();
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
    // What the game stored and is still waiting for the lock is written as it closes.
    launcher_.store().Flush();
    // Unloading keeps the object: a loop whose handler is still on the stack
    // may be the one that asked for the close.
    loaded_ = false;
    emit unloaded();
}

// The window stops hearing keys when it loses the keyboard to another window
// (the view in front of a full-screen form is that form's window), is minimised
// or hides.
bool GameForm::leavesKeyboard(const QObject* watched, const QEvent& event) const
{
    if (event.type() == QEvent::Hide)
        return watched == this;
    const bool front = watched == this || (fullScreenView_ && watched == fullScreenView_.get());
    if (event.type() == QEvent::WindowDeactivate)
        return front;
    return event.type() == QEvent::WindowStateChange && front &&
           static_cast<const QWidget*>(watched)->isMinimized();
}

// The pads are read while a game window shows.
void GameForm::followShowing(const QObject* watched, QEvent::Type type)
{
    if (watched != this || (type != QEvent::Show && type != QEvent::Hide))
        return;
    const bool shown = type == QEvent::Show;
    if (std::exchange(readsPads_, shown) == shown)
        return;
    if (shown)
        launcher_.gamepads.Want();
    else
        launcher_.gamepads.Unwant();
}

bool GameForm::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) {
        followShowing(watched, type);
        if (leavesKeyboard(watched, *event)) {
            ReleaseHeldKeys();
            if (type != QEvent::Hide && loaded_ && isVisible())
                Guarded([&] { Deactivated(); });
        }
        return false;
    }
    // A key goes first to the window's focus widget (or the window), then up
    // through its parents while unhandled; only that first delivery counts. A
    // scaling view in front of a full-screen window is another window and is left out.
    QWidget* first = focusWidget() ? focusWidget() : this;
    if (watched != first || first->window() != this || !isVisible())
        return false;
    auto& key = *static_cast<QKeyEvent*>(event);
    if (controlKey(key))
        return true;
    // A control with the keyboard takes its keys while no game is under way; the
    // desktop's keys for the window still work.
    const bool inControl = first != this;
    if (inControl && !GameUnderWay() && key.key() != Qt::Key_F1 && !(key.modifiers() & Qt::ControlModifier))
        return false;
    // Once a game is under way, a control never takes one of its keys.
    return input_.Key(key) || inControl;
}

// Tab and Shift+Tab give the window's controls the keyboard in turn, and then the
// game again; Esc gives it back to the game at once, Enter presses a button that
// has it. Once a game is under way every key is the game's.
bool GameForm::controlKey(QKeyEvent& event)
{
    QWidget* control = focusWidget() && focusWidget() != this ? focusWidget() : nullptr;
    if (GameUnderWay()) {
        if (control)
            giveKeyboardToGame();
        return false;
    }
    const bool press = event.type() == QEvent::KeyPress;
    const Qt::KeyboardModifiers mods = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if ((event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) && mods == Qt::NoModifier) {
        if (press)
            moveControlFocus(event.key() == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (!control || mods != Qt::NoModifier)
        return false;
    if (event.key() == Qt::Key_Escape) {
        if (press)
            giveKeyboardToGame();
        return true;
    }
    auto* button = qobject_cast<QPushButton*>(control);
    if (button && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)) {
        if (press && !event.isAutoRepeat())
            QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
        return true;
    }
    return false;
}

QList<QWidget*> GameForm::KeyboardControls() const
{
    QList<QWidget*> controls;
    for (QWidget* child : findChildren<QWidget*>()) {
        const bool kind = qobject_cast<QAbstractButton*>(child) || qobject_cast<QComboBox*>(child) ||
                          qobject_cast<QAbstractSlider*>(child);
        if (kind && child->isVisibleTo(this) && child->isEnabled() && Uncovered(child))
            controls << child;
    }
    const auto place = [this](const QWidget* control) { return control->mapTo(this, QPoint(0, 0)); };
    std::stable_sort(controls.begin(), controls.end(), [&](const QWidget* a, const QWidget* b) {
        const QPoint pa = place(a);
        const QPoint pb = place(b);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return controls;
}

// The window itself stands between the last control and the first: there the game
// has the keyboard.
void GameForm::moveControlFocus(bool forward)
{
    const QList<QWidget*> controls = KeyboardControls();
    const qsizetype count = controls.size() + 1;
    qsizetype at = controls.indexOf(focusWidget());
    if (at < 0)
        at = controls.size();
    const qsizetype next = (at + (forward ? 1 : count - 1)) % count;
    if (next == controls.size()) {
        giveKeyboardToGame();
        return;
    }
    // The game no longer has the keyboard: what it held is let go.
    ReleaseHeldKeys();
    controls[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    placeFocusMark();
}

void GameForm::giveKeyboardToGame()
{
    setFocus(Qt::OtherFocusReason);
    placeFocusMark();
}

void GameForm::placeFocusMark()
{
    QWidget* control = focusWidget();
    if (!control || control == this || control == focusMark_ || !control->isVisibleTo(this)) {
        focusMark_->hide();
        return;
    }
    const int margin = FocusMark::kMargin;
    focusMark_->setGeometry(
        QRect(control->mapTo(this, QPoint(0, 0)), control->size()).adjusted(-margin, -margin, margin, margin));
    focusMark_->raise();
    focusMark_->show();
}

}  // namespace vx
