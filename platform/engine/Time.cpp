#include "platform/engine/Time.h"

namespace engine {

Time::State Time::s_;

void Time::BeginFrame(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    s_.frameCount++;
    s_.unscaledDeltaTime = realDelta;
    s_.unscaledTime += realDelta;
    s_.deltaTime = realDelta * s_.timeScale;
    s_.time += s_.deltaTime;
}

void Time::Reset() {
    s_ = State{};
}

}  // namespace engine
