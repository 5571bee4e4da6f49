/*
 * Makes the game's sounds from sine and square waves, with no recordings. Synthesize picks a
 * duration by the clip's kind, fills a silent track of that size by adding notes to it, then
 * clamps the sum and converts it to 16-bit samples. Nothing random is used: the same clip and
 * sample rate give the same sound. SoundKey names a clip by the fields that Synthesize reads, so
 * it can tell sounds apart.
 */
#include "app/frontend/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace frontend {

using engine::SoundKind;

namespace {

constexpr float kTau = 6.2831853f;

// One channel of samples, nominally -1 to 1. Notes add to what is there, so they may overlap and
// pass that range until the final clamp. A note running past the end is cut off, without its
// release.
struct Track {
    std::vector<float> s;
    int rate;
    float Seconds() const { return static_cast<float>(s.size()) / static_cast<float>(rate); }
    // A note with a short attack and release, so nothing clicks at its edges.
    void Note(float start, float length, float freq, float gain, float decay = 0,
              bool square = false) {
        int a = static_cast<int>(start * static_cast<float>(rate));
        int n = static_cast<int>(length * static_cast<float>(rate));
        // The attack and release last 5 ms each, 240 samples at a rate of 48000.
        float edge = 0.005f * static_cast<float>(rate);
        for (int i = 0; i < n && a + i < static_cast<int>(s.size()); ++i) {
            if (a + i < 0) continue;
            float t = static_cast<float>(i) / static_cast<float>(rate);
            float env =
                std::min({1.0f, static_cast<float>(i) / edge, static_cast<float>(n - i) / edge});
            // A higher decay fades faster: at 8 the note falls to about 37% after 0.125 s. Zero
            // holds it level.
            if (decay > 0) env *= std::exp(-t * decay);
            float wave = std::sin(kTau * freq * t);
            if (square) wave = wave >= 0 ? 0.6f : -0.6f;
            s[static_cast<std::size_t>(a + i)] += gain * env * wave;
        }
    }
};

// An FNV-1a hash. The cast to an unsigned byte keeps the result the same whether char is signed or
// not.
uint32_t HashOf(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

void Engine(Track& t) {
    // 55 Hz hum with a 5 Hz throb: both fit whole cycles in 0.2 s, so the loop is seamless.
    for (std::size_t i = 0; i < t.s.size(); ++i) {
        float x = static_cast<float>(i) / static_cast<float>(t.rate);
        float v = 0;
        for (int k = 1; k <= 6; ++k)
            v += std::sin(kTau * 55.0f * static_cast<float>(k) * x) / static_cast<float>(k);
        // The six partials can sum to at most 2.45, so the peak stays below 0.69 and the clamp
        // never flattens the hum.
        t.s[i] = 0.28f * v * (0.8f + 0.2f * std::sin(kTau * 5.0f * x));
    }
}

// Walks in steps of a quarter second, with a melody over a slow bass. The seed fixes both the
// melody and the bass note it starts on, so a clip's name always gives the same tune.
void Music(Track& t, uint32_t seed) {
    static const float kScale[] = {261.63f, 293.66f, 329.63f, 392.0f, 440.0f, 523.25f};
    static const float kRoots[] = {130.81f, 174.61f, 196.0f, 146.83f};
    const float beat = 0.25f;
    int steps = static_cast<int>(t.Seconds() / beat);
    uint32_t h = seed;
    for (int i = 0; i < steps; ++i) {
        // A linear congruential generator that relies on 32-bit wraparound. Its lowest bits repeat
        // quickly, so the choices below use higher ones.
        h = h * 1664525u + 1013904223u;
        // Four of the sixteen values of the top four bits give a rest, so about one step in four
        // has no melody note.
        if ((h >> 28) % 4 != 0)
            t.Note(static_cast<float>(i) * beat, beat * 0.9f, kScale[(h >> 8) % 6], 0.16f, 3);
        // Every eighth step, thus every 2 s, a bass note starts and lasts until the next. Four of
        // them, 8 s, go once round the roots.
        if (i % 8 == 0)
            t.Note(static_cast<float>(i) * beat, beat * 8, kRoots[(i / 8 + seed) % 4], 0.12f, 0.4f);
    }
}

}  // namespace

std::string SoundKey(const engine::AudioClip& clip) {
    // The length counts in tenths of a second, so 2.0 and 2.04 share a key.
    return clip.name + "@" + std::to_string(static_cast<int>(clip.kind)) + "@" +
           std::to_string(std::lround(clip.length * 10));
}

std::vector<int16_t> Synthesize(const engine::AudioClip& clip, int sampleRate) {
    const SoundKind kind = clip.kind;
    const float lengthSeconds = clip.length;
    float seconds = 0.1f;
    // The finite check must come first, because clamping a NaN would let it through to the sample
    // count.
    float loopLength = std::clamp(std::isfinite(lengthSeconds) ? lengthSeconds : 1.0f, 1.0f, 30.0f);
    switch (kind) {
        case SoundKind::Click:
            seconds = 0.05f;
            break;
        case SoundKind::Engine:
            // Rounded to whole 0.2 s loops: 1.25 s becomes 1.2 s.
            seconds = std::max(0.2f, std::round(loopLength / 0.2f) * 0.2f);
            break;
        case SoundKind::Checkpoint:
            seconds = 0.4f;
            break;
        case SoundKind::TurnLeft:
        case SoundKind::TurnRight:
        case SoundKind::Reversing:
            seconds = 0.45f;
            break;
        case SoundKind::LevelComplete:
            seconds = 1.3f;
            break;
        case SoundKind::Music:
            // Rounded to whole bass notes of 2 s, and at least one round of four: 5 s becomes 6 s
            // and is then raised to 8 s.
            seconds = std::max(8.0f, std::round(loopLength / 2.0f) * 2.0f);
            break;
        case SoundKind::Horn:
            seconds = 0.6f;
            break;
        case SoundKind::Coin:
            seconds = 0.3f;
            break;
        case SoundKind::Blip:
            seconds = 0.1f;
            break;
    }
    Track t{std::vector<float>(static_cast<std::size_t>(seconds * static_cast<float>(sampleRate)),
                               0.0f),
            sampleRate};
    switch (kind) {
        case SoundKind::Click:
            t.Note(0, 0.05f, 2000, 0.45f, 90);
            t.Note(0, 0.03f, 600, 0.3f, 120);
            break;
        case SoundKind::Engine:
            Engine(t);
            break;
        case SoundKind::Checkpoint:
            t.Note(0, 0.15f, 880, 0.4f, 8);
            t.Note(0.13f, 0.27f, 1320, 0.4f, 8);
            break;
        case SoundKind::TurnLeft:
        case SoundKind::TurnRight:
        case SoundKind::Reversing: {
            // Two equal beeps with 0.1 s between them; only the left turn has the lower pitch.
            float f = kind == SoundKind::TurnLeft ? 523.25f : 783.99f;
            t.Note(0, 0.15f, f, 0.4f, 4);
            t.Note(0.25f, 0.15f, f, 0.4f, 4);
            break;
        }
        case SoundKind::LevelComplete: {
            const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
            // The first three notes overlap by 0.01 s. The last starts at 0.45 s and rings until
            // 1.15 s, inside the 1.3 s set above.
            for (int i = 0; i < 4; ++i)
                t.Note(0.15f * static_cast<float>(i), i == 3 ? 0.7f : 0.16f, notes[i], 0.35f,
                       i == 3 ? 3 : 6);
            break;
        }
        case SoundKind::Music:
            Music(t, HashOf(clip.name));
            break;
        case SoundKind::Horn:
            t.Note(0, 0.6f, 350, 0.25f, 0, true);
            t.Note(0, 0.6f, 440, 0.25f, 0, true);
            break;
        case SoundKind::Coin:
            t.Note(0, 0.08f, 987.77f, 0.35f, 10);
            t.Note(0.07f, 0.23f, 1318.5f, 0.35f, 10);
            break;
        case SoundKind::Blip:
            t.Note(0, 0.1f, 1000, 0.3f, 30);
            break;
    }
    std::vector<int16_t> pcm(t.s.size());
    // Clamping before scaling keeps loud overlaps within 32000 either way, which fits a 16-bit
    // sample; unclamped, the cast could wrap into noise.
    for (std::size_t i = 0; i < t.s.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(t.s[i], -1.0f, 1.0f) * 32000.0f));
    return pcm;
}

}  // namespace frontend
