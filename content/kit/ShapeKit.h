#pragma once
// A shape on a node of the world, as the front end draws it.
#include "platform/engine/MeshShape.h"
#include "platform/engine/Node.h"

namespace content {

engine::MeshShape* AddShape(engine::Node* o, engine::ShapeKind kind, engine::Vector3 size,
                            engine::Vector3 offset, engine::Color color,
                            const engine::ShapeLook& look);

}  // namespace content
