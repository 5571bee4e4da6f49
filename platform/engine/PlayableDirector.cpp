/*
 * Advances a playback clock by frame time while playing and, once it reaches the duration, rewinds
 * it and notifies the listeners of stopped.
 */
#include "platform/engine/PlayableDirector.h"

#include "platform/engine/Time.h"

namespace engine {

void PlayableDirector::Awake() {
    if (playOnAwake) Play();
}

void PlayableDirector::Play() {
    if (state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    playCount_++;
}

void PlayableDirector::Stop() {
    // Read before the state changes, so stopping a paused director rewinds it without raising
    // stopped.
    bool wasPlaying = state_ == PlayState::Playing;
    state_ = PlayState::Paused;
    time_ = 0;
    if (wasPlaying) stopped.Invoke(this);
}

void PlayableDirector::Pause() {
    state_ = PlayState::Paused;
}
void PlayableDirector::Resume() {
    state_ = PlayState::Playing;
}

void PlayableDirector::Update() {
    if (state_ != PlayState::Playing) return;
    time_ += Time::deltaTime();
    if (time_ >= duration) Stop();
}

}  // namespace engine
