// SPDX-License-Identifier: MIT
#include "services/sdl_library.h"

#include <type_traits>

#include <dlfcn.h>

namespace vx {

const SdlLibrary& Sdl()
{
    // A function-local static is initialised once, even under concurrent first calls. A failed
    // open is not retried: every later call gets the same unloaded library.
    static const SdlLibrary library = [] {
        SdlLibrary loading;
        // RTLD_NOW resolves all of SDL's symbols at open, so a missing dependency fails here.
        // RTLD_LOCAL keeps those symbols out of the global namespace.
        void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return loading;
        const auto bind = [handle](auto& function, const char* name) {
            // function is a reference to a member, so its pointer type is found by removing the
            // reference before casting dlsym's result to it.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            return function != nullptr;
        };
        // The && chain stops at the first symbol not found. Members after it stay null, and loaded
        // stays false. The handle is not closed, so the bound pointers remain valid.
        loading.loaded = bind(loading.SetHint, "SDL_SetHint") &&
                         bind(loading.SetHintWithPriority, "SDL_SetHintWithPriority") &&
                         bind(loading.InitSubSystem, "SDL_InitSubSystem") &&
                         bind(loading.QuitSubSystem, "SDL_QuitSubSystem") &&
                         bind(loading.GetError, "SDL_GetError") &&
                         bind(loading.FreeWAV, "SDL_FreeWAV") &&
                         bind(loading.RWFromConstMem, "SDL_RWFromConstMem") &&
                         bind(loading.LoadWAV_RW, "SDL_LoadWAV_RW") &&
                         bind(loading.BuildAudioCVT, "SDL_BuildAudioCVT") &&
                         bind(loading.ConvertAudio, "SDL_ConvertAudio") &&
                         bind(loading.OpenAudioDevice, "SDL_OpenAudioDevice") &&
                         bind(loading.GetCurrentAudioDriver, "SDL_GetCurrentAudioDriver") &&
                         bind(loading.PauseAudioDevice, "SDL_PauseAudioDevice") &&
                         bind(loading.CloseAudioDevice, "SDL_CloseAudioDevice") &&
                         bind(loading.LockAudioDevice, "SDL_LockAudioDevice") &&
                         bind(loading.UnlockAudioDevice, "SDL_UnlockAudioDevice") &&
                         bind(loading.ClearQueuedAudio, "SDL_ClearQueuedAudio") &&
                         bind(loading.GetQueuedAudioSize, "SDL_GetQueuedAudioSize") &&
                         bind(loading.GetAudioDeviceStatus, "SDL_GetAudioDeviceStatus") &&
                         bind(loading.QueueAudio, "SDL_QueueAudio") &&
                         bind(loading.PollEvent, "SDL_PollEvent") &&
                         bind(loading.NumJoysticks, "SDL_NumJoysticks") &&
                         bind(loading.JoystickGetDeviceInstanceID, "SDL_JoystickGetDeviceInstanceID") &&
                         bind(loading.IsGameController, "SDL_IsGameController") &&
                         bind(loading.GameControllerOpen, "SDL_GameControllerOpen") &&
                         bind(loading.GameControllerClose, "SDL_GameControllerClose");
        // The hint is set before Sdl returns for the first time, so it is in place before any
        // caller can start a subsystem.
        if (loading.loaded)
            loading.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        return loading;
    }();
    return library;
}

}  // namespace vx
