/*
 * Plays synthesised clips through audio nodes on the page. The C++ side turns a clip into a key,
 * sends its samples across the first time and afterwards names it by that key; the page keeps the
 * buffers and, per source, the node and gain now playing. open must succeed before the other
 * calls, as they use the object it puts on window.
 */
#include "app/web/html5/WebAudio.h"

#include <emscripten/emscripten.h>

#include <cmath>

#include "app/frontend/SoundSynth.h"
#include "platform/engine/Log.h"

namespace web {

namespace {

// clang-format off
EM_JS(int, AudioOpen, (), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var context = new Context();
    var audio = {context: context, clips: {}, playing: {}};
    audio.stop = function(source) {
        var p = audio.playing[source];
        if (!p) return;
        delete audio.playing[source];
        try { p.node.stop(); } catch (e) {}
    };
    audio.play = function(source, clip, loop, volume) {
        var buffer = audio.clips[clip];
        if (!buffer) return;
        var node = context.createBufferSource();
        var gain = context.createGain();
        node.buffer = buffer;
        node.loop = loop;
        gain.gain.value = volume;
        node.connect(gain);
        gain.connect(context.destination);
        node.start();
        // One-shots pass -1 and are not recorded, so several can overlap.
        if (source < 0) return;
        audio.playing[source] = {node: node, gain: gain};
        // A node's end is reported later, perhaps after its source has started another sound, so
        // the entry is removed only if it still holds this node; otherwise the newer sound could
        // no longer be stopped or turned down.
        node.onended = function() { if (audio.playing[source] && audio.playing[source].node === node) delete audio.playing[source]; };
    };
    window.trundloAudio = audio;
    return 1;
});

// samples is a byte address, halved to index the 16-bit heap: 1000 becomes 500. Dividing by 32768
// maps -32768 to -1 and 16384 to 0.5. The samples are copied, so the caller may free its own
// afterwards.
EM_JS(void, AudioClip, (const char* name, const int16_t* samples, int count, int rate), {
    var audio = window.trundloAudio;
    var buffer = audio.context.createBuffer(1, count, rate);
    var out = buffer.getChannelData(0);
    var first = samples >> 1;
    for (var i = 0; i < count; ++i) out[i] = HEAP16[first + i] / 32768;
    audio.clips[UTF8ToString(name)] = buffer;
});

EM_JS(void, AudioPlay, (double source, const char* clip, int loop, float volume), {
    window.trundloAudio.stop(source);
    window.trundloAudio.play(source, UTF8ToString(clip), !!loop, volume);
});

EM_JS(void, AudioStop, (double source), { window.trundloAudio.stop(source); });

EM_JS(void, AudioVolume, (double source, float volume), {
    var p = window.trundloAudio.playing[source];
    if (p) p.gain.gain.value = volume;
});
// clang-format on

float Clamped(float v) {
    // fmax also turns a NaN volume into 0.
    return std::fmin(1.0f, std::fmax(0.0f, v));
}

}  // namespace

bool WebAudio::open() {
    if (AudioOpen()) return true;
    engine::Log::Warning("This browser has no Web Audio: the game plays without sound.");
    return false;
}

std::string WebAudio::Clip(const engine::AudioClip& clip) {
    std::string key = frontend::SoundKey(clip);
    if (handed_.count(key)) return key;
    std::vector<int16_t> pcm = frontend::Synthesize(clip, kRate);
    if (pcm.empty()) return {};
    AudioClip(key.c_str(), pcm.data(), static_cast<int>(pcm.size()), kRate);
    handed_.insert(key);
    return key;
}

void WebAudio::Play(uint64_t source, const engine::AudioClip& clip, bool loop, float volume) {
    std::string key = Clip(clip);
    // Without samples nothing reaches the page, so whatever the source already plays goes on.
    if (key.empty()) return;
    AudioPlay(static_cast<double>(source), key.c_str(), loop ? 1 : 0, Clamped(volume));
}

void WebAudio::Stop(uint64_t source) {
    AudioStop(static_cast<double>(source));
}

void WebAudio::SetVolume(uint64_t source, float volume) {
    AudioVolume(static_cast<double>(source), Clamped(volume));
}

void WebAudio::OneShot(const engine::AudioClip& clip, float volume) {
    std::string key = Clip(clip);
    if (!key.empty()) AudioPlay(-1, key.c_str(), 0, Clamped(volume));
}

}  // namespace web
