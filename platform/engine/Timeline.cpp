/*
 * Advances a playing timeline by scaled game time, so it stands still while the time scale is 0.
 */
#include "platform/engine/Timeline.h"

#include "platform/engine/Time.h"

namespace engine {

void Timeline::Init() {
    if (playOnInit) Play();
}

void Timeline::Play() {
    if (state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    playCount_++;
}

void Timeline::Stop() {
    // Read before the state changes: stopping a paused timeline rewinds it but does not raise
    // `stopped`.
    bool wasPlaying = state_ == PlayState::Playing;
    state_ = PlayState::Paused;
    time_ = 0;
    if (wasPlaying) stopped.Invoke(this);
}

void Timeline::Pause() {
    state_ = PlayState::Paused;
}
void Timeline::Resume() {
    state_ = PlayState::Playing;
}

void Timeline::Update() {
    if (state_ != PlayState::Playing) return;
    time_ += Time::Delta();
    if (time_ >= duration) Stop();
}

}  // namespace engine
