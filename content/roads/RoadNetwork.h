#pragma once
// The level's roads as one network: their sampled centre-lines, joined at junctions and where
// a road ends on another. It answers where the carriageway is, and which way along the roads
// leads from one place to another (the route bot drives it; the level checker asks it whether
// the goal can be reached).
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "content/roads/CentreLine.h"

namespace content {

// Metres from `p` to the area's edge on the ground; 0 or less inside it.
float DistanceOutside(const PavedArea& area, engine::Vector3 p);

class RoadNetwork {
  public:
    RoadNetwork() = default;
    RoadNetwork(const std::vector<RoadSpec>& roads, const std::vector<JunctionSpec>& junctions,
                const std::vector<PavedArea>& paved = {});

    const std::vector<std::vector<RoadSample>>& lines() const { return lines_; }
    const std::vector<JunctionSpec>& junctions() const { return junctions_; }
    const std::vector<PavedArea>& paved() const { return paved_; }
    bool empty() const { return lines_.empty(); }

    // Metres from `p` to the nearest carriageway, junction or paved area's edge on the ground; 0 or
    // less when `p` stands on one. `except`: a road (by index) left out. When the answer is `upTo`
    // or more, some figure of at least `upTo` (asking only whether a place is that near is
    // quicker far from the roads).
    float DistanceOffRoad(engine::Vector3 p, std::size_t except = kNoRoad,
                          float upTo = std::numeric_limits<float>::max()) const;
    static constexpr std::size_t kNoRoad = static_cast<std::size_t>(-1);
    // The centre-line points from near `from` to near `to`, shortest along the roads, with
    // `from` first and `to` last; empty when no road joins the two.
    std::vector<engine::Vector3> Route(engine::Vector3 from, engine::Vector3 to) const;

  private:
    struct Node {
        engine::Vector3 position;
        std::vector<std::pair<std::size_t, float>> links;  // node, metres
    };
    std::size_t NearestNode(engine::Vector3 p) const;
    void Link(std::size_t a, std::size_t b);

    std::vector<std::vector<RoadSample>> lines_;
    // Each line's box on the ground, widened by its widest half: most lines are far from a
    // point asked about and are passed over without a look at their samples.
    struct Box {
        float minX, minZ, maxX, maxZ;
    };
    std::vector<Box> boxes_;
    // Every segment by the ground cells its carriageway's box covers, so a place near the
    // roads is answered from the segments near it: building a level asks once per piece of
    // road and scenery, and looking through every segment each time is quadratic.
    struct SegmentRef {
        std::uint32_t line, segment;
    };
    static constexpr float kCell = 32;     // metres
    static constexpr int kMostRings = 12;  // then every line is looked through
    std::unordered_map<std::int64_t, std::vector<SegmentRef>> cells_;
    float widestHalf_ = 0;
    bool NearbyDistanceOffRoad(engine::Vector3 p, std::size_t except, float upTo,
                               float& best) const;
    float EveryLineDistanceOffRoad(engine::Vector3 p, std::size_t except) const;
    std::vector<JunctionSpec> junctions_;
    std::vector<PavedArea> paved_;
    std::vector<Node> nodes_;
};

}  // namespace content
