#include "content/gameplay/MusicKeyLook.h"

#include "game/gameplay/GameManagar.h"

namespace content {

void MusicKeyLook::Update() {
    trundlo::GameManagar* gm = game.get();
    engine::Image* key = image.get();
    if (!gm || !key) return;
    engine::AudioSource* music = gm->gameAudioSource.get();
    const std::string& look = music && music->isPaused() ? paused : playing;
    if (key->sprite != look) key->sprite = look;  // no copy on the frames it stays the same
}

}  // namespace content
