#include <string>

#include "content/gameplay/GameplaySceneParts.h"
#include "content/gameplay/LevelCatalog.h"
#include "content/gameplay/MenuWeatherAtStart.h"
#include "content/gameplay/TruckTemplates.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "game/gameplay/GameManagar.h"

namespace content {

using namespace engine;

void BuildGameplayScene() {
    GameObject* controller = GameObject::Create("GameManager");
    auto* gm = controller->AddComponent<trundlo::GameManagar>();
    gm->PlayerTruck = MakeTruckTemplates();
    LevelCatalog levels = LoadLevelCatalog(std::string(ContentDir()) + "/levels");
    gm->_levelData = levels.modeOne;
    gm->_secondLevelData = levels.modeTwo;

    GameObject* ground = GameObject::Create("Ground");
    auto* plane = ground->AddComponent<MeshShape>();
    plane->kind = ShapeKind::Plane;
    plane->size = {2000, 0, 2000};
    plane->color = {0.35f, 0.55f, 0.3f, 1};
    plane->material = "grass";

    BuildGameplayWorld(*gm);
    controller->AddComponent<MenuWeatherAtStart>()->controller = gm;
    GameObject* canvas = BuildGameplayCanvas(*gm);
    BuildGameplayWidgets(canvas);
}

}  // namespace content
