#include "content/roads/RoadMesh.h"

#include <algorithm>
#include <cmath>

#include "content/roads/FaceMeshBuilder.h"

namespace content {

using engine::Vector3;

namespace {

constexpr float kBase = -0.3f;  // sides reach below the ground, so no gap shows
constexpr float kPaint = 0.012f;
constexpr float kLineWidth = 0.15f;
constexpr float kDash = 3;

const Vector3 kUp = Vector3::Up();
constexpr float kPi = 3.14159265f;

// Ground is height 0: a ramp point at 2 m gets sides down to -0.3, and a point sunk to -1 gets
// -1.3, so the bottom stays below the top either way.
float Bottom(Vector3 p) {
    return std::min(p.y, 0.0f) + kBase;
}

// Over its last metres a road that ends in the field comes down to just above the ground.
constexpr float kEndTaper = 6;
constexpr float kEndTop = 0.008f;

// A bridge's deck is this thick where it stands clear of the ground; piers carry it.
constexpr float kDeck = 0.6f;
constexpr float kPierEvery = 10;

// How low the sides of a road reach at `p`: into the ground, or on a bridge to the deck's
// underside once it stands higher than its own thickness, so what flows beneath shows.
float Underside(Vector3 p, bool bridge) {
    return bridge ? std::max(Bottom(p), p.y + kRoadTop - kDeck) : Bottom(p);
}

// A pier under a bridge's deck at `s`: a block across most of the deck's width.
void Pier(FaceMeshBuilder& mesh, const RoadSample& s) {
    float top = s.position.y + kRoadTop - kDeck, bottom = Bottom(s.position);
    float across = s.width * 0.4f, along = 0.5f;
    Vector3 r = s.right() * across, f = s.forward * along;
    Vector3 c = s.position;
    auto at = [&](Vector3 p, float y) { return Vector3{p.x, y, p.z}; };
    Vector3 lb = c - r - f, rb = c + r - f, rf = c + r + f, lf = c - r + f;
    mesh.Quad(at(lb, top), at(lb, bottom), at(rb, bottom), at(rb, top), -s.forward);
    mesh.Quad(at(rf, top), at(rf, bottom), at(lf, bottom), at(lf, top), s.forward);
    mesh.Quad(at(rb, top), at(rb, bottom), at(rf, bottom), at(rf, top), s.right());
    mesh.Quad(at(lf, top), at(lf, bottom), at(lb, bottom), at(lb, top), -s.right());
}

Vector3 At(Vector3 p, float height) {
    return {p.x, height, p.z};
}

// A raised strip beside the carriageway from `inner` to `inner + width` metres off the
// centre-line on one side (`side` +1 right, -1 left), `heightA` and `heightB` above the road's
// top at each end.
void EdgeStrip(FaceMeshBuilder& mesh, const RoadSample& a, const RoadSample& b, float side,
               float width, float heightA, float heightB, bool bridge) {
    auto corner = [&](const RoadSample& s, float off) {
        return s.position + s.right() * (side * off);
    };
    float ia = a.width * 0.5f, ib = b.width * 0.5f;
    Vector3 a0 = corner(a, ia), a1 = corner(a, ia + width);
    Vector3 b0 = corner(b, ib), b1 = corner(b, ib + width);
    float topA = a.position.y + kRoadTop + heightA, topB = b.position.y + kRoadTop + heightB;
    Vector3 inward = (a.right() * -side);
    Vector3 footA = At(a0, a.position.y + kRoadTop), footB = At(b0, b.position.y + kRoadTop);
    if (heightA > 0 && heightB > 0)
        mesh.Quad(footA, footB, At(b0, topB), At(a0, topA), inward);
    else if (heightA > 0 || heightB > 0)  // where the kerb comes down to the road
        mesh.Triangle(footA, footB, heightA > 0 ? At(a0, topA) : At(b0, topB), inward);
    mesh.Quad(At(a0, topA), At(b0, topB), At(b1, topB), At(a1, topA), kUp);
    mesh.Quad(At(a1, topA), At(b1, topB), At(b1, Underside(b.position, bridge)),
              At(a1, Underside(a.position, bridge)), -inward);
    if (bridge)  // under the railing, where it overhangs the deck's side
        mesh.Quad(At(a1, Underside(a.position, true)), At(b1, Underside(b.position, true)),
                  At(b0, Underside(b.position, true)), At(a0, Underside(a.position, true)), -kUp);
}

// The cross-section of an edge strip at `s`, closing a run of strips that starts there
// (`facing` -1, facing back along the road) or ends there (+1).
void EdgeEnd(FaceMeshBuilder& mesh, const RoadSample& s, float side, float width, float height,
             float facing, bool bridge) {
    float i = s.width * 0.5f;
    Vector3 p0 = s.position + s.right() * (side * i),
            p1 = s.position + s.right() * (side * (i + width));
    float road = s.position.y + kRoadTop, top = road + height;
    if (height <= 0)  // a kerb come down to the road: only its foot below is left to close
        mesh.Triangle(At(p0, road), At(p1, road), At(p1, Underside(s.position, bridge)),
                      s.forward * facing);
    else
        mesh.Quad(At(p0, road), At(p0, top), At(p1, top), At(p1, Underside(s.position, bridge)),
                  s.forward * facing);
}

// The carriageway's cross-section at `s`, closing it where it starts (`facing` -1) or ends (+1).
void SurfaceEnd(FaceMeshBuilder& mesh, const RoadSample& s, float facing) {
    float h = s.width * 0.5f, top = s.position.y + kRoadTop;
    Vector3 l = s.position - s.right() * h, r = s.position + s.right() * h;
    mesh.Quad(At(l, top), At(r, top), At(r, Bottom(s.position)), At(l, Bottom(s.position)),
              s.forward * facing);
}

// A painted line from `offsetA` metres right of the centre-line at `a` (negative: left) to
// `offsetB` at `b`.
void Line(FaceMeshBuilder& mesh, const RoadSample& a, const RoadSample& b, float offsetA,
          float offsetB) {
    auto p = [&](const RoadSample& s, float offset) {
        Vector3 q = s.position + s.right() * offset;
        return At(q, s.position.y + kRoadTop + kPaint);
    };
    float h = kLineWidth * 0.5f;
    mesh.Quad(p(a, offsetA - h), p(b, offsetB - h), p(b, offsetB + h), p(a, offsetA + h), kUp);
}

// How much of a road's height each sample keeps: 1, falling to 0 at an end left free.
std::vector<float> EndRise(const std::vector<RoadSample>& line, bool startFree, bool endFree) {
    std::vector<float> rise(line.size(), 1.0f);
    if (line.empty()) return rise;
    float length = line.back().distance;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (startFree) rise[i] = std::min(rise[i], line[i].distance / kEndTaper);
        if (endFree) rise[i] = std::min(rise[i], (length - line[i].distance) / kEndTaper);
        rise[i] = std::clamp(rise[i], 0.0f, 1.0f);
    }
    return rise;
}

}  // namespace

