#include "content/gameplay/TruckTemplates.h"
#include "content/kit/TruckPaints.h"

#include "content/gameplay/CabDoorPlace.h"
#include "content/gameplay/GameplayAssets.h"
#include "content/kit/ShapeKit.h"
#include "content/models/FigureModel.h"
#include "content/models/TruckModel.h"
#include "game/gameplay/PlayerHendle.h"
#include "platform/engine/Engine.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/RealPhysics.h"

namespace content {

using namespace engine;

namespace {

// Models picked by index start hidden; the chosen one is shown when the player gets in.
// Seated: the hips on the seat, the legs down in the footwell out of sight.
std::vector<Ref<Node>> Models(Node* parent, const std::string& group,
                              const std::vector<std::string>& names, Vector3 seat,
                              std::size_t firstLook) {
    Node* holder = Node::Create(group, parent);
    std::vector<Ref<Node>> models;
    for (std::size_t i = 0; i < names.size(); ++i) {
        Node* m = Node::Create(names[i], holder);
        m->transform().SetLocalPosition(seat - Vector3{0, 0.9f, 0});
        models::AddFigureModel(m, models::CrewLook(firstLook + i));
        m->Activate(false);
        models.emplace_back(m);
    }
    return models;
}

Node* BuildTruck(const std::string& name, std::size_t style, Color paint, float topSpeed) {
    Node* truck = Node::Create("Truck_" + name);
    truck->tag = "Player";
    auto* body = truck->Add<Rigidbody>();
    body->falls = false;
    body->mass = 9000;
    auto* box = truck->Add<BoxCollider>();
    box->size = {2.6f, 3.2f, 8};
    box->center = {0, 1.6f, 0};
    auto* car = truck->Add<vehicle::CarController>();
    car->maxSpeed = topSpeed;
    car->SetDrivingModel(vehicle::MakeDrivingModelFor(*car));

    models::AddTruckModel(truck, style, paint);
    Node::Create(kDoorStepNode, truck)->transform().SetLocalPosition(DoorStep(style));

    auto* handler = truck->Add<trundlo::PlayerHendle>();
    handler->drivercharacter = Models(truck, "Drivers", DriverNames(), {-0.6f, 2.2f, 2.6f}, 0);
    handler->character =
        Models(truck, "Characters", CharacterNames(), {0.6f, 2.2f, 2.6f}, DriverNames().size());

    // What a coupled trailer brings behind the cab: its flatbed, and on it the level's container
    // in the colour its trailer waited in. The bed carries no box of its own, which would hide
    // the container inside it.
    const float length = 5.6f;
    const Vector3 cargo{0, 2.75f, models::CabBackZ(style) - 0.4f - length / 2};
    Node* container = Node::Create("Container", truck);
    models::AddFlatbedModel(container, cargo, {2.5f, 2.6f, length});
    container->Activate(false);
    handler->containerObject = container;
    Node* types = Node::Create("ContainerTypes", truck);
    std::size_t i = 0;
    for (const std::string& kind : ContainerNames()) {
        Node* variant = Node::Create(kind, types);
        models::AddContainerModel(variant, cargo, {2.4f, 2.5f, length - 0.1f}, ContainerColour(i++),
                                  "container_" + kind);
        variant->Activate(false);
        handler->containerType.emplace_back(variant);
    }
    return truck;
}

}  // namespace

std::vector<TemplateRef> MakeTruckTemplates() {
    const float topSpeeds[] = {20, 22, 24, 25, 26, 28};
    std::vector<TemplateRef> trucks;
    const auto& names = TruckNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string name = names[i];
        Color paint = TruckPaint(i);
        float speed = topSpeeds[i % 6];
        trucks.push_back(std::make_shared<Template>("Truck_" + name, [name, i, paint, speed] {
            return BuildTruck(name, i, paint, speed);
        }));
    }
    return trucks;
}

}  // namespace content
