/*
 * Builds the standing parts of the gameplay scene and hands them to the game manager by filling in
 * its fields. One pass makes the walker, the chase camera, the traffic spawner, the sounds, the
 * checkpoint burst and the weather table. The walker, the chase camera, the traffic and the
 * weather effects are switched off as soon as they are made, so each must be activated before it
 * takes part; the sounds and the burst stay active.
 */
#include "content/gameplay/GameplayAssets.h"
#include "content/gameplay/GameplaySceneParts.h"
#include "content/gameplay/LevelTraffic.h"
#include "content/gameplay/WalkerFigure.h"
#include "content/gameplay/WeatherSkies.h"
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
    // Half the height of 1.8, so the box runs from 0 to 1.8 and the node's origin lies at the
    // walker's feet.
    box->center = {0, 0.9f, 0};
    // Dereferences the MovingBody added above, so the body has to be there first.
    vehicle::FitWalkerBody(*walker->Get<MovingBody>());
    walker->Add<vehicle::Walker>();
    walker->Add<trundlo::PlayerHendle>();
    AddWalkerFigures(walker);
    // A child of the walker, so it follows the walker's moves and turns and is off while the
    // walker is inactive.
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
    // Keeps the order of MusicTrackNames, whose size also bounds the musicIndex a level file may
    // give.
    for (const std::string& track : MusicTrackNames())
        gm.gameplayaudioClip.push_back(Clip(track, 120, SoundKind::Music));

    Node* particle = Node::Create("CheckPointParticle");
    auto* burst = particle->Add<ParticleSystem>();
    // The node stays active, so this keeps the burst from playing as soon as it is set up.
    burst->playOnInit = false;
    gm.CheckPointParticle = burst;

    // Sunny has no effect node, so code that switches the weather must expect an empty one.
    gm.weatherSettings = {
        {trundlo::WeatherType::Sunny, WeatherSky(trundlo::WeatherType::Sunny), {}},
        {trundlo::WeatherType::Autumn, WeatherSky(trundlo::WeatherType::Autumn),
         WeatherEffect("AutumnLeaves", ParticleKind::Leaves)},
        {trundlo::WeatherType::Rain, WeatherSky(trundlo::WeatherType::Rain),
         WeatherEffect("RainDrops", ParticleKind::Rain)},
    };
}

}  // namespace content
