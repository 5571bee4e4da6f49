#pragma once
// The street's furniture built in code: buildings with windows, doors and roofs in a few styles;
// parked cars and vans; a trailer with its chassis, wheels, legs and kingpin; the hills round a
// level. Each is one mesh with its own colours, shared by every copy of the same kind.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/MeshShape.h"
#include "platform/engine/Node.h"

namespace models {

inline constexpr int kBuildingStyles = 3;
// A building `size` across, its front (door) facing +z, standing on the node's origin.
void AddBuildingModel(engine::Node* parent, engine::Vector3 size, int style);

// A car or a van about `size` (width, height, length), facing +z, wheels on the origin's ground.
// `variant` picks the body and its paint.
void AddVehicleModel(engine::Node* parent, engine::Vector3 size, uint32_t variant);

// A trailer whose load box is `size`, centred on the node (as a level's object is), in `color`;
// its kingpin end is at +z.
void AddTrailerModel(engine::Node* parent, engine::Vector3 size, engine::Color color);

// Shipping containers stacked to fill a box `size` centred on the node, in shades of `color`.
void AddContainerStack(engine::Node* parent, engine::Vector3 size, engine::Color color);

// The triangles these models of `size` are built of, reckoned from the size alone, so that a
// level's budget can bound what its sizes make before anything is built. Exact for the stack and
// the trailer; for a building never fewer than it has (its door takes a window's place).
std::size_t ContainerStackTriangles(engine::Vector3 size);
std::size_t TrailerTriangles(engine::Vector3 size);
std::size_t BuildingTriangles(engine::Vector3 size);

// Hills all round the rectangle from `min` to `max` (x and z), `margin` metres beyond it.
std::shared_ptr<const engine::MeshData> HillsMesh(engine::Vector3 min, engine::Vector3 max,
                                                  float margin);

}  // namespace models
