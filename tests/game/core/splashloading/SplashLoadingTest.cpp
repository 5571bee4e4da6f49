// The start-up order on a small splash scene of its own: remote configuration at 2 s, the gate
// at 4 s, the app-open check at 5 s, and what is left undone when the bar fills first.
#include "game/ads/AdKeys.h"
#include "game/ads/RemoteHandlingAds.h"
#include "game/core/Scenes.h"
#include "game/core/SplashLoading.h"
#include "tests/game/services/GameServicesTest.h"

namespace {

using testing_support::GameServicesTest;
using trundlo::RemoteHandlingAds;
using trundlo::SplashLoading;

class SplashLoadingTest : public GameServicesTest {
  protected:
    // Scene 0 holds the splash, an inactive remote-configuration object and a disabled gate;
    // scene 1 is empty.
    void Boot(float loadingTime, bool withServices = true) {
        auto& world = engine::World::Get();
        world.RegisterScene(trundlo::kSplashScene, "Splash", [=, this] {
            auto* splash = engine::Node::Create("Splash")->Add<SplashLoading>();
            splash->loadingTime = loadingTime;
            if (!withServices) return;
            remote = engine::Node::Create("RemoteConfigure");
            remote->Add<Handler>();
            remote->Activate(false);
            gate = engine::Node::Create("Gate")->Add<RemoteHandlingAds>();
            gate->SetEnabled(false);
            splash->remoteConfigure = remote;
            splash->remoteHandlingAds = gate;
        });
        world.RegisterScene(trundlo::kMainMenuScene, "MainMenu", [] {});
        world.LoadSceneNow(trundlo::kSplashScene);
    }
    static int ActiveScene() { return engine::Scenes::ActiveSceneIndex(); }

    engine::Ref<engine::Node> remote;
    engine::Ref<RemoteHandlingAds> gate;
};

TEST_F(SplashLoadingTest, ServicesComeUpInOrderWhileTheBarFills) {
    Boot(6);
    StepSeconds(1.9);
    EXPECT_FALSE(remote->isActive());
    StepSeconds(0.2);
    EXPECT_TRUE(remote->isActive());
    EXPECT_TRUE(Handler::Instance);

    StepSeconds(1.8);
    EXPECT_FALSE(gate->enabled());
    StepSeconds(0.2);
    EXPECT_TRUE(gate->enabled());
    EXPECT_EQ(RemoteHandlingAds::instance, gate);
    // Seen by the check at 5 s: a cooldown key would start the countdown when asked.
    gate->adsWithCooldown.insert(std::string(trundlo::AdKeys::OPenApp));
    gate->adStatus["open_App"] = "True";
    gate->adStatus["all_ads_truck"] = "True";

    StepSeconds(0.8);
    EXPECT_EQ(gate->globalAdCountdown, 0);
    StepSeconds(0.2);
    EXPECT_GT(gate->globalAdCountdown, 0);
    EXPECT_EQ(ActiveScene(), trundlo::kSplashScene);

    StepSeconds(1.1);
    EXPECT_EQ(ActiveScene(), trundlo::kMainMenuScene);
    EXPECT_TRUE(gate);    // kept across the load
    EXPECT_TRUE(remote);  // kept by its handler
}

TEST_F(SplashLoadingTest, ABarThatFillsFirstEndsTheSequenceWithScene0) {
    Boot(3);
    StepSeconds(3.2);
    EXPECT_EQ(ActiveScene(), trundlo::kMainMenuScene);
    EXPECT_TRUE(remote);  // activated at 2 s, so kept
    EXPECT_FALSE(gate);   // never enabled, removed with scene 0
    StepSeconds(3);
    EXPECT_FALSE(RemoteHandlingAds::instance);
    EXPECT_EQ(engine::World::Get().runningSequenceCount(), 0u);
}

TEST_F(SplashLoadingTest, WithoutServicesTheBarStillLoadsTheMenu) {
    Boot(6, /*withServices=*/false);
    StepSeconds(6.1);
    EXPECT_EQ(ActiveScene(), trundlo::kMainMenuScene);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

}  // namespace
