#pragma once
// Unit meshes of the engine's shape kinds, centred on the origin in a 1x1x1 box
// (a plane lies flat in x and z). Built once; the renderer scales them by the shape's size.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/MeshShape.h"

namespace desktop {

struct Triangle {
    engine::Vector3 a, b, c;
};

const std::vector<Triangle>& UnitMesh(engine::ShapeKind kind);

}  // namespace desktop
