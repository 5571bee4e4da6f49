/*
 * Steps one shared clock state per frame and derives game time from real time.
 */
#include "platform/engine/Time.h"

namespace engine {

Time::State Time::s_;

void Time::BeginFrame(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    s_.frameCount++;
    s_.realDelta = realDelta;
    s_.realTime += realDelta;
    s_.delta = realDelta * s_.timeScale;
    s_.gameTime += s_.delta;
}

void Time::Reset() {
    // Also restores the default time scale.
    s_ = State{};
}

}  // namespace engine
