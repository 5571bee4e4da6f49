// Sounds are made in code and played as the sources ask; no device means silence, not a crash.
#include <SDL.h>

#include <cmath>

#include "app/desktop/sdl/MixerAudio.h"
#include "app/frontend/AudioTracker.h"
#include "app/frontend/SoundSynth.h"
#include "tests/support/DesktopTest.h"

using namespace engine;
using desktop_test::DesktopTest;
using engine::SoundKind;

namespace {

// Each kind is synthesised from a 10 s clip at 8000 samples a second, then checked for length,
// loudest sample and overall level. Kinds expected at 10 s fill the clip; the others keep their
// own short length however long the clip is.
TEST(SoundSynth, EveryKindIsAudibleBoundedAndItsOwnLength) {
    struct Case {
        SoundKind kind;
        float seconds;  // expected length for a clip of 10 s
    };
    for (const Case& c : std::vector<Case>{{SoundKind::Click, 0.05f},
                                           {SoundKind::Engine, 10.0f},
                                           {SoundKind::Checkpoint, 0.4f},
                                           {SoundKind::TurnLeft, 0.45f},
                                           {SoundKind::TurnRight, 0.45f},
                                           {SoundKind::Reversing, 0.45f},
                                           {SoundKind::LevelComplete, 1.3f},
                                           {SoundKind::Music, 10.0f},
                                           {SoundKind::Horn, 0.6f},
                                           {SoundKind::Coin, 0.3f},
                                           {SoundKind::Blip, 0.1f}}) {
        // Cast to int so that a failure message prints the kind as a number.
        const int kind = static_cast<int>(c.kind);
        // The name says nothing of the sound: only the kind does.
        auto pcm = frontend::Synthesize({"clip", 10.0f, c.kind}, 8000);
        // A click of 0.05 s gives 0.05 * 8000 = 400 samples. Rounding keeps a float product a hair
        // under a whole number from losing a sample.
        EXPECT_EQ(pcm.size(), static_cast<std::size_t>(std::lround(c.seconds * 8000)))
            << kind << " (engine loops are whole throbs of 0.2 s, music whole bars of 2 s)";
        int peak = 0;
        // A double, because 80000 squared samples of up to 32000 each add up to about 8e13, far
        // past a 32-bit int.
        double energy = 0;
        for (int16_t s : pcm) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            energy += static_cast<double>(s) * s;
        }
        EXPECT_GT(peak, 3000) << kind;
        EXPECT_LE(peak, 32000) << kind << " never clips";
        // The root mean square catches what the peak can't: one loud spike in near silence passes
        // the peak check but fails here.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(pcm.size())), 300) << kind;
    }
    auto sound = [](const char* name, float length, SoundKind kind) {
        return frontend::Synthesize({name, length, kind}, 8000);
    };
    // Both turn kinds have the same length above, so only their samples can tell them apart.
    EXPECT_NE(sound("a", 1, SoundKind::TurnLeft), sound("a", 1, SoundKind::TurnRight))
        << "left and right hints are told apart by ear";
    EXPECT_EQ(sound("turn_left", 1, SoundKind::TurnRight), sound("x", 1, SoundKind::TurnRight));
    // A loop plays its last sample right before its first, so a wide gap between the two would be
    // heard as a click at each turn.
    auto engine = sound("engine", 3.0f, SoundKind::Engine);
    EXPECT_LT(std::abs(engine.front() - engine.back()), 2500) << "the loop joins without a jump";
    // Music is the exception to the name not mattering: two names give two tunes, and the same
    // name gives the same samples each time.
    EXPECT_NE(sound("music_menu", 8, SoundKind::Music), sound("music_level", 8, SoundKind::Music));
    EXPECT_EQ(sound("music_menu", 8, SoundKind::Music), sound("music_menu", 8, SoundKind::Music));
    // NaN compares false with everything, so a plain "too small" or "too large" test would let it
    // through.
    EXPECT_EQ(sound("engine", NAN, SoundKind::Engine).size(), 8000u)
        << "a bad length is taken as one second";
    // Name and length are equal here, so the keys can differ only by the kind.
    EXPECT_NE(frontend::SoundKey({"a", 1, SoundKind::Click}),
              frontend::SoundKey({"a", 1, SoundKind::Coin}));
}

