// The menu's 3D view: environment, garage, drivers and characters, cameras and the intro.
#include "content/menu/MenuSceneParts.h"
#include "game/menu/MainMenuCamera.h"

namespace content {

using namespace engine;

namespace {
GameObject* MakeModel(GameObject* parent, const std::string& name, Vector3 at, bool shown) {
    GameObject* model = GameObject::Create(name, parent);
    model->transform().localPosition = at;
    model->AddComponent<MeshShape>();
    model->SetActive(shown);
    return model;
}

GameObject* MakeCamera(const std::string& name, Vector3 at, int depth, bool shown) {
    GameObject* o = GameObject::Create(name);
    o->transform().localPosition = at;
    o->AddComponent<Camera>()->depth = depth;
    o->SetActive(shown);
    return o;
}
}  // namespace

void BuildMenuWorld(const MenuBuild& b) {
    trundlo::MainMenuManager& m = *b.menu;
    m.environment = std::make_shared<Prefab>("MenuEnvironment", [] {
        GameObject* env = GameObject::Create("MenuEnvironment");
        MakeModel(env, "Ground", {0, 0, 0}, true);
        MakeModel(env, "GarageHall", {0, 0, 6}, true);
        return env;
    });

    GameObject* garage = GameObject::Create("GarageData");
    garage->SetActive(false);  // the menu brings it up when it starts
    m.garageData = garage;
    for (std::size_t i = 0; i < b.data.trucks.size(); ++i) {
        trundlo::Truck t;
        t.playerPlane = MakeModel(garage, "Truck" + std::to_string(i), {0, 0, 0}, i == 0);
        t.planePrice = b.data.trucks[i].price;
        t.sp_sprite = b.data.trucks[i].sprite;
        m.truck.push_back(t);
    }
    GameObject* sparks = GameObject::Create("TruckChangeParticles", garage);
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    m.particlesobject = ps;

    GameObject* drivers = GameObject::Create("Drivers");
    for (std::size_t i = 0; i < b.data.drivers.size(); ++i)
        m.drivercharacter.emplace_back(
            MakeModel(drivers, "Driver" + std::to_string(i), {2, 0, 0}, i == 0));
    GameObject* characters = GameObject::Create("Characters");
    for (std::size_t i = 0; i < b.data.characters.size(); ++i)
        m.characters.emplace_back(
            MakeModel(characters, "Character" + std::to_string(i), {-2, 0, 0}, i == 0));

    GameObject* target = GameObject::Create("CameraTarget");
    target->transform().localPosition = b.data.cameraTarget;
    GameObject* menuCamera = MakeCamera("MenuCamera", {0, 3, -8}, 0, true);
    auto* orbit = menuCamera->AddComponent<trundlo::MainMenuCamera>();
    orbit->target = target;
    orbit->rotatio = true;
    m.camera = menuCamera;
    m.drivercamera = MakeCamera("DriverCamera", {2, 1.6f, -3}, 1, false);
    m.charactercamera = MakeCamera("CharacterCamera", {-2, 1.6f, -3}, 1, false);
    m.Particlescamera = MakeCamera("ParticlesCamera", {0, 2, -5}, 2, false);
    GameObject* particals = GameObject::Create("DriverParticles");
    particals->AddComponent<ParticleSystem>();
    particals->SetActive(false);
    m.particals = particals;

    GameObject* timeline = GameObject::Create("IntroTimeline");
    auto* director = timeline->AddComponent<PlayableDirector>();
    director->timeline = b.data.timeline;
    director->duration = b.data.introLength;
    director->playOnAwake = true;
    timeline->SetActive(false);
    m.timeline = timeline;
    m.timelinetime = b.data.introLength;
}

}  // namespace content