RoadMeshes BuildRoadMeshes(const RoadSpec& road, const RoadNetwork& network, std::size_t index) {
    FaceMeshBuilder surface, edges, markings;
    auto pavedByOthers = [&](Vector3 p) { return network.DistanceOffRoad(p, index, 1) <= 0; };
    // An end that runs into nothing paved comes down to the ground over its last metres, its
    // kerbs with it, rather than standing as a slab in the field.
    std::vector<RoadSample> line = network.lines().at(index);
    std::vector<float> rise = EndRise(line, !line.empty() && !pavedByOthers(line.front().position),
                                      !line.empty() && !pavedByOthers(line.back().position));
    if (!road.bridge)
        for (std::size_t i = 0; i < line.size(); ++i)
            line[i].position.y -= (kRoadTop - kEndTop) * (1 - rise[i]);
    float edgeHeight = road.bridge ? kRailingHeight : road.kerbs ? kKerbHeight : 0;
    bool running[2] = {false, false};  // whether each side's edge strip is open at this sample
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const RoadSample& a = line[i];
        const RoadSample& b = line[i + 1];
        float ha = a.width * 0.5f, hb = b.width * 0.5f;
        Vector3 la = a.position - a.right() * ha, ra = a.position + a.right() * ha;
        Vector3 lb = b.position - b.right() * hb, rb = b.position + b.right() * hb;
        float ya = a.position.y + kRoadTop, yb = b.position.y + kRoadTop;
        surface.Quad(At(la, ya), At(lb, yb), At(rb, yb), At(ra, ya), kUp);
        // Sides, for where the road stands above the ground (a ramp or a bridge).
        bool bridge = road.bridge;
        auto low = [&](const RoadSample& s) { return Underside(s.position, bridge); };
        surface.Quad(At(la, ya), At(lb, yb), At(lb, low(b)), At(la, low(a)), -a.right());
        surface.Quad(At(ra, ya), At(rb, yb), At(rb, low(b)), At(ra, low(a)), a.right());
        if (bridge && low(a) > Bottom(a.position) + 0.01f) {
            // The deck's underside, and a pier wherever a run of piers falls due.
            surface.Quad(At(la, low(a)), At(lb, low(b)), At(rb, low(b)), At(ra, low(a)), -kUp);
            if (std::floor(a.distance / kPierEvery) != std::floor(b.distance / kPierEvery))
                Pier(surface, b);
        }

        for (int k = 0; k < 2; ++k) {
            float side = k == 0 ? -1.0f : 1.0f;
            Vector3 edgeA = a.position + a.right() * (side * (ha + kKerbWidth * 0.5f));
            Vector3 edgeB = b.position + b.right() * (side * (hb + kKerbWidth * 0.5f));
            float riseA = road.bridge ? 1 : rise[i], riseB = road.bridge ? 1 : rise[i + 1];
            bool built = edgeHeight > 0 && !pavedByOthers(edgeA) && !pavedByOthers(edgeB);
            if (built && !running[k])
                EdgeEnd(edges, a, side, kKerbWidth, edgeHeight * riseA, -1, road.bridge);
            if (!built && running[k])
                EdgeEnd(edges, a, side, kKerbWidth, edgeHeight * riseA, 1, road.bridge);
            if (built)
                EdgeStrip(edges, a, b, side, kKerbWidth, edgeHeight * riseA, edgeHeight * riseB,
                          road.bridge);
            running[k] = built;
        }
        if (!road.markings || pavedByOthers(a.position) || pavedByOthers(b.position)) continue;
        float middle = (a.distance + b.distance) * 0.5f;
        if (a.width >= 6 && std::fmod(middle, 2 * kDash) < kDash) Line(markings, a, b, 0, 0);
        for (float side : {-1.0f, 1.0f})  // edge lines a little in from the kerbs
            Line(markings, a, b, side * (ha - 0.35f), side * (hb - 0.35f));
    }
    if (line.size() >= 2) {
        SurfaceEnd(surface, line.front(), -1);
        SurfaceEnd(surface, line.back(), 1);
    }
    for (int k = 0; k < 2 && !line.empty(); ++k)
        if (running[k])
            EdgeEnd(edges, line.back(), k == 0 ? -1.0f : 1.0f, kKerbWidth,
                    edgeHeight * (road.bridge ? 1 : rise.back()), 1, road.bridge);
    RoadMeshes meshes{surface.Take(), edges.Take(), markings.Take()};
    // Capped at both ends and sunk below the ground, the surface and every run of strips hide
    // their own back faces.
    meshes.surface.closed = !meshes.surface.indices.empty();
    meshes.edges.closed = true;
    return meshes;
}

