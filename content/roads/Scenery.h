#pragma once
// Scenery pieces as shapes and colliders, and rows of them scattered along a road.
#include <vector>

#include "content/roads/RoadNetwork.h"
#include "platform/engine/Node.h"

namespace content {

// The scenery kinds a level may name.
const std::vector<std::string>& SceneryKinds();
bool IsSceneryKind(const std::string& kind);
// The kind's own size when the item gives none.
engine::Vector3 ScenerySize(const SceneryItem& item);
// Half the widest extent of the item on the ground.
float SceneryRadius(const SceneryItem& item);

// A node under `parent` showing the item; solid items get a box collider the truck hits.
engine::Node* BuildScenery(const SceneryItem& item, engine::Node* parent);

// The row's items, seeded so a level looks the same every time; an item that would stand
// on a road or junction is left out.
std::vector<SceneryItem> Scatter(const SceneryScatter& row, const RoadNetwork& network,
                                 std::size_t roadIndex);

}  // namespace content
