#pragma once
// The game's sounds, made in code rather than shipped: each clip name maps to a kind of
// sound (a click, the engine's hum, a checkpoint chime, turn hints, the level-complete
// fanfare, music) and is synthesised as 16-bit mono PCM.
#include <cstdint>
#include <string_view>
#include <vector>

namespace frontend {

enum class SoundKind {
    Click,
    Engine,
    Checkpoint,
    TurnHint,
    LevelComplete,
    Music,
    Horn,
    Coin,
    Blip
};

// From words in the clip's name ("click", "engine", "checkpoint", "left"/"right"/"turn"/
// "guidance", "complete"/"win", "music"/"bgm"/"theme", "horn", "coin"); a clip of 20 seconds
// or more with none of them is a music track (tracks are named for their tunes); anything
// else is a soft blip.
SoundKind SoundKindOf(std::string_view clipName, float lengthSeconds = 1);

// The clip's samples. Looping kinds (engine, music) last `lengthSeconds` (kept within 1..30 s)
// and end where they begin; short kinds keep their own length.
std::vector<int16_t> Synthesize(std::string_view clipName, float lengthSeconds, int sampleRate);

}  // namespace frontend