engine::MeshData BuildJunctionMesh(const JunctionSpec& junction) {
    FaceMeshBuilder mesh;
    constexpr int kSides = 32;
    Vector3 c = junction.position;
    float top = c.y + kRoadTop + 0.004f;  // just above the roads that meet in it
    for (int i = 0; i < kSides; ++i) {
        float a0 = 2 * 3.14159265f * static_cast<float>(i) / kSides;
        float a1 = 2 * 3.14159265f * static_cast<float>(i + 1) / kSides;
        Vector3 p0{c.x + junction.radius * std::sin(a0), top, c.z + junction.radius * std::cos(a0)};
        Vector3 p1{c.x + junction.radius * std::sin(a1), top, c.z + junction.radius * std::cos(a1)};
        mesh.Triangle(At(c, top), p0, p1, kUp);
        Vector3 out = (p0 + p1 - c * 2);
        out.y = 0;
        mesh.Quad(p0, p1, At(p1, Bottom(c)), At(p0, Bottom(c)), out.Normalized());
    }
    return mesh.Take();
}

std::vector<JunctionMouth> JunctionMouths(const JunctionSpec& junction,
                                          const RoadNetwork& network) {
    struct Crossing {
        JunctionMouth mouth;
        std::size_t road;
    };
    std::vector<Crossing> crossings;
    Vector3 c = junction.position;
    float r = junction.radius;
    auto inside = [&](Vector3 p) {
        float dx = p.x - c.x, dz = p.z - c.z;
        return dx * dx + dz * dz < r * r;
    };
    const auto& lines = network.lines();
    for (std::size_t road = 0; road < lines.size(); ++road) {
        const auto& line = lines[road];
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const RoadSample &a = line[i], &b = line[i + 1];
            if (inside(a.position) == inside(b.position)) continue;
            // Where the segment crosses the rim, by halving (a fixed count of steps).
            float lo = 0, hi = 1;
            bool loInside = inside(a.position);
            for (int step = 0; step < 20; ++step) {
                float mid = (lo + hi) * 0.5f;
                if (inside(a.position + (b.position - a.position) * mid) == loInside)
                    lo = mid;
                else
                    hi = mid;
            }
            Vector3 p = a.position + (b.position - a.position) * lo;
            float width = a.width + (b.width - a.width) * lo;
            JunctionMouth m;
            m.bearing = std::atan2(p.x - c.x, p.z - c.z);
            m.halfAngle = std::asin(std::min(1.0f, width * 0.5f / r));
            crossings.push_back({m, road});
        }
    }
    // A road crossing the rim twice runs through; one crossing once ends inside.
    auto passes = [&](std::size_t road) {
        return std::count_if(crossings.begin(), crossings.end(),
                             [&](const Crossing& x) { return x.road == road; }) >= 2;
    };
    bool anyPasses = std::any_of(crossings.begin(), crossings.end(),
                                 [&](const Crossing& x) { return passes(x.road); });
    std::size_t mainA = crossings.size(), mainB = crossings.size();
    if (!anyPasses) {
        // Roads that all end here: the two mouths most nearly opposite make the main road.
        float best = 0.5f;  // within about 30 degrees of straight on
        for (std::size_t i = 0; i < crossings.size(); ++i)
            for (std::size_t j = i + 1; j < crossings.size(); ++j) {
                float turn = std::abs(std::remainder(
                    crossings[i].mouth.bearing - crossings[j].mouth.bearing, 2 * kPi));
                if (kPi - turn < best) best = kPi - turn, mainA = i, mainB = j;
            }
    }
    std::vector<JunctionMouth> mouths;
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        JunctionMouth m = crossings[i].mouth;
        bool main = anyPasses ? passes(crossings[i].road) : (i == mainA || i == mainB);
        m.givesWay = crossings.size() >= 3 && !main;
        mouths.push_back(m);
    }
    return mouths;
}

