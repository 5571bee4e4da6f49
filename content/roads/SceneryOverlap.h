#pragma once
// Which pieces of scenery already stand on the ground, to find whether a new one would stand on
// any of them without looking at every piece: small pieces are kept by the ground cells their
// footprint covers, the few large ones in a list of their own.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "content/roads/RoadLayout.h"

namespace content {

class SceneryOverlap {
  public:
    // True when `item` stands clear of every piece added so far.
    bool Clear(const SceneryItem& item) const;
    void Add(const SceneryItem& item);

  private:
    static constexpr float kCell = 16;  // metres; a piece wider than this goes in `large_`
    struct Footprint {
        float x, z, radius;
    };
    static bool Overlap(const Footprint& a, const Footprint& b);
    template <class Visit>
    static void EachCell(const Footprint& f, Visit visit);

    std::unordered_map<std::int64_t, std::vector<Footprint>> cells_;
    std::vector<Footprint> large_;
};

}  // namespace content
