// SPDX-License-Identifier: MIT
#include "services/sound_bank.h"

#include <QFile>
#include <QVariantMap>

#include "platform/assets.h"
#include "platform/pump.h"

namespace vx {

namespace {

struct BankEntry {
    uint8_t index;
    const char* sndFile;  // where the clip was embedded from while authoring
    bool stopSnd;         // true: interrupts a playing clip; false: yields to it
};

// Every entry plays in the background and none loops.
constexpr BankEntry kBank[] = {
    {1, "..\\Sounds\\z2_ld.wav", false},      {2, "..\\Sounds\\z3_udario.wav", false},
    {3, "..\\Sounds\\z4_zidld.wav", false},   {4, "..\\Sounds\\z5_plafon.wav", false},
    {5, "..\\Sounds\\z6_gd.wav", false},      {10, "..\\Sounds\\skrenuo2.wav", true},
    {11, "..\\Sounds\\lova4.wav", true},      {12, "..\\Sounds\\repair3.wav", true},
    {13, "..\\Sounds\\shot8.wav", true},
};

// The image as it was embedded: the clip file's bytes and one 0 byte.
QByteArray embeddedImage(uint8_t index)
{
    const std::optional<QByteArray> clip =
        AssetBytes(QStringLiteral(":/sounds/bank%1.wav").arg(index, 2, 10, QLatin1Char('0')));
    if (!clip)
        return {};
    QByteArray image = *clip;
    image.append('\0');
    return image;
}

// The control's saved data; values equal to their defaults are left out, as saving does.
QVariantMap savedEntry(const BankEntry& entry)
{
    QVariantMap saved;
    saved.insert(QStringLiteral("sndfile"), QString::fromLatin1(entry.sndFile));
    saved.insert(QStringLiteral("syncsnd"), false);
    if (!entry.stopSnd)
        saved.insert(QStringLiteral("stopsnd"), false);
    saved.insert(QStringLiteral("memwav"), embeddedImage(entry.index));
    return saved;
}

}  // namespace

bool PlayBankSound(const ControlArray<EmbedSound>& bank, uint8_t index)
{
    EmbedSound* clip = bank(index);
    if (clip && !clip->isEnabled()) {
        PumpEvents();
        return false;
    }
    return clip && clip->PlaySound();
}

void SwitchBankSound(const ControlArray<EmbedSound>& bank, bool on)
{
    for (const auto& [index, clip] : bank.items())
        clip->setEnabled(on);
    // Any clip control stops whatever plays, wherever it came from.
    if (!on && !bank.items().empty())
        bank.items().begin()->second->StopSound();
}

bool BankSoundOn(const ControlArray<EmbedSound>& bank)
{
    for (const auto& [index, clip] : bank.items()) {
        if (!clip->isEnabled())
            return false;
    }
    return true;
}

void BuildSoundBank(QWidget& parent, ControlArray<EmbedSound>& bank, QPoint origin)
{
    int column = 0;
    for (const BankEntry& entry : kBank) {
        auto* clip = new EmbedSound(&parent);
        clip->ReadProperties(savedEntry(entry));
        clip->move(origin + QPoint(column++ * EmbedSound::kSide, 0));
        clip->hide();
        bank.Set(entry.index, clip);
    }
}

void DecodeSoundBank(const ControlArray<EmbedSound>& bank)
{
    for (const auto& [index, clip] : bank.items())
        (void)clip->clip();
}

}  // namespace vx
