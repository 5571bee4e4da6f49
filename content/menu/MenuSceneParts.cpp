#include "content/menu/MenuSceneParts.h"

namespace content {

using namespace engine;

Button* MenuBuild::MenuButton(Node* parent, const std::string& name, Box box,
                              const std::string& label,
                              std::function<void(trundlo::MainMenuManager&)> handler,
                              const std::string& sprite) const {
    Ref<trundlo::MainMenuManager> target(menu);
    return MakeButton(
        parent, name, box, label,
        [target, handler = std::move(handler)] {
            if (auto* m = target.get()) handler(*m);
        },
        sprite);
}

void MenuBuild::BindDaily(Button* button,
                          std::function<void(trundlo::DailyRewardManager&)> handler) const {
    Ref<trundlo::DailyRewardManager> target(daily);
    button->clicked.Subscribe([target, handler = std::move(handler)] {
        if (auto* d = target.get()) handler(*d);
    });
}

Node* MakeHiddenPanel(Node* parent, const std::string& name, Color color) {
    Node* panel = MakePanel(parent, name, "panel", color);
    panel->Activate(false);
    return panel;
}

Node* MakeHighlight(Node* button, const std::string& name) {
    Image* mark = MakeImage(button, name, {0, 0, 10, 10}, "highlight", {1, 1, 1, 0.5f});
    mark->node()->Get<UiRect>()->Stretch();
    mark->takesPointer = false;
    mark->node()->Activate(false);
    return mark->node();
}

}  // namespace content
