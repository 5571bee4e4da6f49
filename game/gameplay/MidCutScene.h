#pragma once
// A trigger on the route that plays a cutscene once: the truck is frozen and hidden while it
// plays, and drives on when it ends or is skipped for a rewarded advert.
#include "platform/engine/Engine.h"

namespace trundlo {

class MidCutScene : public engine::Component {
  public:
    engine::Ref<engine::Node> Cutscene;
    engine::Ref<engine::Node> colliderBOx;
    float cutsceneTime = 0;
    bool hasTriggered = false;
    engine::SequenceId skiptimeline;
    engine::Ref<engine::Button> skipbtn;

    void Start() override;
    void OnVolumeEnter(engine::Collider& other) override;
    engine::Task MidlevelTimeline();
    void WaitcutScne();
    void Skipbtnfun();
    void MidSkipbtnfun();
    void Adpanel();
    bool IsPlaying() const;

    std::string TypeName() const override { return "MidCutScene"; }
};

}  // namespace trundlo
