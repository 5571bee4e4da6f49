#pragma once
// A scene any renderer can draw, so our frame can be set beside another engine's on the same
// driver: a 600 m ground under the sun with its shadow map and fog, and K copies of one tree in
// rows ahead of the camera. The frame benchmark draws it through EGL, the page at
// `?bench=trees&k=K` in the browser (bench/trees_anchor.sh, bench/three_trees/).
#include <memory>

#include "platform/engine/Engine.h"

namespace scenes {

// Rebuilds the world as the scene with `copies` trees, stepped once so every pose is placed.
void BuildTreesScene(int copies);

// Its tree: a trunk and two round crowns, 3,248 triangles.
std::shared_ptr<const engine::MeshData> TreeMesh();

}  // namespace scenes
