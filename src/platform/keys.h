// SPDX-License-Identifier: MIT
#pragma once
// Key codes as the games' key handlers receive them.

#include <cstdint>

class QKeyEvent;

namespace vx {

namespace KeyCode {
inline constexpr int16_t Escape = 27;
inline constexpr int16_t Left = 37;
inline constexpr int16_t Up = 38;
inline constexpr int16_t Right = 39;
inline constexpr int16_t Down = 40;
inline constexpr int16_t A = 65;
inline constexpr int16_t K = 75;
inline constexpr int16_t L = 76;
inline constexpr int16_t Q = 81;
}  // namespace KeyCode

/// The key code of a Qt key: Esc, Enter, Space, arrows, digits and letters
/// keep their desktop codes; any other key gives 0.
int16_t KeyCodeFromQt(int qtKey);

/// The key code of a key event. A letter key whose layout gives no Latin letter
/// (Cyrillic, Greek, ...) falls back to its place on the keyboard, read from the
/// native scan code, so Q, A, K and L work under every layout.
int16_t KeyCodeFromEvent(const QKeyEvent& event);

}  // namespace vx
