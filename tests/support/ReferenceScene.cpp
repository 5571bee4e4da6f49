/*
 * Assembles a fixed scene with nothing random in it, so two builds place the same pieces. Shape
 * makes the primitive pieces, TreeMesh one mesh that the trees share, and the UI kit the HUD, all
 * between BeginBuild and EndBuild. The returned struct holds plain, non-owning pointers into the
 * world, so they must not be used after the world is reset.
 */
#include "tests/support/ReferenceScene.h"

#include "content/kit/SurfaceLook.h"
#include "content/kit/UiKit.h"
#include "content/models/PartMeshBuilder.h"

namespace testing_support {

using namespace engine;

namespace {

// Position and angles are local: the truck's and walker's pieces are placed from their parent's
// origin, while pieces with a null parent are placed in the world.
Node* Shape(Node* parent, const char* name, ShapeKind kind, Vector3 pos, Vector3 size, Color color,
            Vector3 euler = {}) {
    Node* o = Node::Create(name, parent);
    o->transform().SetLocalPosition(pos);
    o->transform().SetLocalAnglesDegrees(euler);
    auto* s = o->Add<MeshShape>();
    s->kind = kind;
    s->size = size;
    s->color = color;
    return o;
}

}  // namespace

std::shared_ptr<const MeshData> ReferenceScene::TreeMesh() {
    // The last arguments set the roundness and so the triangle count: 48 for the 12-sided trunk
    // and 2 x 20 x 40 = 1,600 for each crown make the 3,248 the header states.
    models::PartMeshBuilder tree;
    tree.Paint({0.4f, 0.27f, 0.15f, 1}).Cylinder({0, 1.5f, 0}, 0.3f, 3, 12);
    tree.Paint({0.2f, 0.5f, 0.2f, 1}).Sphere({0, 4.2f, 0}, {2.2f, 2.4f, 2.2f}, 20, 40);
    tree.Paint({0.25f, 0.58f, 0.22f, 1}).Sphere({0.6f, 5.6f, 0.3f}, {1.5f, 1.6f, 1.5f}, 20, 40);
    return tree.Build();
}

ReferenceScene ReferenceScene::Build() {
    ReferenceScene scene;
    World::Get().BeginBuild();
    Node* sun = Node::Create("Sun");
    sun->transform().SetAnglesDegrees({50, -30, 0});
    sun->Add<Light>();

    // The ground lies 0.01 below the road, since two planes at one height would flicker through
    // each other.
    Shape(nullptr, "Ground", ShapeKind::Plane, {0, -0.01f, 100}, {600, 1, 600},
          {0.3f, 0.6f, 0.25f, 1});
    Shape(nullptr, "Road", ShapeKind::Plane, {0, 0, 100}, {12, 1, 400}, kRoadColor);
    for (int i = 0; i < 20; ++i) {
        // Odd buildings stand right, even ones left. For i = 5 that gives x = 22, z = 100 and a
        // height of 14. The centre stays at y = 5, so the lowest, 10 high, just reaches the ground
        // and taller ones extend below it.
        float z = 10.0f + static_cast<float>(i) * 18.0f, side = i % 2 ? 1.0f : -1.0f;
        Shape(nullptr, "Building", ShapeKind::Box,
              {side * (16 + static_cast<float>(i % 3) * 3), 5, z},
              {10, 10 + static_cast<float>(i % 4) * 4, 12},
              {0.75f, 0.7f, 0.6f + 0.05f * static_cast<float>(i % 3), 1});
    }
    for (int i = 0; i < 3; ++i)
        Shape(nullptr, "Checkpoint", ShapeKind::Cylinder,
              {0, 0.1f, 40.0f + 50.0f * static_cast<float>(i)}, {8, 0.2f, 8},
              {0.2f, 0.9f, 0.3f, 1});

    // Trees beyond the buildings, round and many-sided as scenery is: the frame holds well over
    // a hundred thousand triangles, as a level in view does.
    auto treeMesh = TreeMesh();
    // i / 2 is an integer division, so trees come in left and right pairs at one z: i = 7 stands
    // at x = 33, z = 44. The 48 trees add 48 x 3,248 = 155,904 triangles from a single shared
    // mesh.
    for (int i = 0; i < 48; ++i) {
        float side = i % 2 ? 1.0f : -1.0f;
        Node* o = Node::Create("Tree", nullptr);
        o->transform().SetLocalPosition({side * (27 + static_cast<float>(i % 5) * 3), 0,
                                         8.0f + static_cast<float>(i / 2) * 12.0f});
        auto* m = o->Add<MeshShape>();
        m->kind = ShapeKind::Mesh;
        m->mesh = treeMesh;
        m->look = content::looks::kFoliage;
    }

    Node* truck = Node::Create("Truck");
    truck->transform().SetLocalPosition({0, 0, 12});
    Shape(truck, "Cab", ShapeKind::Box, {0, 1.9f, 3.2f}, {2.5f, 2.6f, 2.4f}, kTruckColor);
    Shape(truck, "Chassis", ShapeKind::Box, {0, 0.9f, 0}, {2.4f, 0.5f, 9}, {0.2f, 0.2f, 0.22f, 1});
    // Three axles of two wheels. The cylinder's axis is upright, so the 90 degrees about z lay it
    // across the truck; the centre at 0.55 is half the 1.1 diameter, which sets the wheel on the
    // road.
    for (float z : {3.2f, -1.5f, -3.5f})
        for (float x : {-1.2f, 1.2f})
            Shape(truck, "Wheel", ShapeKind::Cylinder, {x, 0.55f, z}, {1.1f, 0.5f, 1.1f},
                  {0.08f, 0.08f, 0.08f, 1}, {0, 0, 90});
    Shape(truck, "Container", ShapeKind::Box, {0, 2.4f, -1.8f}, {2.5f, 2.6f, 6.2f},
          {0.1f, 0.35f, 0.75f, 1});
    scene.truck = truck;

    Node* walker = Node::Create("Walker");
    walker->transform().SetLocalPosition({3, 0, 14});
    Shape(walker, "Body", ShapeKind::Cylinder, {0, 0.9f, 0}, {0.6f, 1.3f, 0.6f},
          {0.2f, 0.4f, 0.8f, 1});
    Shape(walker, "Head", ShapeKind::Sphere, {0, 1.8f, 0}, {0.45f, 0.45f, 0.45f},
          {0.9f, 0.75f, 0.6f, 1});

    // The chase camera: behind and above the truck, pitched down onto it.
    Node* cam = Node::Create("ChaseCamera");
    // At the truck's z = 12 the centre of the view is at 6 - 12 x tan 15°, about 2.8 high, so it
    // falls on the truck.
    cam->transform().SetPosition({0, 6, 0});
    cam->transform().SetAnglesDegrees({15, 0, 0});
    scene.camera = cam->Add<Camera>();
    scene.camera->fieldOfView = 60;

    Node* rain = Node::Create("RainParticles");
    auto* falling = rain->Add<ParticleSystem>();
    falling->emissionRate = 60;
    falling->look = ParticleLook::Rain;

    Node* canvas = content::MakeCanvas("HudCanvas");
    scene.levelText = content::MakeText(canvas, "LevelText", {0, 60, 600, 80, {0.5f, 0}}, "Level 1",
                                        48, Color::White());
    scene.pauseButton = content::MakeButton(canvas, "PauseBtn", {-140, 80, 200, 100, {1, 0}},
                                            "Pause", {}, "button", kButtonColor);
    scene.progressBar = content::MakeFillBar(canvas, "Progress", {0, 140, 600, 24, {0.5f, 0}});
    // A part-filled bar shows both its filled and its empty stretch in one frame.
    scene.progressBar->fillAmount = 0.4f;
    content::MakeText(canvas, "CoinsText", {160, 80, 300, 80, {0, 0}}, "1250$", 56,
                      {1, 0.85f, 0.2f, 1});
    World::Get().EndBuild();
    return scene;
}

}  // namespace testing_support
