// SPDX-License-Identifier: MIT
#include "platform/keys.h"

#include <QKeyEvent>
#include <Qt>

namespace vx {

int16_t KeyCodeFromQt(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Escape: return KeyCode::Escape;
    case Qt::Key_Left: return KeyCode::Left;
    case Qt::Key_Up: return KeyCode::Up;
    case Qt::Key_Right: return KeyCode::Right;
    case Qt::Key_Down: return KeyCode::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Space: return 32;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<int16_t>(qtKey - Qt::Key_A + 65);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<int16_t>(qtKey - Qt::Key_0 + 48);
    return 0;
}

namespace {

// Letters and digits by their place on a PC keyboard, as X and Wayland number
// the keys (the kernel's key number plus 8); what a US layout prints there.
int16_t codeAtPlace(quint32 scanCode)
{
    static constexpr struct {
        quint32 first;
        const char* keys;
    } kRows[] = {{10, "1234567890"}, {24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};
    for (const auto& row : kRows) {
        const quint32 length = static_cast<quint32>(std::char_traits<char>::length(row.keys));
        if (scanCode >= row.first && scanCode < row.first + length)
            return static_cast<int16_t>(row.keys[scanCode - row.first]);
    }
    return 0;
}

bool isLatinLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The place of a key that gives no Latin letter: a letter's place counts for any
// such key, a digit's only for a key that gives a letter there (as some layouts'
// top rows do), so that the punctuation of a layout with Latin letters is left alone.
int16_t codeByPlace(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.size() == 1 && isLatinLetter(text[0]))
        return 0;
    const int16_t place = codeAtPlace(event.nativeScanCode());
    const bool letterPlace = place >= 'A' && place <= 'Z';
    const bool givesLetter = text.size() == 1 && text[0].isLetter();
    return letterPlace || givesLetter ? place : 0;
}

}  // namespace

int16_t KeyCodeFromEvent(const QKeyEvent& event)
{
    const int16_t code = KeyCodeFromQt(event.key());
    return code != 0 ? code : codeByPlace(event);
}

int16_t LetterAtPlace(const QKeyEvent& event)
{
    if (KeyCodeFromQt(event.key()) != 0)
        return 0;
    const int16_t code = codeByPlace(event);
    return code >= 'A' && code <= 'Z' ? code : 0;
}

Direction DirectionOfKey(int16_t code)
{
    switch (code) {
    case KeyCode::Q:
    case KeyCode::Up: return Direction::Up;
    case KeyCode::A:
    case KeyCode::Down: return Direction::Down;
    case KeyCode::K:
    case KeyCode::Left: return Direction::Left;
    case KeyCode::L:
    case KeyCode::Right: return Direction::Right;
    default: return Direction::None;
    }
}

}  // namespace vx