engine::MeshData BuildJunctionMarkings(const JunctionSpec& junction, const RoadNetwork& network) {
    FaceMeshBuilder mesh;
    std::vector<JunctionMouth> mouths = JunctionMouths(junction, network);
    Vector3 c = junction.position;
    float r = junction.radius;
    float y = c.y + kRoadTop + 0.004f + kPaint;
    auto onDisc = [&](float bearing, float radius) {
        return Vector3{c.x + radius * std::sin(bearing), y, c.z + radius * std::cos(bearing)};
    };
    auto inMouth = [&](float bearing) {
        return std::any_of(mouths.begin(), mouths.end(), [&](const JunctionMouth& m) {
            return std::abs(std::remainder(bearing - m.bearing, 2 * kPi)) < m.halfAngle;
        });
    };
    // The edge line, as the roads' own lie 0.35 m in from their edges, in short pieces round
    // the rim wherever no road comes in.
    constexpr int kPieces = 96;
    float edge = r - 0.35f, h = kLineWidth * 0.5f;
    for (int i = 0; i < kPieces; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / kPieces;
        float a1 = 2 * kPi * static_cast<float>(i + 1) / kPieces;
        if (inMouth(a0) || inMouth(a1) || inMouth((a0 + a1) * 0.5f)) continue;
        mesh.Quad(onDisc(a0, edge + h), onDisc(a1, edge + h), onDisc(a1, edge - h),
                  onDisc(a0, edge - h), kUp);
    }
    // Give way: a double row of short dashes across the side road's mouth, on the rim.
    for (const JunctionMouth& m : mouths) {
        if (!m.givesWay) continue;
        Vector3 out{std::sin(m.bearing), 0, std::cos(m.bearing)};
        Vector3 across{out.z, 0, -out.x};
        float half = r * std::sin(m.halfAngle);
        Vector3 mouth = c + out * (r * std::cos(m.halfAngle));
        for (float row : {0.3f, 0.9f}) {
            Vector3 middle = mouth + out * row;
            for (float s = -half + 0.2f; s + 0.6f <= half; s += 1.2f) {
                Vector3 a = middle + across * s, b = middle + across * (s + 0.6f);
                Vector3 w = out * 0.15f;
                mesh.Quad(At(a - w, y), At(b - w, y), At(b + w, y), At(a + w, y), kUp);
            }
        }
    }
    return mesh.Take();
}

