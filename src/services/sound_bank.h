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
bool PlayBankSound(const ControlArray<EmbedSound>& bank, uint8_t index);

/// Makes the bank's nine clip controls (indices 1 to 5 and 10 to 13) as
/// children of parent, side by side from origin, hidden, each loaded from its
/// embedded clip as saved with the launcher.
void BuildSoundBank(QWidget& parent, ControlArray<EmbedSound>& bank, QPoint origin);

}  // namespace vx
