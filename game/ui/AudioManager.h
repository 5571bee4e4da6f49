#pragma once
// The review dialog's sounds and the source they play on.
#include "platform/engine/Engine.h"

namespace trundlo {

struct AudioManager {
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipRef sadClip;
    engine::AudioClipRef happyClip;
    engine::AudioClipRef clickClip;
    engine::AudioClipRef openDialogClip;

    // Plays `clip` once, over whatever is playing; nothing without a source or a clip.
    void PlaySound(const engine::AudioClipRef& clip) const;
};

}  // namespace trundlo
