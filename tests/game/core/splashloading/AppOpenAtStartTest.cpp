// The app-open advert of the start, through the facade and the AdMob manager to the ads SDK:
// shown while the splash is up, unless remote configuration switches it off.
#include "content/ads/AdmobContent.h"
#include "content/scenes/Scenes.h"
#include "game/ads/AdsController.h"
#include "game/core/Scenes.h"
#include "platform/ads_sdk/AdDisplay.h"
#include "tests/game/services/GameServicesTest.h"

namespace {

using testing_support::GameServicesTest;

struct Case {
    std::map<std::string, std::string> server;
    bool shown;
};

class AppOpenAtStartTest : public GameServicesTest, public ::testing::WithParamInterface<Case> {
  protected:
    void Boot() {
        auto& world = engine::World::Get();
        content::RegisterScenes();
        world.RegisterScene(trundlo::kSplashScene, "Splash", [] {
            content::BuildSplashScene();
            // Until the facade's own scene part brings its manager.
            auto* facade = engine::World::Get().FindFirst<trundlo::AdsController>(true);
            if (facade && !facade->_admobManager)
                facade->_admobManager = content::BuildAdmobManager(facade->node());
        });
        world.LoadSceneNow(trundlo::kSplashScene);
    }
};

TEST_P(AppOpenAtStartTest, TheStartUpShowsTheAppOpenAdvertOnlyWhenBothSwitchesAllow) {
    WriteServer(GetParam().server);
    Boot();
    StepSeconds(6.5);
    auto shown = ads::AdDisplay::Shown();
    EXPECT_EQ(shown && shown->format == ads::AdFormat::AppOpen, GetParam().shown);
}

TEST_P(AppOpenAtStartTest, UnevenFramesOfAWindowStillShowItWhileTheSplashIsUp) {
    WriteServer(GetParam().server);
    Boot();
    for (int i = 0; i < 200 && !ads::AdDisplay::Shown(); ++i) Step(1, i % 2 ? 0.047f : 0.031f);
    auto shown = ads::AdDisplay::Shown();
    EXPECT_EQ(shown && shown->format == ads::AdFormat::AppOpen, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Switches, AppOpenAtStartTest,
                         ::testing::Values(Case{{}, true}, Case{{{"open_App", "false"}}, false},
                                           Case{{{"all_ads_truck", "false"}}, false},
                                           Case{{{"open_App", "TRUE"}}, true}));

}  // namespace
