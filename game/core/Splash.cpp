#include "game/core/Splash.h"

#include "game/core/Scenes.h"

#include <memory>

namespace trundlo {

void Splash::OnActivated() {
    if (fillAmount) fillAmount->SetFillAmount(0);
    LoadingFun();
}

void Splash::LoadingFun() {
    if (bar_) bar_->Kill();  // a re-enabled overlay starts over from an empty bar
    if (fillAmount) {
        bar_ = tween::FillTo(fillAmount.get(), 1, loadingTime);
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
            engine::Scenes::LoadScene(kMainMenuScene);
        } else if (self->splash_Panel) {
            self->splash_Panel->Activate(false);
        }
    });
}

void SceneLoad::Start() {
    engine::Scenes::LoadScene(kMainMenuScene);
}

void GamePlayData::OnActivated() {
    if (!gameplayData) return;
    engine::Copy(environment);
    gameplayData->Activate(true);
}

}  // namespace trundlo
