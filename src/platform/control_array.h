// SPDX-License-Identifier: MIT
#pragma once
// Controls of one kind reached by an index, where indices need not be contiguous.

#include <map>

namespace vx {

/// Holds non-owning pointers by index. Reaching an index with no control
/// gives nullptr, so a step on it does nothing.
template <typename Control>
class ControlArray {
public:
    void Set(int index, Control* control) { items_[index] = control; }
    Control* operator()(int index) const
    {
        const auto found = items_.find(index);
        return found == items_.end() ? nullptr : found->second;
    }
    /// Runs fn on the control at index, if there is one.
    template <typename Fn>
    void With(int index, Fn&& fn) const
    {
        if (Control* control = (*this)(index))
            fn(*control);
    }
    const std::map<int, Control*>& items() const { return items_; }

private:
    std::map<int, Control*> items_;
};

}  // namespace vx
