#include "content/kit/UiKit.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "game/core/DataManager.h"

namespace content {

using namespace engine;

namespace {
// Stands in for the main menu until it is built: takes the data store at its start, as the
// menu will, and shows the balance.
class MenuPlaceholder : public Component {
  public:
    Ref<Text> coins;
    void Start() override {
        auto& data = _Scripts::DataManager::Instance();
        if (coins) coins->text = std::to_string(data.Coins());
    }
};
}  // namespace

void BuildMenuScene() {
    GameObject* canvas = MakeCanvas("MenuCanvas");
    GameObject* panel = MakePanel(canvas, "MainPanel", "menu_background", {0.15f, 0.3f, 0.45f, 1});
    MakeText(panel, "Title", {0, -300, 1200, 160}, "TRUNDLO", 120, {0.95f, 0.75f, 0.2f, 1});
    Text* coins = MakeText(panel, "CoinsText", {-160, 60, 300, 80}, "0", 60, Color::White());
    coins->gameObject()->GetComponent<RectTransform>()->anchorMin = {1, 0};
    coins->gameObject()->GetComponent<RectTransform>()->anchorMax = {1, 0};
    auto* placeholder = canvas->AddComponent<MenuPlaceholder>();
    placeholder->coins = coins;
    BuildMenuWidgets(canvas);
}

}  // namespace content
