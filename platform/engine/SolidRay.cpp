/*
 * Finds the nearest collider a segment enters, measured as a fraction of the way from its start.
 * Enters rejects by world bounds, then picks a test by collider type, and Nearer keeps the
 * smallest fraction. FirstSolidHit walks the whole collider list; SolidsNearby walks a shorter
 * one, so Cover must be called with a region holding the segments before FirstHit is asked about
 * them.
 */
#include "platform/engine/SolidRay.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/MeshCollider.h"
#include "platform/engine/Node.h"
#include "platform/engine/Physics.h"

namespace engine {
namespace {

// Where the segment a + (b - a) t, t in [0, 1], enters the box: the slab test. Nothing when it
// misses, or starts inside (enters at t < 0).
std::optional<float> EntersBox(Vector3 a, Vector3 b, const Bounds& box) {
    // lo and hi bound the part of the segment inside the slabs handled so far. On one axis, going
    // from 0 to 10 through a box from 4 to 6 narrows them to 0.4 and 0.6; once lo passes hi, the
    // slabs share no part.
    float lo = 0, hi = 1;
    bool inside = true;
    const float from[3] = {a.x, a.y, a.z}, to[3] = {b.x, b.y, b.z};
    const float min[3] = {box.min.x, box.min.y, box.min.z},
                max[3] = {box.max.x, box.max.y, box.max.z};
    for (int i = 0; i < 3; ++i) {
        float d = to[i] - from[i];
        if (from[i] < min[i] || from[i] > max[i]) inside = false;
        if (std::fabs(d) < 1e-9f) {
            // Nearly parallel to this slab, the segment can't cross its faces, and dividing by d
            // would give huge or undefined values.
            if (from[i] < min[i] || from[i] > max[i]) return std::nullopt;
            continue;
        }
        float t0 = (min[i] - from[i]) / d, t1 = (max[i] - from[i]) / d;
        // Travelling towards lower coordinates meets the max face first.
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo > hi) return std::nullopt;
    }
    if (inside) return std::nullopt;
    return lo;
}

// Whether the segment crosses the box at all (starting inside counts): the cheap test that
// spares a mesh's triangles.
bool CrossesBox(Vector3 a, Vector3 b, const Bounds& box) {
    // EntersBox gives nothing for a start inside, so Contains has to cover that case.
    return box.Contains(a) || EntersBox(a, b, box).has_value();
}

// Where the segment meets the triangle, from either side (hills and roads are open surfaces).
std::optional<float> MeetsTriangle(Vector3 a, Vector3 d, Vector3 p, Vector3 q, Vector3 r) {
    // Solves a + d t = p + u e1 + v e2. With p (0,0,0), q (1,0,0), r (0,1,0), a (0.25,0.25,1) and
    // d (0,0,-2), det is 2, u and v are 0.25 and t is 0.5.
    Vector3 e1 = q - p, e2 = r - p;
    Vector3 h = Vector3::Cross(d, e2);
    float det = Vector3::Dot(e1, h);
    if (std::fabs(det) < 1e-12f) return std::nullopt;  // the segment runs along its plane
    float inv = 1 / det;
    Vector3 s = a - p;
    float u = Vector3::Dot(s, h) * inv;
    if (u < 0 || u > 1) return std::nullopt;
    Vector3 k = Vector3::Cross(s, e1);
    float v = Vector3::Dot(d, k) * inv;
    // u, v and 1 - u - v are the weights of q, r and p; a negative one puts the point outside the
    // triangle.
    if (v < 0 || u + v > 1) return std::nullopt;
    float t = Vector3::Dot(e2, k) * inv;
    if (t < 0 || t > 1) return std::nullopt;
    return t;
}

std::optional<float> EntersMesh(Vector3 a, Vector3 b, const MeshCollider& mesh) {
    if (!mesh.mesh) return std::nullopt;
    // In the mesh's own space: an affine map keeps the fraction along the segment.
    const Transform& t = mesh.node()->transform();
    // The collider's centre offset is taken off the segment's ends once rather than added to each
    // vertex.
    Vector3 la = t.WorldToLocal(a) - mesh.center;
    Vector3 lb = t.WorldToLocal(b) - mesh.center;
    Vector3 d = lb - la;
    const auto& pos = mesh.mesh->positions;
    const auto& idx = mesh.mesh->indices;
    const TriangleRuns& runs = mesh.Runs();
    const std::size_t triangles = idx.size() / 3;
    // Groups, runs and triangles come in index order, not in order along the segment, so a hit
    // doesn't end the search.
    std::optional<float> best;
    for (std::size_t g = 0; g < runs.groups.size(); ++g) {
        if (!CrossesBox(la, lb, runs.groups[g])) continue;
        // Group g owns kRuns consecutive runs, and run r owns kTriangles consecutive triangles;
        // the min trims the last, partly filled one.
        const std::size_t lastRun = std::min(runs.runs.size(), (g + 1) * TriangleRuns::kRuns);
        for (std::size_t r = g * TriangleRuns::kRuns; r < lastRun; ++r) {
            if (!CrossesBox(la, lb, runs.runs[r])) continue;
            const std::size_t last = std::min(triangles, (r + 1) * TriangleRuns::kTriangles);
            for (std::size_t i = r * TriangleRuns::kTriangles * 3; i < last * 3; i += 3) {
                // A triangle naming a vertex past the end of positions is skipped, not read.
                if (idx[i] >= pos.size() || idx[i + 1] >= pos.size() || idx[i + 2] >= pos.size())
                    continue;
                auto hit = MeetsTriangle(la, d, pos[idx[i]], pos[idx[i + 1]], pos[idx[i + 2]]);
                if (hit && (!best || *hit < *best)) best = hit;
            }
        }
    }
    return best;
}

// In the node's local space a rotated box lines up with the axes, so the slab test applies and its
// fraction holds in world space too.
std::optional<float> EntersOrientedBox(Vector3 a, Vector3 b, const BoxCollider& box) {
    const Transform& t = box.node()->transform();
    Vector3 half = box.size * 0.5f;
    return EntersBox(t.WorldToLocal(a), t.WorldToLocal(b), {box.center - half, box.center + half});
}

std::optional<float> EntersSphere(Vector3 a, Vector3 b, const SphereCollider& sphere) {
    const Transform& t = sphere.node()->transform();
    Vector3 s = t.worldScale();
    // Stays a sphere under uneven scale by taking the largest axis: radius 1 with scale (1, -3, 2)
    // becomes 3.
    float radius = sphere.radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    Vector3 c = t.LocalToWorld(sphere.center);
    Vector3 d = b - a, m = a - c;
    float dd = Vector3::Dot(d, d), md = Vector3::Dot(m, d),
          mm = Vector3::Dot(m, m) - radius * radius;
    if (mm <= 0 || dd < 1e-12f) return std::nullopt;  // starts inside, or no segment
    float disc = md * md - dd * mm;
    if (disc < 0) return std::nullopt;
    // The smaller root of dd t² + 2 md t + mm = 0 is the entry. From x = 0 to 10 through a sphere
    // of radius 1 at 5, dd is 100, md -50, mm 24 and disc 100, giving 0.4.
    float hit = (-md - std::sqrt(disc)) / dd;
    if (hit < 0 || hit > 1) return std::nullopt;
    return hit;
}

std::optional<float> Enters(Vector3 a, Vector3 b, const Collider& c) {
    // Uses CrossesBox because a segment can start within the world box and still be outside the
    // shape itself.
    if (!CrossesBox(a, b, c.cachedBounds())) return std::nullopt;  // most of the level
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) return EntersOrientedBox(a, b, *box);
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) return EntersMesh(a, b, *mesh);
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) return EntersSphere(a, b, *sphere);
    return EntersBox(a, b, c.cachedBounds());  // a shape of its own: its world box
}

