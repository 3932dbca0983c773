// SPDX-License-Identifier: MIT
#include "games/carrovan/carrovan_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "platform/assets.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "services/sound_bank.h"
#include "shell/controls.h"
#include "shell/form1.h"
#include "shell/guarded.h"

namespace vx {

namespace {

using S = CarrovanState;

const QColor kCyan(0, 255, 255);
const QColor kVerge(0xCC, 0xFF, 0xCC);
const QColor kBlue(0, 0, 255);
const QColor kDarkRed(0xC0, 0, 0);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kLightYellow(0xFF, 0xFF, 0xC0);

const FontSpec kComic9{QStringLiteral("Comic Sans MS"), 9, true};
const FontSpec kComic975{QStringLiteral("Comic Sans MS"), 9.75, true};
const FontSpec kArialBold{QStringLiteral("Arial"), 8.25, true};

const char* const kSkills[] = {QT_TRANSLATE_NOOP("vx::Form3", "Kids"), QT_TRANSLATE_NOOP("vx::Form3", "Medium"),
                                QT_TRANSLATE_NOOP("vx::Form3", "Hard")};

GameTraits carrovanTraits()
{
    return {GameIndex::Carrovan, {3, 10, 11, 12, 13}};
}

QImage asset(const QString& name)
{
    return AssetPicture(QStringLiteral(":/carrovan/%1.png").arg(name));
}

// A surface holding a picture at its own size, over the given back colour.
void Fill(Surface& surface, const QImage& picture, QColor back = QColor::fromRgb(TransparentKey))
{
    surface.setBackColor(back);
    surface.resize(picture.width(), picture.height());
    surface.setPicture(picture);
}

}  // namespace

Form3::Form3(GameHost& launcher)
    : GameForm(launcher, carrovanTraits()),
      timer2Loop_(Timer2, S::kStartDelayMs, [this] { RunFrames(); })
{
    setWindowTitle(QStringLiteral("Carrovan"));
    SetBackColour(*this, kCyan);
    FillGearNumbers(st_);
    loadPictures();
    buildPlayArea();
    buildSprites();
    buildStatusBar();
    buildScorePanel();
    buildMenuPanel();
    UseLoop(timer2Loop_);
}

void Form3::loadPictures()
{
    for (Surface& road : pics_.Picturex) {
        road.setBackColor(kVerge);
        road.resize(S::kWidth, S::kRoadHeight);
    }
    Fill(pics_.sravno, asset(QStringLiteral("sravno")));
    const QImage bend = asset(QStringLiteral("sdesno"));
    Fill(pics_.sdesno, bend);
    Fill(pics_.sdesnoMirrored, bend.mirrored(true, false));
    // The bag and the rabbit come from the panel icons at every new game.
    for (int kind : {S::Bomb, S::Tools})
        Fill(pics_.ometalo[kind], asset(QStringLiteral("ometalo%1").arg(kind)));
    for (int kind : {0, 1})
        Fill(pics_.nemaga[kind], asset(QStringLiteral("nemaga%1").arg(kind)));
    for (int kind = 0; kind < CarrovanPictures::kSceneryKinds; ++kind)
        Fill(pics_.Picture3[kind], asset(QStringLiteral("picture3_%1").arg(kind)));
    bagIcon_ = asset(QStringLiteral("image2"));
    rabbitIcon_ = asset(QStringLiteral("image1"));
}

void Form3::buildPlayArea()
{
    field = new PictureBox(this);
    field->setBoxSize(S::kWidth, S::kHeight);
    field->surface().setBackColor(kCyan);
    field->surface().clear();
    field->move(0, 0);
    field->setComposer([this] { ComposeRoad(); });
}

void Form3::buildSprites()
{
    auto makeSprite = [this](const QString& name) {
        auto* box = new PictureBox(this);
        box->surface().setBackColor(Qt::white);
        box->setBoxSize(S::kCell, S::kCell);
        box->surface().setPicture(asset(name));
        box->hide();
        return box;
    };
    autic = makeSprite(QStringLiteral("autic"));
    auticl = makeSprite(QStringLiteral("auticl"));
    auticd = makeSprite(QStringLiteral("auticd"));
}

void Form3::buildStatusBar()
{
    Picture7 = MakePanel(this, QRect(8, 8, 217, 21), QColor(0xC0, 0xFF, 0xFF));
    Label6 = MakeLabel(Picture7, QRect(3, 0, 233, 17), {}, kBlue, kComic9);
    Picture7->hide();
}

void Form3::buildScorePanel()
{
    Picture6 = MakePanel(this, QRect(216, 160, 365, 233), kLightYellow);
    Label1.Set(0, MakeLabel(Picture6, QRect(80, 16, 225, 25), tr("GAME OVER, DAMAGE 100%"),
                            kDarkRed, {QStringLiteral("Comic Sans MS"), 11.25, true}));
    Label2 = MakeLabel(Picture6, QRect(24, 56, 89, 17), tr("ROAD SCORE"), Qt::black,
                       kComic9);
    roadbod = MakeLabel(Picture6, QRect(200, 56, 201, 17), QStringLiteral("ROAD SCORE"), kDarkBlue,
                        kComic9);
    auto icon = [this](QRect area, const QImage& picture) {
        auto* image = new QLabel(Picture6);
        image->setGeometry(area);
        image->setAttribute(Qt::WA_TranslucentBackground);
        image->setPixmap(QPixmap::fromImage(picture));
        return image;
    };
    Image2 = icon(QRect(24, 80, 32, 32), bagIcon_);
    novacamount = MakeLabel(Picture6, QRect(72, 96, 89, 17), QStringLiteral("AMOUNT"), Qt::black,
                            kComic9);
    novacabod = MakeLabel(Picture6, QRect(200, 96, 193, 17), QStringLiteral("ROAD SCORE"),
                          kDarkBlue, kComic9);
    Image1 = icon(QRect(24, 128, 32, 32), rabbitIcon_);
    zekoamount = MakeLabel(Picture6, QRect(72, 136, 89, 17), QStringLiteral("AMOUNT"), Qt::black,
                           kComic9);
    zekobodi = MakeLabel(Picture6, QRect(200, 136, 193, 17), QStringLiteral("ROAD SCORE"),
                         kDarkBlue, kComic9);
    Line1 = MakePanel(Picture6, QRect(176, 160, 129, 1), Qt::black);
    Label3 = MakeLabel(Picture6, QRect(48, 176, 105, 17), tr("TOTAL SCORE"),
                       QColor(0, 0x80, 0), {QStringLiteral("Comic Sans MS"), 9.75, true});
    totalbod = MakeLabel(Picture6, QRect(200, 176, 201, 17), QStringLiteral("ROAD SCORE"),
                         QColor(0xC0, 0, 0xC0), kComic9);
    Command6 = MakeButton(Picture6, QRect(298, 199, 57, 25), tr("OK"),
                          QColor(0xFF, 0xC0, 0x80), kComic975);
    connect(Command6, &QPushButton::clicked, this, [this] { NewGame(); });
    Picture6->hide();
}

void Form3::buildMenuPanel()
{
    Picture2 = MakePanel(this, QRect(216, 160, 365, 233), QColor(0x80, 0xFF, 0xFF));

    // The white copy lies two pixels right and down of the blue one, under it.
    const TitlePair title = MakeTitle(Picture2, QRect(15, 7, 145, 49), QPoint(17, 9),
                                      QStringLiteral("Carrovan"),
                                      {QStringLiteral("Comic Sans MS"), 24, true});
    Label1.Set(1, title.blue);
    Label1.Set(2, title.white);

    Command3 = MakeButton(Picture2, QRect(208, 8, 145, 25), tr("New Game"),
                          kLightYellow, kComic975);
    Command4 = MakeButton(Picture2, QRect(208, 40, 145, 25), tr("Exit"),
                          QColor(0xC0, 0xFF, 0xC0), kComic975);
    connect(Command3, &QPushButton::clicked, this, [this] { NewGameClick(); });
    connect(Command4, &QPushButton::clicked, this, [this] { ExitClick(); });
    SetKeyboardButtons({nullptr, Command3, nullptr, Command6});
    // Q and A shift the gears: a pad's up and down shift them too.
    SetPadKeys({{KeyCode::Q, KeyCode::A, KeyCode::K, KeyCode::L}, KeyCode::Escape});

    tekst = MakeLabel(Picture2, QRect(8, 85, 345, 97), {}, kBlue,
                      {QStringLiteral("Comic Sans MS"), 8.25, false}, true);

    Label5 = MakeLabel(Picture2, QRect(16, 184, 89, 17), tr("GAME SPEED:"), Qt::black,
                       kComic9);
    Picture8 = new QWidget(Picture2);
    Picture8->setGeometry(104, 184, 25, 17);
    sp = MakeLabel(Picture8, QRect(0, 0, 41, 17), {}, Qt::black, kArialBold);
    // The one label with a back of its own. A transparent label leaves its back
    // unpainted, and an opaque one hides what lies under it from its parents, so
    // both marks go before it is filled.
    sp->setAttribute(Qt::WA_TranslucentBackground, false);
    sp->setAttribute(Qt::WA_NoSystemBackground, false);
    SetBackColour(*sp, kLightYellow);

    VScrollbar1 = new QScrollBar(Qt::Vertical, Picture2);
    VScrollbar1->setGeometry(128, 184, 17, 17);
    VScrollbar1->setRange(1, 500);
    VScrollbar1->setSingleStep(1);
    VScrollbar1->setPageStep(10);
    VScrollbar1->setValue(S::kDesignedSpeed);
    VScrollbar1->setFocusPolicy(Qt::NoFocus);
    connect(VScrollbar1, &QScrollBar::valueChanged, this, [this] { ApplySpeed(); });

    Command2 = MakeButton(Picture2, QRect(144, 184, 41, 17), tr("Save"),
                          QColor(0xE0, 0xE0, 0xE0), kArialBold);
    connect(Command2, &QPushButton::clicked, this, [this] { SaveSpeed(); });

    Label4 = MakeLabel(Picture2, QRect(218, 184, 49, 17), tr("SKILL:"), Qt::black,
                       kComic9);
    Skill = MakeList(Picture2, QRect(263, 184, 81, 22), kArialBold);
    connect(Skill, &QComboBox::currentIndexChanged, this, [this] { ApplySkill(); });

    Label9 = MakeLabel(Picture2, QRect(112, 206, 153, 17), tr("<ESC> to continue"),
                       kDarkRed, kComic975);
    ApplySpeed();
}

QString Form3::HelpText()
{
    return tr(
        "  Carrovan is a Vexlor Pack game. Drive a car on unlimited road without opponent cars. "
        "Collect bags and recovery tools, avoid bombs and rabbits.\r\n"
        "Keyboard keys are:\r\n"
        "     Q accelerate         A deaccelerate        <ESC> this menu\r"
        "     K left                       L right\r");
}

// ---- Load, keys, buttons and closing ----

void Form3::Load()
{
    // Unloading keeps this object, so a new load starts from the designed layout:
    // the speed bar at its designed value, the score panel hidden, the timer off,
    // no key held.
    Timer2.stop();
    st_.HeldKeys = 0;
    deferredKeys_.clear();
    Guarded([&] { Picture6->hide(); });
    Guarded([&] {
        const QSignalBlocker quiet(VScrollbar1);
        VScrollbar1->setValue(S::kDesignedSpeed);
    });
    Guarded([&] { TakeLauncherIcon(); });
    Guarded([&] { ApplyWindowStyle(); });
    Guarded([&] {
        pics_.nemaga[3] = pics_.nemaga[0];
        pics_.nemaga[2] = pics_.nemaga[0];
    });
    Guarded([&] { SwitchDisplayMode(); });
    Guarded([&] {
        Skill->clear();
        for (const char* skill : kSkills)
            Skill->addItem(tr(skill));
        Skill->setCurrentIndex(1);
    });
    Guarded([&] { NewGame(); });
}

void Form3::KeyDown(int16_t key)
{
    paceUnchanged_ = false;
    // A sound of the car's step pumps events, so a key can arrive in the middle of
    // the step; it is handled once that step is over.
    if (driveDepth_ > 0) {
        deferredKeys_.push_back({key, true});
        return;
    }
    if (key == KeyCode::Escape) {
        if (!Picture6->isHidden())
            return;
        if (Picture2->isHidden()) {
            Picture2->show();
            st_.GearValue = 1;
            return;
        }
        Picture2->hide();
    }
    DriveStep(key);
}

void Form3::KeyUp(int16_t key)
{
    // A release inside a car step waits behind the presses that came before it, so
    // that a key tapped in a sound is not left held once it is up.
    if (driveDepth_ > 0) {
        deferredKeys_.push_back({key, false});
        return;
    }
    if (key == KeyCode::K)
        st_.HeldKeys = static_cast<int16_t>(st_.HeldKeys & ~1);
    if (key == KeyCode::L)
        st_.HeldKeys = static_cast<int16_t>(st_.HeldKeys & ~2);
}

// A drive under way pauses, as Esc pauses it, when the player turns to another window.
void Form3::Deactivated()
{
    if (PauseWhenInactiveChosen() && st_.Running && !MenuShown() && Picture6->isHidden())
        KeyDown(KeyCode::Escape);
}

void Form3::NewGameClick()
{
    if (!Skill->isEnabled())
        NewGame();
}

bool Form3::QueryUnload()
{
    // Closing is never refused; the kit then stops the clips and restores the mode.
    st_.Running = false;
    paceUnchanged_ = false;
    Timer2.stop();
    return true;
}

QStringList Form3::BrokenInvariants() const
{
    // They hold between car steps. Inside one, a sound's pump can run while the step
    // is half done: the tools take their damage before their sound, and the status
    // clamps it at 0 only after it.
    if (driveDepth_ > 0)
        return {};
    return vx::BrokenInvariants(st_);
}

bool Form3::MenuShown() const
{
    return !Picture2->isHidden();
}

int Form3::SkillIndex() const
{
    return Skill->currentIndex();
}

void Form3::PlayBankSound(uint8_t index)
{
    vx::PlayBankSound(launcher().EmbedSound1, index);
}

void Form3::DisableSkill()
{
    if (Skill->isEnabled())
        Skill->setEnabled(false);
}

void Form3::ShowPose(CarPose pose, int16_t x)
{
    PictureBox* shown = pose == CarPose::Straight ? autic
                        : pose == CarPose::Left   ? auticl
                                                  : auticd;
    // Only the sprites whose state changes are shown or hidden: each show or hide
    // makes the toolkit ask the desktop where the pointer is, and the car steps
    // hundreds of times a second.
    for (PictureBox* sprite : {autic, auticl, auticd}) {
        if (sprite != shown && !sprite->isHidden())
            sprite->hide();
    }
    shown->setGeometry(x, S::kCarTop, S::kCell, S::kCell);
    if (shown->isHidden())
        shown->show();
}

void Form3::ShowStatusLine(const QString& text)
{
    Label6->setText(text);
}

void Form3::ShowScorePanel(const ScoreSheet& sheet)
{
    roadbod->setText(QString::number(sheet.roadScore));
    novacamount->setText(QString::number(sheet.bags));
    zekoamount->setText(QString::number(sheet.rabbits));
    zekobodi->setText(QString::number(sheet.rabbitPoints));
    novacabod->setText(QString::number(sheet.bagPoints));
    totalbod->setText(QString::number(sheet.total));
    Picture6->show();
    Picture6->raise();
}

// ---- Skill and speed ----

void Form3::ApplySkill()
{
    vx::ApplySkill(st_, SkillIndex());
}

void Form3::ApplySpeed()
{
    paceUnchanged_ = false;
    const int value = VScrollbar1->value();
    st_.SpeedFactor = SpeedFactorOf(value);
    sp->setText(QString::number(ShownSpeedOf(value)));
}

void Form3::LoadSpeed()
{
    const std::optional<QString> text =
        launcher().store().Read(kAppName, kSettingsSection, QStringLiteral("Speed"),
                                QString::number(S::kDesignedSpeed));
    int16_t value = 0;
    // A store that cannot be read, or a value that is no speed, leaves the bar as it is.
    if (text && StoredSpeed(*text, value))
        VScrollbar1->setValue(value);
    ApplySpeed();
}

void Form3::SaveSpeed()
{
    launcher().store().Write(kAppName, kSettingsSection, QStringLiteral("Speed"),
                             QString::number(VScrollbar1->value()));
}

// ---- A new game ----

void Form3::NewGame()
{
    paceUnchanged_ = false;
    roadPending_ = false;
    Guarded([&] {
        field->surface().clear();
        Picture2->hide();
        Picture7->hide();
    });
    st_.LastSampleX = 0;
    st_.PrevSampleX = 0;
    st_.Running = false;
    Guarded([&] { SeedRandom(); });
    Guarded([&] {
        Fill(pics_.ometalo[S::Bag], bagIcon_);
        Fill(pics_.ometalo[S::Rabbit], rabbitIcon_);
        Skill->setEnabled(true);
        Picture6->hide();
        // The label breaks its lines at a carriage return with or without a line feed.
        QString shown = HelpText();
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        tekst->setText(shown);
    });
    Guarded([&] {
        for (Surface& road : pics_.Picturex)
            road.resize(S::kWidth, S::kRoadHeight);
    });
    ResetRoadState(st_);
    vx::ApplySkill(st_, SkillIndex());
    FillGearNumbers(st_);
    Guarded([&] {
        for (PictureBox* sprite : {autic, auticl, auticd})
            sprite->hide();
        autic->setGeometry(st_.CarX, S::kCarTop, S::kCell, S::kCell);
    });
    Guarded([&] { UpdateStatus(); });
    st_.SpeedFactor = 1;
    Guarded([&] { LoadSpeed(); });
    Guarded([&] { StartRoad(); });
    Guarded([&] {
        Skill->setEnabled(true);
        Picture2->show();
        Picture2->raise();
    });
}

void Form3::StartRoad()
{
    Guarded([&] {
        Skill->setEnabled(false);
        st_.ScrollOffset = {0, S::kRoadHeight};
    });
    Guarded([&] { DrawFirstStretch(st_, pics_, SharedRandom()); });
    Guarded([&] { BlitRoad(); });
    st_.StepCounter = 0;
    st_.Running = true;
    Guarded([&] {
        autic->show();
        Picture7->show();
        Timer2.start();
    });
}

void Form3::BlitRoad()
{
    roadPending_ = false;
    CopyRoad(st_, pics_, field->surface());
    field->Refresh();
}

// The frame loop scrolls the road 1600 times a second at the fastest, and the screen
// shows some 60 of those pictures: the play area is drawn for those alone, when the
// field is about to show it, with the road as it was scrolled then.
void Form3::ScrollRoad(bool show)
{
    pendingOffset_ = st_.ScrollOffset;
    roadPending_ = true;
    if (show)
        field->Refresh();
}

void Form3::ComposeRoad()
{
    if (!roadPending_)
        return;
    roadPending_ = false;
    CopyRoad(pendingOffset_, pics_, field->surface());
}

// Whether a car step may draw a hit into the road: only items in the car's row or
// the row ahead are hit.
bool Form3::MayMarkAHit() const
{
    const auto any = [](const std::array<int16_t, S::kKinds>& row) {
        for (const int16_t column : row) {
            if (column != 0)
                return true;
        }
        return false;
    };
    const int row = st_.CarRow >= 0 && st_.CarRow < S::kRows ? st_.CarRow : 0;
    return any(st_.ItemCol[row]) || any(st_.ItemCol[(row + 1) % S::kRows]);
}

void Form3::UpdateStatus()
{
    vx::UpdateStatus(st_, *this);
}

void Form3::DriveStep(int16_t key)
{
    // A hit is drawn into the road before its sound, whose pumps may show the play
    // area: it shows the road as last scrolled, without the hit, until the step
    // shows the road again.
    if (roadPending_ && MayMarkAHit())
        ComposeRoad();
    ++driveDepth_;
    vx::DriveStep(st_, pics_, key, *this);
    --driveDepth_;
    if (driveDepth_ > 0)
        return;
    while (!deferredKeys_.empty()) {
        const DeferredKey next = deferredKeys_.front();
        deferredKeys_.erase(deferredKeys_.begin());
        if (next.down)
            KeyDown(next.key);
        else
            KeyUp(next.key);
    }
}

}  // namespace vx
