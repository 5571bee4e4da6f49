/*
 * Collects triangles into one mesh, giving each corner its own vertex so that neighbouring faces
 * keep separate normals and flat shading.
 */
#include "content/roads/FaceMeshBuilder.h"

namespace content {

using engine::Vector3;

uint32_t FaceMeshBuilder::Vertex(Vector3 p, Vector3 normal) {
    mesh_.positions.push_back(p);
    mesh_.normals.push_back(normal);
    return static_cast<uint32_t>(mesh_.positions.size() - 1);
}

void FaceMeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 normal) {
    // A cross product pointing away from `normal` means the corners wind the wrong way; swapping
    // two reverses them.
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), normal) < 0) std::swap(b, c);
    mesh_.indices.push_back(Vertex(a, normal));
    mesh_.indices.push_back(Vertex(b, normal));
    mesh_.indices.push_back(Vertex(c, normal));
}

void FaceMeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    // Splits along the a-c diagonal, so the corners must go round a convex outline.
    Triangle(a, b, c, normal);
    Triangle(a, c, d, normal);
}

void FaceMeshBuilder::Append(const engine::MeshData& other) {
    // Taken before the insert: with 6 vertices present, the other mesh's index 2 becomes 8.
    auto base = static_cast<uint32_t>(mesh_.positions.size());
    mesh_.positions.insert(mesh_.positions.end(), other.positions.begin(), other.positions.end());
    mesh_.normals.insert(mesh_.normals.end(), other.normals.begin(), other.normals.end());
    for (uint32_t i : other.indices) mesh_.indices.push_back(base + i);
}

}  // namespace content
