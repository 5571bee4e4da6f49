/*
 * Builds the gameplay scene from code: the pictures, then a game manager holding the truck
 * templates and both modes' level data, then the ground. The world and the canvas are built around
 * that same manager, so its data is filled in before either receives it.
 */
#include <string>
#include "content/pictures/Pictures.h"

#include "content/gameplay/GameplaySceneParts.h"
#include "content/gameplay/LevelCatalog.h"
#include "content/gameplay/MenuWeatherAtStart.h"
#include "content/gameplay/TruckTemplates.h"
#include "content/kit/SurfaceLook.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "game/gameplay/GameManagar.h"

namespace content {

using namespace engine;

void BuildGameplayScene() {
    FillGameplayPictures();
    Node* controller = Node::Create("GameManager");
    auto* gm = controller->Add<trundlo::GameManagar>();
    gm->PlayerTruck = MakeTruckTemplates(ContentTrucks());
    LevelCatalog levels = LoadContentLevels();
    gm->_levelData = levels.modeOne;
    gm->_secondLevelData = levels.modeTwo;

    Node* ground = Node::Create("Ground");
    auto* plane = ground->Add<MeshShape>();
    plane->kind = ShapeKind::Plane;
    plane->size = {2000, 0, 2000};
    plane->color = {0.35f, 0.55f, 0.3f, 1};
    plane->look = looks::kGround;
    auto* floor = ground->Add<BoxCollider>();  // what real physics stands on
    floor->size = {2000, 1, 2000};
    // The box is 1 thick, so a centre at -0.5 puts its top at -0.5 + 0.5 = 0, the node's own
    // height.
    floor->center = {0, -0.5f, 0};

    BuildGameplayWorld(*gm);
    controller->Add<MenuWeatherAtStart>()->controller = gm;
    BuildGameplayCanvas(*gm);
    BuildGameplayWidgets();
}

}  // namespace content
