// SPDX-License-Identifier: MIT
#pragma once
// A display offering a few modes at 16 bits and 60 Hz that logs every change it
// applies. Like the program's display it sets the resolution full-screen windows
// show at: the mode's, or none for the desktop's own size.

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QSize>

#include "platform/full_screen_view.h"
#include "services/display_device.h"

namespace vx::test {

class ScriptedDisplay final : public DisplayDevice {
public:
    QList<QSize> modes{QSize(640, 480), QSize(800, 600)};
    QList<DisplayModeRecord> changes;
    bool refuseTests = false;

    bool EnumerateMode(int index, DisplayModeRecord& mode) override
    {
        if (index < 0 || index >= modes.size())
            return false;
        mode.width = modes[index].width();
        mode.height = modes[index].height();
        mode.bitsPerPixel = 16;
        mode.displayFrequency = 60;
        return true;
    }
    DisplayChange TestChange(const DisplayModeRecord&) override
    {
        return refuseTests ? DisplayChange::BadMode : DisplayChange::Successful;
    }
    DisplayChange ChangeFullScreen(const DisplayModeRecord& mode) override
    {
        changes << mode;
        const QScreen* desktop = QGuiApplication::primaryScreen();
        const QSize size(mode.width, mode.height);
        DisplayResolution::shared().setSize(desktop && desktop->geometry().size() == size ? QSize()
                                                                                          : size);
        return DisplayChange::Successful;
    }
};

}  // namespace vx::test
