// SPDX-License-Identifier: MIT
#include "services/virtual_display.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/full_screen_view.h"

namespace vx {

// With no primary screen every field stays 0. The geometry is in device-independent pixels and is
// scaled to device pixels, so a 1280x720 screen at ratio 1.5 gives 1920x1080; a 59.94 Hz rate
// rounds to 60.
VirtualDisplay::Mode VirtualDisplay::desktopMode()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    return {pixels.width(), pixels.height(), screen->depth(), qRound(screen->refreshRate())};
}

VirtualDisplay::Mode VirtualDisplay::currentMode() const
{
    // While no change is held, the desktop is asked again on each call, so the result follows the
    // screen.
    return changed_.value_or(desktopMode());
}

std::vector<VirtualDisplay::Mode> VirtualDisplay::offeredModes() const
{
    // A 1920x1080 desktop keeps six classic sizes (1600x1200 is too tall), adds 1920x1080, and
    // gives 7 sizes x 2 depths = 14 modes. With no screen the list is empty.
    const Mode desktop = desktopMode();
    std::vector<QSize> sizes;
    for (const QSize size : kClassicSizes) {
        if (size.width() <= desktop.width && size.height() <= desktop.height)
            sizes.push_back(size);
    }
    const QSize own(desktop.width, desktop.height);
    // A desktop that is itself a classic size, such as 1280x1024, is not listed twice. An empty
    // size from a missing screen is not added.
    if (!own.isEmpty() && std::find(sizes.begin(), sizes.end(), own) == sizes.end())
        sizes.push_back(own);

    std::vector<Mode> modes;
    for (const QSize size : sizes) {
        // Modes are ordered by size first, then by depth, and each carries the desktop's rate.
        for (const int32_t depth : kDepths)
            modes.push_back({size.width(), size.height(), depth, desktop.rate});
    }
    return modes;
}

bool VirtualDisplay::EnumerateMode(int index, DisplayModeRecord& mode)
{
    // The list is rebuilt on each call, so an index means the mode offered for the screen at that
    // moment. An out-of-range index leaves mode untouched and returns false, which ends a caller's
    // enumeration.
    const std::vector<Mode> modes = offeredModes();
    if (index < 0 || index >= static_cast<int>(modes.size()))
        return false;
    const Mode& offered = modes[static_cast<size_t>(index)];
    // A record filled here carries the size that check() demands, so it can be passed back to
    // TestChange or ChangeFullScreen as it is.
    mode.size = DisplayModeRecord::kRecordSize;
    mode.fields = DisplayModeRecord::kModeFields;
    mode.width = offered.width;
    mode.height = offered.height;
    mode.bitsPerPixel = offered.depth;
    mode.displayFrequency = offered.rate;
    return true;
}

VirtualDisplay::Mode VirtualDisplay::requestedMode(const DisplayModeRecord& request) const
{
    // Unmasked fields come from currentMode, so they keep a held change. On a 1920x1080x32 at 60
    // desktop, a mask of width and height with 800x600 gives 800x600x32 at 60.
    Mode mode = currentMode();
    const Mode defaults = desktopMode();
    const uint32_t fields = request.fields;
    if (fields & DisplayModeRecord::kWidthField)
        mode.width = request.width;
    if (fields & DisplayModeRecord::kHeightField)
        mode.height = request.height;
    if (fields & DisplayModeRecord::kBitsPerPixelField)
        mode.depth = request.bitsPerPixel != 0 ? request.bitsPerPixel : defaults.depth;
    if (fields & DisplayModeRecord::kDisplayFrequencyField)
        mode.rate = request.displayFrequency != 0 ? request.displayFrequency : defaults.rate;
    return mode;
}

// Any size that fits the screen can be shown scaled; depth and rate must be ones the
// screen has.
DisplayChange VirtualDisplay::check(const DisplayModeRecord& request) const
{
    // A record of another size is refused before any of its fields is read.
    if (request.size != DisplayModeRecord::kRecordSize)
        return DisplayChange::BadParam;
    const Mode desktop = desktopMode();
    const Mode wanted = requestedMode(request);
    // The size need not be an offered one: 1000x700 passes on a 1920x1080 desktop.
    const bool fits = wanted.width > 0 && wanted.height > 0 && wanted.width <= desktop.width &&
                      wanted.height <= desktop.height;
    // A 24-bit desktop accepts 24, 16 and 32 and refuses 8.
    const bool knownDepth = wanted.depth == desktop.depth ||
                            std::find(std::begin(kDepths), std::end(kDepths), wanted.depth) !=
                                std::end(kDepths);
    // The rate must equal the desktop's exactly: 75 on a 60 Hz screen is BadMode. The conditional
    // applies to the whole conjunction.
    return fits && knownDepth && wanted.rate == desktop.rate ? DisplayChange::Successful
                                                              : DisplayChange::BadMode;
}

DisplayChange VirtualDisplay::TestChange(const DisplayModeRecord& mode)
{
    return check(mode);
}

DisplayChange VirtualDisplay::ChangeFullScreen(const DisplayModeRecord& mode)
{
    const DisplayChange result = check(mode);
    // A refused request leaves the held mode and the shared resolution as they were.
    if (result != DisplayChange::Successful)
        return result;
    const Mode wanted = requestedMode(mode);
    const Mode desktop = desktopMode();
    const bool desktopSize = wanted.width == desktop.width && wanted.height == desktop.height;
    // At the desktop's size the held mode is dropped even if the depth or rate differed, so
    // currentMode then reports the desktop's depth and rate.
    if (desktopSize)
        changed_.reset();
    else
        changed_ = wanted;
    DisplayResolution::shared().setSize(desktopSize ? QSize() : QSize(wanted.width, wanted.height));
    return result;
}

}  // namespace vx
