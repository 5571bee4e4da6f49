#include "content/gameplay/TruckTemplates.h"

#include <algorithm>

#include "content/gameplay/CabDoorPlace.h"
#include "content/gameplay/GameplayAssets.h"
#include "content/kit/ShapeKit.h"
#include "content/kit/SurfaceLook.h"
#include "content/models/FigureModel.h"
#include "content/models/TruckModel.h"
#include "content/scenes/Scenes.h"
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

Node* BuildTruck(const std::string& name, const TruckEntry& entry) {
    Node* truck = Node::Create(name);
    truck->tag = "Player";
    auto* body = truck->Add<MovingBody>();
    body->falls = false;
    body->mass = 9000;
    auto* box = truck->Add<BoxCollider>();
    box->size = {2.6f, 3.2f, 8};
    box->center = {0, 1.6f, 0};
    auto* car = truck->Add<vehicle::CarController>();
    car->maxSpeed = entry.topSpeed;
    car->SetDrivingModel(vehicle::MakeDrivingModelFor(*car));

    models::AddTruckModel(truck, entry.shape, entry.paint);
    Node::Create(kDoorStepNode, truck)->transform().SetLocalPosition(DoorStep(entry.shape));

    auto* handler = truck->Add<trundlo::PlayerHendle>();
    handler->drivercharacter = Models(truck, "Drivers", DriverNames(), {-0.6f, 2.2f, 2.6f}, 0);
    handler->character =
        Models(truck, "Characters", CharacterNames(), {0.6f, 2.2f, 2.6f}, DriverNames().size());

    // What a coupled trailer brings behind the cab: its flatbed, and on it the level's container
    // in the colour its trailer waited in. The bed carries no box of its own, which would hide
    // the container inside it.
    const float length = 5.6f;
    const Vector3 cargo{0, 2.75f, models::CabBackZ(entry.shape) - 0.4f - length / 2};
    Node* container = Node::Create("Container", truck);
    models::AddFlatbedModel(container, cargo, {2.5f, 2.6f, length});
    container->Activate(false);
    handler->containerObject = container;
    Node* types = Node::Create("ContainerTypes", truck);
    std::size_t i = 0;
    for (const std::string& kind : ContainerNames()) {
        Node* variant = Node::Create(kind, types);
        models::AddContainerModel(variant, cargo, {2.4f, 2.5f, length - 0.1f}, ContainerColour(i++),
                                  looks::kPaint);
        variant->Activate(false);
        handler->containerType.emplace_back(variant);
    }
    return truck;
}

}  // namespace

std::string TruckObjectName(const std::string& garageName) {
    std::string name = garageName;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return "Truck_" + name;
}

std::vector<TemplateRef> MakeTruckTemplates(const std::vector<TruckEntry>& garage) {
    std::vector<TemplateRef> trucks;
    for (const TruckEntry& entry : garage) {
        std::string name = TruckObjectName(entry.name);
        trucks.push_back(
            std::make_shared<Template>(name, [name, entry] { return BuildTruck(name, entry); }));
    }
    return trucks;
}

std::vector<TruckEntry> ContentTrucks() {
    MenuData data;
    ReadTrucksFile(std::string(ContentDir()) + "/data/menu", data);
    return data.trucks;
}

}  // namespace content
