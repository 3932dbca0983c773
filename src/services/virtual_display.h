// SPDX-License-Identifier: MIT
#pragma once
// The program's display device: mode switches that never touch the user's display.

#include <QSize>
#include <optional>
#include <vector>

#include "services/display_device.h"

namespace vx {

/// Offers the classic resolutions that fit the primary screen, and the screen's own,
/// at 16 and 32 bits and the screen's refresh rate. A change only sets the shared
/// display resolution (platform/full_screen_view.h): full-screen windows then show
/// their content at the mode's size scaled to fill the screen, and the desktop's own
/// size returns them to the desktop. The real display mode is never changed.
class VirtualDisplay final : public DisplayDevice {
public:
    /// The resolutions offered when they fit the screen, smallest first.
    static constexpr QSize kClassicSizes[] = {{640, 480},   {800, 600},   {1024, 768},
                                              {1152, 864},  {1280, 960},  {1280, 1024},
                                              {1600, 1200}};
    static constexpr int32_t kDepths[] = {16, 32};

    bool EnumerateMode(int index, DisplayModeRecord& mode) override;
    DisplayChange TestChange(const DisplayModeRecord& mode) override;
    DisplayChange ChangeFullScreen(const DisplayModeRecord& mode) override;

    struct Mode {
        int32_t width = 0;
        int32_t height = 0;
        int32_t depth = 0;
        int32_t rate = 0;
        friend bool operator==(const Mode&, const Mode&) = default;
    };
    /// The mode the display shows: the desktop's until a change.
    Mode currentMode() const;
    /// The primary screen as the desktop runs it, in device pixels.
    static Mode desktopMode();

private:
    std::vector<Mode> offeredModes() const;
    /// The mode a request asks for: the fields outside its mask keep what the device
    /// shows, and a depth or rate of 0 takes the desktop's.
    Mode requestedMode(const DisplayModeRecord& request) const;
    DisplayChange check(const DisplayModeRecord& request) const;

    std::optional<Mode> changed_;
};

}  // namespace vx
