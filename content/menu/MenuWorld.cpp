// The menu's 3D view: environment, garage, drivers and characters, cameras and the intro.
#include <cmath>

#include "content/kit/SurfaceLook.h"
#include "content/menu/IntroFlyby.h"
#include "content/menu/MenuSceneParts.h"
#include "content/menu/ShowroomLight.h"
#include "content/menu/Turntable.h"
#include "content/models/FigureModel.h"
#include "content/models/GarageHall.h"
#include "content/models/TruckModel.h"
#include "game/menu/MainMenuCamera.h"

namespace content {

using namespace engine;

namespace {
Node* MakeModel(Node* parent, const std::string& name, Vector3 at, bool shown,
                ShapeKind kind = ShapeKind::Box, Vector3 size = Vector3::One(),
                Color color = {0.7f, 0.7f, 0.7f, 1}, const ShapeLook& look = looks::kPlain) {
    Node* model = Node::Create(name, parent);
    model->transform().SetLocalPosition(at);
    auto* shape = model->Add<MeshShape>();
    shape->kind = kind;
    shape->size = size;
    shape->offset = {0, kind == ShapeKind::Plane ? 0.0f : size.y / 2, 0};
    shape->color = color;
    shape->look = look;
    model->Activate(shown);
    return model;
}

// One of the crew, facing the camera that shows them.
Node* MakePerson(Node* parent, const std::string& name, Vector3 at, bool shown,
                 std::size_t appearance) {
    Node* person = Node::Create(name, parent);
    person->transform().SetLocalPosition(at);
    person->transform().SetLocalRotation(Quaternion::FromAngles(0, 180, 0));
    models::AddFigureModel(person, models::CrewAppearance(appearance));
    person->Activate(shown);
    return person;
}

// A truck as the showroom shows it, the same model and paint as on the road, turned to the
// camera three-quarter front.
Node* MakeShowroomTruck(Node* parent, std::size_t index, const TruckEntry& entry) {
    Node* truck = Node::Create("Truck" + std::to_string(index), parent);
    truck->transform().SetAnglesDegrees({0, 145, 0});
    truck->Add<Turntable>();
    models::AddTruckModel(truck, entry.shape, entry.paint);
    truck->Activate(index == 0);
    return truck;
}

Node* MakeCamera(const std::string& name, Vector3 at, int depth, bool shown) {
    Node* o = Node::Create(name);
    o->transform().SetLocalPosition(at);
    o->Add<Camera>()->depth = depth;
    o->Activate(shown);
    return o;
}

// Turns `camera` so `subject` stands `right` degrees right of its view's middle and `down`
// degrees below it.
void LookPast(Node* camera, Vector3 subject, float right, float down) {
    Vector3 to = subject - camera->transform().position();
    float across = std::hypot(to.x, to.z);
    float yaw = std::atan2(to.x, to.z) * math::kDegreesPerRadian - right;
    float pitch = std::atan2(-to.y, across) * math::kDegreesPerRadian - down;
    camera->transform().SetAnglesDegrees({pitch, yaw, 0});
}

// Where the driver and the character on show stand, in the hall (models::AddGarageHall at
// kHallAt).
const Vector3 kHallAt{0, 0, 16};
const Vector3 kDriverSpot = kHallAt + Vector3{-6, 0, 8};
const Vector3 kCharacterSpot = kHallAt + Vector3{6, 0, 8};

// Before a figure at `spot`, a little above its eyes, the whole figure in view.
Node* MakeCrewCamera(const std::string& name, Vector3 spot, int depth) {
    Node* camera = MakeCamera(name, spot + Vector3{0, 1.45f, -4.5f}, depth, false);
    camera->transform().LookAt(spot + Vector3{0, 0.95f, 0});
    return camera;
}
}  // namespace

void BuildMenuWorld(const MenuBuild& b) {
    trundlo::MainMenuManager& m = *b.menu;
    LightTheMenu();
    m.environment = std::make_shared<Template>("MenuEnvironment", [] {
        Node* env = Node::Create("MenuEnvironment");
        MakeModel(env, "Ground", {0, 0, 0}, true, ShapeKind::Plane, {400, 0, 400},
                  {0.35f, 0.55f, 0.3f, 1}, looks::kGround);
        MakeModel(env, "Yard", {0, 0.01f, 4}, true, ShapeKind::Plane, {30, 0, 36},
                  {0.3f, 0.3f, 0.32f, 1}, looks::kRoad);
        // Behind the truck on show and wholly outside the menu camera's circle round it, so
        // however the camera turns no pillar or wall comes between them.
        models::AddGarageHall(env, kHallAt);
        return env;
    });

    Node* garage = Node::Create("GarageData");
    garage->Activate(false);  // the menu brings it up when it starts
    m.garageData = garage;
    for (std::size_t i = 0; i < b.data.trucks.size(); ++i) {
        trundlo::Truck t;
        t.playerPlane = MakeShowroomTruck(garage, i, b.data.trucks[i]);
        t.planePrice = b.data.trucks[i].price;
        t.sp_sprite = b.data.trucks[i].sprite;
        m.truck.push_back(t);
    }
    Node* sparks = Node::Create("TruckChangeParticles", garage);
    auto* ps = sparks->Add<ParticleSystem>();
    ps->playOnInit = false;
    m.particlesobject = ps;

    // The crew wait inside the hall, the drivers in its left bay before the workbench and the
    // characters in its right one, where the low sun reaches in through the open front; each
    // screen's camera stands under the roof before them, so no pillar is in its view.
    Node* drivers = Node::Create("Drivers");
    for (std::size_t i = 0; i < b.data.drivers.size(); ++i)
        m.drivercharacter.emplace_back(
            MakePerson(drivers, "Driver" + std::to_string(i), kDriverSpot, i == 0, i));
    Node* characters = Node::Create("Characters");
    const std::size_t crew = b.data.drivers.size();
    for (std::size_t i = 0; i < b.data.characters.size(); ++i)
        m.characters.emplace_back(MakePerson(characters, "Character" + std::to_string(i),
                                             kCharacterSpot, i == 0, crew + i));

    Node* target = Node::Create("CameraTarget");
    target->transform().SetLocalPosition(b.data.cameraTarget);
    // The camera of the mode, weather and level screens stays on when the player goes back from
    // them (the menu leaves it so), so it films at the lowest depth: the camera of the screen
    // gone back to films over it. The menu's and the crew's are never on together.
    constexpr int kScreenDepth = 1, kChoicesDepth = 0;
    // Far enough back that the longest truck stands whole in the view.
    Node* menuCamera = MakeCamera("MenuCamera", {0, 4.2f, -14}, kScreenDepth, true);
    auto* orbit = menuCamera->Add<trundlo::MainMenuCamera>();
    orbit->target = target;
    orbit->rotatio = true;
    m.camera = menuCamera;
    m.drivercamera = MakeCrewCamera("DriverCamera", kDriverSpot, kScreenDepth);
    m.charactercamera = MakeCrewCamera("CharacterCamera", kCharacterSpot, kScreenDepth);
    // The mode, weather and level choices fill the middle of the screen: this camera looks out
    // over the yard past the chosen truck, which stands low and to the right, clear of them.
    m.Particlescamera = MakeCamera("ParticlesCamera", b.data.cameraTarget + Vector3{-7, 3.5f, -18},
                                   kChoicesDepth, false);
    LookPast(m.Particlescamera.get(), b.data.cameraTarget + Vector3{0, 0.5f, 0}, 25, 19);
    Node* particals = Node::Create("DriverParticles");
    particals->Add<ParticleSystem>();
    particals->Activate(false);
    m.particals = particals;

    Node* timeline = Node::Create("IntroTimeline");
    auto* director = timeline->Add<Timeline>();
    director->timeline = b.data.timeline;
    director->duration = b.data.introLength;
    director->playOnInit = true;
    // The intro's own camera sweeps round the yard while the timeline plays.
    Node* introCamera = MakeCamera("IntroCamera", {0, 6, -22}, 5, true);
    introCamera->Reparent(timeline, false);
    auto* flyby = introCamera->Add<IntroFlyby>();
    flyby->target = b.data.cameraTarget;
    flyby->length = b.data.introLength;
    timeline->Activate(false);
    m.timeline = timeline;
    m.timelinetime = b.data.introLength;
}

}  // namespace content
