// SPDX-License-Identifier: MIT
#pragma once
// The launcher's sound bank: the nine clips every game plays by index.

#include <QPoint>
#include <cstdint>

#include "platform/control_array.h"
#include "services/embed_sound.h"

class QWidget;

namespace vx {

/// Plays the bank's clip at index. An index with no clip does nothing and
/// every failure is ignored; the result only says whether a clip was requested.
/// With the bank's sound switched off nothing is requested, but the pending
/// window events are still pumped once, as playing would, so that a game runs
/// the same steps with or without sound.
bool PlayBankSound(const ControlArray<EmbedSound>& bank, uint8_t index);

/// The player's sound switch. Off disables every clip control of the bank, so
/// that PlayBankSound plays nothing, and stops the clip that is playing.
void SwitchBankSound(const ControlArray<EmbedSound>& bank, bool on);
/// Whether the bank plays: true unless it was switched off.
bool BankSoundOn(const ControlArray<EmbedSound>& bank);

/// Makes the bank's nine clip controls (indices 1 to 5 and 10 to 13) as
/// children of parent, side by side from origin, hidden, each loaded from its
/// embedded clip as saved with the launcher.
void BuildSoundBank(QWidget& parent, ControlArray<EmbedSound>& bank, QPoint origin);
/// Decodes every clip of the bank now, so that none is decoded when it first
/// plays, in the middle of a game. The program calls it once the launcher shows:
/// decoding loads the sound library, which the first picture does not need.
void DecodeSoundBank(const ControlArray<EmbedSound>& bank);

}  // namespace vx
