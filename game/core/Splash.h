#pragma once
// The splash screen's loading bar; with Is_splashScene false, a loading overlay that hides
// itself once its bar is full.
#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

namespace trundlo {

class Splash : public engine::Component {
  public:
    engine::Ref<engine::Node> splash_Panel;
    engine::Ref<engine::Image> fillAmount;
    float loadingTime = 3;
    bool Is_splashScene = true;

    void OnActivated() override;

  protected:
    void LoadingFun();

  private:
    tween::TweenRef bar_;
};

// Loads the main menu on its first frame.
class SceneLoad : public engine::Component {
  public:
    void Start() override;
};

// Brings up a scene's environment when the scene starts.
class GamePlayData : public engine::Component {
  public:
    engine::Ref<engine::Node> gameplayData;
    engine::TemplateRef environment;

    void OnActivated() override;
};

}  // namespace trundlo
