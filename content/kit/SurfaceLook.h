#pragma once
// The look content's material names stand for: which shading a shape takes, whether it glows,
// and the part it plays in what moves it. Names are matched by the words in them
// ("truck_glass", "road_asphalt", "brake_light"), so a builder can name its looks freely and
// still get the right one; the renderer sees only the look.
#include <string>
#include <string_view>

#include "platform/engine/MeshShape.h"

namespace content {

engine::ShapeLook LookOfMaterial(std::string_view name);

// Names the shape's material and gives it that name's look.
void SetMaterial(engine::MeshShape& shape, const std::string& name);

}  // namespace content
