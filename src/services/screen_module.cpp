// SPDX-License-Identifier: MIT
#include "services/screen_module.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/pump.h"

namespace vx {

namespace {

// The pumps run other windows' handlers; whatever goes wrong there is theirs.
void pumpOnce()
{
    // Swallows any exception from the handlers so that the mode change in progress goes on.
    try {
        PumpEvents();
    } catch (...) {
    }
}

// The nearest 32-bit integer, ties to even (the default rounding mode); none for a
// value that is not a number or out of range.
std::optional<int32_t> nearestInt(float value)
{
    // NaN and infinity have no integer value, so they are turned away before any conversion.
    if (!std::isfinite(value))
        return std::nullopt;
    // In the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(static_cast<double>(value));
    // The range is checked on the double, where the comparison is exact, before the cast to
    // int32_t.
    if (rounded < std::numeric_limits<int32_t>::min() || rounded > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(rounded);
}

}  // namespace

ScreenModule::ScreenModule(DisplayDevice* device) : device_(device) {}

QString ScreenModule::SetDisplayMode(int width, int height, int depth, int maxRefresh)
{
    int32_t cap = maxRefresh;
    for (;;) {
        record_.width = width;
        record_.height = height;
        record_.bitsPerPixel = depth;
        // Example: the mode offers 75 and 60 Hz, and maxRefresh is 100. The first try uses 75. If
        // it fails, cap becomes 74 and the next try uses 60. If that fails, cap becomes 59, no
        // rate is found, and frequency 0 is tried last. Rates strictly fall, so the loop ends.
        const int32_t rate = FindRefreshRate(width, height, depth, cap);
        record_.displayFrequency = rate;
        const bool ok = ApplyDisplayMode();
        const QString result = ok ? QStringLiteral("True") : QStringLiteral("False");
        pumpOnce();
        // A rate of 0 means no offered rate is left, so that attempt's result is final, whether or
        // not it succeeded.
        if (ok || rate == 0)
            return result;
        // The next attempt takes the next lower rate offered for this mode.
        cap = rate - 1;
    }
}

int32_t ScreenModule::FindRefreshRate(int width, int height, int depth, int maxRefresh)
{
    int32_t best = 0;
    DisplayModeRecord mode;
    // Enumeration stops at the first index the device refuses, including when the device is null
    // or throws.
    for (int index = 0; enumerate(index, mode); ++index) {
        pumpOnce();
        if (mode.width == width && mode.height == height && mode.bitsPerPixel == depth &&
            mode.displayFrequency > best && mode.displayFrequency <= maxRefresh)
            best = mode.displayFrequency;
    }
    return best;
}

bool ScreenModule::ApplyDisplayMode()
{
    // The size and field mask set here stay in record_; RestoreDisplayMode sends them again
    // without setting them itself.
    record_.size = DisplayModeRecord::kRecordSize;
    record_.fields = DisplayModeRecord::kModeFields;
    if (test() != DisplayChange::Successful)
        return false;
    pumpOnce();
    change();
    pumpOnce();
    return true;
}

void ScreenModule::RestoreDisplayMode(float scrx, float scry)
{
    const std::optional<int32_t> width = nearestInt(scrx);
    const std::optional<int32_t> height = nearestInt(scry);
    if (!width || !height)
        return;
    record_.width = *width;
    record_.height = *height;
    // Zero depth and frequency ask the device for its defaults.
    record_.bitsPerPixel = 0;
    record_.displayFrequency = 0;
    // On a failed test, record_ keeps the new width and height even though nothing was applied.
    if (test() != DisplayChange::Successful)
        return;
    pumpOnce();
    change();
    pumpOnce();
}

bool ScreenModule::enumerate(int index, DisplayModeRecord& mode)
{
    try {
        return device_ && device_->EnumerateMode(index, mode);
    } catch (...) {
        return false;
    }
}

DisplayChange ScreenModule::test()
{
    try {
        return device_ ? device_->TestChange(record_) : DisplayChange::Failed;
    } catch (...) {
        return DisplayChange::Failed;
    }
}

void ScreenModule::change()
{
    try {
        // The device's answer to the change is not looked at.
        if (device_)
            device_->ChangeFullScreen(record_);
    } catch (...) {
    }
}

}  // namespace vx
