#pragma once
// The game's sounds through the browser's Web Audio: clips synthesised as on the desktop,
// handed to the page once each, played per source. A browser lets a page sound only after the
// player first touches or presses something (web/page.js resumes it then).
#include <cstdint>
#include <set>
#include <string>

#include "app/frontend/AudioTracker.h"

namespace web {

class WebAudio : public frontend::AudioSink {
  public:
    static constexpr int kRate = 22050;

    // False where the browser has no Web Audio: then nothing sounds.
    bool open();
    void Play(uint64_t source, const engine::AudioClip& clip, bool loop, float volume) override;
    void Stop(uint64_t source) override;
    void SetVolume(uint64_t source, float volume) override;
    void OneShot(const engine::AudioClip& clip, float volume) override;

  private:
    // The page's name for the clip at this length, handed over on first use; empty when the
    // clip has no samples.
    std::string Clip(const engine::AudioClip& clip);
    std::set<std::string> handed_;
};

}  // namespace web
