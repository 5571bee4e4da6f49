#include "content/gameplay/GameplayAssets.h"
#include "content/gameplay/GameplaySceneParts.h"
#include "content/gameplay/LevelTraffic.h"
#include "content/gameplay/WalkerFigure.h"
#include "game/gameplay/GameManagar.h"
#include "game/gameplay/PlayerHendle.h"
#include "platform/engine/Engine.h"
#include "platform/vehicle/RealPhysics.h"
#include "platform/vehicle/Walker.h"

namespace content {

using namespace engine;

namespace {

AudioClipRef Clip(const std::string& name, float length, SoundKind kind) {
    return std::make_shared<AudioClip>(AudioClip{name, length, kind});
}

Node* BuildWalker() {
    Node* walker = Node::Create("TPSPlayer");
    walker->tag = "PlayerChracter";
    walker->Add<MovingBody>()->falls = false;
    auto* box = walker->Add<BoxCollider>();
    box->size = {0.8f, 1.8f, 0.8f};
    box->center = {0, 0.9f, 0};
    vehicle::FitWalkerBody(*walker->Get<MovingBody>());
    walker->Add<vehicle::Walker>();
    walker->Add<trundlo::PlayerHendle>();
    AddWalkerFigures(walker);
    Node* eye = Node::Create("WalkerCamera", walker);
    eye->transform().SetLocalPosition({0, 3, -5});
    eye->transform().SetLocalRotation(Quaternion::FromAngles(15, 0, 0));
    eye->Add<Camera>();
    walker->Activate(false);  // placed and shown when the level's intro ends
    return walker;
}

Node* WeatherEffect(const std::string& name, ParticleKind kind) {
    Node* o = Node::Create(name);
    o->Add<ParticleSystem>()->kind = kind;
    o->Activate(false);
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

    Node* chase = Node::Create("DriveCamera");
    auto* cam = chase->Add<Camera>();
    cam->depth = 1;
    gm.drive_Camera = chase->Add<vehicle::ChaseCamera>();
    chase->Activate(false);

    Node* traffic = Node::Create("TrafficSpawner");
    traffic->Add<LevelTraffic>();
    traffic->Activate(false);
    gm.trafficSpawner = traffic;

    Node* sounds = Node::Create("Sounds");
    gm.multiAudio = Node::Create("MultiAudio", sounds)->Add<AudioSource>();
    gm.gameAudioSource = Node::Create("GameAudio", sounds)->Add<AudioSource>();
    gm.gameAudioSource->loop = true;
    gm.audioClip = {Clip("reverse_guidance", 1.5f, SoundKind::Reversing),
                    Clip("engine_start", 3, SoundKind::Engine),
                    Clip("checkpoint", 1, SoundKind::Checkpoint),
                    Clip("turn_right", 1, SoundKind::TurnRight),
                    Clip("turn_left", 1, SoundKind::TurnLeft),
                    Clip("level_complete", 2.5f, SoundKind::LevelComplete)};
    for (const std::string& track : MusicTrackNames())
        gm.gameplayaudioClip.push_back(Clip(track, 120, SoundKind::Music));

    Node* particle = Node::Create("CheckPointParticle");
    auto* burst = particle->Add<ParticleSystem>();
    burst->playOnInit = false;
    gm.CheckPointParticle = burst;

    gm.weatherSettings = {
        {trundlo::WeatherType::Sunny,
         Sky("sunny", {0.45f, 0.65f, 0.9f, 1}, {0.8f, 0.8f, 0.75f, 1}, false, 0),
         {}},
        {trundlo::WeatherType::Autumn,
         Sky("autumn", {0.85f, 0.6f, 0.4f, 1}, {0.7f, 0.55f, 0.4f, 1}, true, 0.01f),
         WeatherEffect("AutumnLeaves", ParticleKind::Leaves)},
        {trundlo::WeatherType::Rain,
         Sky("rain", {0.35f, 0.38f, 0.42f, 1}, {0.4f, 0.42f, 0.45f, 1}, true, 0.03f),
         WeatherEffect("RainDrops", ParticleKind::Rain)},
    };
}

}  // namespace content
