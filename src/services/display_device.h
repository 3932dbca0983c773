// SPDX-License-Identifier: MIT
#pragma once
// The display device that the screen module switches between modes, and the
// record every mode request travels in.

#include <cstddef>
#include <cstdint>

namespace vx {

/// One display mode, laid out like the desktop's standard display-mode record in
/// its 8-bit-character form, so that its size field can say 124 bytes and mean it.
/// Only the size, the field mask, the depth, the resolution and the rate are used
/// here; the printer and position fields in between stay zero.
struct DisplayModeRecord {
    static constexpr uint16_t kRecordSize = 124;
    // Bits of `fields`: which of the fields below a change request sets.
    static constexpr uint32_t kBitsPerPixelField = 0x40000;
    static constexpr uint32_t kWidthField = 0x80000;
    static constexpr uint32_t kHeightField = 0x100000;
    static constexpr uint32_t kDisplayFrequencyField = 0x400000;
    static constexpr uint32_t kModeFields =
        kBitsPerPixelField | kWidthField | kHeightField | kDisplayFrequencyField;

    char deviceName[32] = {};
    uint16_t formatVersion = 0;
    uint16_t driverVersion = 0;
    uint16_t size = 0;
    uint16_t driverExtra = 0;
    uint32_t fields = 0;
    uint8_t printerFields[60] = {};
    int32_t bitsPerPixel = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t displayFlags = 0;
    int32_t displayFrequency = 0;  ///< Hz; 0 asks for the device's default rate
};

static_assert(DisplayModeRecord::kModeFields == 0x5C0000);
static_assert(sizeof(DisplayModeRecord) == DisplayModeRecord::kRecordSize);
static_assert(offsetof(DisplayModeRecord, size) == 36);
static_assert(offsetof(DisplayModeRecord, fields) == 40);
static_assert(offsetof(DisplayModeRecord, bitsPerPixel) == 104);
static_assert(offsetof(DisplayModeRecord, displayFrequency) == 120);

/// What a request to change the display settings reports. Only Successful is a success.
enum class DisplayChange : int32_t {
    Successful = 0,
    Restart = 1,
    Failed = -1,
    BadMode = -2,
    NotUpdated = -3,
    BadFlags = -4,
    BadParam = -5,
};

/// The current display device: its list of modes, and temporary changes of its mode
/// for the running program (never stored in the user's display settings).
class DisplayDevice {
public:
    virtual ~DisplayDevice() = default;

    /// Fills mode with the device's mode number index (0, 1, 2, ...); false past the last one.
    virtual bool EnumerateMode(int index, DisplayModeRecord& mode) = 0;
    /// Whether the mode could be set; nothing changes on the screen.
    virtual DisplayChange TestChange(const DisplayModeRecord& mode) = 0;
    /// Switches the display to the mode until the program changes it again or ends.
    virtual DisplayChange ChangeFullScreen(const DisplayModeRecord& mode) = 0;
};

}  // namespace vx
