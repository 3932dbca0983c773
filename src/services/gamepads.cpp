// SPDX-License-Identifier: MIT
#include "services/gamepads.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "services/sdl_library.h"

namespace vx {

namespace {

constexpr uint32_t kSubsystems = SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;

size_t Bit(PadInput input)
{
    return static_cast<size_t>(input);
}

// The controller buttons the pack reads, and what each stands for.
constexpr std::pair<int, PadInput> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadInput::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadInput::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadInput::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadInput::Right},
    {SDL_CONTROLLER_BUTTON_A, PadInput::South},        {SDL_CONTROLLER_BUTTON_START, PadInput::Start},
    {SDL_CONTROLLER_BUTTON_BACK, PadInput::Back}};

}  // namespace

Gamepads::Gamepads()
{
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
}

Gamepads::~Gamepads()
{
    poll_.stop();
    if (!open_)
        return;
    for (const Pad& pad : pads_)
        Sdl().GameControllerClose(pad.controller);
    Sdl().QuitSubSystem(kSubsystems);
}

void Gamepads::Want()
{
    ++wanted_;
    Start();
    if (open_ && !poll_.isActive())
        poll_.start();
}

void Gamepads::Unwant()
{
    wanted_ = std::max(wanted_ - 1, 0);
    if (wanted_ == 0)
        poll_.stop();
}

// Once only: a library or subsystem that failed is not tried again, and the program
// goes on without pads.
void Gamepads::Start()
{
    if (std::exchange(started_, true) || !Sdl().loaded)
        return;
    // No SDL window ever has the keyboard here: the pads' events must come all the same.
    Sdl().SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (Sdl().InitSubSystem(kSubsystems) != 0)
        return;
    open_ = true;
    for (int i = 0; i < Sdl().NumJoysticks(); ++i)
        OpenPad(i);
    Poll();
}

// A game's key handler may pump events, and the timer may fire in that pump: the
// reading it would start waits for the next tick, so changes are told in order.
void Gamepads::Poll()
{
    if (!open_ || polling_)
        return;
    polling_ = true;
    SDL_Event event;
    while (Sdl().PollEvent(&event) != 0)
        Handle(event);
    polling_ = false;
}

// Each event is applied as it comes, so a press and its release between two
// readings still reach the game in their order.
void Gamepads::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        OpenPad(event.cdevice.which);
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_JOYDEVICEREMOVED:
        ClosePad(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        Pad* pad = PadOf(event.cbutton.which);
        const auto read = std::find_if(std::begin(kButtons), std::end(kButtons), [&](const auto& button) {
            return button.first == event.cbutton.button;
        });
        if (!pad || read == std::end(kButtons))
            return;
        pad->buttons.set(Bit(read->second), event.cbutton.state == SDL_PRESSED);
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        Pad* pad = PadOf(event.caxis.which);
        const int value = event.caxis.value;
        if (!pad)
            return;
        const auto follow = [&](PadInput negative, PadInput positive) {
            pad->stick.set(Bit(negative), StickHolds(-value, pad->stick.test(Bit(negative))));
            pad->stick.set(Bit(positive), StickHolds(value, pad->stick.test(Bit(positive))));
        };
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            follow(PadInput::Left, PadInput::Right);
        else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            follow(PadInput::Up, PadInput::Down);
        else
            return;
        break;
    }
    default:
        return;
    }
    Publish();
}

void Gamepads::OpenPad(int deviceIndex)
{
    if (deviceIndex < 0 || PadOf(Sdl().JoystickGetDeviceInstanceID(deviceIndex)) ||
        !Sdl().IsGameController(deviceIndex))
        return;
    Pad pad;
    pad.controller = Sdl().GameControllerOpen(deviceIndex);
    if (!pad.controller)
        return;
    pad.id = Sdl().JoystickGetDeviceInstanceID(deviceIndex);
    pads_.push_back(pad);
}

void Gamepads::ClosePad(int32_t id)
{
    const auto pad = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& each) { return each.id == id; });
    if (pad == pads_.end())
        return;
    Sdl().GameControllerClose(pad->controller);
    pads_.erase(pad);
}

Gamepads::Pad* Gamepads::PadOf(int32_t id)
{
    const auto pad = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& each) { return each.id == id; });
    return pad == pads_.end() ? nullptr : &*pad;
}

void Gamepads::Publish()
{
    Inputs now;
    for (const Pad& pad : pads_)
        now |= pad.buttons | pad.stick;
    const Inputs before = std::exchange(held_, now);
    for (int i = 0; i < kPadInputs; ++i) {
        if (before.test(static_cast<size_t>(i)) != now.test(static_cast<size_t>(i)))
            emit changed(static_cast<PadInput>(i), now.test(static_cast<size_t>(i)));
    }
}

}  // namespace vx
