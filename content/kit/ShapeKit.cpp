#include "content/kit/ShapeKit.h"

#include "content/kit/SurfaceLook.h"

namespace content {

using namespace engine;

MeshShape* AddShape(Node* o, ShapeKind kind, Vector3 size, Vector3 offset, Color color,
                    const std::string& material) {
    auto* shape = o->Add<MeshShape>();
    shape->kind = kind;
    shape->size = size;
    shape->offset = offset;
    shape->color = color;
    SetMaterial(*shape, material);
    return shape;
}

}  // namespace content
