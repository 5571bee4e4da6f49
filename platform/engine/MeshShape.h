#pragma once
// What a front end draws for an object of the world: a flat-shaded shape and its colour.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class ShapeKind { Box, Cylinder, Sphere, Plane };

class MeshShape : public Component {
  public:
    ShapeKind kind = ShapeKind::Box;
    Vector3 size = Vector3::One();  // local size before the transform's scale
    Vector3 offset = Vector3::Zero();
    Color color{0.7f, 0.7f, 0.7f, 1};
    std::string material;  // a name for the look ("road", "truck_body", ...)
};

}  // namespace engine
