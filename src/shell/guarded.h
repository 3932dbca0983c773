// SPDX-License-Identifier: MIT
#pragma once
// Steps of a load or a handler that run on their own: one that fails is skipped
// and the next one runs, and nothing is reported.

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
