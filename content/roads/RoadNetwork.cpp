/*
 * Turns road descriptions into sampled centre-lines and, from the same samples, fills a box per
 * line, a grid of segments and a graph of nodes. The constructor does this once, and the queries
 * only read the result. DistanceOffRoad searches the grid outwards from the point and falls back
 * to going through the lines by their boxes. Route finds the graph nodes nearest its two places
 * and runs a cheapest-first search between them.
 */
#include "content/roads/RoadNetwork.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace content {

using engine::Vector3;

namespace {

float GroundDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Rounds down, not towards zero, so -1 falls in cell -1 instead of sharing cell 0 with +1.
std::int64_t CellOf(float v, float cell) {
    return static_cast<std::int64_t>(std::floor(v / cell));
}

// `cz` is cut to its low 32 bits; otherwise a negative one would carry its sign bits into the half
// that holds `cx`.
std::int64_t CellKey(std::int64_t cx, std::int64_t cz) {
    return (cx << 32) ^ (cz & 0xffffffff);
}

}  // namespace

// Works in the area's own frame, where its edges lie along x and z. For an area 10 wide and 20
// long, a point at local (8, 14) has dx 3 and dz 4 and is 5 outside; at (4, 0) they are -1 and
// -10, and the larger, -1, belongs to the nearer edge.
float DistanceOutside(const PavedArea& area, Vector3 p) {
    Vector3 local = engine::Quaternion::FromAngles(0, -area.yaw, 0) * (p - area.position);
    float dx = std::fabs(local.x) - area.width * 0.5f, dz = std::fabs(local.z) - area.length * 0.5f;
    if (dx <= 0 && dz <= 0) return std::max(dx, dz);
    return std::hypot(std::max(dx, 0.0f), std::max(dz, 0.0f));
}

RoadNetwork::RoadNetwork(const std::vector<RoadSpec>& roads,
                         const std::vector<JunctionSpec>& junctions,
                         const std::vector<PavedArea>& paved)
    : junctions_(junctions), paved_(paved) {
    std::vector<std::size_t> first;  // each line's first node
    for (const RoadSpec& road : roads) {
        lines_.push_back(SampleCentreLine(road));
        Box box{1e30f, 1e30f, -1e30f, -1e30f};
        for (const RoadSample& s : lines_.back()) {
            float h = s.width * 0.5f;
            box = {std::min(box.minX, s.position.x - h), std::min(box.minZ, s.position.z - h),
                   std::max(box.maxX, s.position.x + h), std::max(box.maxZ, s.position.z + h)};
        }
        boxes_.push_back(box);
        // Sample i of road r is node first[r] + i, which holds while samples are pushed in order
        // with nothing between them; the joins below count on it.
        first.push_back(nodes_.size());
        const auto& line = lines_.back();
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            // The wider end serves the whole segment, so a tapering road is fully covered. A
            // segment from x = 10 to 60 with h = 4 spans 6 to 64 and is filed in columns 0 to 2.
            float h = std::max(line[i].width, line[i + 1].width) * 0.5f;
            widestHalf_ = std::max(widestHalf_, h);
            Vector3 a = line[i].position, b = line[i + 1].position;
            for (std::int64_t cx = CellOf(std::min(a.x, b.x) - h, kCell);
                 cx <= CellOf(std::max(a.x, b.x) + h, kCell); ++cx)
                for (std::int64_t cz = CellOf(std::min(a.z, b.z) - h, kCell);
                     cz <= CellOf(std::max(a.z, b.z) + h, kCell); ++cz)
                    cells_[CellKey(cx, cz)].push_back(
                        {static_cast<std::uint32_t>(lines_.size() - 1),
                         static_cast<std::uint32_t>(i)});
        }
        for (std::size_t i = 0; i < line.size(); ++i) {
            nodes_.push_back({line[i].position, {}});
            if (i > 0) Link(nodes_.size() - 2, nodes_.size() - 1);
        }
    }
    for (const JunctionSpec& j : junctions_) {
        std::size_t centre = nodes_.size();
        nodes_.push_back({j.position, {}});
        // Earlier junctions' centres are among these nodes too, so junctions can link straight to
        // each other.
        for (std::size_t n = 0; n < centre; ++n)
            if (GroundDistance(nodes_[n].position, j.position) <= j.radius) Link(n, centre);
    }
    // Paved areas join no roads: each has one road running into it, which the way follows.
    // A road that ends on another joins it there.
    for (std::size_t r = 0; r < lines_.size(); ++r) {
        if (lines_[r].empty()) continue;
        for (std::size_t end : {first[r], first[r] + lines_[r].size() - 1}) {
            for (std::size_t o = 0; o < lines_.size(); ++o) {
                if (o == r || lines_[o].size() < 2) continue;
                NearestOnLine near = NearestPoint(lines_[o], nodes_[end].position);
                // The extra 1 lets an end stop just short of the edge: at width 8 it joins up to 5
                // from the centre-line. Linking both ends of the segment lets a route turn either
                // way.
                if (near.distance > near.width * 0.5f + 1) continue;
                Link(end, first[o] + near.segment);
                Link(end, first[o] + near.segment + 1);
            }
        }
    }
}

void RoadNetwork::Link(std::size_t a, std::size_t b) {
    if (a == b) return;
    float d = Vector3::Distance(nodes_[a].position, nodes_[b].position);
    nodes_[a].links.emplace_back(b, d);
    nodes_[b].links.emplace_back(a, d);
}

