#pragma once
// Timeline playback: a timeline of a given length that plays in game time and raises
// `stopped` when it reaches its end or is stopped.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace engine {

enum class PlayState { Paused, Playing };

class Timeline : public Component {
  public:
    std::string timeline;  // the asset's name
    double duration = 0;   // seconds
    bool playOnInit = false;

    void Play();
    void Stop();
    void Pause();
    void Resume();
    double time() const { return time_; }
    void SetTime(double t) { time_ = t; }
    PlayState state() const { return state_; }
    int playCount() const { return playCount_; }

    Event<Timeline*> stopped;

    void Init() override;
    void Update() override;

  private:
    double time_ = 0;
    PlayState state_ = PlayState::Paused;
    int playCount_ = 0;
};

}  // namespace engine
