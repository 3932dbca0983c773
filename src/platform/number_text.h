// SPDX-License-Identifier: MIT
#pragma once
// Numbers written as text, as the settings file and the players' own edits of it
// hold them.

#include <QString>
#include <cstdint>
#include <optional>

namespace vx {

/// A decimal number, blanks around it allowed; nothing for any other text or for
/// an infinite or undefined value.
std::optional<double> NumberOfText(const QString& text);

/// A decimal number rounded to the nearest integer, halves to even; nothing outside
/// 16 bits.
std::optional<int16_t> Int16OfText(const QString& text);

}  // namespace vx