struct RecordingSink : frontend::AudioSink {
    std::vector<std::string> calls;
    void Play(uint64_t, const AudioClip& clip, bool loop, float volume) override {
        calls.push_back("play " + clip.name + (loop ? " loop " : " ") +
                        std::to_string(static_cast<int>(volume * 100)));
    }
    void Stop(uint64_t) override { calls.push_back("stop"); }
    void SetVolume(uint64_t, float v) override {
        calls.push_back("volume " + std::to_string(static_cast<int>(v * 100)));
    }
    void OneShot(const AudioClip& clip, float) override { calls.push_back("shot " + clip.name); }
};

TEST_F(DesktopTest, TrackerPlaysWhatSourcesAskForOnceAndSilencesThemWhenTheyGo) {
    auto clip = [](const char* n) { return std::make_shared<AudioClip>(AudioClip{n, 5}); };
    Node* truck = Node::Create("Truck");
    auto* engineSound = truck->Add<AudioSource>();
    engineSound->clip = clip("engine");
    engineSound->loop = true;
    Node* ui = Node::Create("Ui");
    auto* clicks = ui->Add<AudioSource>();
    RecordingSink sink;
    frontend::AudioTracker tracker;
    // Runs one step of the world, then one sync, and hands back only that frame's calls: the list
    // is copied before it is cleared.
    auto frame = [&] {
        Step();
        tracker.Sync(sink);
        auto c = sink.calls;
        sink.calls.clear();
        return c;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(frame(), V{});
    engineSound->Play();
    clicks->PlayOnce(clip("click"));
    EXPECT_EQ(frame(), (V{"play engine loop 100", "shot click"}));
    EXPECT_EQ(frame(), V{}) << "nothing new, nothing played";
    // A new volume on a playing source must reach the sink as a volume change, not as a restart.
    engineSound->volume = 0.5f;
    clicks->PlayOnce(clip("click"));
    clicks->PlayOnce(clip("checkpoint"));
    EXPECT_EQ(frame(), (V{"volume 50", "shot click", "shot checkpoint"}));
    engineSound->Play();  // asked again: starts over
    EXPECT_EQ(frame(), (V{"play engine loop 50"}));
    engineSound->Stop();
    EXPECT_EQ(frame(), (V{"stop"}));
    // This frame's calls are dropped; it only gets the engine sounding again before its node is
    // deactivated.
    engineSound->Play();
    frame();
    truck->Activate(false);
    EXPECT_EQ(frame(), (V{"stop"})) << "a deactivated source falls silent";
    // No new Play() is needed: the source still wants to sound, so the tracker starts it again at
    // its kept volume.
    truck->Activate(true);
    EXPECT_EQ(frame(), (V{"play engine loop 50"}));
    Destroy(truck);
    EXPECT_EQ(frame(), (V{"stop"}));
}

TEST_F(DesktopTest, MixerPlaysOnTheDummyDeviceAndIsSilentWithoutOne) {
    {
        desktop::MixerAudio audio;  // SDL's dummy audio driver stands in for a sound card
        ASSERT_TRUE(audio.open());
        audio.Play(1, {"engine", 2, SoundKind::Engine}, true, 0.7f);
        audio.OneShot({"click", 0.1f, SoundKind::Click}, 1);
        audio.SetVolume(1, 0.2f);
        audio.Stop(1);
        audio.Stop(42);  // never played
    }
    // SDL reads this variable when audio is opened, so the next mixer finds no driver by that
    // name.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    desktop::MixerAudio none;
    EXPECT_FALSE(none.open());
    none.Play(1, {"engine", 2, SoundKind::Engine}, true, 1);
    none.OneShot({"click", 0.1f, SoundKind::Click}, 1);
    // One failed open and two requests for sound leave a single message, not one for each.
    EXPECT_EQ(log.Count("No audio device"), 1);
    SDL_Quit();
}

}  // namespace
