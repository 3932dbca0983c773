// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to a clip control as its embedded WAVE image and plays
// it. Whatever the bytes, decoding must neither crash nor read out of bounds,
// and the control must agree with its decoded clip.

#include <QApplication>
#include <SDL.h>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <utility>

#include "services/audio_output.h"
#include "services/embed_sound.h"

namespace {

// Takes every clip it is given and reads all its samples, so that a clip
// decoded into too short a buffer shows up under the address sanitizer.
class ReadingOutput final : public vx::AudioOutput {
public:
    bool Play(std::shared_ptr<const vx::Clip> clip, vx::PlayMode) override
    {
        int64_t sum = 0;
        for (const int16_t sample : clip->samples)
            sum += sample;
        checksum += sum;
        playing = !clip->samples.empty();
        return true;
    }
    void Stop() override { playing = false; }
    bool IsPlaying() override { return playing; }

    bool playing = false;
    int64_t checksum = 0;
};

ReadingOutput& output()
{
    static ReadingOutput reading;
    return reading;
}

// SDL's decoder is not instrumented, so the fuzzer cannot see which of its
// paths an input took. Each distinct outcome (SDL's error text, or the format
// it decoded) calls one of 64 distinct functions of this file, which the
// fuzzer does see as new coverage.
template <size_t N>
[[gnu::noinline]] void outcome()
{
    asm volatile("" ::: "memory");
}

template <size_t... N>
constexpr auto outcomeTable(std::index_sequence<N...>)
{
    return std::array<void (*)(), sizeof...(N)>{&outcome<N>...};
}

void signalOutcome(size_t value)
{
    static constexpr auto table = outcomeTable(std::make_index_sequence<64>());
    table[value % table.size()]();
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    vx::SetSharedAudioOutput(&output());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray image(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    image.append('\0');
    vx::EmbedSound control;
    control.setSyncSnd(false);
    SDL_ClearError();
    control.setMemWav(image);
    const auto decoded = control.clip();
    if (decoded)
        signalOutcome(static_cast<size_t>(decoded->sourceChannels) * 7 +
                      static_cast<size_t>(decoded->sourceRate % 5));
    else
        signalOutcome(std::hash<std::string_view>()(SDL_GetError()));

    const bool played = control.PlaySound();
    const auto clip = control.clip();
    require(played == (clip != nullptr));
    if (clip) {
        require(clip->sourceFrames > 0 && clip->sourceRate > 0 && clip->sourceChannels > 0);
        require(!clip->samples.empty() && clip->Seconds() <= vx::kMaxClipSeconds + 1.0);
        require(output().playing);
    }
    control.StopSound();
    require(!output().IsPlaying());
    return 0;
}
