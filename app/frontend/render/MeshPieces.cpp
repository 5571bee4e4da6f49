#include "app/frontend/render/MeshPieces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace frontend {

using engine::Vector3;

namespace {

struct Cell {
    long x, z;
    bool operator<(const Cell& o) const { return x != o.x ? x < o.x : z < o.z; }
};

Cell CellOf(Vector3 p, float metres) {
    return {static_cast<long>(std::floor(p.x / metres)),
            static_cast<long>(std::floor(p.z / metres))};
}

void Grow(MeshPiece& piece, Vector3 p) {
    piece.min = {std::min(piece.min.x, p.x), std::min(piece.min.y, p.y),
                 std::min(piece.min.z, p.z)};
    piece.max = {std::max(piece.max.x, p.x), std::max(piece.max.y, p.y),
                 std::max(piece.max.z, p.z)};
}

MeshPiece Empty(uint32_t first) {
    constexpr float big = 3.4e38f;
    return {first, 0, {big, big, big}, {-big, -big, -big}, {}, 0};
}

// The one piece of a mesh drawn whole: its sphere round the origin, holding every vertex.
MeshPiece Whole(const std::vector<Vector3>& positions, std::size_t indexCount) {
    MeshPiece piece = Empty(0);
    piece.indexCount = static_cast<uint32_t>(indexCount);
    for (Vector3 p : positions) {
        Grow(piece, p);
        piece.radius = std::max(piece.radius, p.Magnitude());
    }
    return piece;
}

}  // namespace

std::vector<MeshPiece> CutIntoPieces(const std::vector<Vector3>& positions,
                                     std::vector<uint32_t>& indices, float metres) {
    MeshPiece whole = Whole(positions, indices.size());
    std::size_t triangles = indices.size() / 3;
    if (triangles == 0) return {whole};
    bool small = whole.max.x - whole.min.x <= 2 * metres && whole.max.z - whole.min.z <= 2 * metres;
    if (!(metres > 0) || small) return {whole};

    // Each square is numbered as the triangles first reach it: a road's pieces then follow it,
    // so a stretch in view is a run of pieces one draw can take.
    std::map<Cell, uint32_t> numbers;
    std::vector<uint32_t> pieceOf(triangles);
    for (std::size_t t = 0; t < triangles; ++t) {
        Vector3 middle = (positions[indices[3 * t]] + positions[indices[3 * t + 1]] +
                          positions[indices[3 * t + 2]]) /
                         3;
        auto [it, added] =
            numbers.emplace(CellOf(middle, metres), static_cast<uint32_t>(numbers.size()));
        pieceOf[t] = it->second;
    }
    std::vector<uint32_t> order(triangles);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return pieceOf[a] < pieceOf[b]; });

    std::vector<uint32_t> cut;
    cut.reserve(indices.size());
    std::vector<MeshPiece> pieces;
    for (std::size_t i = 0; i < order.size();) {
        MeshPiece piece = Empty(static_cast<uint32_t>(cut.size()));
        std::size_t end = i;
        for (; end < order.size() && pieceOf[order[end]] == pieceOf[order[i]]; ++end)
            for (int k = 0; k < 3; ++k) {
                uint32_t v = indices[3 * order[end] + k];
                cut.push_back(v);
                Grow(piece, positions[v]);
            }
        piece.indexCount = static_cast<uint32_t>(cut.size()) - piece.firstIndex;
        piece.centre = (piece.min + piece.max) * 0.5f;
        for (uint32_t k = piece.firstIndex; k < piece.firstIndex + piece.indexCount; ++k)
            piece.radius =
                std::max(piece.radius, Vector3::Distance(positions[cut[k]], piece.centre));
        pieces.push_back(piece);
        i = end;
    }
    indices = std::move(cut);
    return pieces;
}

bool InsideMesh(const std::vector<Vector3>& positions, const std::vector<uint32_t>& indices,
                const std::vector<MeshPiece>& pieces, Vector3 p) {
    // Each face the line straight up from `p` passes through, +1 where it leaves the solid (the
    // face looks up), -1 where it enters. A point on an edge two faces share belongs to one of
    // them only: an edge holds its points when its ground plan runs the chosen way round.
    int winding = 0;
    const double px = p.x, pz = p.z;
    for (const MeshPiece& piece : pieces) {
        if (p.x < piece.min.x || p.x > piece.max.x || p.z < piece.min.z || p.z > piece.max.z ||
            p.y > piece.max.y)
            continue;
        for (uint32_t i = piece.firstIndex; i + 2 < piece.firstIndex + piece.indexCount; i += 3) {
            Vector3 a = positions[indices[i]], b = positions[indices[i + 1]],
                    c = positions[indices[i + 2]];
            double area = (double(b.x) - a.x) * (double(c.z) - a.z) -
                          (double(b.z) - a.z) * (double(c.x) - a.x);
            if (area == 0) continue;  // stands upright: the line runs along it
            // cross(b - a, c - a).y is -area: a face that looks up turns its plan clockwise.
            int facing = area < 0 ? 1 : -1;
            const Vector3* corner[3] = {&a, &b, &c};
            if (area < 0) std::swap(corner[1], corner[2]);
            bool inside = true;
            double weight[3];
            for (int e = 0; e < 3 && inside; ++e) {
                const Vector3& u = *corner[e];
                const Vector3& v = *corner[(e + 1) % 3];
                double dx = double(v.x) - u.x, dz = double(v.z) - u.z;
                double edge = dx * (pz - u.z) - dz * (px - u.x);
                weight[(e + 2) % 3] = edge;
                inside = edge > 0 || (edge == 0 && (dz < 0 || (dz == 0 && dx < 0)));
            }
            if (!inside) continue;
            double sum = std::fabs(area);
            double height =
                (weight[0] * corner[0]->y + weight[1] * corner[1]->y + weight[2] * corner[2]->y) /
                sum;
            if (height > p.y) winding += facing;
        }
    }
    return winding > 0;
}

}  // namespace frontend
