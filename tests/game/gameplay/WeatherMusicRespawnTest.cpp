// Weather presets, the music buttons, respawn heights and the turn hints.
#include "tests/game/gameplay/GameplayRig.h"

namespace gameplay_test {
namespace {

using namespace engine;
using trundlo::WeatherType;

// Calls the level manager's weather, music, respawn and turn hint functions directly, without
// triggers. SetUp starts a plain level and then swaps in its own weather presets, whose effect
// nodes the tests watch being shown and hidden. The adverts fake keeps the outcome of a rewarded
// advert until a test calls reward or failed, so a test can press again, or take the scene down,
// in between.
class WeatherMusicRespawnTest : public GameplayTest {
  protected:
    void SetUp() override {
        GameplayTest::SetUp();
        Choose(1, 0);
        Run({LevelShape{}});
        for (const char* name : {"Leaves", "Rain", "SecondRain"}) {
            effects.push_back(Node::Create(name));
            effects.back()->Activate(false);
        }
        // The shade goes into the red of both colours, so one number read back, such as 0.3, tells
        // which preset's sky is in force.
        auto sky = [](const char* name, float shade) {
            return std::make_shared<trundlo::SkyboxMaterial>(trundlo::SkyboxMaterial{
                name, {shade, shade, shade, 1}, {shade, 0, 0, 1}, false, {}, 0});
        };
        // The presets cover the gaps too: Sunny has no effect node, Autumn has no sky, and Rain
        // appears twice so that the choice between equals can be checked.
        gm->weatherSettings = {{WeatherType::Sunny, sky("sun", 0.9f), {}},
                               {WeatherType::Autumn, nullptr, effects[0]},
                               {WeatherType::Rain, sky("rain", 0.3f), effects[1]},
                               {WeatherType::Rain, sky("rain2", 0.1f), effects[2]}};
    }
    // In the order of the presets that use them: 0 for Autumn, 1 for the first Rain, 2 for the
    // second.
    std::vector<Node*> effects;
};

// The numbers passed are 0 for Sunny, 1 for Autumn and 2 for Rain. The five logged clicks at the
// end are all the presses made here, so the refused one and the free one count as well.
TEST_F(WeatherMusicRespawnTest, SunnyIsFreeTheOthersNeedTheReward) {
    gm->WeatherChange(2);
    EXPECT_EQ(adverts.notices, 1);  // not allowed: the notice, the weather stays
    EXPECT_FALSE(effects[1]->isActive());
    adverts.allowed = {"game_play_weather_btn"};
    gm->WeatherChange(2);
    gm->WeatherChange(1);  // a later press wins when the reward arrives
    adverts.reward();
    EXPECT_EQ(gm->currentWeather, WeatherType::Autumn);
    EXPECT_TRUE(effects[0]->isActive());

    gm->WeatherChange(2);
    adverts.reward();
    EXPECT_FALSE(effects[0]->isActive());
    EXPECT_TRUE(effects[1]->isActive());
    EXPECT_FALSE(effects[2]->isActive());  // only the first preset of a weather is used
    EXPECT_FLOAT_EQ(Atmosphere::skyColor.r, 0.3f);
    EXPECT_FLOAT_EQ(Atmosphere::ambientLight.r, 0.3f);

    // Compared with the count before, since the earlier presses have already asked for rewarded
    // adverts.
    int rewardedBefore = adverts.Count("rewarded");
    gm->WeatherChange(0);
    EXPECT_EQ(adverts.Count("rewarded"), rewardedBefore);
    EXPECT_EQ(gm->currentWeather, WeatherType::Sunny);
    EXPECT_FALSE(effects[1]->isActive());
    EXPECT_FLOAT_EQ(Atmosphere::skyColor.r, 0.9f);
    EXPECT_EQ(std::count(adverts.events.begin(), adverts.events.end(), "ClickWeatherbtn"), 5);
}

// The callbacks given to the adverts outlive the level, so both outcomes must do nothing once the
// manager is gone, not even show the notice.
TEST_F(WeatherMusicRespawnTest, RewardAfterTheSceneIsGoneIsHarmless) {
    adverts.allowed = {"game_play_weather_btn"};
    gm->WeatherChange(2);
    World::Reset();
    adverts.reward();
    adverts.failed();
    EXPECT_EQ(adverts.notices, 0);
}

TEST_F(WeatherMusicRespawnTest, WeatherWithoutAMatchingPresetHidesEveryEffect) {
    gm->ApplyWeather(WeatherType::Autumn);
    // Keeps only Sunny and Autumn, so Rain has no preset: the Autumn effect must still go, while
    // the sky colour stays as it was.
    gm->weatherSettings.erase(gm->weatherSettings.begin() + 2, gm->weatherSettings.end());
    Color sky = Atmosphere::skyColor;
    gm->ApplyWeather(WeatherType::Rain);
    EXPECT_FALSE(effects[0]->isActive());
    EXPECT_EQ(Atmosphere::skyColor, sky);
    gm->weatherSettings.clear();
    gm->RandomWeatherChange();  // no presets: nothing to draw from
}

// With three tracks, next goes 1, 2, 0, and previous from 0 goes to 2.
TEST_F(WeatherMusicRespawnTest, MusicButtonsWrapAroundTheTracks) {
    auto track = [&] { return gm->gameAudioSource->clip->name; };
    gm->NextMusic();
    EXPECT_EQ(track(), "track1");  // the first press plays track 1 whatever the level started with
    gm->NextMusic();
    gm->NextMusic();
    EXPECT_EQ(track(), "track0");
    gm->PreviousMusic();
    EXPECT_EQ(track(), "track2");
    EXPECT_TRUE(adverts.Logged("Musicenextbtn"));
    EXPECT_TRUE(adverts.Logged("Musiceprevestbtn"));

    gm->gameplayaudioClip.resize(1);
    // The index still points at track 2, past the end of the shortened list. From 0 the next track
    // wraps back to 0, and the play count shows that it was started afresh.
    gm->currentIndex = 0;
    int plays = gm->gameAudioSource->playCount();
    gm->NextMusic();
    EXPECT_EQ(track(), "track0");
    EXPECT_EQ(gm->gameAudioSource->playCount(), plays + 1);
    gm->gameplayaudioClip.clear();
    gm->NextMusic();  // no tracks: nothing to wrap around
    gm->PreviousMusic();
}

TEST_F(WeatherMusicRespawnTest, PauseTwiceResumesWhereTheMusicStopped) {
    // Looping keeps the track from running out while the test steps time, which would look like a
    // stop.
    gm->gameAudioSource->loop = true;
    StepSeconds(1);
    gm->PauseFun();
    EXPECT_TRUE(gm->gameAudioSource->isPaused());
    // Taken while paused: the second that passes before resuming must not move it.
    float at = gm->gameAudioSource->time();
    StepSeconds(1);
    gm->PauseFun();
    EXPECT_FALSE(gm->gameAudioSource->isPaused());
    EXPECT_FLOAT_EQ(gm->gameAudioSource->time(), at);
    StepSeconds(0.5);
    EXPECT_GT(gm->gameAudioSource->time(), at);
    EXPECT_TRUE(adverts.Logged("MusicPausebtn"));
    gm->GamePalySoundStop();
    gm->PauseFun();
    EXPECT_FALSE(gm->gameAudioSource->isPlaying());  // a stopped track stays stopped
}

// Below a height of 10 the truck is raised by 7, so 9.9 becomes 16.9; at exactly 10 it keeps its
// height and a warning is logged. In both cases tilt and speed are cleared.
TEST_F(WeatherMusicRespawnTest, RespawnLiftsBelowTheLimitAndAlwaysSetsUpright) {
    struct Case {
        float y, expectedY;
        bool warned;
    };
    for (Case c :
         {Case{0, 7, false}, Case{9.9f, 16.9f, false}, Case{10, 10, true}, Case{25, 25, true}}) {
        SCOPED_TRACE(c.y);
        // Otherwise a warning from an earlier case would still be found in this one.
        log.Clear();
        Transform& t = Truck()->transform();
        t.SetPosition({3, c.y, 4});
        // The pitch of 30 and the roll of 45 must go, while the heading of 200 must stay.
        t.SetRotation(Quaternion::FromAngles(30, 200, 45));
        gm->rb->velocity = {5, 5, 5};
        gm->rb->angularVelocity = {1, 2, 3};
        gm->RewaredRespawner();
        EXPECT_NEAR(t.position().y, c.expectedY, 1e-4);
        EXPECT_NEAR(t.anglesDegrees().x, 0, 1e-3);
        EXPECT_NEAR(t.anglesDegrees().z, 0, 1e-3);
        // The heading may be read back as -160, the same direction; adding 360 before the
        // remainder makes either form 200.
        EXPECT_NEAR(std::fmod(t.anglesDegrees().y + 360, 360), 200, 1e-2);
        EXPECT_EQ(gm->rb->velocity, Vector3::Zero());
        EXPECT_EQ(gm->rb->angularVelocity, Vector3::Zero());
        EXPECT_EQ(log.Contains("Car is too high; cannot apply further respawn height offset."),
                  c.warned);
    }
    EXPECT_TRUE(adverts.Logged("ClickRespwnertruck"));
}

TEST_F(WeatherMusicRespawnTest, TurnHintsShowForTwoSeconds) {
    gm->Description(1);
    EXPECT_TRUE(gm->turnrightmove->isActive());
    EXPECT_EQ(gm->multiAudio->clip->name, "right");
    gm->Description(2);
    EXPECT_TRUE(gm->turnleftmove->isActive());
    EXPECT_EQ(gm->multiAudio->clip->name, "left");
    // This is neither the right nor the left hint, and it must not keep those two from going away
    // in time.
    gm->Description(3);
    StepSeconds(2.1);
    EXPECT_FALSE(gm->turnrightmove->isActive());
    EXPECT_FALSE(gm->turnleftmove->isActive());
}

}  // namespace
}  // namespace gameplay_test
