#pragma once
// Frame time. The host steps it; nothing here reads a real clock.
#include <cstdint>

namespace engine {

class Time {
  public:
    // Game time: scaled by timeScale, stops while it is 0.
    static float deltaTime() { return s_.deltaTime; }
    static double time() { return s_.time; }
    // Real time: not scaled.
    static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
    static double unscaledTime() { return s_.unscaledTime; }
    static double realtimeSinceStartup() { return s_.unscaledTime; }
    static float fixedDeltaTime() { return s_.fixedDeltaTime; }
    static void SetFixedDeltaTime(float dt) { s_.fixedDeltaTime = dt; }
    static float timeScale() { return s_.timeScale; }
    static void SetTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
    static int64_t frameCount() { return s_.frameCount; }

    // Host side: advance by one frame of real time.
    static void BeginFrame(float realDelta);
    static void Reset();

  private:
    struct State {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        double time = 0;
        double unscaledTime = 0;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1;
        int64_t frameCount = 0;
    };
    static State s_;
};

}  // namespace engine
