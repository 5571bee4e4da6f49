/*
 * Turns a road's control points into closely spaced samples and measures how far ground positions
 * lie from the resulting line. Sampling takes two passes: the first places positions and widths,
 * the second derives headings and running distances from neighbouring samples. Queries flatten the
 * position, project it onto one segment or each in turn, then adjust the result where it falls at
 * a road end.
 */
#include "content/roads/CentreLine.h"

#include <algorithm>
#include <cmath>

namespace content {

using engine::Vector3;

namespace {

// Centripetal Catmull-Rom: it never loops or overshoots between close points.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    auto knot = [](float ti, Vector3 a, Vector3 b) {
        // The floor keeps knots apart when two points coincide; otherwise the interpolation below
        // would divide by zero.
        return ti + std::max(1e-4f, std::sqrt(Vector3::Distance(a, b)));
    };
    float t0 = 0, t1 = knot(t0, p0, p1), t2 = knot(t1, p1, p2), t3 = knot(t2, p2, p3);
    // Maps t onto the span between p1 and p2, so t = 0 yields p1 and t = 1 yields p2.
    float u = t1 + (t2 - t1) * t;
    auto lerp = [](Vector3 a, Vector3 b, float ta, float tb, float x) {
        return a * ((tb - x) / (tb - ta)) + b * ((x - ta) / (tb - ta));
    };
    Vector3 a1 = lerp(p0, p1, t0, t1, u), a2 = lerp(p1, p2, t1, t2, u),
            a3 = lerp(p2, p3, t2, t3, u);
    Vector3 b1 = lerp(a1, a2, t0, t2, u), b2 = lerp(a2, a3, t1, t3, u);
    return lerp(b1, b2, t1, t2, u);
}

Vector3 Level(Vector3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

std::vector<RoadSample> SampleCentreLine(const RoadSpec& road, float step) {
    std::vector<RoadSample> line;
    const auto& p = road.points;
    if (p.size() < 2) return line;
    // Points without a listed width count as 8 metres wide.
    auto width = [&](std::size_t i) { return i < road.widths.size() ? road.widths[i] : 8.0f; };
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        // The ends continue straight, as if a point lay beyond each.
        Vector3 before = i > 0 ? p[i - 1] : p[0] * 2 - p[1];
        Vector3 after = i + 2 < p.size() ? p[i + 2] : p[i + 1] * 2 - p[i];
        float chord = Vector3::Distance(p[i], p[i + 1]);
        // A 5 m chord with a step of 2 gives ceil(2.5) = 3 pieces. Coincident points still get
        // one; `step` must be above zero.
        int pieces = std::max(1, static_cast<int>(std::ceil(chord / step)));
        // Stops short of t = 1, since the next span's first sample, or the closing one after the
        // loop, supplies that point.
        for (int k = 0; k < pieces; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(pieces);
            RoadSample s;
            s.position = CatmullRom(before, p[i], p[i + 1], after, t);
            s.width = width(i) + (width(i + 1) - width(i)) * t;
            line.push_back(s);
        }
    }
    RoadSample last;
    last.position = p.back();
    last.width = width(p.size() - 1);
    line.push_back(last);
    for (std::size_t i = 0; i < line.size(); ++i) {
        Vector3 a = line[i > 0 ? i - 1 : 0].position;
        Vector3 b = line[std::min(i + 1, line.size() - 1)].position;
        Vector3 f = Level(b - a);
        // Neighbours that coincide on the ground give no direction, so a fixed one stands in.
        line[i].forward = f.Magnitude() > 1e-5f ? f.Normalized() : Vector3::Forward();
        // Builds on the previous sample's total, so the order of visits matters. Heights count
        // here, unlike in the nearest-point queries.
        if (i > 0)
            line[i].distance =
                line[i - 1].distance + Vector3::Distance(line[i - 1].position, line[i].position);
    }
    return line;
}

// With width 8, a position 3 m past the end and 6 m to the side gives max(3, 6 - 4) = 3.
float NearestOnLine::offRoad() const {
    if (beyond > 0) return std::max(beyond, across - width * 0.5f);
    return distance - width * 0.5f;
}

float LineLength(const std::vector<RoadSample>& line) {
    return line.empty() ? 0 : line.back().distance;
}

namespace {

// Segment i's point nearest to q, on the ground.
NearestOnLine OnSegment(const std::vector<RoadSample>& line, std::size_t i, Vector3 q) {
    NearestOnLine near;
    Vector3 a = Level(line[i].position), b = Level(line[i + 1].position);
    Vector3 ab = b - a;
    float len2 = Vector3::Dot(ab, ab);
    // Clamping holds the result between the two samples; a segment with no ground length uses its
    // first.
    float t = len2 > 0 ? std::clamp(Vector3::Dot(q - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    near.distance = Vector3::Distance(q, a + ab * t);
    near.point = Vector3::Lerp(line[i].position, line[i + 1].position, t);
    near.width = line[i].width + (line[i + 1].width - line[i].width) * t;
    near.segment = i;
    return near;
}

// Past an end, the square end of the carriageway counts.
void SquareEnds(const std::vector<RoadSample>& line, Vector3 q, NearestOnLine& best) {
    for (bool front : {true, false}) {
        const RoadSample& end = front ? line.front() : line.back();
        // An end matters only when the nearest point lies on it.
        if (Vector3::Distance(Level(best.point), Level(end.position)) > 1e-4f) continue;
        Vector3 outward = front ? end.forward * -1.0f : end.forward;
        float along = Vector3::Dot(q - Level(end.position), outward);
        if (along <= 0) continue;
        best.beyond = along;
        best.across = std::fabs(Vector3::Dot(q - Level(end.position), end.right()));
    }
}

}  // namespace

// `segment + 1` must be a valid index too.
float SegmentDistance(const std::vector<RoadSample>& line, std::size_t segment, Vector3 p) {
    return OnSegment(line, segment, Level(p)).distance;
}

NearestOnLine NearestAtSegment(const std::vector<RoadSample>& line, std::size_t segment,
                               Vector3 p) {
    Vector3 q = Level(p);
    NearestOnLine best = OnSegment(line, segment, q);
    SquareEnds(line, q, best);
    return best;
}

NearestOnLine NearestPoint(const std::vector<RoadSample>& line, Vector3 p) {
    NearestOnLine best;
    Vector3 q = Level(p);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        NearestOnLine near = OnSegment(line, i, q);
        // The strict comparison keeps the earliest of equally near segments.
        if (near.distance < best.distance) best = near;
    }
    if (line.size() >= 2) SquareEnds(line, q, best);
    if (line.size() == 1) {
        best.point = line[0].position;
        best.width = line[0].width;
        best.distance = Vector3::Distance(q, Level(line[0].position));
    }
    return best;
}

}  // namespace content
