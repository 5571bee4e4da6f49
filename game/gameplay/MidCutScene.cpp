/*
 * Entering the volume starts two timers: a sequence that ends the cutscene after cutsceneTime, and
 * a scheduled call that reveals the skip button. The timeline running out and a rewarded skip both
 * end in Skipbtnfun, which cancels the timers, restarts the truck and hides the cutscene.
 * Whichever comes first wins, because IsPlaying is false once the cutscene is hidden.
 */
#include "game/gameplay/MidCutScene.h"

#include "game/core/SceneRefs.h"
#include "game/gameplay/GameManagar.h"
#include "game/gameplay/GameplayAdverts.h"

namespace trundlo {

using namespace engine;

void MidCutScene::Start() {
    GameManagar* gm = GameManagar::Instance.get();
    if (!gm) return;
    skipbtn = gm->MidTimeSkipbtn;
    if (skipbtn)
        skipbtn->clicked.Subscribe([self = Ref<MidCutScene>(this)] {
            if (self) self->MidSkipbtnfun();
        });
}

void MidCutScene::OnVolumeEnter(Collider& other) {
    if (hasTriggered || !other.node()->HasTag("Player")) return;
    // Not cleared again in this class, so driving back through the volume does nothing.
    hasTriggered = true;
    if (GameManagar* gm = GameManagar::Instance.get()) gm->CompleteTruckFun(&other);
    Show(Cutscene);
    skiptimeline = StartSequence(MidlevelTimeline());
    Schedule("WaitcutScne", 5, [this] { WaitcutScne(); });
}

Task MidCutScene::MidlevelTimeline() {
    co_await WaitGame{cutsceneTime};
    Skipbtnfun();
}

void MidCutScene::WaitcutScne() {
    if (skipbtn) skipbtn->node()->Activate(true);
}

void MidCutScene::Skipbtnfun() {
    if (!Cutscene) return;
    // The shared skip button reaches every cutscene of the level: one that is not playing
    // (not reached yet, or over) has nothing to end and must not restart the truck.
    if (!IsPlaying()) return;
    StopSequence(skiptimeline);
    // Without this, a cutscene shorter than the delay of 5 would bring the button up after the
    // truck has restarted.
    Unschedule("WaitcutScne");
    if (skipbtn) skipbtn->node()->Activate(false);
    if (GameManagar* gm = GameManagar::Instance.get()) gm->StartTruck();
    Hide(Cutscene);
    Hide(colliderBOx);
}

bool MidCutScene::IsPlaying() const {
    return hasTriggered && Cutscene && Cutscene->isActive();
}

void MidCutScene::MidSkipbtnfun() {
    if (!IsPlaying()) return;
    auto& ads = GameplayAdverts::Current();
    if (!ads.PlacementPasses("mid_level_skip_btn")) {
        Adpanel();
        return;
    }
    // The callbacks run later, so they test the reference first. Skipbtnfun checks IsPlaying
    // again, so a reward that arrives after the timeline has ended does not restart the truck
    // twice.
    Ref<MidCutScene> self = this;
    ads.ShowRewarded(
        [self] {
            if (self) self->Skipbtnfun();
        },
        [self] {
            if (self) self->Adpanel();
        });
}

void MidCutScene::Adpanel() {
    if (GameManagar* gm = GameManagar::Instance.get()) gm->NotShowAd();
}

}  // namespace trundlo
