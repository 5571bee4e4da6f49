#include "game/gameplay/MidCutScene.h"

#include "game/gameplay/GameManagar.h"
#include "game/gameplay/GameplayAdverts.h"
#include "game/core/SceneRefs.h"

namespace trundlo {

using namespace engine;

void MidCutScene::Start() {
    GameManagar* gm = GameManagar::Instance.get();
    if (!gm) return;
    skipbtn = gm->MidTimeSkipbtn;
    if (skipbtn)
        skipbtn->onClick.AddListener([self = Ref<MidCutScene>(this)] {
            if (self) self->MidSkipbtnfun();
        });
}

void MidCutScene::OnTriggerEnter(Collider& other) {
    if (hasTriggered || !other.gameObject()->CompareTag("Player")) return;
    hasTriggered = true;
    if (GameManagar* gm = GameManagar::Instance.get()) gm->CompleteTruckFun(&other);
    Show(Cutscene);
    skiptimeline = StartCoroutine(MidlevelTimeline());
    Invoke("WaitcutScne", 5, [this] { WaitcutScne(); });
}

Task MidCutScene::MidlevelTimeline() {
    co_await WaitForSeconds{cutsceneTime};
    Skipbtnfun();
}

void MidCutScene::WaitcutScne() {
    if (skipbtn) skipbtn->gameObject()->SetActive(true);
}

void MidCutScene::Skipbtnfun() {
    if (!Cutscene) return;
    // The shared skip button reaches every cutscene of the level: one that is not playing
    // (not reached yet, or over) has nothing to end and must not restart the truck.
    if (!IsPlaying()) return;
    StopCoroutine(skiptimeline);
    CancelInvoke("WaitcutScne");
    if (skipbtn) skipbtn->gameObject()->SetActive(false);
    if (GameManagar* gm = GameManagar::Instance.get()) gm->StartTruck();
    Hide(Cutscene);
    Hide(colliderBOx);
}

bool MidCutScene::IsPlaying() const {
    return hasTriggered && Cutscene && Cutscene->activeSelf();
}

void MidCutScene::MidSkipbtnfun() {
    if (!IsPlaying()) return;
    auto& ads = GameplayAdverts::Current();
    if (!ads.PlacementPasses("mid_level_skip_btn")) {
        Adpanel();
        return;
    }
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
