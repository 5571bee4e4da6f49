#include "app/frontend/render/MeshCache.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "content/models/PartMeshBuilder.h"

namespace frontend {

using namespace engine;

namespace {

struct Vertex {
    float position[3];
    float normal[3];
    uint8_t color[4];
};

uint8_t Byte(float v) {
    return static_cast<uint8_t>(math::Clamp01(v) * 255.0f + 0.5f);
}

// Facets round a round primitive's outline at each level of detail, and the least on-screen
// radius (pixels) that each level is for. A level serves radii below the one before it, up to
// where its outline strays a pixel from the true circle (r * (1 - cos(pi / n)) < 1): 20 facets
// up to 80 px, 12 up to 28, 8 up to 12.
constexpr int kRoundSegments[MeshCache::kDetailLevels] = {32, 20, 12, 8};
constexpr float kDetailFromPixels[MeshCache::kDetailLevels] = {80, 28, 12, 0};

bool IsRound(ShapeKind kind) {
    return kind == ShapeKind::Sphere || kind == ShapeKind::Cylinder;
}

int DetailFor(float screenRadius) {
    int level = 0;
    while (level + 1 < MeshCache::kDetailLevels && screenRadius < kDetailFromPixels[level]) ++level;
    return level;
}

// Unit solids centred on the origin in a 1x1x1 box; a plane lies flat in x and z.
MeshData UnitShape(ShapeKind kind, int detail) {
    models::PartMeshBuilder b;
    int segments = kRoundSegments[detail];
    switch (kind) {
        case ShapeKind::Box:
            b.Box({}, Vector3::One());
            break;
        case ShapeKind::Cylinder:
            b.Cylinder({}, 0.5f, 1, segments);
            break;
        case ShapeKind::Sphere:
            b.Sphere({}, {0.5f, 0.5f, 0.5f}, segments / 2, segments);
            break;
        case ShapeKind::Plane:
            // In tiles, so fog and light vary smoothly across a large ground.
            for (int i = 0; i < 8; ++i)
                for (int j = 0; j < 8; ++j) {
                    float x0 = -0.5f + i / 8.0f, z0 = -0.5f + j / 8.0f, s = 1 / 8.0f;
                    b.Quad({x0, 0, z0}, {x0, 0, z0 + s}, {x0 + s, 0, z0 + s}, {x0 + s, 0, z0});
                }
            break;
        case ShapeKind::Mesh:
            break;
    }
    return *b.Build();
}

}  // namespace

bool GpuMesh::Holds(Vector3 local, const MeshPiece& piece) const {
    auto within = [](float v) { return std::fabs(v) <= 0.5f; };
    switch (kind) {
        case ShapeKind::Box:
            return within(local.x) && within(local.y) && within(local.z);
        case ShapeKind::Cylinder:
            return within(local.y) && local.x * local.x + local.z * local.z <= 0.25f;
        case ShapeKind::Sphere:
            return Vector3::Dot(local, local) <= 0.25f;
        case ShapeKind::Plane:
            return false;  // it has no inside
        case ShapeKind::Mesh:
            break;
    }
    // The box round a mesh may hold much it leaves empty (a hall's, a gate's, the hills'): only
    // what its faces enclose counts.
    return piece.Holds(local) && positions && InsideMesh(*positions, cutIndices, pieces, local);
}

GpuMesh Upload(const MeshData& data, float pieceMetres) {
    GpuMesh m;
    if (data.indices.empty() || data.positions.empty()) return m;
    std::vector<Vertex> vertices(data.positions.size());
    m.colored = data.colors.size() == data.positions.size();
    m.closed = data.closed;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vector3 p = data.positions[i];
        Vector3 n = i < data.normals.size() ? data.normals[i] : Vector3::Up();
        Color c = m.colored ? data.colors[i] : Color::White();
        vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {Byte(c.r), Byte(c.g), Byte(c.b), 255}};
    }
    // Indices that point past the vertices would read outside the buffer: such a mesh is
    // drawn without its bad triangles.
    std::vector<uint32_t> indices;
    indices.reserve(data.indices.size());
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
        if (a < vertices.size() && b < vertices.size() && c < vertices.size())
            indices.insert(indices.end(), {a, b, c});
    }
    if (indices.empty()) return m;
    if (indices.size() != data.indices.size()) m.closed = false;  // holes where they were
    m.pieces = CutIntoPieces(data.positions, indices, pieceMetres);
    m.positions = &data.positions;
    m.cutIndices = indices;
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    if (vertices.size() <= 65536) {
        std::vector<uint16_t> narrow(indices.begin(), indices.end());
        m.indexType = GL_UNSIGNED_SHORT;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * 2),
                     narrow.data(), GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4),
                     indices.data(), GL_STATIC_DRAW);
    }
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    m.indexCount = static_cast<GLsizei>(indices.size());
    return m;
}

void Release(GpuMesh& m) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vertices) glDeleteBuffers(1, &m.vertices);
    if (m.indices) glDeleteBuffers(1, &m.indices);
    m = {};
}

MeshCache::MeshCache(float pieceMetres) : pieceMetres_(pieceMetres) {
    for (int k = 0; k < 4; ++k) {
        auto kind = static_cast<ShapeKind>(k);
        for (int d = 0; d < (IsRound(kind) ? kDetailLevels : 1); ++d) {
            GpuMesh& m = primitives_[k][d];
            m = Upload(UnitShape(kind, d));
            m.kind = kind;
            m.positions = nullptr;  // its volume is known without its triangles
            m.cutIndices.clear();
        }
    }
}

MeshCache::~MeshCache() {
    for (auto& levels : primitives_)
        for (GpuMesh& m : levels) Release(m);
    for (auto& [key, e] : meshes_) Release(e.gpu);
}

const GpuMesh* MeshCache::MeshFor(const MeshShape& shape, float screenRadius) {
    if (shape.kind != ShapeKind::Mesh) {
        int detail = IsRound(shape.kind) ? DetailFor(screenRadius) : 0;
        const GpuMesh& m = primitives_[static_cast<int>(shape.kind)][detail];
        return m.indexCount ? &m : nullptr;
    }
    if (!shape.mesh) return nullptr;
    auto it = meshes_.find(shape.mesh.get());
    if (it == meshes_.end())
        it = meshes_
                 .emplace(shape.mesh.get(),
                          Entry{shape.mesh, Upload(*shape.mesh, pieceMetres_), frame_})
                 .first;
    it->second.lastFrame = frame_;
    return it->second.gpu.indexCount ? &it->second.gpu : nullptr;
}

void MeshCache::EndFrame() {
    ++frame_;
    if (frame_ % kFramesKept != 0) return;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastFrame > kFramesKept) {
            Release(it->second.gpu);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace frontend
