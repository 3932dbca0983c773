// SPDX-License-Identifier: MIT
#include "services/audio_output.h"

#include "services/sdl_library.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <optional>
#include <thread>

#include <dlfcn.h>

namespace vx {

namespace {

// Every image is read the same way whatever the user's environment says: as
// far as its RIFF header reaches (the image carries no other length), refused
// when any chunk claims more bytes than the image holds, and never trimmed by
// a "fact" chunk.
void PinWaveReading()
{
    static const bool pinned = [] {
        Sdl().SetHintWithPriority(SDL_HINT_WAVE_RIFF_CHUNK_SIZE, "force", SDL_HINT_OVERRIDE);
        Sdl().SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "verystrict", SDL_HINT_OVERRIDE);
        Sdl().SetHintWithPriority(SDL_HINT_WAVE_FACT_CHUNK, "ignore", SDL_HINT_OVERRIDE);
        return true;
    }();
    (void)pinned;
}

struct WaveBuffer {
    SDL_AudioSpec audio{};  // the format the image gives
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    ~WaveBuffer()
    {
        if (bytes)
            Sdl().FreeWAV(bytes);
    }
};

bool LoadWave(std::span<const uint8_t> image, WaveBuffer& wave)
{
    if (image.empty() || image.size() > static_cast<size_t>(INT_MAX))
        return false;
    SDL_RWops* source = Sdl().RWFromConstMem(image.data(), static_cast<int>(image.size()));
    if (!source)
        return false;
    return Sdl().LoadWAV_RW(source, 1, &wave.audio, &wave.bytes, &wave.length) != nullptr;
}

// Converts the whole clip in one pass. (An SDL audio stream keeps the last
// stretch of a resampled clip back even after a flush, so it would cut clips short.)
std::optional<std::vector<int16_t>> ConvertToOutput(const WaveBuffer& wave)
{
    SDL_AudioCVT cvt;
    if (Sdl().BuildAudioCVT(&cvt, wave.audio.format, wave.audio.channels, wave.audio.freq, AUDIO_S16SYS, 1,
                          Clip::kRate) < 0)
        return std::nullopt;
    const size_t work = static_cast<size_t>(wave.length) * static_cast<size_t>(std::max(cvt.len_mult, 1));
    if (work > static_cast<size_t>(INT_MAX))
        return std::nullopt;
    std::vector<Uint8> buffer(std::max(work, static_cast<size_t>(wave.length)));
    std::memcpy(buffer.data(), wave.bytes, wave.length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(wave.length);
    if (cvt.needed && Sdl().ConvertAudio(&cvt) < 0)
        return std::nullopt;
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : wave.length;
    std::vector<int16_t> samples(bytes / sizeof(int16_t));
    if (!samples.empty())
        std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
    return samples;
}

Uint32 FramesOf(const WaveBuffer& wave)
{
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(wave.audio.format) / 8 * wave.audio.channels;
    return frameBytes == 0 ? 0 : wave.length / frameBytes;
}

bool Playable(const WaveBuffer& wave)
{
    return wave.audio.freq > 0 && wave.audio.freq <= kHighestSourceRate && FramesOf(wave) > 0 &&
           wave.length <= static_cast<Uint32>(INT_MAX) &&
           static_cast<double>(FramesOf(wave)) / wave.audio.freq <= kMaxClipSeconds;
}

}  // namespace

std::shared_ptr<const Clip> DecodeClip(std::span<const uint8_t> image)
{
    if (!Sdl().loaded)
        return nullptr;
    PinWaveReading();
    WaveBuffer wave;
    if (!LoadWave(image, wave) || !Playable(wave))
        return nullptr;
    auto samples = ConvertToOutput(wave);
    if (!samples || samples->empty())
        return nullptr;
    auto clip = std::make_shared<Clip>();
    clip->samples = std::move(*samples);
    clip->sourceRate = wave.audio.freq;
    clip->sourceChannels = wave.audio.channels;
    clip->sourceFrames = FramesOf(wave);
    return clip;
}

namespace {

extern "C" void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its own complaints to the terminal when no sound device exists;
// a missing device is silence here and nothing else, so its messages are dropped.
// SDL loads the same library by name, so the handler set here is the one it uses.
void QuietAlsa()
{
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa)
        return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&IgnoreAlsaMessage);
}

}  // namespace

