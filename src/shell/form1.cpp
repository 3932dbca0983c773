// SPDX-License-Identifier: MIT
#include "shell/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include "platform/assets.h"
#include "platform/desktop_opener.h"
#include "platform/fonts.h"
#include "platform/keys.h"
#include "services/sound_bank.h"
#include "services/virtual_display.h"
#include "shell/about_window.h"
#include "shell/controls.h"
#include "shell/game_form.h"
#include "shell/guarded.h"

namespace vx {

namespace {

// The window's pictures: its icon, then the boxes' pictures in the order they
// are made.
const QString kIconPicture = QStringLiteral(":/launcher/icon.png");
const QString kBannerPicture = QStringLiteral(":/launcher/banner.png");
const QString kTilePicture = QStringLiteral(":/launcher/tile.png");
const QString kCloudsPicture = QStringLiteral(":/launcher/clouds.png");

const QString kSoundKey = QStringLiteral("Sound");
const QString kPauseInactiveKey = QStringLiteral("PauseInactive");

// The client area: light grey under the cloud picture at its natural size.
class CloudClient : public QWidget {
public:
    explicit CloudClient(QWidget* parent) : QWidget(parent) {}
    QImage background;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xE0, 0xE0, 0xE0));
        if (!background.isNull())
            painter.drawImage(QPoint(0, 0), background);
    }
};

// The home page travels inside the program; the browser needs it as a file.
QString writeHomePage()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/homepage");
    if (!QDir().mkpath(folder))
        return {};
    const QDir source(QStringLiteral(":/homepage"));
    for (const QString& name : source.entryList(QDir::Files)) {
        const QString target = folder + QLatin1Char('/') + name;
        QFile::remove(target);
        if (!QFile::copy(source.filePath(name), target))
            return {};
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther);
    }
    return folder + QStringLiteral("/index.html");
}

}  // namespace

void Form1::ReadPicturesAhead()
{
    vx::ReadPicturesAhead({kIconPicture, kBannerPicture, kTilePicture, kCloudsPicture});
}

