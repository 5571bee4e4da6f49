#pragma once
// What a level's roads and scenery come to: the road network, its meshes and every piece of
// scenery (listed and scattered), made once per level and shared by each copy of it, by the
// route bot and by the level map.
#include <memory>

#include "content/gameplay/LevelFile.h"
#include "content/roads/RoadNetwork.h"
#include "platform/engine/Component.h"
#include "platform/engine/MeshShape.h"

namespace content {

struct LevelLayout {
    RoadNetwork network;
    struct Piece {
        std::string name;
        engine::ShapeLook look;
        engine::Color color;
        std::shared_ptr<const engine::MeshData> mesh;
        bool solid = true;
    };
    std::vector<Piece> pieces;         // road surfaces, kerbs, railings, markings, junctions, bay
    std::vector<SceneryItem> scenery;  // listed and scattered
    StartYardSpec start;
    engine::Vector3 groundMin, groundMax;  // the ground under it all, on the level's floor
};

std::shared_ptr<const LevelLayout> MakeLevelLayout(const LevelSpec& level);
// The level's paved ground besides its roads and junctions: the start yard, the bay's apron.
std::vector<PavedArea> PavedAreasOf(const LevelSpec& level);

// Holds a level copy's layout, so a driver can find the roads (positions are in the space of
// this component's node).
class LevelRoads : public engine::Component {
  public:
    std::shared_ptr<const LevelLayout> layout;
    // The network's answers in world positions (see RoadNetwork).
    float DistanceOffRoad(engine::Vector3 world) const;
    std::vector<engine::Vector3> Route(engine::Vector3 from, engine::Vector3 to) const;
    std::string TypeName() const override { return "LevelRoads"; }
};

// The ground, roads and scenery as nodes under `content`.
void BuildLevelLayout(engine::Node* content, const std::shared_ptr<const LevelLayout>& layout);

}  // namespace content
