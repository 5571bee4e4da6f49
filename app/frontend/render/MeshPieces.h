#pragma once
// A mesh as pieces the views can drop one by one. A level's road, its kerbs and its railings
// run for kilometres; drawn whole, each is in every view and every shadow. Cut into squares of
// the ground tens of metres across, only the pieces a view holds are drawn. A piece is a run of
// the mesh's own triangles: the indices are reordered so each piece's lie together, and the
// vertices are left as they are, so pieces meet on bit-identical edges.
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace frontend {

struct MeshPiece {
    uint32_t firstIndex = 0, indexCount = 0;
    engine::Vector3 min, max;  // a box round its triangles, in the mesh's space
    engine::Vector3 centre;    // of a sphere holding them
    float radius = 0;
    bool Holds(engine::Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
               p.z <= max.z;
    }
};

// How wide a square of the ground one piece takes: tens of metres, so a view drops most of a
// long road while a frame's draws stay few.
inline constexpr float kPieceMetres = 48;

// Cuts the triangles (`indices`, three each into `positions`) into the squares `metres` across
// their middles fall in, rewriting `indices` piece by piece, the pieces in the order the
// triangles first reach them (so consecutive pieces of a road are neighbours), each piece's
// triangles in their own order. A mesh no more than two squares
// across, or `metres` of 0, stays one piece in its own order, whose sphere is centred on the
// mesh's origin (where a model's node stands). Every index must name a vertex.
std::vector<MeshPiece> CutIntoPieces(const std::vector<engine::Vector3>& positions,
                                     std::vector<uint32_t>& indices, float metres = kPieceMetres);

// Whether `p` lies inside a mesh (its triangles facing out, cross(b - a, c - a) pointing out),
// whose triangles `pieces` hold: of the faces straight above it, more look up (are left through)
// than down (are entered). Exact for a closed mesh, parts overlapping or not (a union of solids);
// an open one holds what lies under it (a hill's slopes, a roof), not what lies beside or above.
bool InsideMesh(const std::vector<engine::Vector3>& positions, const std::vector<uint32_t>& indices,
                const std::vector<MeshPiece>& pieces, engine::Vector3 p);

}  // namespace frontend
