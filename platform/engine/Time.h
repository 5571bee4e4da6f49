#pragma once
// Frame time. The host steps it; nothing here reads a real clock.
#include <cstdint>

namespace engine {

class Time {
  public:
    // Game time: scaled by gameSpeed, stops while it is 0.
    static float Delta() { return s_.delta; }
    static double GameTime() { return s_.gameTime; }
    // Real time: not scaled; RealTime is the seconds since the start.
    static float RealDelta() { return s_.realDelta; }
    static double RealTime() { return s_.realTime; }
    // The length of one fixed physics step.
    static float PhysicsDelta() { return s_.physicsDelta; }
    static void SetPhysicsDelta(float dt) { s_.physicsDelta = dt; }
    // The scale game time runs at now: 0 while something holds the game (below), else the
    // scale the game set.
    static float gameSpeed() { return s_.holds > 0 ? 0 : s_.gameSpeed; }
    static void SetGameSpeed(float scale) { s_.gameSpeed = scale < 0 ? 0 : scale; }
    // Whether something over the game holds it still now.
    static bool held() { return s_.holds > 0; }
    static int64_t frameCount() { return s_.frameCount; }

    // Host side: advance by one frame of real time.
    static void BeginFrame(float realDelta);
    static void Reset();

  private:
    friend class GameTimeHold;
    struct State {
        float delta = 0;
        float realDelta = 0;
        double gameTime = 0;
        double realTime = 0;
        float physicsDelta = 0.02f;
        float gameSpeed = 1;
        int holds = 0;
        uint64_t generation = 0;  // a hold taken before a Reset belongs to no clock
        int64_t frameCount = 0;
    };
    static State s_;
};

// Stops game time while it is held, without touching the scale the game sets meanwhile: what
// covers the game (a full-screen advert, the countdown before one) gives back, when it lets go,
// whatever the game has chosen in the meantime (paused or not). Game time runs again once
// every hold has been let go. Let go at the latest when destroyed.
class GameTimeHold {
  public:
    GameTimeHold() = default;
    ~GameTimeHold() { Release(); }
    GameTimeHold(const GameTimeHold&) = delete;
    GameTimeHold& operator=(const GameTimeHold&) = delete;
    GameTimeHold(GameTimeHold&& other) noexcept;
    GameTimeHold& operator=(GameTimeHold&& other) noexcept;

    void Take();
    void Release();
    bool taken() const { return taken_; }

  private:
    bool taken_ = false;
    uint64_t generation_ = 0;
};

}  // namespace engine