// Junctions and paved areas are measured first, as their result is the bar the grid search has to
// beat. The search changes `best` only when it succeeds, so the fallback still starts from that
// figure.
float RoadNetwork::DistanceOffRoad(Vector3 p, std::size_t except, float upTo) const {
    float best = std::numeric_limits<float>::max();
    for (const JunctionSpec& j : junctions_)
        best = std::min(best, GroundDistance(p, j.position) - j.radius);
    for (const PavedArea& area : paved_) best = std::min(best, DistanceOutside(area, p));
    if (NearbyDistanceOffRoad(p, except, upTo, best)) return best;
    return std::min(best, EveryLineDistanceOffRoad(p, except));
}

// Looks at the cells round `p`, ring by ring. A line is settled once its nearest segment seen
// lies within the rings looked at (every segment unseen lies farther out); the search ends when
// nothing unseen could beat `best`, or be nearer than `upTo`. False when the rings ran out
// first.
bool RoadNetwork::NearbyDistanceOffRoad(Vector3 p, std::size_t except, float upTo,
                                        float& best) const {
    struct Nearest {
        std::size_t line, segment;
        float distance;
    };
    std::vector<Nearest> seen;  // one per line met
    const std::int64_t cx = CellOf(p.x, kCell), cz = CellOf(p.z, kCell);
    auto searchCell = [&](std::int64_t x, std::int64_t z) {
        auto it = cells_.find(CellKey(x, z));
        if (it == cells_.end()) return;
        for (SegmentRef ref : it->second) {
            if (ref.line == except) continue;
            float d = SegmentDistance(lines_[ref.line], ref.segment, p);
            auto at = std::find_if(seen.begin(), seen.end(),
                                   [&](const Nearest& n) { return n.line == ref.line; });
            // A segment filed in several cells is met more than once. On equal distances the lower
            // segment wins, so the order of visiting cells does not matter.
            if (at == seen.end())
                seen.push_back({ref.line, ref.segment, d});
            else if (d < at->distance || (d == at->distance && ref.segment < at->segment))
                *at = {ref.line, ref.segment, d};
        }
    };
    for (int ring = 0; ring <= kMostRings; ++ring) {
        for (std::int64_t x = cx - ring; x <= cx + ring; ++x) {
            searchCell(x, cz - ring);
            if (ring > 0) searchCell(x, cz + ring);
        }
        for (std::int64_t z = cz - ring + 1; z <= cz + ring - 1; ++z) {
            searchCell(cx - ring, z);
            searchCell(cx + ring, z);
        }
        // Nothing unseen is nearer than the rings' edge, nor (a road's end being square) off
        // the road by less than this.
        float reach = static_cast<float>(ring) * kCell;
        // With widestHalf_ at 5, ring 2 has a reach of 64 and this is about 40. Ring 0 has a reach
        // of 0, as `p` may stand at its cell's very edge.
        float unseenAtLeast = reach / std::sqrt(2.0f) - widestHalf_;
        float settledBest = best;
        for (const Nearest& n : seen)
            if (n.distance <= reach)
                settledBest =
                    std::min(settledBest, NearestAtSegment(lines_[n.line], n.segment, p).offRoad());
        // A line met but not settled lies beyond `reach`, so the same bound covers it. With `upTo`
        // and widestHalf_ both 5, the second test can stop the search at ring 1, where the bound
        // is about 17.6.
        if (settledBest <= unseenAtLeast || (settledBest >= upTo && unseenAtLeast >= upTo)) {
            best = settledBest;
            return true;
        }
    }
    return false;
}

float RoadNetwork::EveryLineDistanceOffRoad(Vector3 p, std::size_t except) const {
    float best = std::numeric_limits<float>::max();
    for (std::size_t r = 0; r < lines_.size(); ++r) {
        if (r == except || lines_[r].empty()) continue;
        const Box& b = boxes_[r];
        float outside = std::hypot(std::max({b.minX - p.x, 0.0f, p.x - b.maxX}),
                                   std::max({b.minZ - p.z, 0.0f, p.z - b.maxZ}));
        // Nothing of the line is nearer than its box, and (its ends being square) nothing off
        // the road by less than this.
        if (outside / std::sqrt(2.0f) - widestHalf_ >= best) continue;
        best = std::min(best, NearestPoint(lines_[r], p).offRoad());
    }
    return best;
}

// Gives 0 when there are no nodes, so Route checks for that first.
std::size_t RoadNetwork::NearestNode(Vector3 p) const {
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
        float d = GroundDistance(nodes_[n].position, p);
        if (d < bestDistance) {
            bestDistance = d;
            best = n;
        }
    }
    return best;
}

std::vector<Vector3> RoadNetwork::Route(Vector3 from, Vector3 to) const {
    if (nodes_.empty()) return {};
    std::size_t start = NearestNode(from), goal = NearestNode(to);
    std::vector<float> cost(nodes_.size(), std::numeric_limits<float>::max());
    // nodes_.size() stands for no previous node; `start` keeps it, which ends the walk back from
    // the goal.
    std::vector<std::size_t> previous(nodes_.size(), nodes_.size());
    using Entry = std::pair<float, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[start] = 0;
    open.push({0, start});
    while (!open.empty()) {
        auto [c, n] = open.top();
        open.pop();
        // A cheaper way pushes a new entry and leaves the old one queued, so the outdated one is
        // dropped here.
        if (c > cost[n]) continue;
        // Entries come out in rising cost and no link is negative, so the goal's cost is final
        // once it is taken out.
        if (n == goal) break;
        for (auto [next, d] : nodes_[n].links) {
            if (c + d >= cost[next]) continue;
            cost[next] = c + d;
            previous[next] = n;
            open.push({c + d, next});
        }
    }
    if (cost[goal] == std::numeric_limits<float>::max()) return {};
    std::vector<Vector3> way{to};
    for (std::size_t n = goal; n != nodes_.size(); n = previous[n])
        way.push_back(nodes_[n].position);
    way.push_back(from);
    std::reverse(way.begin(), way.end());
    return way;
}

}  // namespace content
