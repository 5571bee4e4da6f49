#include "content/gameplay/TruckTemplates.h"
#include "content/kit/TruckPaints.h"

#include "content/gameplay/GameplayAssets.h"
#include "game/gameplay/PlayerHendle.h"
#include "platform/engine/Engine.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/RealPhysics.h"

namespace content {

using namespace engine;

namespace {

MeshShape* Shape(GameObject* o, ShapeKind kind, Vector3 size, Vector3 offset, Color color,
                 const std::string& material) {
    auto* shape = o->AddComponent<MeshShape>();
    shape->kind = kind;
    shape->size = size;
    shape->offset = offset;
    shape->color = color;
    shape->material = material;
    return shape;
}

// Models picked by index start hidden; the chosen one is shown when the player gets in.
std::vector<Ref<GameObject>> Models(GameObject* parent, const std::string& group,
                                    const std::vector<std::string>& names, Vector3 seat,
                                    Color color) {
    GameObject* holder = GameObject::Create(group, parent);
    std::vector<Ref<GameObject>> models;
    for (const std::string& name : names) {
        GameObject* m = GameObject::Create(name, holder);
        m->transform().localPosition = seat;
        Shape(m, ShapeKind::Cylinder, {0.5f, 1.2f, 0.5f}, {}, color, group + "_" + name);
        m->SetActive(false);
        models.emplace_back(m);
    }
    return models;
}

GameObject* BuildTruck(const std::string& name, Color paint, float topSpeed) {
    GameObject* truck = GameObject::Create("Truck_" + name);
    truck->tag = "Player";
    auto* body = truck->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->mass = 9000;
    auto* box = truck->AddComponent<BoxCollider>();
    box->size = {2.6f, 3.2f, 8};
    box->center = {0, 1.6f, 0};
    auto* car = truck->AddComponent<vehicle::CarController>();
    car->maxSpeed = topSpeed;
    car->SetDrivingModel(vehicle::MakeDrivingModelFor(*car));

    GameObject* chassis = GameObject::Create("Body", truck);
    Shape(chassis, ShapeKind::Box, {2.6f, 1.2f, 8}, {0, 1.0f, 0}, paint, "truck_body");
    GameObject* cab = GameObject::Create("Cab", truck);
    Shape(cab, ShapeKind::Box, {2.6f, 2.0f, 2.4f}, {0, 2.4f, 2.6f}, paint, "truck_cab");

    auto* handler = truck->AddComponent<trundlo::PlayerHendle>();
    handler->drivercharacter =
        Models(truck, "Drivers", DriverNames(), {-0.6f, 2.2f, 2.6f}, {0.9f, 0.7f, 0.5f, 1});
    handler->character =
        Models(truck, "Characters", CharacterNames(), {0.6f, 2.2f, 2.6f}, {0.3f, 0.5f, 0.9f, 1});

    GameObject* container = GameObject::Create("Container", truck);
    Shape(container, ShapeKind::Box, {2.5f, 2.6f, 6}, {0, 3.0f, -1}, {0.5f, 0.5f, 0.5f, 1},
          "container");
    container->SetActive(false);
    handler->containerObject = container;
    GameObject* types = GameObject::Create("ContainerTypes", truck);
    const Color colours[] = {{0.2f, 0.4f, 0.9f, 1}, {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.8f, 0.3f, 1}};
    int i = 0;
    for (const std::string& kind : ContainerNames()) {
        GameObject* variant = GameObject::Create(kind, types);
        Shape(variant, ShapeKind::Box, {2.4f, 2.4f, 5.8f}, {0, 3.0f, -1}, colours[i++ % 3],
              "container_" + kind);
        variant->SetActive(false);
        handler->containerType.emplace_back(variant);
    }
    return truck;
}

}  // namespace

std::vector<PrefabRef> MakeTruckTemplates() {
    const float topSpeeds[] = {20, 22, 24, 25, 26, 28};
    std::vector<PrefabRef> trucks;
    const auto& names = TruckNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string name = names[i];
        Color paint = TruckPaint(i);
        float speed = topSpeeds[i % 6];
        trucks.push_back(std::make_shared<Prefab>(
            "Truck_" + name, [name, paint, speed] { return BuildTruck(name, paint, speed); }));
    }
    return trucks;
}

}  // namespace content
