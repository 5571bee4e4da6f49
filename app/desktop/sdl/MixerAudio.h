#pragma once
// The sound device through SDL_mixer, playing what AudioTracker asks for with clips made by
// SoundSynth. Without a device it stays silent after one log line.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/frontend/AudioTracker.h"

struct Mix_Chunk;

namespace desktop {

class MixerAudio : public frontend::AudioSink {
  public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 32;
    // Opens the default device; `open()` tells whether it worked.
    MixerAudio();
    ~MixerAudio() override;
    bool open() const { return open_; }

    void Play(uint64_t source, const engine::AudioClip& clip, bool loop, float volume) override;
    void Stop(uint64_t source) override;
    void SetVolume(uint64_t source, float volume) override;
    void OneShot(const engine::AudioClip& clip, float volume) override;

  private:
    struct Clip {
        std::vector<int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const engine::AudioClip& clip);
    bool Owns(uint64_t source, int channel) const;

    bool open_ = false;
    std::map<std::string, std::unique_ptr<Clip>> clips_;
    std::map<uint64_t, std::pair<int, Mix_Chunk*>> channels_;  // source -> (channel, chunk)
};

}  // namespace desktop