PavedArea ParkingApron(const ParkingBaySpec& bay) {
    constexpr float kAround = 4;  // metres of apron on every side of the bay
    return {bay.position, bay.yaw, bay.width + 2 * kAround, bay.length + 2 * kAround};
}

engine::MeshData BuildParkingBayMesh(const ParkingBaySpec& bay) {
    FaceMeshBuilder mesh;
    engine::Quaternion turn = engine::Quaternion::FromAngles(0, bay.yaw, 0);
    float y = bay.position.y + kRoadTop + 2 * kPaint;
    auto p = [&](float x, float z) {
        Vector3 q = bay.position + turn * Vector3{x, 0, z};
        return At(q, y);
    };
    float w = bay.width * 0.5f, l = bay.length * 0.5f, h = kLineWidth;
    mesh.Quad(p(-w, -l), p(-w + h, -l), p(-w + h, l), p(-w, l), kUp);  // left side
    mesh.Quad(p(w - h, -l), p(w, -l), p(w, l), p(w - h, l), kUp);      // right side
    mesh.Quad(p(-w, l - h), p(w, l - h), p(w, l), p(-w, l), kUp);      // far end
    mesh.Quad(p(-w, -l), p(w, -l), p(w, -l + h), p(-w, -l + h), kUp);  // near end
    // A cross marks the bay's middle, where the truck stands.
    mesh.Quad(p(-h, -1), p(h, -1), p(h, 1), p(-h, 1), kUp);
    mesh.Quad(p(-1, -h), p(1, -h), p(1, h), p(-1, h), kUp);
    return mesh.Take();
}

}  // namespace content
