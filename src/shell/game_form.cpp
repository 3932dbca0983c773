#include "shell/game_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/full_screen_view.h"
#include "platform/keys.h"

namespace vx {

GameForm::GameForm(Form1& launcher) : QWidget(nullptr), launcher_(launcher)
{
    setFocusPolicy(Qt::StrongFocus);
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
    if (on == (fullScreenView_ != nullptr))
        return;
    const bool wasVisible = isVisible();
    // A form moves into or out of the view only while hidden.
    hide();
    if (on)
        fullScreenView_ = std::make_unique<FullScreenView>(*this);
    else
        fullScreenView_.reset();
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

void GameForm::closeEvent(QCloseEvent* event)
{
    if (!QueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    loaded_ = false;
    emit unloaded();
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
    const int16_t code = KeyCodeFromQt(static_cast<QKeyEvent*>(event)->key());
    if (type == QEvent::KeyPress)
        GameKeyDown(code);
    else if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
        GameKeyUp(code);
    return false;
}

}  // namespace vx