Form1::Form1(SettingsStore store, QWidget* parent)
    : QMainWindow(parent), store_(std::move(store)), endProgram_([] {
          std::fflush(nullptr);
          std::_Exit(0);
      })
{
    InstallFonts();
    setWindowTitle(QStringLiteral("Vexlor Pack v1.32"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    icon_ = QIcon(QPixmap::fromImage(AssetPicture(kIconPicture)));
    setWindowIcon(icon_);
    buildControls();
    buildMenus();
    // A fixed border: the window keeps the size of its menu bar and client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetDisplayDevice(std::make_unique<VirtualDisplay>());
    qApp->installEventFilter(this);
    Load();
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    auto* client = new CloudClient(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    Label1 = MakeLabel(client, QRect(16, 16, 209, 65), {}, Qt::black, kTahomaBold, true);

    auto makeBox = [client](const QString& asset) {
        auto* box = new PictureBox(client);
        if (!asset.isEmpty())
            box->setPicture(AssetPicture(asset), true);
        return box;
    };
    Picture1 = makeBox(kBannerPicture);
    Picture2 = makeBox({});
    Picture3 = makeBox(kTilePicture);
    Picture4 = makeBox({});
    Picture5 = makeBox(kCloudsPicture);
    for (PictureBox* box : {Picture2, Picture4}) {
        box->setBorder(true);
        box->setBoxSize(400, 400);
    }
    // The bank lies to the right of the client area, where the player never sees it.
    BuildSoundBank(*client, EmbedSound1, QPoint(300, 0));
}

void Form1::buildMenus()
{
    QMenu* pleje = menuBar()->addMenu(tr("&Play"));
    QMenu* opc = menuBar()->addMenu(tr("&Options"));
    // A checked item whose handler inverts the mark itself, so the menu's own
    // toggling is undone first.
    const auto addSwitch = [this, opc](const QString& text, std::function<void()> click) {
        QAction* item = opc->addAction(text);
        item->setCheckable(true);
        item->setChecked(true);
        connect(item, &QAction::triggered, this, [item, click = std::move(click)] {
            item->setChecked(!item->isChecked());
            click();
        });
        return item;
    };
    for (const GameIndex game : kAllGames) {
        const int i = MenuIndex(game);
        const GameEntry& entry = GameEntryOf(game);
        QAction* play = pleje->addAction(tr(entry.playItem));
        connect(play, &QAction::triggered, this, [this, game] { PlayClick(game); });
        cp.Set(i, play);
        fsc.Set(i, addSwitch(tr(entry.fullScreenItem), [this, game] { OptionsClick(game); }));
    }
    // The player's own switches, after the games' items: the pause, and the sound
    // (checked plays the bank).
    opc->addSeparator();
    pauseInactive_ = addSwitch(tr("Pause when inactive"), [this] { PauseInactiveClick(); });
    sound_ = addSwitch(tr("Sound"), [this] { SoundClick(); });
    // The pack's own item, after the games.
    pleje->addSeparator();
    QAction* about = pleje->addAction(tr("&About Vexlor Pack"));
    connect(about, &QAction::triggered, this, [this] { ShowAboutWindow(*this); });
    QAction* hpg = menuBar()->addAction(tr("&HomePage"));
    connect(hpg, &QAction::triggered, this, [this] { HomePageClick(); });
}

void Form1::Load()
{
    auto* client = static_cast<CloudClient*>(centralWidget());
    Guarded([&] { client->background = Picture5->surface().picture(); });
    Guarded([&] {
        for (PictureBox* box : {Picture1, Picture2, Picture3, Picture4, Picture5})
            box->hide();
    });
    Guarded([&] {
        const QScreen* desktop = QGuiApplication::primaryScreen();
        if (!desktop)
            return;
        const QRect pixels = desktop->geometry();
        const qreal ratio = desktop->devicePixelRatio();
        scrx = static_cast<float>(pixels.width() * ratio);
        scry = static_cast<float>(pixels.height() * ratio);
    });
    Guarded([&] { tmr = std::make_unique<PerformanceTimer>(); });
    for (int i = 0; i < kGames; ++i) {
        Guarded([&] {
            if (const auto checked = store_.ReadBool(QStringLiteral("FullScreen%1").arg(i), true))
                fsc.With(i, [&](QAction& item) { item.setChecked(*checked); });
        });
    }
    Guarded([&] {
        if (const auto checked = store_.ReadBool(kSoundKey, true))
            sound_->setChecked(*checked);
    });
    Guarded([&] { ApplySoundSwitch(); });
    Guarded([&] {
        if (const auto checked = store_.ReadBool(kPauseInactiveKey, true))
            pauseInactive_->setChecked(*checked);
    });
    Guarded([&] {
        Label1->setText(tr(
            "Welcome to freeware Vexlor Pack. Choose a game from Play menu and have a fun."));
    });
    Guarded([&] { ComposeBackdrop(*Picture2, *Picture5, 3, 2); });
    Guarded([&] { ComposeBackdrop(*Picture4, *Picture3, 4, 4); });
}

void Form1::ComposeBackdrop(PictureBox& target, const PictureBox& tile, int rows, int columns)
{
    target.move(0, 0);
    target.setBoxSize(400, 400);
    // The clouds are the background of the whole persistent image, so any part the
    // tiles and the banner leave uncovered shows clouds.
    target.surface().setPicture(Picture5->surface().picture(), true);
    const int tileWidth = tile.surface().width();
    const int tileHeight = tile.surface().height();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            OpaqueCopy(target.surface(), tileWidth * c, tileHeight * r, tileWidth, tileHeight,
                       tile.surface(), 0, 0);
    }
    OpaqueCopy(target.surface(), 0, 321, 350, 30, Picture1->surface(), 0, 0);
    target.Refresh();
    target.surface().adoptImageAsPicture();
}

void Form1::SetDisplayDevice(std::unique_ptr<DisplayDevice> device)
{
    if (screenModule)
        screenModule->SetDevice(device.get());
    else
        screenModule = std::make_unique<ScreenModule>(device.get());
    displayDevice = std::move(device);
}

bool Form1::FullScreenChosen(GameIndex game) const
{
    const QAction* item = FullScreenItem(game);
    return item && item->isChecked();
}

bool Form1::PauseWhenInactiveChosen() const
{
    return pauseInactive_ && pauseInactive_->isChecked();
}

void Form1::RestoreDisplayMode()
{
    if (screenModule)
        screenModule->RestoreDisplayMode(scrx, scry);
}

void Form1::RegisterGame(GameIndex game, GameFactory factory)
{
    if (GameAt(MenuIndex(game)))
        factories_[MenuIndex(game)] = std::move(factory);
}

bool Form1::HasGame(GameIndex game) const
{
    return GameAt(MenuIndex(game)) && factories_[MenuIndex(game)];
}

GameForm* Form1::Game(GameIndex game) const
{
    return GameAt(MenuIndex(game)) ? games_[MenuIndex(game)].get() : nullptr;
}

void Form1::PlayClick(GameIndex game)
{
    if (!HasGame(game))
        return;
    const int index = MenuIndex(game);
    Guarded([&] {
        if (!games_[index])
            games_[index] = factories_[index](*this);
        if (games_[index])
            games_[index]->ShowWindow();
    });
    Guarded([&] {
        if (games_[index])
            games_[index]->setWindowIcon(icon_);
    });
}

void Form1::OptionsClick(GameIndex game)
{
    const int index = MenuIndex(game);
    QAction* item = fsc(index);
    if (!item)
        return;
    item->setChecked(!item->isChecked());
    Guarded([&] {
        store_.Write(kAppName, kSettingsSection, QStringLiteral("FullScreen%1").arg(index),
                     SettingsStore::FromBool(item->isChecked()));
    });
}

void Form1::SoundClick()
{
    sound_->setChecked(!sound_->isChecked());
    Guarded([&] { ApplySoundSwitch(); });
    Guarded([&] {
        store_.Write(kAppName, kSettingsSection, kSoundKey, SettingsStore::FromBool(sound_->isChecked()));
    });
}

void Form1::PauseInactiveClick()
{
    pauseInactive_->setChecked(!pauseInactive_->isChecked());
    Guarded([&] {
        store_.Write(kAppName, kSettingsSection, kPauseInactiveKey,
                     SettingsStore::FromBool(pauseInactive_->isChecked()));
    });
}

void Form1::ApplySoundSwitch()
{
    SwitchBankSound(EmbedSound1, sound_->isChecked());
}

void Form1::HomePageClick()
{
    Guarded([] {
        const QString page = writeHomePage();
        if (!page.isEmpty())
            OpenUrlQuietly(QUrl::fromLocalFile(page));
    });
}

// Whether object is one of the launcher's menus (a menu is a window of its own).
bool Form1::ownsMenu(const QObject* object) const
{
    if (!qobject_cast<const QMenu*>(object))
        return false;
    for (const QObject* owner = object->parent(); owner; owner = owner->parent()) {
        if (owner == this)
            return true;
    }
    return false;
}

namespace {

// The access key of a menu's item or title: the letter after its '&', lower case.
QChar accessKey(const QAction* item)
{
    const QString text = item->text();
    const qsizetype mark = text.indexOf(QLatin1Char('&'));
    return mark < 0 || mark + 1 >= text.size() ? QChar() : text.at(mark + 1).toLower();
}

// Whether a key typed a letter other than the Latin one at its place, and that
// letter is the access key of one of menu's items: a translated menu's own letters
// (Cyrillic ones) then work as the key types them.
bool typesOwnAccessKey(const QWidget* menu, const QString& typed, QChar latin)
{
    if (typed.size() != 1 || typed.at(0).toLower() == latin)
        return false;
    for (const QAction* item : menu->actions()) {
        if (accessKey(item) == typed.at(0).toLower())
            return true;
    }
    return false;
}

}  // namespace

// The menus find their items by the letter a key types. A key that types no Latin
// letter (Cyrillic, Greek) stands for the letter at its place, as the games read it,
// unless what it types is itself an access key of the menu.
bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<const QKeyEvent*>(event);
    const int16_t letter = LetterAtPlace(key);
    if (letter == 0)
        return false;
    const QChar latin = QChar(letter).toLower();
    if (ownsMenu(watched)) {
        if (typesOwnAccessKey(static_cast<QWidget*>(watched), key.text(), latin))
            return false;
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_A + (letter - 'A'), key.modifiers(), QString(latin));
        QCoreApplication::sendEvent(watched, &typed);
        return true;
    }
    const bool inWindow = watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this;
    if (!inWindow || key.modifiers() != Qt::AltModifier ||
        typesOwnAccessKey(menuBar(), key.text(), latin))
        return false;
    for (QAction* title : menuBar()->actions()) {
        if (accessKey(title) != latin)
            continue;
        if (title->menu())
            menuBar()->setActiveAction(title);
        else
            title->trigger();
        return true;
    }
    return false;
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Released from the games' reach; the object itself lives until the launcher
    // goes, since a frame wait that pumped this close may still be reading it.
    releasedTmr_ = std::move(tmr);
    event->accept();
    // The program ends now: values that wait for another copy's lock go first.
    store_.Flush(SettingsStore::kExitWait);
    if (endProgram_)
        endProgram_();
}

}  // namespace vx
