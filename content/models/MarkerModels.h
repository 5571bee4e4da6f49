#pragma once
// What a player sees of the route's trigger volumes: the volumes themselves draw nothing, these
// markers stand where they are. Each is a mesh with its own colours, except the parts that
// change colour at run time (a gate's lamps, the ring), which take their shape's colour.
#include <cstddef>
#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/MeshShape.h"
#include "platform/engine/Node.h"

namespace models {

// An arch over the road `span` metres between its posts, its feet at the origin; the lamp bar
// under the beam is returned so it can be lit.
engine::MeshShape* AddCheckpointGate(engine::Node* parent, float span);

// A flat ring on the ground, `radius` metres across its middle, glowing in `color`.
engine::MeshShape* AddGroundRing(engine::Node* parent, float radius, engine::Color color);

// A road sign on a post, its board facing -z (towards a driver coming along +z), showing a
// turn to the right (`right`) or to the left.
void AddTurnSign(engine::Node* parent, bool right);

// Chevrons painted on the ground pointing along +z, `length` metres in all.
void AddGroundArrow(engine::Node* parent, float length);

// The reversing guide on the ground, `size` (width, -, length) centred on the node: side lines
// and cross bars in `color`, not a slab.
void AddReversingGuide(engine::Node* parent, engine::Vector3 size, engine::Color color);
// The triangles a guide of `size` is built of.
std::size_t ReversingGuideTriangles(engine::Vector3 size);

// A pair of boot prints side by side on the ground, pointing along +z: one step of a trail.
// They take the shape's colour, so a trail can light them one after another.
std::shared_ptr<const engine::MeshData> BootPrintsMesh();

// A chequered flag on a pole, the pole's foot at the origin.
void AddGoalFlag(engine::Node* parent);

}  // namespace models