SdlAudioOutput::SdlAudioOutput()
{
    if (!Sdl().loaded) {
        openError_ = QStringLiteral("the SDL library could not be loaded");
        return;
    }
    QuietAlsa();
    if (Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
        openError_ = QString::fromUtf8(Sdl().GetError());
        return;
    }
    subsystem_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = Clip::kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    // No allowed changes: SDL converts to the hardware itself, so every clip
    // is converted once, at decoding, to this one format.
    device_ = Sdl().OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        openError_ = QString::fromUtf8(Sdl().GetError());
        return;
    }
    driver_ = QString::fromUtf8(Sdl().GetCurrentAudioDriver());
    Sdl().PauseAudioDevice(device_, 0);
    loopTimer_.setInterval(kLoopCheckMs);
    QObject::connect(&loopTimer_, &QTimer::timeout, [this] { TopUpLoop(); });
}

SdlAudioOutput::~SdlAudioOutput()
{
    loopTimer_.stop();
    if (device_ != 0)
        Sdl().CloseAudioDevice(device_);
    if (subsystem_)
        Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Play(std::shared_ptr<const Clip> clip, PlayMode mode)
{
    if (!clip || !DeviceWorks())
        return false;
    if (mode.yield && IsPlaying())
        return true;
    // Locked, so that the device never sees the queue between the clear and the new clip.
    Sdl().LockAudioDevice(device_);
    Stop();
    Queue(*clip);
    Sdl().UnlockAudioDevice(device_);
    if (mode.loop && !clip->samples.empty()) {
        looping_ = std::move(clip);
        TopUpLoop();
        loopTimer_.start();
    } else if (mode.blocking) {
        WaitUntilDrained(*clip);
    }
    return true;
}

void SdlAudioOutput::Stop()
{
    looping_.reset();
    loopTimer_.stop();
    if (device_ != 0)
        Sdl().ClearQueuedAudio(device_);
}

bool SdlAudioOutput::IsPlaying()
{
    return DeviceWorks() && Sdl().GetQueuedAudioSize(device_) > 0;
}

bool SdlAudioOutput::DeviceWorks() const
{
    return device_ != 0 && Sdl().GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING;
}

bool SdlAudioOutput::Queue(const Clip& clip)
{
    return clip.samples.empty() ||
           Sdl().QueueAudio(device_, clip.samples.data(),
                          static_cast<Uint32>(clip.samples.size() * sizeof(int16_t))) == 0;
}

// A looping clip stays at least kLoopAheadSeconds ahead of the device; the
// timer runs whenever the program pumps its events.
void SdlAudioOutput::TopUpLoop()
{
    if (!looping_ || looping_->samples.empty() || !DeviceWorks())
        return;
    const auto ahead = static_cast<Uint32>(kLoopAheadSeconds * Clip::kRate * sizeof(int16_t));
    while (Sdl().GetQueuedAudioSize(device_) < ahead) {
        if (!Queue(*looping_))
            return;
    }
}

// Waits for the queue to drain and the device to play its last buffer. A
// device that stops taking samples is given up on after the clip's length and
// a second more, and then silenced, so the program never hangs on it.
void SdlAudioOutput::WaitUntilDrained(const Clip& clip)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration<double>(clip.Seconds() + 1.0);
    while (IsPlaying()) {
        if (steady_clock::now() > deadline) {
            Stop();
            return;
        }
        std::this_thread::sleep_for(milliseconds(2));
    }
    std::this_thread::sleep_for(duration<double>(static_cast<double>(kBufferFrames) / Clip::kRate));
}

namespace {
AudioOutput*& installedOutput()
{
    static AudioOutput* output = nullptr;
    return output;
}
}  // namespace

AudioOutput& SharedAudioOutput()
{
    static SilentAudioOutput silence;
    AudioOutput* output = installedOutput();
    return output ? *output : silence;
}

AudioOutput* SetSharedAudioOutput(AudioOutput* output)
{
    AudioOutput* previous = installedOutput();
    installedOutput() = output;
    return previous;
}

}  // namespace vx
