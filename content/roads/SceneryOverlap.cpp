/*
 * Treats each piece of scenery as a circle on the ground. Add files the circle under the grid
 * cells its square touches, or in a plain list when it is large; Clear tests a new circle against
 * that list and its own cells. Clear records nothing, so a piece counts only once Add is called.
 */
#include "content/roads/SceneryOverlap.h"

#include <cmath>

#include "content/roads/Scenery.h"

namespace content {

namespace {

std::int64_t CellKey(std::int64_t cx, std::int64_t cz) {
    return (cx << 32) ^ (cz & 0xffffffff);
}

}  // namespace

// Circles that just touch do not overlap: radii 2 and 3 with centres 5 apart are clear.
bool SceneryOverlap::Overlap(const Footprint& a, const Footprint& b) {
    return std::hypot(a.x - b.x, a.z - b.z) < a.radius + b.radius;
}

// Two footprints that overlap share a cell: each covers every cell its square touches.
template <class Visit>
void SceneryOverlap::EachCell(const Footprint& f, Visit visit) {
    auto cell = [](float v) { return static_cast<std::int64_t>(std::floor(v / kCell)); };
    for (std::int64_t cx = cell(f.x - f.radius); cx <= cell(f.x + f.radius); ++cx)
        for (std::int64_t cz = cell(f.z - f.radius); cz <= cell(f.z + f.radius); ++cz)
            visit(CellKey(cx, cz));
}

bool SceneryOverlap::Clear(const SceneryItem& item) const {
    Footprint f{item.position.x, item.position.z, SceneryRadius(item)};
    for (const Footprint& big : large_)
        if (Overlap(f, big)) return false;
    bool clear = true;
    EachCell(f, [&](std::int64_t key) {
        auto it = cells_.find(key);
        if (it == cells_.end()) return;
        for (const Footprint& other : it->second) clear = clear && !Overlap(f, other);
    });
    return clear;
}

void SceneryOverlap::Add(const SceneryItem& item) {
    Footprint f{item.position.x, item.position.z, SceneryRadius(item)};
    // The radius is compared, not the full width: a circle 30 across has radius 15 and still goes
    // in the cells.
    if (f.radius > kCell) {
        large_.push_back(f);
        return;
    }
    EachCell(f, [&](std::int64_t key) { cells_[key].push_back(f); });
}

}  // namespace content
