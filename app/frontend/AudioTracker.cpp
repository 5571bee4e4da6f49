/*
 * Compares each AudioSource found in the world with what the last Sync recorded of it, and sends
 * the sink only the differences. A final sweep over the records handles sources that were not
 * found this time.
 */
#include "app/frontend/AudioTracker.h"

#include "platform/engine/Audio.h"
#include "platform/engine/World.h"

namespace frontend {

using namespace engine;

void AudioTracker::Sync(AudioSink& sink) {
    for (auto& [key, s] : seen_) s.marked = false;
    for (AudioSource* src : World::Get().FindAll<AudioSource>()) {
        ObjectId id = src->objectId();
        // The index fills the upper 32 bits and the generation the lower, so a reused index with a
        // new generation gets its own record.
        uint64_t key = static_cast<uint64_t>(id.index) << 32 | id.generation;
        auto [it, first] = seen_.try_emplace(key);
        Seen& s = it->second;
        s.marked = true;
        float volume = src->mute ? 0.0f : math::Clamp01(src->volume);
        if (first) {
            s.alive = Ref<EngineObject>(src);
            s.playCount = src->playCount();
            std::size_t n = src->oneShots().size();
            // With five one-shots at first sight counting starts at 3, so the last two sound.
            s.oneShots = n > kFirstSightOneShots ? n - kFirstSightOneShots : 0;
        }
        // A changed play count starts the clip again even if it is already sounding.
        bool restarted = src->playCount() != s.playCount;
        if (src->isPlaying() && src->clip && (first || restarted || !s.playing)) {
            sink.Play(key, *src->clip, src->loop, volume);
            s.playing = true;
            s.volume = volume;
        } else if (!src->isPlaying() && s.playing) {
            sink.Stop(key);
            s.playing = false;
        }
        s.playCount = src->playCount();
        if (s.playing && volume != s.volume) {
            sink.SetVolume(key, volume);
            s.volume = volume;
        }
        const auto& shots = src->oneShots();
        for (std::size_t i = s.oneShots; i < shots.size(); ++i) sink.OneShot(shots[i], volume);
        s.oneShots = shots.size();
    }
    // Sources that were disabled, deactivated or destroyed fall silent.
    for (auto it = seen_.begin(); it != seen_.end();) {
        if (it->second.marked) {
            ++it;
            continue;
        }
        if (it->second.playing) sink.Stop(it->first);
        if (!it->second.alive) {
            it = seen_.erase(it);
        } else {
            // The record of a living source stays, so when it returns its clip can start again
            // without replaying one-shots already counted.
            it->second.playing = false;
            ++it;
        }
    }
}

}  // namespace frontend
