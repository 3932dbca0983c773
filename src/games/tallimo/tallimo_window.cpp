// SPDX-License-Identifier: MIT
#include "games/tallimo/tallimo_window.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/assets.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "services/sound_bank.h"
#include "shell/controls.h"
#include "shell/game_host.h"
#include "shell/guarded.h"

namespace vx {

namespace {

const QColor kCyan(0, 255, 255);
const QColor kCaptionBlue(0, 0, 255);
const QColor kValueRed(64, 0, 0);

const char* const kSkills[] = {QT_TRANSLATE_NOOP("vx::Form5", "Easy skill"),
                                QT_TRANSLATE_NOOP("vx::Form5", "Medium skill"),
                                QT_TRANSLATE_NOOP("vx::Form5", "Hard skill")};

const char* const kHelpText = QT_TRANSLATE_NOOP(
    "vx::Form5",
    "   Tallimo is a Vexlor Pack game. Use arrow keys to move the ship, <ESC> for this menu. "
    "Collect the exact sequence of letters. If you collect digits you get points. If you collect "
    "wrong letter you lose points and you'll have to collect the same sequence again. When a "
    "sequence is collected you get bonus.");

GameTraits tallimoTraits()
{
    return {GameIndex::Tallimo, {3, 12, 11, 13}};
}

}  // namespace

// timer1Loop_ ties Timer1 to RunFrames with the 50 ms kStartDelayMs, and UseLoop at the end hands
// that loop to the form.
Form5::Form5(GameHost& launcher)
    : GameForm(launcher, tallimoTraits()),
      timer1Loop_(Timer1, TallimoState::kStartDelayMs, [this] { RunFrames(); })
{
    setWindowTitle(QStringLiteral("Tallimo"));
    SetBackColour(*this, kCyan);

    field = new PictureBox(this);
    field->setBoxSize(TallimoState::kFieldWidth, TallimoState::kFieldHeight);
    field->surface().setBackColor(kCyan);
    field->move(0, 0);
    // Sprites come first because Qt stacks a later sibling above an earlier one. The status bar
    // and menu panel made after them therefore lie over the field and the falling objects.
    buildSprites();
    buildStatusBar();
    buildMenuPanel();
    UseLoop(timer1Loop_);
}

void Form5::buildStatusBar()
{
    // Label5 shows the letters still to take, Cash2 the score and Label6 the chosen skill's
    // hiscore. The bar stays hidden until StartOrResume begins a game.
    Picture4 = MakePanel(this, QRect(0, 0, 801, 18), kCyan);
    auto label = [this](int x, int width, const QString& text, QColor colour) {
        return MakeLabel(Picture4, QRect(x, 1, width, 17), text, colour, kTahomaBold);
    };
    Label4.Set(1, label(56, 65, tr("Sequence:"), kCaptionBlue));
    Label5 = label(128, 121, {}, kValueRed);
    Label4.Set(0, label(328, 41, tr("Score:"), kCaptionBlue));
    Cash2 = label(376, 121, {}, kValueRed);
    Label4.Set(3, label(544, 49, tr("Hiscore:"), kCaptionBlue));
    Label6 = label(600, 121, {}, kValueRed);
    Picture4->hide();
}

void Form5::buildMenuPanel()
{
    Picture3 = MakePanel(this, QRect(216, 185, 353, 187), kCyan);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setStyleSheet(QStringLiteral("#Picture3 { background-color: rgb(0,255,255);"
                                           " border: 2px outset #7fdfdf; }"));
    Picture3->setAttribute(Qt::WA_StyledBackground);

    // The white copy lies below, one pixel down and two right: a shadow under the blue title.
    const TitlePair title = MakeTitle(Picture3, QRect(22, 7, 145, 49), QPoint(24, 8),
                                      QStringLiteral("Tallimo"),
                                      {QStringLiteral("Comic Sans MS"), 24, true});
    Label1.Set(0, title.blue);
    Label1.Set(1, title.white);

    Command3 = MakeButton(Picture3, QRect(229, 8, 113, 19), tr("New Game"),
                          QColor(255, 255, 192));
    Command4 = MakeButton(Picture3, QRect(229, 32, 113, 19), tr("Exit"),
                          QColor(192, 255, 192));
    connect(Command3, &QPushButton::clicked, this, [this] { NewGameClick(); });
    connect(Command4, &QPushButton::clicked, this, [this] { ExitClick(); });
    SetKeyboardButtons({nullptr, Command3, nullptr});
    // Esc on a game pad acts as the Esc key, which KeyDown uses to show and hide this panel.
    SetPadKeys({.start = KeyCode::Escape});

    Label4.Set(2, MakeLabel(Picture3, QRect(8, 80, 337, 65), tr(kHelpText),
                            kCaptionBlue, kTahoma, true));

    // Each change of the skill list sets ItemCount through ApplySkill. StartGame disables the
    // list, so the count cannot change under placed objects.
    menu2 = MakeList(Picture3, QRect(32, 154, 105, 21));
    connect(menu2, &QComboBox::currentIndexChanged, this, [this] { ApplySkill(); });

    Label9 = MakeLabel(Picture3, QRect(192, 157, 153, 17), tr("<ESC> to continue"),
                       QColor(192, 0, 0), kTahomaBold);
}

void Form5::buildSprites()
{
    auto makeSprite = [this](const QString& name) {
        auto* box = new PictureBox(this);
        box->surface().setBackColor(QColor::fromRgb(TransparentKey));
        // Load sets this 36 by 36 size again when it hides the sprites for a new load.
        box->setBoxSize(36, 36);
        box->surface().setPicture(AssetPicture(QStringLiteral(":/tallimo/%1.png").arg(name)));
        box->hide();
        return box;
    };
    avion = makeSprite(QStringLiteral("avion"));
    for (int i = 0; i <= 13; ++i)
        Ikonice.Set(i, makeSprite(QStringLiteral("ikonice%1").arg(i)));
    // Picture5 gets the launcher's picture in Load and stays hidden; its height gives the scroll's
    // starting value.
    Picture5 = new PictureBox(this);
    Picture5->hide();
}

// ---- Load, keys, buttons and closing ----

void Form5::Load()
{
    // Unloading keeps this object, so a new load starts from the designed layout:
    // the menu panel up and the timer off.
    Picture3->show();
    // With Timer1 stopped, no frame runs while the steps below rebuild the state.
    Timer1.stop();

    Guarded([&] { Picture5->setPicture(launcher().Picture5->surface().picture(), true); });
    Guarded([&] { ApplyWindowStyle(); });
    // A pending new game makes the next Esc from the menu start afresh rather than resume.
    st_.NewGamePending = true;
    Guarded([&] {
        static const char* const kLetters[] = {"A", "B", "C", "D", "E"};
        for (size_t i = 0; i < st_.Letters.size(); ++i)
            st_.Letters[i] = QString::fromLatin1(kLetters[i]);
    });
    Guarded([&] {
        for (PictureBox* sprite : sprites()) {
            sprite->hide();
            sprite->setBoxSize(36, 36);
        }
    });
    Guarded([&] { SeedRandom(); });
    Guarded([&] { Picture5->hide(); });
    Guarded([&] {
        // Clearing the list can report index -1, which ItemCountForSkill rejects, so ItemCount is
        // left alone. Index 1 then chooses Medium, 24 per group.
        menu2->clear();
        for (const char* skill : kSkills)
            menu2->addItem(tr(skill));
        menu2->setCurrentIndex(1);
    });
    Guarded([&] { SwitchDisplayMode(); });
    st_.ScrollY = -Picture5->surface().height();
    // ResetGame comes after the letters and skill list are set, since it reads both through
    // NewSequence and ApplySkill.
    Guarded([&] { ResetGame(); });
}

std::vector<PictureBox*> Form5::sprites() const
{
    // The ship comes first, then the icon sprites in the array's order.
    std::vector<PictureBox*> all{avion};
    for (const auto& [index, sprite] : Ikonice.items())
        all.push_back(sprite);
    return all;
}

void Form5::KeyDown(int16_t k)
{
    // With the menu shown, Esc starts or resumes a game; otherwise it pauses the game under the
    // panel. Every other key goes to ShipStep.
    if (k == KeyCode::Escape) {
        if (menuShown()) {
            // A new game gets zero progress and a fresh sequence here, before StartOrResume places
            // the objects.
            if (st_.NewGamePending) {
                st_.SeqProgress = 0;
                NewSequence();
            }
            StartOrResume();
        } else {
            st_.Running = false;
            Picture3->show();
        }
        return;
    }
    ShipStep(k);
}

// A game under way pauses, as Esc pauses it, when the player turns to another window.
void Form5::Deactivated()
{
    // The menu check matters: Esc with the menu shown would start or resume the game instead of
    // pausing it.
    if (PauseWhenInactiveChosen() && st_.Running && !menuShown())
        KeyDown(KeyCode::Escape);
}

void Form5::NewGameClick()
{
    // With Running false, frames leave the game alone while ResetGame rebuilds it; the next Esc
    // from the menu starts the new game.
    st_.Running = false;
    st_.NewGamePending = true;
    ResetGame();
}

bool Form5::QueryUnload()
{
    // Closing is never refused; the kit then stops the clips and restores the mode.
    st_.Running = false;
    Timer1.stop();
    return true;
}

QStringList Form5::BrokenInvariants() const
{
    // A game placed the objects for its skill; between games the skill may change.
    return vx::BrokenInvariants(st_, !st_.NewGamePending);
}

bool Form5::menuShown() const
{
    // isHidden is true only after an explicit hide, so the answer holds even before the window
    // itself is shown.
    return !Picture3->isHidden();
}

int Form5::skillIndex() const
{
    return menu2->currentIndex();
}

void Form5::PlayBankSound(uint8_t index)
{
    vx::PlayBankSound(launcher().EmbedSound1, index);
}

// ---- Labels, skill and set-up routines ----

void Form5::UpdateLabels()
{
    Label5->setText(st_.SeqLeft);
    Cash2->setText(QString::number(st_.Score));
}

void Form5::ApplySkill()
{
    // The result is ignored, so an index with no skill keeps the previous ItemCount.
    ItemCountForSkill(skillIndex(), st_.ItemCount);
}

void Form5::NewSequence()
{
    vx::NewSequence(st_, SharedRandom());
}

void Form5::ResetField()
{
    DrawBackdrop();
    PresentField();
    ApplySkill();
    st_.Running = false;
    // 384 is column 12 of columns 0 to 24, the middle of the field.
    st_.ShipX = TallimoState::kShipStartX;
    st_.SeqProgress = 0;
    NewSequence();
    UpdateLabels();
}

void Form5::ResetGame()
{
    st_.Score = 0;
    Picture4->hide();
    ResetField();
    // Between games the skill may change again.
    menu2->setEnabled(true);
}

void Form5::StartGame()
{
    menu2->setEnabled(false);
    setFocus();
    UpdateLabels();
    // Crashed is cleared before the objects are placed. TickCount restarts at 0, so every slowness
    // test starts at the same phase.
    st_.Crashed = false;
    PlaceObjects(st_, SharedRandom());
    st_.TickCount = 0;
    st_.Running = true;
    Timer1.start();
}

void Form5::StartOrResume()
{
    Picture3->hide();
    // A pending game zeroes score and ship, starts, and then reads the stored records so Label6
    // shows the chosen skill's. A paused game just resumes.
    if (st_.NewGamePending) {
        st_.Score = 0;
        st_.ShipX = TallimoState::kShipStartX;
        UpdateLabels();
        st_.NewGamePending = false;
        StartGame();
        LoadHighScores();
        Picture4->show();
        return;
    }
    st_.Running = true;
    Timer1.start();
}

// ---- High scores ----

void Form5::LoadHighScores()
{
    const SettingsStore& store = launcher().store();
    // Keys Hiscore1 to Hiscore3 hold the three skills' records in list order; a missing key reads
    // as "0".
    for (int i = 1; i <= 3; ++i) {
        // A store that cannot be read leaves the score as it was. A blank value
        // shows as a missing one does, not as a blank where the score stands.
        if (const auto text = store.Read(kAppName, kSettingsSection,
                                         QStringLiteral("Hiscore%1").arg(i), QStringLiteral("0")))
            st_.HiScores[i - 1] = text->trimmed().isEmpty() ? QStringLiteral("0") : *text;
    }
    // An index outside 0 to 2 leaves Label6 as it was.
    const int k = skillIndex();
    if (k >= 0 && k < 3)
        Label6->setText(st_.HiScores[k]);
}

void Form5::SaveHighScore()
{
    // Both values are read back from the labels. With Label6 at "120" and Cash2 at "135", 120 <
    // 135, so the label becomes "135"; a tie changes nothing.
    const double best = LeadingNumber(Label6->text());
    const double score = LeadingNumber(Cash2->text());
    if (best >= score)
        return;
    Label6->setText(QString::number(score, 'f', 0));
    const int k = skillIndex();
    if (k < 0 || k >= 3)
        return;
    st_.HiScores[k] = QString::number(LeadingNumber(Label6->text()), 'f', 0);
    // Only this skill's key is written, and only while the record still beats the
    // one stored: another copy of the program may have stored a better one (or
    // another skill's) since this game read them.
    const QString record = st_.HiScores[k];
    launcher().store().Update(kAppName, kSettingsSection, QStringLiteral("Hiscore%1").arg(k + 1),
                              [score, record](const std::optional<QString>& stored) -> std::optional<QString> {
                                  // With "150" stored and a score of 135, 150 >= 135, so the
                                  // stored record stays; otherwise this game's record is written.
                                  if (stored && LeadingNumber(*stored) >= score)
                                      return std::nullopt;
                                  return record;
                              });
}

}  // namespace vx
