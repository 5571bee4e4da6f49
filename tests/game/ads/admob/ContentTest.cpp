// The manager as the splash scene configures it.
#include "content/ads/AdmobContent.h"
#include "game/ads/admob/AdmobManager.h"
#include "tests/support/EngineTest.h"

namespace admob_test {
namespace {

using namespace engine;
using trundlo::AdmobManager;

class ContentTest : public testing_support::EngineTest {};

// Builds the manager from the content code and steps no frames, so this checks the configuration
// alone and not what the manager does with it.
TEST_F(ContentTest, ThreeBannerUnitsAndOneUnitOfEveryOtherFormat) {
    Node* root = Node::Create("Ads");
    AdmobManager* m = content::BuildAdmobManager(root);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->node()->parent(), root);
    struct Banner {
        ads::AdPosition position;
        AdmobManager::BannerAdSize size;
    };
    const Banner banners[] = {
        {ads::AdPosition::TopLeft, AdmobManager::BannerAdSize::Banner},
        {ads::AdPosition::TopRight, AdmobManager::BannerAdSize::Banner},
        {ads::AdPosition::Center, AdmobManager::BannerAdSize::MediumRectangle}};
    // Asserted rather than expected, because the loop below indexes three units.
    ASSERT_EQ(m->_BannerAdUnit.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(m->_BannerAdUnit[i]._AdPosition, banners[i].position) << i;
        EXPECT_EQ(m->_BannerAdUnit[i].adSize, banners[i].size) << i;
        // Only the presence of an id is checked, so ids can be changed in the content without
        // touching this test.
        EXPECT_FALSE(m->_BannerAdUnit[i].ANDROID.empty()) << i;
    }
    EXPECT_EQ(m->_InterstitialAdUnit.size(), 1u);
    EXPECT_EQ(m->_RewardedAdUnit.size(), 1u);
    EXPECT_EQ(m->_RewardedInterstitalAdUnit.size(), 1u);
    EXPECT_FALSE(m->_AppOpenAdUnit.ANDROID.empty());
    // The splash scene's manager starts in test mode without remote config; changing either
    // default in the content must be matched here.
    EXPECT_TRUE(m->_TestMode);
    EXPECT_FALSE(m->_UseRemoteConfig);
}

}  // namespace
}  // namespace admob_test
