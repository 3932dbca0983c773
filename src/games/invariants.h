// SPDX-License-Identifier: MIT
#pragma once
// The games' invariants, checked by the soak bot after every frame.

#include <QString>
#include <QStringList>

namespace vx {

/// Adds the words of an invariant to broken when it does not hold. The words, a
/// pattern with %1, %2, ... and its arguments, are made only then: checked after
/// every frame, the invariants that hold must cost next to nothing.
template <typename... Args>
void Expect(QStringList& broken, bool holds, const QString& pattern, const Args&... args)
{
    if (holds)
        return;
    QString what = pattern;
    ((what = what.arg(args)), ...);
    broken << what;
}

}  // namespace vx
