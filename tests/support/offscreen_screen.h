// SPDX-License-Identifier: MIT
#pragma once
// An offscreen test screen of a chosen size.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

namespace vx::test {

/// Gives the offscreen platform one screen of width x height at 96 dpi and a device
/// pixel ratio of 1, for the application object made while this lives. Any platform
/// other than offscreen (a run on a real display) is left alone.
class OffscreenScreen {
public:
    OffscreenScreen(int width, int height)
    {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (!platform.isEmpty() && platform != "offscreen")
            return;
        // One file per process: tests run side by side.
        path_ = QDir::temp().filePath(QStringLiteral("vexlor-screen-%1.json")
                                          .arg(QCoreApplication::applicationPid()));
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(QStringLiteral(R"({"screens": [{"name": "Test", "x": 0, "y": 0,
            "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(width)
                       .arg(height)
                       .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path_.toUtf8());
    }
    ~OffscreenScreen()
    {
        if (!path_.isEmpty())
            QFile::remove(path_);
    }
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;

private:
    QString path_;
};

}  // namespace vx::test
