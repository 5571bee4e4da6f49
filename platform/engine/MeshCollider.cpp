/*
 * Derives boxes from a collider's triangle mesh: one round the whole mesh, and two levels of
 * smaller ones for narrowing down a line query. Both results are worked out on first use and kept
 * until `mesh` points to another object. Editing the mesh data in place therefore does not refresh
 * them. The world box is computed afresh from the cached local one on each call, since the node
 * may have been moved.
 */
#include "platform/engine/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"

namespace engine {

const Bounds& MeshCollider::LocalBox() const {
    // The cache holds its own shared pointer, so the old mesh stays alive and a new one cannot
    // turn up at the same address and pass for it.
    if (boundsOf_ != mesh) {
        boundsOf_ = mesh;
        local_ = {};
        if (mesh && !mesh->positions.empty()) {
            // Starts from a real vertex, so the box does not take in the origin unless the mesh
            // reaches it.
            local_ = {mesh->positions[0], mesh->positions[0]};
            for (Vector3 p : mesh->positions) {
                local_.min = {std::min(local_.min.x, p.x), std::min(local_.min.y, p.y),
                              std::min(local_.min.z, p.z)};
                local_.max = {std::max(local_.max.x, p.x), std::max(local_.max.y, p.y),
                              std::max(local_.max.z, p.z)};
            }
        }
    }
    return local_;
}

namespace {

// The first box replaces `box` outright and sets `any`; merging it would mix in the starting
// value.
void Grow(Bounds& box, bool& any, const Bounds& more) {
    if (!any) {
        box = more;
        any = true;
        return;
    }
    box.min = {std::min(box.min.x, more.min.x), std::min(box.min.y, more.min.y),
               std::min(box.min.z, more.min.z)};
    box.max = {std::max(box.max.x, more.max.x), std::max(box.max.y, more.max.y),
               std::max(box.max.z, more.max.z)};
}

}  // namespace

const TriangleRuns& MeshCollider::Runs() const {
    if (runsOf_ == mesh) return runs_;
    runsOf_ = mesh;
    runs_ = {};
    if (!mesh) return runs_;
    const auto& pos = mesh->positions;
    const auto& idx = mesh->indices;
    // Whole triangles only: one or two leftover indices are ignored.
    const std::size_t triangles = idx.size() / 3;
    // 70 triangles make runs of 32, 32 and 6, and those three runs make one group.
    for (std::size_t first = 0; first < triangles; first += TriangleRuns::kTriangles) {
        Bounds run{};
        bool any = false;
        const std::size_t end = std::min(triangles, first + TriangleRuns::kTriangles);
        // An index past the end of the positions is skipped, so it is never used to read them.
        for (std::size_t i = first * 3; i < end * 3; ++i)
            if (idx[i] < pos.size()) Grow(run, any, {pos[idx[i]], pos[idx[i]]});
        runs_.runs.push_back(any ? run : Bounds{{1e30f, 1e30f, 1e30f}, {1e30f, 1e30f, 1e30f}});
    }
    for (std::size_t first = 0; first < runs_.runs.size(); first += TriangleRuns::kRuns) {
        Bounds group{};
        bool any = false;
        const std::size_t end = std::min(runs_.runs.size(), first + TriangleRuns::kRuns);
        for (std::size_t r = first; r < end; ++r) Grow(group, any, runs_.runs[r]);
        runs_.groups.push_back(group);
    }
    return runs_;
}

Bounds MeshCollider::bounds() const {
    // Called for its effect: it brings `local_` up to date with `mesh` before the reads below.
    LocalBox();
    const Transform& t = node()->transform();
    Bounds world{t.LocalToWorld(local_.min + center), t.LocalToWorld(local_.min + center)};
    // A rotated box can have any of its corners outermost, so all eight are transformed. The bits
    // of `i` pick the sides: 5 (binary 101) takes max x, min y and max z.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner{(i & 1) ? local_.max.x : local_.min.x, (i & 2) ? local_.max.y : local_.min.y,
                       (i & 4) ? local_.max.z : local_.min.z};
        Vector3 w = t.LocalToWorld(corner + center);
        world.min = {std::min(world.min.x, w.x), std::min(world.min.y, w.y),
                     std::min(world.min.z, w.z)};
        world.max = {std::max(world.max.x, w.x), std::max(world.max.y, w.y),
                     std::max(world.max.z, w.z)};
    }
    return world;
}

}  // namespace engine
