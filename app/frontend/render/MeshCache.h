#pragma once
// The GPU's copies of the meshes the world draws: the unit primitives of the engine's shape
// kinds, made once at a few levels of detail, and content's meshes, uploaded the first time
// they are seen and released a while after they were last drawn.
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/frontend/render/Gl.h"
#include "app/frontend/render/MeshPieces.h"
#include "platform/engine/MeshShape.h"

namespace frontend {

struct GpuMesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_INT;  // 16-bit where the vertices allow: half the reading
    bool colored = false;                // carries its own vertex colours
    bool closed = false;                 // its back faces never show (see MeshData::closed)
    engine::ShapeKind kind = engine::ShapeKind::Mesh;
    // What the views cull it by: one piece, or the squares of the ground a long mesh is cut into.
    std::vector<MeshPiece> pieces;
    // Its triangles as the pieces hold them, to tell a point inside it (a primitive's volume is
    // known without them).
    const std::vector<engine::Vector3>* positions = nullptr;
    std::vector<uint32_t> cutIndices;
    // Whether `local` (in the mesh's space) is inside what `piece` of it draws (see InsideMesh).
    bool Holds(engine::Vector3 local, const MeshPiece& piece) const;
};

class MeshCache {
  public:
    static constexpr int kFramesKept = 120;
    // Round primitives come in these many levels of detail, 0 the finest.
    static constexpr int kDetailLevels = 4;

    // `pieceMetres`: how wide a square of the ground each piece of a long mesh takes (0: none
    // is cut).
    explicit MeshCache(float pieceMetres = kPieceMetres);
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The mesh to draw for a shape, or nothing when it has no triangles. A round primitive
    // (sphere, cylinder) covering `screenRadius` pixels gets as many facets as make its
    // outline look round at that size; other shapes are drawn as they are.
    const GpuMesh* MeshFor(const engine::MeshShape& shape, float screenRadius = 1e9f);
    // Once a frame: lets go of meshes nothing drew for a while.
    void EndFrame();
    std::size_t uploaded() const { return meshes_.size(); }

  private:
    struct Entry {
        std::shared_ptr<const engine::MeshData> data;  // kept so its address stays its own
        GpuMesh gpu;
        long lastFrame = 0;
    };
    GpuMesh primitives_[4][kDetailLevels];  // a box or plane has only its level 0
    std::unordered_map<const engine::MeshData*, Entry> meshes_;
    long frame_ = 0;
    float pieceMetres_;
};

GpuMesh Upload(const engine::MeshData& data, float pieceMetres = kPieceMetres);
void Release(GpuMesh& mesh);

}  // namespace frontend
