// SPDX-License-Identifier: MIT
#include "platform/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <cmath>

namespace vx {

void InstallFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The regular face only: Qt emboldens it, which matches the desktop's bold
    // widths better than the separate bold file.
    const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    bool haveTahoma = false;
    if (QFile::exists(tahoma))
        haveTahoma = QFontDatabase::addApplicationFont(tahoma) >= 0;
    if (!haveTahoma)
        QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QFont PointFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace vx
