// Level music controls, putting a stuck truck back on its wheels, turn hints and checkpoints.
#include <cmath>

#include "game/core/SceneRefs.h"
#include "game/gameplay/CP_Manager.h"
#include "game/gameplay/GameManagar.h"

namespace trundlo {

using namespace engine;

void GameManagar::SoundPlay() {
    if (gameAudioSource) gameAudioSource->Play();
}

void GameManagar::GamePalySoundStop() {
    if (gameAudioSource) gameAudioSource->Stop();
}

// One button both pauses and resumes, depending on the state of the source. The event is logged
// even when there is no source.
void GameManagar::PauseFun() {
    if (gameAudioSource) {
        // The engine's source still counts as playing while paused.
        if (gameAudioSource->isPlaying() && !gameAudioSource->isPaused())
            gameAudioSource->Pause();
        else
            gameAudioSource->UnPause();
    }
    FireBaseEvent("MusicPausebtn");
}

void GameManagar::NextMusic() {
    int tracks = static_cast<int>(gameplayaudioClip.size());
    if (tracks > 0) {
        // Wraps at the end: with 3 tracks the order is 0, 1, 2, 0. The check for tracks above
        // keeps an empty list from being indexed.
        currentIndex = currentIndex + 1 >= tracks ? 0 : currentIndex + 1;
        GameplayMusic(currentIndex);
    }
    FireBaseEvent("Musicenextbtn");
}

void GameManagar::PreviousMusic() {
    int tracks = static_cast<int>(gameplayaudioClip.size());
    if (tracks > 0) {
        // Wraps the other way: with 3 tracks, going back from 0 gives 2.
        currentIndex = currentIndex - 1 < 0 ? tracks - 1 : currentIndex - 1;
        GameplayMusic(currentIndex);
    }
    FireBaseEvent("Musiceprevestbtn");
}

void GameManagar::RewaredRespawner() {
    RespawnCar();
    FireBaseEvent("ClickRespwnertruck");
}

// With the default values a truck at height 2 goes to 9, a second call takes it to 16, and a third
// leaves it there. The truck is still set upright and stopped when it is too high to be lifted.
void GameManagar::RespawnCar() {
    if (!playertruck) return;
    Transform& truck = playertruck->transform();
    Vector3 position = truck.position();
    if (position.y < maxRespawnHeight)
        position += Vector3::Up() * respawnHeightOffset;
    else
        Log::Warning("Car is too high; cannot apply further respawn height offset.");
    truck.SetPosition(position);
    // Keeps the heading and drops pitch and roll, which is what puts the truck on its wheels. A
    // heading of -90 becomes 270, and 450 becomes 90.
    float yaw = std::fmod(truck.anglesDegrees().y + 360.0f, 360.0f);
    truck.SetRotation(Quaternion::FromAngles(0, yaw, 0));
    // Without this the truck would carry its old movement and spin into the new place.
    if (rb) rb->velocity = rb->angularVelocity = Vector3::Zero();
    if (DrivecarController) DrivecarController->speed = 0;  // the driving model keeps its own speed
    if (drive_Camera) drive_Camera->Recentre();  // straight back behind it, wherever it was held
}

// Index 2 is the left hint and 1 the right one. Another index shows and plays nothing, and
// HideImage then hides nothing.
void GameManagar::Description(int index) {
    if (index == 2) {
        Show(turnleftmove);
        MultiAudio(4, false);
    } else if (index == 1) {
        Show(turnrightmove);
        MultiAudio(3, false);
    }
    StartSequence(HideImage(index));
}

Task GameManagar::HideImage(int index) {
    co_await WaitGame{2};
    if (index == 2)
        Hide(turnleftmove);
    else if (index == 1)
        Hide(turnrightmove);
}

void GameManagar::CheckPoint() {
    MultiAudio(2, false);
    if (CheckPointParticle) CheckPointParticle->Play();
    if (Level && Level->cp_manager) Level->cp_manager->NextCCheckPoint();
}

}  // namespace trundlo
