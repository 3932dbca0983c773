// SPDX-License-Identifier: MIT
#pragma once
// Steps of a load or a handler that run on their own: one that fails is skipped
// and the next one runs, and nothing is reported. It is for steps that can fail
// (they allocate, build text, read or write settings, load pictures or sounds, or
// call into widgets); plain assignments and arithmetic on members stand outside it.

#include <utility>

namespace vx {

template <typename Step>
void Guarded(Step&& step) noexcept
{
    try {
        std::forward<Step>(step)();
    } catch (...) {
    }
}

}  // namespace vx
