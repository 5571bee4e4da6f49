/*
 * Builds and clears away the advert scene shared by the fixtures derived from it, and answers what
 * is on screen. SetUp only resets services and registers the scenes; Boot loads scene 0, and the
 * builder reads configure, testMode and withFacade at that moment. Tests therefore set those
 * between SetUp and Boot, and must not use the manager before Boot, as it is null until then.
 */
#include "tests/game/ads/admob/AdmobTest.h"

#include "platform/app_services/AppServices.h"

namespace admob_test {

using namespace engine;
using trundlo::AdmobManager;

void AdmobTest::SetUp() {
    EngineTest::SetUp();
    app_services::ResetAll();
    // This flag is static, so a value left by an earlier test would carry over.
    AdmobManager::DictUpdated = false;
    World::Get().RegisterScene(0, "Splash", [this] {
        Node* root = Node::Create("AdsController");
        auto* ads = withFacade ? root->Add<trundlo::AdsController>() : nullptr;
        manager = Node::Create("AdmobManager", root)->Add<AdmobManager>();
        if (ads) {
            ads->TestMode = testMode;
            ads->DebugMode = true;
            ads->_admobManager = manager;
        } else {
            manager->_TestMode = testMode;
        }
        manager->_BannerAdUnit = {
            {" banner-left ",
             "ios-left",
             ads::AdPosition::TopLeft,
             AdmobManager::BannerAdSize::Banner,
             {}},
            {"banner-right",
             "ios-right",
             ads::AdPosition::TopRight,
             AdmobManager::BannerAdSize::Banner,
             {}},
            {"banner-rect",
             "ios-rect",
             ads::AdPosition::Center,
             AdmobManager::BannerAdSize::MediumRectangle,
             {}},
        };
        manager->_InterstitialAdUnit = {{"interstitial-0", "ios-interstitial-0"}};
        manager->_RewardedAdUnit = {{"rewarded-0", "ios-rewarded-0"}};
        manager->_RewardedInterstitalAdUnit = {{"rewarded-interstitial-0", "ios-ri-0"}};
        manager->_AppOpenAdUnit = {"app-open", "ios-app-open"};
        // Runs last, so a test's changes win over the units and flags set above.
        if (configure) configure(*manager);
    });
    World::Get().RegisterScene(1, "MainMenu", [] {});
}

void AdmobTest::TearDown() {
    app_services::ResetAll();
    EngineTest::TearDown();
}

void AdmobTest::Boot() {
    World::Get().LoadSceneNow(0);
    Step();
}

bool AdmobTest::Shows(ads::AdFormat format) const {
    auto shown = ads::AdDisplay::Shown();
    return shown && shown->format == format;
}

bool AdmobTest::BannerVisible(int unit) const {
    auto& view = m()._bannerViews[static_cast<std::size_t>(unit)];
    // The view is null until a unit is first shown, so that is checked before its state is read.
    return view && view->loaded() && view->visible() && !view->destroyed();
}

}  // namespace admob_test
