#include "game/core/Splash.h"

#include "game/core/Scenes.h"

#include <memory>

namespace trundlo {

void Splash::OnEnable() {
    if (fillAmount) fillAmount->SetFillAmount(0);
    LoadingFun();
}

void Splash::LoadingFun() {
    if (bar_) bar_->Kill();  // a re-enabled overlay starts over from an empty bar
    if (fillAmount) {
        bar_ = tween::DOFillAmount(fillAmount.get(), 1, loadingTime);
    } else {
        // No bar to show: still wait out the loading time, so the scene change happens.
        auto progress = std::make_shared<float>(0.0f);
        bar_ = tween::To([progress] { return *progress; }, [progress](float v) { *progress = v; },
                         1, loadingTime);
    }
    engine::Ref<Splash> self(this);
    bar_->OnComplete([self] {
        if (!self) return;
        if (self->Is_splashScene) {
            engine::SceneManager::LoadScene(kMainMenuScene);
        } else if (self->splash_Panel) {
            self->splash_Panel->SetActive(false);
        }
    });
}

void SceneLoad::Start() {
    engine::SceneManager::LoadScene(kMainMenuScene);
}

void GamePlayData::OnEnable() {
    if (!gameplayData) return;
    engine::Instantiate(environment);
    gameplayData->SetActive(true);
}

}  // namespace trundlo
