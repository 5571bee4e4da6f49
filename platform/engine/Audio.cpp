/*
 * Tracks playback as flags and a position without making sound; Update advances the position until
 * the clip loops or stops.
 */
#include "platform/engine/Audio.h"

#include "platform/engine/Time.h"

namespace engine {

void AudioSource::Init() {
    if (playOnInit && clip) Play();
}

void AudioSource::Play() {
    playing_ = clip != nullptr;
    paused_ = false;
    time_ = 0;
    playCount_++;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOnce(const AudioClipRef& oneShot, float /*volumeScale*/) {
    if (oneShot) oneShots_.push_back(*oneShot);
}

void AudioSource::Update() {
    if (!playing_ || paused_ || !clip) return;
    time_ += Time::Delta() * pitch;
    if (time_ >= clip->length) {
        // Subtracting keeps the overshoot: position 2.5 in a clip of length 1 becomes 0.5. A zero
        // length would never leave the loop, so it stops instead.
        if (loop && clip->length > 0)
            while (time_ >= clip->length) time_ -= clip->length;
        else
            Stop();
    }
}

}  // namespace engine
