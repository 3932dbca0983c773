// SPDX-License-Identifier: MIT
#pragma once
// The pack's fonts, sized as on a 96 dpi desktop whatever the screen reports.

#include <QFont>
#include <QString>

namespace vx {

/// Loads the Tahoma-compatible face and maps the families the windows name
/// ("Tahoma", "Comic Sans MS", "Arial") to installed metric-compatible fonts.
void InstallFonts();

/// A font of family at points on a 96 dpi desktop (8.25 pt is 11 pixels).
QFont PointFont(const QString& family, double points, bool bold = false);

}  // namespace vx
