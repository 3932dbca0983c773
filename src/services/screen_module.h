// SPDX-License-Identifier: MIT
#pragma once
// Switching the display to a game's full-screen mode and back to the desktop's.

#include <QString>
#include <cstdint>

#include "services/display_device.h"

namespace vx {

/// The display-mode switcher that the full-screen games share. It keeps one mode
/// record for its whole life and makes every change request with it, so a value that
/// one routine does not set stays from the routine before: a restore relies on the
/// record size and field mask that an earlier apply left.
///
/// Nothing here reports a failure: a device that throws counts as a device that said
/// no (no such mode, a failed test), and the result of an applying change is ignored.
class ScreenModule {
public:
    /// The device may be null: then no mode is offered and every test fails.
    explicit ScreenModule(DisplayDevice* device);

    /// Later requests go to device; the record stays as it is.
    void SetDevice(DisplayDevice* device) { device_ = device; }

    /// Applies width x height at depth bits with the best offered rate not above
    /// maxRefresh, falling back to lower offered rates and at last to the device's
    /// default rate. "True" when a mode was applied, "False" when every test failed.
    QString SetDisplayMode(int width, int height, int depth, int maxRefresh);
    /// The highest rate offered for exactly this mode that is not above maxRefresh; 0 for none.
    int32_t FindRefreshRate(int width, int height, int depth, int maxRefresh);
    /// Completes the record, tests it, and applies it when the test succeeds.
    bool ApplyDisplayMode();
    /// Asks for the desktop size recorded at start-up (rounded to whole pixels, ties to
    /// even) at the device's default depth and rate; applied only when its test succeeds.
    void RestoreDisplayMode(float scrx, float scry);

    const DisplayModeRecord& record() const { return record_; }

private:
    bool enumerate(int index, DisplayModeRecord& mode);
    DisplayChange test();
    void change();

    DisplayDevice* device_;
    DisplayModeRecord record_;
};

}  // namespace vx
