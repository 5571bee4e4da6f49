/*
 * Checks that AudioManager::PlaySound adds a one-shot when it has both a source and a clip and
 * otherwise does nothing, so only the last two of the four calls here leave a sound.
 */
#include "game/ui/InAppReview.h"

#include "tests/support/EngineTest.h"

namespace {

class Review : public testing_support::EngineTest {};

TEST_F(Review, PlaySoundPlaysOnceOverWhateverPlaysAndSkipsWhatIsMissing) {
    trundlo::AudioManager audio;
    auto clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"happy", 1});
    audio.PlaySound(clip);  // no source yet

    audio.audioSource = engine::Node::Create("Audio")->Add<engine::AudioSource>();
    audio.PlaySound(nullptr);
    audio.PlaySound(clip);
    audio.PlaySound(clip);
    ASSERT_EQ(audio.audioSource->oneShots().size(), 2u);
    for (const engine::AudioClip& shot : audio.audioSource->oneShots())
        EXPECT_EQ(shot.name, "happy");
}

}  // namespace
