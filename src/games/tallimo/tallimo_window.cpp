#include "games/tallimo/tallimo_window.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "services/embed_sound.h"
#include "services/sound_bank.h"
#include "shell/form1.h"

namespace vx {

namespace {

constexpr int kGameIndex = 3;
const QColor kCyan(0, 255, 255);
const QColor kCaptionBlue(0, 0, 255);
const QColor kValueRed(64, 0, 0);

const char* const kSkills[] = {"Easy skill", "Medium skill", "Hard skill"};

const char* const kHelpText =
    "   Tallimo is a Vexlor Pack game. Use arrow keys to move the ship, <ESC> for this menu. "
    "Collect the exact sequence of letters. If you collect digits you get points. If you collect "
    "wrong letter you lose points and you'll have to collect the same sequence again. When a "
    "sequence is collected you get bonus.";

QLabel* makeLabel(QWidget* parent, int x, int y, int w, int h, const QString& text, QColor colour,
                  bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, w, h);
    label->setFont(PointFont(QStringLiteral("Tahoma"), 8.25, bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QWidget* makePanel(QWidget* parent, int x, int y, int w, int h)
{
    auto* panel = new QWidget(parent);
    panel->setGeometry(x, y, w, h);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, kCyan);
    panel->setPalette(palette);
    return panel;
}

QPushButton* makeButton(QWidget* parent, int x, int y, const QString& text, QColor colour)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(x, y, 113, 19);
    button->setFont(PointFont(QStringLiteral("Tahoma"), 8.25, true));
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                         " border: 1px solid #404040; border-radius: 2px; }"
                                         "QPushButton:hover { border-color: #0000c0; }"
                                         "QPushButton:pressed { background-color: %2; }")
                              .arg(colour.name(), colour.darker(115).name()));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

Form5::Form5(Form1& launcher) : GameForm(launcher)
{
    setWindowTitle(QStringLiteral("Tallimo"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kCyan);
    setPalette(palette);
    setFixedSize(TallimoState::kFieldWidth, TallimoState::kFieldHeight);

    field = new PictureBox(this);
    field->setBoxSize(TallimoState::kFieldWidth, TallimoState::kFieldHeight);
    field->surface().setBackColor(kCyan);
    field->move(0, 0);
    buildSprites();
    buildStatusBar();
    buildMenuPanel();

    Timer1.setSingleShot(true);
    Timer1.setInterval(TallimoState::kStartDelayMs);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void Form5::buildStatusBar()
{
    Picture4 = makePanel(this, 0, 0, 801, 18);
    Label4.Set(1, makeLabel(Picture4, 56, 1, 65, 17, QStringLiteral("Sequence:"), kCaptionBlue, true));
    Label5 = makeLabel(Picture4, 128, 1, 121, 17, {}, kValueRed, true);
    Label4.Set(0, makeLabel(Picture4, 328, 1, 41, 17, QStringLiteral("Score:"), kCaptionBlue, true));
    Cash2 = makeLabel(Picture4, 376, 1, 121, 17, {}, kValueRed, true);
    Label4.Set(3, makeLabel(Picture4, 544, 1, 49, 17, QStringLiteral("Hiscore:"), kCaptionBlue, true));
    Label6 = makeLabel(Picture4, 600, 1, 121, 17, {}, kValueRed, true);
    Picture4->hide();
}

void Form5::buildMenuPanel()
{
    Picture3 = makePanel(this, 216, 185, 353, 187);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setStyleSheet(QStringLiteral("#Picture3 { background-color: rgb(0,255,255);"
                                           " border: 2px outset #7fdfdf; }"));
    Picture3->setAttribute(Qt::WA_StyledBackground);

    const QFont title = PointFont(QStringLiteral("Comic Sans MS"), 24, true);
    // The white copy lies below, one pixel down and two right: a shadow under the blue title.
    for (int i : {1, 0}) {
        auto* label = new QLabel(QStringLiteral("Tallimo"), Picture3);
        label->setGeometry(i == 0 ? 22 : 24, i == 0 ? 7 : 8, 145, 49);
        label->setFont(title);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAttribute(Qt::WA_TranslucentBackground);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, i == 0 ? QColor(0, 0, 255) : QColor(255, 255, 255));
        label->setPalette(palette);
        Label1.Set(i, label);
    }

    Command3 = makeButton(Picture3, 229, 8, QStringLiteral("New Game"), QColor(255, 255, 192));
    Command4 = makeButton(Picture3, 229, 32, QStringLiteral("Exit"), QColor(192, 255, 192));
    connect(Command3, &QPushButton::clicked, this, [this] { NewGameClick(); });
    connect(Command4, &QPushButton::clicked, this, [this] { ExitClick(); });

    auto* help = makeLabel(Picture3, 8, 80, 337, 65, QString::fromLatin1(kHelpText), kCaptionBlue,
                           false);
    help->setWordWrap(true);
    Label4.Set(2, help);

    menu2 = new QComboBox(Picture3);
    menu2->setGeometry(32, 154, 105, 21);
    menu2->setFont(PointFont(QStringLiteral("Tahoma"), 8.25));
    menu2->setEditable(false);
    menu2->setFocusPolicy(Qt::NoFocus);
    connect(menu2, &QComboBox::currentIndexChanged, this, [this] { ApplySkill(); });

    Label9 = makeLabel(Picture3, 192, 157, 153, 17, QStringLiteral("<ESC> to continue"),
                       QColor(192, 0, 0), true);
}

void Form5::buildSprites()
{
    auto makeSprite = [this](const QString& name) {
        auto* box = new PictureBox(this);
        box->surface().setBackColor(QColor::fromRgb(TransparentKey));
        box->setBoxSize(36, 36);
        box->surface().setPicture(QImage(QStringLiteral(":/tallimo/%1.png").arg(name)));
        box->hide();
        return box;
    };
    avion = makeSprite(QStringLiteral("avion"));
    for (int i = 0; i <= 13; ++i)
        Ikonice.Set(i, makeSprite(QStringLiteral("ikonice%1").arg(i)));
    Picture5 = new PictureBox(this);
    Picture5->hide();
}

// ---- Load, keys, buttons and closing ----

void Form5::Load()
{
    // Unloading keeps this object, so a new load starts from the designed layout:
    // the menu panel up and the timer off.
    Picture3->show();
    Timer1.stop();

    const Form1& home = launcher();
    Picture5->setPicture(home.Picture5->surface().picture(), true);

    const QAction* fullScreenItem = home.fsc(kGameIndex);
    const bool fullScreen = fullScreenItem && fullScreenItem->isChecked();
    windowed_ = !fullScreen;
    setWindowTitle(QStringLiteral("Tallimo"));

    st_.NewGamePending = true;
    static const char* const kLetters[] = {"A", "B", "C", "D", "E"};
    for (size_t i = 0; i < st_.Letters.size(); ++i)
        st_.Letters[i] = QString::fromLatin1(kLetters[i]);

    avion->hide();
    avion->setBoxSize(36, 36);
    for (const auto& [index, sprite] : Ikonice.items()) {
        sprite->hide();
        sprite->setBoxSize(36, 36);
    }
    SharedRandom().Randomize();
    Picture5->hide();

    menu2->clear();
    for (const char* skill : kSkills)
        menu2->addItem(QString::fromLatin1(skill));
    menu2->setCurrentIndex(1);

    if (fullScreen) {
        st_.DisplayChanged =
            launcher().screenModule->SetDisplayMode(800, 600, 16, 120) == QStringLiteral("True");
    }
    SetFullScreen(fullScreen);
    fitOuterSize();

    st_.ScrollY = -Picture5->surface().height();
    ResetGame();
}

bool Form5::event(QEvent* event)
{
    const bool handled = GameForm::event(event);
    // A bordered window keeps its designed outer size, so its client area is what the frame leaves.
    if (event->type() == QEvent::Show || event->type() == QEvent::Move)
        fitOuterSize();
    return handled;
}

void Form5::fitOuterSize()
{
    if (!windowed_ || !isWindow())
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize client(TallimoState::kFieldWidth - frame.width(),
                       TallimoState::kFieldHeight - frame.height());
    if (client != size() && client.width() > 0 && client.height() > 0)
        setFixedSize(client);
}

void Form5::KeyDown(int16_t k)
{
    if (k == KeyCode::Escape) {
        if (menuShown()) {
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

void Form5::NewGameClick()
{
    st_.Running = false;
    st_.NewGamePending = true;
    ResetGame();
}

void Form5::ExitClick()
{
    close();
}

bool Form5::QueryUnload()
{
    st_.Running = false;
    for (int index : {3, 12, 11, 13})
        StopBankSound(index);
    Timer1.stop();
    if (st_.DisplayChanged)
        launcher().RestoreDisplayMode();
    return true;
}

bool Form5::menuShown() const
{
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

void Form5::StopBankSound(int index)
{
    launcher().EmbedSound1.With(index, [](EmbedSound& clip) { clip.StopSound(); });
}

// ---- Labels, skill and set-up routines ----

void Form5::UpdateLabels()
{
    Label5->setText(st_.SeqLeft);
    Cash2->setText(QString::number(st_.Score));
}

void Form5::ApplySkill()
{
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
    menu2->setEnabled(true);
}

void Form5::StartGame()
{
    menu2->setEnabled(false);
    setFocus();
    UpdateLabels();
    st_.Crashed = false;
    PlaceObjects(st_, SharedRandom());
    st_.TickCount = 0;
    st_.Running = true;
    Timer1.start();
}

void Form5::StartOrResume()
{
    Picture3->hide();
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
    for (int i = 1; i <= 3; ++i)
        st_.HiScores[i - 1] = store.Read(kAppName, kSettingsSection,
                                         QStringLiteral("Hiscore%1").arg(i), QStringLiteral("0"));
    const int k = skillIndex();
    if (k >= 0 && k < 3)
        Label6->setText(st_.HiScores[k]);
}

void Form5::SaveHighScore()
{
    const double best = LeadingNumber(Label6->text());
    const double score = LeadingNumber(Cash2->text());
    if (best >= score)
        return;
    Label6->setText(QString::number(score, 'f', 0));
    const int k = skillIndex();
    if (k >= 0 && k < 3)
        st_.HiScores[k] = QString::number(LeadingNumber(Label6->text()), 'f', 0);
    const SettingsStore& store = launcher().store();
    for (int i = 1; i <= 3; ++i)
        store.Write(kAppName, kSettingsSection, QStringLiteral("Hiscore%1").arg(i),
                    st_.HiScores[i - 1]);
}

void Form5::CollectPrize(int i)
{
    vx::CollectPrize(st_, i, *this, SharedRandom());
}

}  // namespace vx
