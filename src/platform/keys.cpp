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

}  // namespace

int16_t KeyCodeFromEvent(const QKeyEvent& event)
{
    const int16_t code = KeyCodeFromQt(event.key());
    if (code != 0)
        return code;
    const QString text = event.text();
    if (text.size() != 1 || !text[0].isLetter() || isLatinLetter(text[0]))
        return 0;
    return codeAtPlace(event.nativeScanCode());
}

}  // namespace vx
