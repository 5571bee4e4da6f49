#include "content/gameplay/WalkerFigure.h"

#include "content/gameplay/GameplayAssets.h"
#include "content/models/FigureModel.h"
#include "game/core/DataManager.h"

namespace content {

using namespace engine;

void WalkerFigure::OnActivated() {
    int chosen = _Scripts::DataManager::Instance().CurrentCharacter();
    // A stored index the list does not have still leaves someone to walk: the first.
    if (chosen < 0 || chosen >= static_cast<int>(figures.size())) chosen = 0;
    for (std::size_t i = 0; i < figures.size(); ++i)
        if (figures[i]) figures[i]->Activate(static_cast<int>(i) == chosen);
}

void AddWalkerFigures(Node* walker) {
    auto* chooser = walker->Add<WalkerFigure>();
    const auto& names = CharacterNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        Node* figure = Node::Create(names[i], walker);
        // The characters' appearances follow the drivers' in the crew, as in the truck's cab.
        models::AddFigureModel(figure, models::CrewAppearance(DriverNames().size() + i));
        figure->Activate(false);
        chooser->figures.emplace_back(figure);
    }
}

}  // namespace content
