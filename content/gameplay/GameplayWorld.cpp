#include "content/gameplay/GameplayAssets.h"
#include "content/gameplay/GameplaySceneParts.h"
#include "game/gameplay/GameManagar.h"
#include "game/gameplay/PlayerHendle.h"
#include "platform/engine/Engine.h"
#include "platform/vehicle/Walker.h"

namespace content {

using namespace engine;

namespace {

AudioClipRef Clip(const std::string& name, float length) {
    return std::make_shared<AudioClip>(AudioClip{name, length});
}

GameObject* BuildWalker() {
    GameObject* walker = GameObject::Create("TPSPlayer");
    walker->tag = "PlayerChracter";
    walker->AddComponent<Rigidbody>()->useGravity = false;
    auto* box = walker->AddComponent<BoxCollider>();
    box->size = {0.8f, 1.8f, 0.8f};
    box->center = {0, 0.9f, 0};
    walker->AddComponent<vehicle::Walker>();
    walker->AddComponent<trundlo::PlayerHendle>();
    auto* shape = walker->AddComponent<MeshShape>();
    shape->kind = ShapeKind::Cylinder;
    shape->size = {0.6f, 1.8f, 0.6f};
    shape->offset = {0, 0.9f, 0};
    shape->color = {0.3f, 0.5f, 0.9f, 1};
    shape->material = "walker";
    GameObject* eye = GameObject::Create("WalkerCamera", walker);
    eye->transform().localPosition = {0, 3, -5};
    eye->transform().localRotation = Quaternion::Euler(15, 0, 0);
    eye->AddComponent<Camera>();
    walker->SetActive(false);  // placed and shown when the level's intro ends
    return walker;
}

GameObject* WeatherEffect(const std::string& name) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<ParticleSystem>();
    o->SetActive(false);
    return o;
}

std::shared_ptr<trundlo::SkyboxMaterial> Sky(const std::string& name, Color sky, Color ambient,
                                             bool fog, float density) {
    return std::make_shared<trundlo::SkyboxMaterial>(
        trundlo::SkyboxMaterial{name, sky, ambient, fog, sky, density});
}

}  // namespace

void BuildGameplayWorld(trundlo::GameManagar& gm) {
    gm.TPSPlayer = BuildWalker();

    GameObject* chase = GameObject::Create("DriveCamera");
    auto* cam = chase->AddComponent<Camera>();
    cam->depth = 1;
    gm.drive_Camera = chase->AddComponent<vehicle::ChaseCamera>();
    chase->SetActive(false);

    GameObject* traffic = GameObject::Create("TrafficSpawner");
    traffic->SetActive(false);
    gm.trafficSpawner = traffic;

    GameObject* sounds = GameObject::Create("Sounds");
    gm.multiAudio = GameObject::Create("MultiAudio", sounds)->AddComponent<AudioSource>();
    gm.gameAudioSource = GameObject::Create("GameAudio", sounds)->AddComponent<AudioSource>();
    gm.gameAudioSource->loop = true;
    gm.audioClip = {Clip("reverse_guidance", 1.5f), Clip("engine_start", 3),
                    Clip("checkpoint", 1),          Clip("turn_right", 1),
                    Clip("turn_left", 1),           Clip("level_complete", 2.5f)};
    for (const std::string& track : MusicTrackNames())
        gm.gameplayaudioClip.push_back(Clip(track, 120));

    GameObject* particle = GameObject::Create("CheckPointParticle");
    auto* burst = particle->AddComponent<ParticleSystem>();
    burst->playOnAwake = false;
    gm.CheckPointParticle = burst;

    gm.weatherSettings = {
        {trundlo::WeatherType::Sunny,
         Sky("sunny", {0.45f, 0.65f, 0.9f, 1}, {0.8f, 0.8f, 0.75f, 1}, false, 0),
         {}},
        {trundlo::WeatherType::Autumn,
         Sky("autumn", {0.85f, 0.6f, 0.4f, 1}, {0.7f, 0.55f, 0.4f, 1}, true, 0.01f),
         WeatherEffect("AutumnLeaves")},
        {trundlo::WeatherType::Rain,
         Sky("rain", {0.35f, 0.38f, 0.42f, 1}, {0.4f, 0.42f, 0.45f, 1}, true, 0.03f),
         WeatherEffect("RainDrops")},
    };
}

}  // namespace content
