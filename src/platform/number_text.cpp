// SPDX-License-Identifier: MIT
#include "platform/number_text.h"

#include <cmath>

namespace vx {

std::optional<double> NumberOfText(const QString& text)
{
    bool ok = false;
    // Blanks are trimmed first, so " 12 " reads as 12.
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<int16_t> Int16OfText(const QString& text)
{
    const auto number = NumberOfText(text);
    if (!number)
        return std::nullopt;
    const double rounded = std::nearbyint(*number);  // default rounding: halves to even
    // The range is checked after rounding: 32767.4 becomes 32767 and passes, 32767.5 rounds to
    // 32768 and is refused, and 2.5 gives 2.
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(rounded);
}

}  // namespace vx
