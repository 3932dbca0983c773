// SPDX-License-Identifier: MIT
#pragma once
// The program's one sound output: one clip at a time for the whole program.

#include <QTimer>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vx {

/// A clip decoded from a RIFF WAVE image and converted to the output's one
/// sample format, so that starting it costs no conversion.
struct Clip {
    static constexpr int kRate = 22050;  // output samples per second, mono, signed 16-bit

    std::vector<int16_t> samples;  // in the output format
    int sourceRate = 0;            // as the image gives them
    int sourceChannels = 0;
    uint32_t sourceFrames = 0;

    double Seconds() const { return static_cast<double>(samples.size()) / kRate; }
};

/// A clip longer than this is refused: the images this program plays last
/// well under a second, and a tiny sample rate must not blow a small image up
/// into a huge conversion.
inline constexpr double kMaxClipSeconds = 60.0;
/// A clip recorded faster than this is refused: no sound card records faster, and
/// the converter's arithmetic overflows on rates some ten times higher.
inline constexpr int kHighestSourceRate = 384000;

/// Decodes a WAVE image held in memory (PCM, ADPCM, a-law, mu-law, float) and
/// converts it to the output format. Nullptr when the image is malformed, holds
/// no sample (before or after conversion), lasts longer than kMaxClipSeconds, or
/// was recorded faster than kHighestSourceRate.
std::shared_ptr<const Clip> DecodeClip(std::span<const uint8_t> image);

/// How a clip is started.
struct PlayMode {
    bool loop = false;      // repeats until stopped or replaced
    bool yield = false;     // dropped, silently, while another clip plays
    bool blocking = false;  // returns when the clip has finished (a looping clip never blocks)
};

/// The one-clip-at-a-time output. Starting a clip that does not yield stops
/// the clip that is playing; Stop silences whatever plays.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Starts clip; false when the output cannot play at all. A yielding clip
    /// dropped because another one plays still counts as a request made (true).
    virtual bool Play(std::shared_ptr<const Clip> clip, PlayMode mode) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() = 0;
};

/// An output that plays nothing: where no device could be opened.
class SilentAudioOutput final : public AudioOutput {
public:
    bool Play(std::shared_ptr<const Clip>, PlayMode) override { return false; }
    void Stop() override {}
    bool IsPlaying() override { return false; }
};

/// Plays through one SDL audio device, opened at construction with only SDL's
/// audio subsystem and kept open until destruction. Without a device it stays
/// silent: Play gives false and nothing ever plays.
class SdlAudioOutput final : public AudioOutput {
public:
    static constexpr int kBufferFrames = 512;  // about 23 ms at Clip::kRate

    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool Play(std::shared_ptr<const Clip> clip, PlayMode mode) override;
    void Stop() override;
    bool IsPlaying() override;

    bool IsOpen() const { return device_ != 0; }
    /// The SDL driver in use ("pulseaudio", "alsa", "disk", ...), empty without a device.
    QString DriverName() const { return driver_; }
    /// Why no device opened, when none did.
    QString OpenError() const { return openError_; }

private:
    static constexpr double kLoopAheadSeconds = 1.0;
    static constexpr int kLoopCheckMs = 100;

    bool DeviceWorks() const;
    bool Queue(const Clip& clip);
    void TopUpLoop();
    void WaitUntilDrained(const Clip& clip);

    uint32_t device_ = 0;
    bool subsystem_ = false;
    QString driver_;
    QString openError_;
    std::shared_ptr<const Clip> looping_;
    QTimer loopTimer_;
};

/// The output every clip control plays through. Until one is installed it is silent.
AudioOutput& SharedAudioOutput();
/// Installs output as the shared one (nullptr restores silence); returns the
/// one it replaces. The caller keeps ownership and must outlive its use.
AudioOutput* SetSharedAudioOutput(AudioOutput* output);

}  // namespace vx
