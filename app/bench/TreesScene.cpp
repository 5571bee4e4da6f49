/*
 * Fills the global World with a fixed scene in which the number of trees is the one thing that
 * varies. BuildTreesScene resets World and Atmosphere first, so nothing made before the call may
 * be relied on after it, then adds sun, ground, trees and camera and takes a single step. TreeMesh
 * supplies the geometry, once per scene.
 */
#include "app/bench/TreesScene.h"

#include "content/models/PartMeshBuilder.h"

namespace scenes {

using namespace engine;

std::shared_ptr<const MeshData> TreeMesh() {
    models::PartMeshBuilder tree;
    tree.Paint({0.4f, 0.27f, 0.15f, 1}).Cylinder({0, 1.5f, 0}, 0.3f, 3, 12);
    tree.Paint({0.2f, 0.5f, 0.2f, 1}).Sphere({0, 4.2f, 0}, {2.2f, 2.4f, 2.2f}, 20, 40);
    tree.Paint({0.25f, 0.58f, 0.22f, 1}).Sphere({0.6f, 5.6f, 0.3f}, {1.5f, 1.6f, 1.5f}, 20, 40);
    return tree.Build();
}

void BuildTreesScene(int copies) {
    Log::SetStdout(false);
    World::Reset();
    Atmosphere::Reset();
    Atmosphere::skyColor = {0.45f, 0.65f, 0.9f, 1};
    Atmosphere::fog = true;
    Atmosphere::fogColor = {0.7f, 0.72f, 0.75f, 1};
    Atmosphere::fogDensity = 0.004f;
    Node* sun = Node::Create("Sun");
    sun->transform().SetAnglesDegrees({50, -30, 0});
    sun->Add<Light>();
    Node* ground = Node::Create("Ground");
    ground->transform().SetPosition({0, -0.01f, 100});
    auto* g = ground->Add<MeshShape>();
    g->kind = ShapeKind::Plane;
    g->size = {600, 1, 600};
    g->color = {0.3f, 0.6f, 0.25f, 1};
    g->look.shading = Shading::Ground;
    g->look.castsShadow = false;
    // The copies share this one mesh, so a larger count adds nodes but no further vertex data.
    auto tree = TreeMesh();
    for (int i = 0; i < copies; ++i) {
        Node* o = Node::Create("Tree");
        // Five trees to a row: tree 7 is column 2 of row 1, so x is -24 + 24 = 0 and z is 20 + 15
        // = 35.
        o->transform().SetPosition({-24.0f + 12.0f * static_cast<float>(i % 5), 0,
                                    20.0f + 15.0f * static_cast<float>(i / 5)});
        auto* m = o->Add<MeshShape>();
        m->kind = ShapeKind::Mesh;
        m->mesh = tree;
        m->look.shading = Shading::Foliage;
    }
    Node* cam = Node::Create("Camera");
    cam->transform().SetPosition({0, 6, 0});
    cam->transform().SetAnglesDegrees({15, 0, 0});
    auto* c = cam->Add<Camera>();
    c->fieldOfView = 60;
    c->nearClip = 0.3f;
    c->farClip = 1000;
    World::Get().Step(1.0f / 60);
}

}  // namespace scenes
