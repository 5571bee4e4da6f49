/*
 * Guards the one-shot call, so callers may pass unset clips.
 */
#include "game/ui/AudioManager.h"

namespace trundlo {

void AudioManager::PlaySound(const engine::AudioClipRef& clip) const {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

}  // namespace trundlo
