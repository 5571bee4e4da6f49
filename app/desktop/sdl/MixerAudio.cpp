/*
 * Plays synthesized clips on SDL_mixer's channels. A clip's samples are made once, on first use,
 * and kept in clips_ under its sound key; channels_ remembers which channel and chunk a source was
 * last given. SDL_mixer hands finished channels out again, so Stop and SetVolume check through
 * Owns before they touch one. When the device did not open, open_ stays false and the playing
 * calls return at once.
 */
#include "app/desktop/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "app/frontend/SoundSynth.h"
#include "platform/engine/Log.h"

namespace desktop {

using engine::AudioClip;

namespace {
// Scales 0..1 to SDL_mixer's 0..128, so 0.5 gives 64. The clamp matters below zero too, where
// Mix_Volume only reports the volume and sets nothing.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

// Opens one channel of signed 16-bit samples with a 1024-sample buffer, about 23 ms at 44100 Hz.
// ChunkFor hands over raw samples that SDL_mixer does not convert, so this format must stay in
// step with what Synthesize returns.
MixerAudio::MixerAudio() {
    std::string why;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        why = SDL_GetError();
    else if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) != 0)
        why = Mix_GetError();
    if (!why.empty()) {
        engine::Log::Warning("No audio device (" + why + "): the game plays without sound.");
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    // Playback stops first because the mixer may still be reading the chunks. Freeing a chunk does
    // not free its samples: they belong to pcm and go with clips_ after this body.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_) Mix_FreeChunk(clip->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns null when there are no samples or no chunk can be made. Neither case is stored, so the
// next call tries again.
Mix_Chunk* MixerAudio::ChunkFor(const AudioClip& c) {
    std::string key = frontend::SoundKey(c);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second->chunk;
    auto clip = std::make_unique<Clip>();
    clip->pcm = frontend::Synthesize(c, kRate);
    if (clip->pcm.empty()) return nullptr;
    // The chunk points into pcm, which lives as long as the clip entry.
    clip->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->pcm.data()),
                                    static_cast<Uint32>(clip->pcm.size() * sizeof(int16_t)));
    Mix_Chunk* chunk = clip->chunk;
    // Moving the unique_ptr leaves the Clip where it is on the heap, so the chunk's pointer into
    // pcm stays good.
    if (chunk) clips_[key] = std::move(clip);
    return chunk;
}

// The chunk is compared as well as the channel number: if this source's sound ended on channel 3
// and a different clip now plays there, the answer is false.
bool MixerAudio::Owns(uint64_t source, int channel) const {
    auto it = channels_.find(source);
    return it != channels_.end() && it->second.first == channel && Mix_Playing(channel) &&
           Mix_GetChunk(channel) == it->second.second;
}

// Stopping first keeps a source to one tracked sound at a time; starting it again replaces the old
// one.
void MixerAudio::Play(uint64_t source, const AudioClip& clip, bool loop, float volume) {
    if (!open_) return;
    Stop(source);
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return;  // every channel busy: this sound is dropped, as a mixer does
    // A channel keeps the volume of its last sound, so it is set for each new one, once the
    // channel number is known.
    Mix_Volume(channel, MixVolume(volume));
    channels_[source] = {channel, chunk};
}

void MixerAudio::Stop(uint64_t source) {
    if (!open_) return;
    auto it = channels_.find(source);
    if (it == channels_.end()) return;
    // The channel may have finished and been taken by another sound since.
    if (Owns(source, it->second.first)) Mix_HaltChannel(it->second.first);
    channels_.erase(it);
}

void MixerAudio::SetVolume(uint64_t source, float volume) {
    if (!open_) return;
    auto it = channels_.find(source);
    if (it != channels_.end() && Owns(source, it->second.first))
        Mix_Volume(it->second.first, MixVolume(volume));
}

// Nothing is recorded in channels_, so Stop and SetVolume do not reach this sound and it plays to
// its end.
void MixerAudio::OneShot(const AudioClip& clip, float volume) {
    if (!open_) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

}  // namespace desktop
