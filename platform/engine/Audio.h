#pragma once
// Audio clips and sources, as state: what the game asked to play. A front end with a
// sound device plays what it finds here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

// The sound a clip stands for, set by whoever makes the clip; a front end makes each kind's
// sound itself, as no recordings ship.
enum class SoundKind : uint8_t {
    Blip,
    Click,
    Engine,  // loops
    Checkpoint,
    TurnLeft,
    TurnRight,
    Reversing,
    LevelComplete,
    Music,  // loops; the name picks the tune
    Horn,
    Coin
};

struct AudioClip {
    std::string name;
    float length = 1;  // seconds
    SoundKind kind = SoundKind::Blip;
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioSource : public Component {
  public:
    AudioClipRef clip;
    bool loop = false;
    bool mute = false;
    bool playOnInit = false;
    float volume = 1;
    float pitch = 1;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOnce(const AudioClipRef& oneShot, float volumeScale = 1);
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return playing_ && paused_; }
    float time() const { return time_; }

    // What was asked, for tests and the sound front end.
    int playCount() const { return playCount_; }
    const std::vector<AudioClip>& oneShots() const { return oneShots_; }

    void Init() override;
    void Update() override;

  private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    int playCount_ = 0;
    std::vector<AudioClip> oneShots_;
};

}  // namespace engine
