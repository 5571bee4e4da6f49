/*
 * Builds the scenes the facade tests run in, steps them to a known state, and reads banner and
 * full-screen state back for the checks.
 */
#include "tests/game/ads/facade/FacadeTest.h"

#include "content/scenes/SceneParts.h"

namespace facade_test {

using namespace engine;

void FacadeTest::SetUp() {
    EngineTest::SetUp();
    World::Get().RegisterScene(0, "Splash", [] {
        content::BuildAdObjects();
        auto& ads = *World::Get().FindObjectOfType<trundlo::AdsController>(true);
        // A scene built without a manager gets one here. Each advert list is sized like its unit
        // list, so banners 0 to 2 and index 0 of the other formats exist.
        if (!ads._admobManager) {
            auto* m = GameObject::Create("AdmobManager")->AddComponent<trundlo::AdmobManager>();
            m->_BannerAdUnit.resize(3);
            m->_InterstitialAdUnit.resize(1);
            m->_RewardedAdUnit.resize(1);
            m->_RewardedInterstitalAdUnit.resize(1);
            m->_bannerViews.resize(3);
            m->_interstitialAd.resize(1);
            m->_rewardedAd.resize(1);
            m->_rewardedInterstitialAd.resize(1);
            ads._admobManager = m;
        }
    });
    World::Get().RegisterScene(1, "MainMenu", [] {});
}

void FacadeTest::Boot() {
    World::Get().LoadSceneNow(0);
    Step();
}

void FacadeTest::BootAndPreload() {
    Boot();
    StepSeconds(8);
}

bool FacadeTest::BannerVisible(int index) const {
    const auto& views = manager()._bannerViews;
    const auto i = static_cast<std::size_t>(index);
    // The range check comes first, so an index without a view counts as not visible. A negative
    // index turns into a huge one and fails it too.
    return i < views.size() && views[i] && views[i]->loaded() && views[i]->visible();
}

std::optional<ads::AdFormat> FacadeTest::ShownFormat() const {
    if (auto shown = ads::AdDisplay::Shown()) return shown->format;
    return std::nullopt;
}

}  // namespace facade_test
