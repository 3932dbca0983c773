#include "platform/keys.h"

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

}  // namespace vx
