#pragma once
// Fingers on the screen as the engine's touches. Each finger gets the lowest number no finger
// down holds, as phones number touches; once a frame the touches go to Input with this frame's
// phase and movement, then settle: begun ones rest, ended ones go.
#include <cstdint>
#include <map>

#include "platform/engine/Input.h"

namespace frontend {

class ScreenTouches {
  public:
    // `finger` is the device's own id for it; `pos` is in Input's pixels (origin bottom-left).
    // Each returns the finger's number, which is also its pointer id.
    int Down(int64_t finger, engine::Vector2 pos);
    int Move(int64_t finger, engine::Vector2 pos);
    int Up(int64_t finger, engine::Vector2 pos);
    // Forgets every finger, as when the window loses focus.
    void Clear();
    // Once a frame, before the world steps.
    void FeedInput();

  private:
    int Number(int64_t finger);
    std::map<int64_t, engine::Touch> touches_;
    std::map<int64_t, int> numbers_;
};

}  // namespace frontend
