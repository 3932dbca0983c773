// SPDX-License-Identifier: MIT
#pragma once
// An audio output that records what it was asked and keeps one current clip.
// While it lives it is the program's shared output.

#include <memory>
#include <vector>

#include "services/audio_output.h"

namespace vx::test {

class FakeAudioOutput final : public AudioOutput {
public:
    struct Request {
        std::shared_ptr<const Clip> clip;
        PlayMode mode;
        bool dropped = false;  // yielded to the clip that was playing
    };

    FakeAudioOutput() : previous_(SetSharedAudioOutput(this)) {}
    ~FakeAudioOutput() override { SetSharedAudioOutput(previous_); }
    FakeAudioOutput(const FakeAudioOutput&) = delete;
    FakeAudioOutput& operator=(const FakeAudioOutput&) = delete;

    bool Play(std::shared_ptr<const Clip> clip, PlayMode mode) override
    {
        const bool dropped = mode.yield && IsPlaying();
        requests.push_back({clip, mode, dropped});
        if (!working)
            return false;
        if (dropped)
            return true;
        current = std::move(clip);
        // A blocking clip has played to its end when the request returns.
        if (mode.blocking && !mode.loop)
            current.reset();
        return true;
    }
    void Stop() override
    {
        ++stops;
        current.reset();
    }
    bool IsPlaying() override { return current != nullptr; }

    /// The current clip reaches its end.
    void Finish() { current.reset(); }

    bool working = true;  // false: as if no device could be opened
    std::shared_ptr<const Clip> current;
    std::vector<Request> requests;
    int stops = 0;

private:
    AudioOutput* previous_;
};

}  // namespace vx::test
