#pragma once
// Watches the engine's AudioSources and says what a sound device should do about them: a
// source that was asked to play starts its clip, one that stopped (or whose object went away)
// falls silent, a changed volume follows, and each new one-shot sounds once.
#include <map>
#include <string>

#include "platform/engine/Audio.h"
#include "platform/engine/Ref.h"

namespace frontend {

class AudioSink {
  public:
    virtual ~AudioSink() = default;
    virtual void Play(uint64_t source, const engine::AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(uint64_t source) = 0;
    virtual void SetVolume(uint64_t source, float volume) = 0;
    virtual void OneShot(const engine::AudioClip& clip, float volume) = 0;
};

class AudioTracker {
  public:
    // One-shots a source already held when first seen, at most this many, so a late start
    // does not replay a burst of old clicks.
    static constexpr std::size_t kFirstSightOneShots = 2;
    // Once a frame, after the world stepped.
    void Sync(AudioSink& sink);

  private:
    struct Seen {
        engine::Ref<engine::EngineObject> alive;
        int playCount = 0;
        std::size_t oneShots = 0;
        bool playing = false;
        float volume = -1;
        bool marked = false;
    };
    std::map<uint64_t, Seen> seen_;
};

}  // namespace frontend
