// SPDX-License-Identifier: MIT
#include "platform/desktop_opener.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace vx {

// Looks up xdg-open on the search path and starts it detached on the fully encoded URL, with all
// three standard streams sent to the null device. False when xdg-open is absent or fails to start.
bool OpenUrlQuietly(const QUrl& url)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return false;
    QProcess process;
    process.setProgram(opener);
    // The URL is passed percent-encoded as a single argument, with no shell in between.
    process.setArguments({url.toString(QUrl::FullyEncoded)});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

}  // namespace vx
