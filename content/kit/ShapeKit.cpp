/*
 * Adds a mesh shape to a node, fills in its form and look, and returns it for further changes.
 */
#include "content/kit/ShapeKit.h"

namespace content {

using namespace engine;

MeshShape* AddShape(Node* o, ShapeKind kind, Vector3 size, Vector3 offset, Color color,
                    const ShapeLook& look) {
    auto* shape = o->Add<MeshShape>();
    shape->kind = kind;
    shape->size = size;
    shape->offset = offset;
    shape->color = color;
    shape->look = look;
    return shape;
}

}  // namespace content