// Asked at query time, since a gathered collider may since have been switched off, made a trigger
// or given a moving body.
bool StillSolid(const Collider& c) {
    return c.isLive() && !c.destroyRequested() && !c.isTrigger && !c.attachedMovingBody();
}

// The strict comparison keeps the earlier listed collider when two fractions are equal.
void Nearer(std::optional<SolidHit>& first, Vector3 from, Vector3 to, const Collider& c) {
    auto hit = Enters(from, to, c);
    if (hit && (!first || *hit < first->fraction))
        first = SolidHit{*hit, Vector3::Lerp(from, to, *hit), &c};
}

}  // namespace

std::optional<SolidHit> FirstSolidHit(Vector3 from, Vector3 to) {
    std::optional<SolidHit> first;
    for (const Collider* c : Physics::colliders())
        if (StillSolid(*c)) Nearer(first, from, to, *c);
    return first;
}

void SolidsNearby::Cover(const Bounds& region) {
    // Both boxes are axis-aligned, so holding two opposite corners means holding the whole region.
    bool inside = box_.Contains(region.min) && box_.Contains(region.max);
    if (inside && version_ == Physics::collidersVersion()) return;
    version_ = Physics::collidersVersion();
    const Vector3 reach{margin, margin, margin};
    // With the default margin, a region from 0 to 10 on an axis gathers from -30 to 40, and can
    // drift within that without a new pass.
    box_ = {region.min - reach, region.max + reach};
    near_.clear();
    // Inactive ones too: one switched on later is met without a new gathering.
    for (Collider* c : Physics::colliders())
        if (!c->destroyRequested() && !c->isTrigger && c->cachedBounds().Intersects(box_))
            near_.emplace_back(c);
}

// A collider destroyed since the gathering reads as null through its Ref and is passed over.
std::optional<SolidHit> SolidsNearby::FirstHit(Vector3 from, Vector3 to) const {
    std::optional<SolidHit> first;
    for (const Ref<Collider>& ref : near_)
        if (const Collider* c = ref.get(); c && StillSolid(*c)) Nearer(first, from, to, *c);
    return first;
}

}  // namespace engine
