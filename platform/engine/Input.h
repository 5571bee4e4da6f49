#pragma once
// Input state that a front end feeds and tests script: keys, pointer, touches and tilt.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
  public:
    // Reading, as game code does.
    static bool KeyHeld(std::string_view key);
    static bool KeyPressed(std::string_view key);
    static bool KeyReleased(std::string_view key);
    static bool PointerHeld(int button);
    static bool PointerPressed(int button);
    static bool PointerReleased(int button);
    static Vector2 pointerPosition();
    static int touchCount();
    static Touch TouchAt(int index);
    static const std::vector<Touch>& touches();
    // Device tilt, as a gravity vector (x right, y up, z out of the screen).
    static Vector3 acceleration();

    // Feeding, from a front end, a scenario or a test. Key names are lower case ("w", "space",
    // "left").
    static void SetKey(std::string_view key, bool down);
    static void SetPointerButton(int button, bool down);
    static void SetPointerPosition(Vector2 p);
    static void SetTouches(std::vector<Touch> touches);
    static void SetAcceleration(Vector3 a);

    // Host side: called at the start of each frame to latch the down/up edges.
    static void BeginFrame();
    static void Reset();
    // Counts the latches; never repeats, also across a Reset (FrameLatched keys on it).
    static uint64_t latchCount();
};

}  // namespace engine
