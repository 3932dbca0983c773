// SPDX-License-Identifier: MIT
#pragma once
// Key codes as the games' key handlers receive them.

#include <cstdint>

class QKeyEvent;

namespace vx {

namespace KeyCode {
inline constexpr int16_t Enter = 13;
inline constexpr int16_t Escape = 27;
inline constexpr int16_t Space = 32;
inline constexpr int16_t Left = 37;
inline constexpr int16_t Up = 38;
inline constexpr int16_t Right = 39;
inline constexpr int16_t Down = 40;
inline constexpr int16_t A = 65;
inline constexpr int16_t K = 75;
inline constexpr int16_t L = 76;
inline constexpr int16_t N = 78;
inline constexpr int16_t Q = 81;
inline constexpr int16_t W = 87;
}  // namespace KeyCode

/// The key code of a Qt key: Esc, Enter, Space, arrows, digits and letters
/// keep their desktop codes; any other key gives 0.
int16_t KeyCodeFromQt(int qtKey);

/// The key code of a key event. A key that gives no Latin letter (Cyrillic, Greek,
/// a punctuation mark where a US keyboard has a letter, a letter with Ctrl held on
/// such a layout, ...) falls back to its place on the keyboard, read from the native
/// scan code, so the games' letters and the Ctrl keys work under every layout; a
/// layout with Latin letters (AZERTY, QWERTZ) keeps its labels.
int16_t KeyCodeFromEvent(const QKeyEvent& event);

/// The Latin letter (A to Z) at the key's place on a PC keyboard, for a key that
/// gives no Latin letter of its own; 0 otherwise.
int16_t LetterAtPlace(const QKeyEvent& event);

/// Which way a game's direction keys point: Q or Up, A or Down, K or Left, L or Right.
enum class Direction : uint8_t { None, Up, Down, Left, Right };
Direction DirectionOfKey(int16_t code);

}  // namespace vx
