#pragma once
// A value that sources write between frames and readers see for one whole frame: what was
// written before a frame began is that frame's, and the writing starts clean with it. It turns
// over with Input's latch, the first step of World::Step, so it keeps the frame's order
// without a hook of its own; a frame nobody wrote for reads as the default value.
#include <cstdint>

#include "platform/engine/Input.h"

namespace engine {

template <class T>
class FrameLatched {
  public:
    // What is being written for the next frame.
    T& Writing() {
        TurnOver();
        return next_;
    }
    // What the frame being stepped reads.
    const T& Current() {
        TurnOver();
        return current_;
    }

  private:
    void TurnOver() {
        const uint64_t now = Input::latchCount();
        if (now == latch_) return;
        // Written during the frame just before this one: it is ours; older writes are stale.
        current_ = now == latch_ + 1 ? next_ : T{};
        next_ = T{};
        latch_ = now;
    }

    uint64_t latch_ = 0;
    T next_{}, current_{};
};

}  // namespace engine
