#pragma once
// Frame time. The host steps it; nothing here reads a real clock.
#include <cstdint>

namespace engine {

class Time {
  public:
    // Game time: scaled by timeScale, stops while it is 0.
    static float Delta() { return s_.delta; }
    static double GameTime() { return s_.gameTime; }
    // Real time: not scaled; RealTime is the seconds since the start.
    static float RealDelta() { return s_.realDelta; }
    static double RealTime() { return s_.realTime; }
    // The length of one fixed physics step.
    static float PhysicsDelta() { return s_.physicsDelta; }
    static void SetPhysicsDelta(float dt) { s_.physicsDelta = dt; }
    static float timeScale() { return s_.timeScale; }
    static void SetTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
    static int64_t frameCount() { return s_.frameCount; }

    // Host side: advance by one frame of real time.
    static void BeginFrame(float realDelta);
    static void Reset();

  private:
    struct State {
        float delta = 0;
        float realDelta = 0;
        double gameTime = 0;
        double realTime = 0;
        float physicsDelta = 0.02f;
        float timeScale = 1;
        int64_t frameCount = 0;
    };
    static State s_;
};

}  // namespace engine
