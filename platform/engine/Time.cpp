/*
 * Keeps one static clock state that the host advances frame by frame, while holds share a count in
 * it that forces the game-time scale to 0 until the count is back at zero.
 */
#include "platform/engine/Time.h"

#include <utility>

namespace engine {

Time::State Time::s_;

void Time::BeginFrame(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    s_.frameCount++;
    s_.realDelta = realDelta;
    s_.realTime += realDelta;
    s_.delta = realDelta * gameSpeed();
    s_.gameTime += s_.delta;
}

void Time::Reset() {
    // A hold from generation 3 released in generation 4 fails the match in Release, so it cannot
    // lower a newer hold's count.
    s_ = State{.generation = s_.generation + 1};
}

GameTimeHold::GameTimeHold(GameTimeHold&& other) noexcept
    : taken_(std::exchange(other.taken_, false)), generation_(other.generation_) {}

GameTimeHold& GameTimeHold::operator=(GameTimeHold&& other) noexcept {
    if (this != &other) {
        Release();
        taken_ = std::exchange(other.taken_, false);
        generation_ = other.generation_;
    }
    return *this;
}

void GameTimeHold::Take() {
    if (taken_) return;
    taken_ = true;
    generation_ = Time::s_.generation;
    Time::s_.holds++;
}

void GameTimeHold::Release() {
    if (!taken_) return;
    taken_ = false;
    if (generation_ == Time::s_.generation && Time::s_.holds > 0) Time::s_.holds--;
}

}  // namespace engine
