#pragma once
// What every game window shares: loading on first show, unloading on close,
// and key preview.

#include <QWidget>
#include <cstdint>
#include <memory>

namespace vx {

class Form1;
class FullScreenView;

class GameForm : public QWidget {
    Q_OBJECT
public:
    explicit GameForm(Form1& launcher);
    ~GameForm() override;

    /// Shows the window, not modal: runs its load step first when it is not loaded,
    /// then shows it and brings it to the front.
    void ShowWindow();
    bool isLoaded() const { return loaded_; }

    /// On: the window shows without a border, maximised over the whole screen at the
    /// display mode that SetDisplayMode applied (scaled to fill the screen), or at the
    /// desktop's own resolution when none was applied. Off: a normal window. The load
    /// step calls it; a visible window changes at once, a hidden one at its showing.
    void SetFullScreen(bool on);
    /// The window in front of a full-screen form that shows it scaled; null otherwise.
    FullScreenView* fullScreenView() const { return fullScreenView_.get(); }

    /// The launcher whose shared objects the game uses.
    Form1& launcher() const { return launcher_; }

signals:
    /// The window was closed and unloaded; its next showing loads it again.
    void unloaded();

protected:
    /// The load step, run by the first showing after creation or after unloading.
    virtual void Load() = 0;
    /// The close request; returning false keeps the window open.
    virtual bool QueryUnload() { return true; }
    /// Key preview: every key of the window, whatever control has the focus.
    virtual void GameKeyDown(int16_t) {}
    virtual void GameKeyUp(int16_t) {}

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present();

    Form1& launcher_;
    bool loaded_ = false;
    std::unique_ptr<FullScreenView> fullScreenView_;
};

}  // namespace vx
