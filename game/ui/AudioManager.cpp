/*
 * Passes a clip to the source; unset sounds are simply skipped.
 */
#include "game/ui/AudioManager.h"

namespace trundlo {

void AudioManager::PlaySound(const engine::AudioClipRef& clip) const {
    if (audioSource && clip) audioSource->PlayOnce(clip);
}

}  // namespace trundlo
