#pragma once
// The game's sounds, made in code rather than shipped: each clip's kind (a click, the engine's
// hum, a checkpoint chime, turn hints, the level-complete fanfare, music) is synthesised as
// 16-bit mono PCM.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"

namespace frontend {

// The clip's samples. Looping kinds (engine, music) last the clip's length (kept within
// 1..30 s) and end where they begin; short kinds keep their own length. A track's tune comes
// from its name, so tracks of different names sound apart.
std::vector<int16_t> Synthesize(const engine::AudioClip& clip, int sampleRate);

// What tells one made sound from another: the name, the kind and the length (loops fill it).
std::string SoundKey(const engine::AudioClip& clip);

}  // namespace frontend
