// Banners sized in dp times the screen's density and placed inside the notch's insets; the safe
// area every canvas is laid out in leaves out the bands they take.
#include "app/frontend/AdvertSpace.h"

#include "app/frontend/UiLayout.h"
#include "content/kit/UiKit.h"
#include "platform/ads_sdk/BannerView.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using frontend::ScreenShape;

// For tests that create banners or nodes; BannerRect works from plain values and is tested without
// the engine.
class AdvertSpaceTest : public testing_support::EngineTest {};

// Half a pixel of slack on each of the four values absorbs rounding from scaling and centring.
bool Same(const Rect& a, const Rect& b) {
    return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f &&
           std::abs(a.width - b.width) < 0.5f && std::abs(a.height - b.height) < 0.5f;
}

TEST(BannerRect, IsTheNetworksSizeInDpTimesTheDensityInsideTheInsets) {
    // The third value is the density, which is 1 when left out, and the insets run left, top,
    // right, bottom. The notched phone thus loses 141 at each side and 63 at the bottom.
    const ScreenShape window{1280, 720}, phone{2532, 1170, 3},
        notched{2532, 1170, 3, {141, 0, 141, 63}};
    struct Case {
        const char* what;
        ScreenShape screen;
        ads::AdSize size;
        ads::AdPosition at;
        // In screen pixels from the top left. A 320x50 banner at density 3 is 960x150; centred on
        // 2532 it starts at (2532 - 960) / 2 = 786. On the 600 wide screen the 960 is cut to 600
        // while the height stays 150.
        Rect expected;
    } cases[] = {
        {"a window's banner",
         window,
         ads::AdSize::Banner(),
         ads::AdPosition::TopLeft,
         {0, 0, 320, 50}},
        {"a phone's banner, three pixels a dp",
         phone,
         ads::AdSize::Banner(),
         ads::AdPosition::TopRight,
         {2532 - 960, 0, 960, 150}},
        {"beside the notch",
         notched,
         ads::AdSize::Banner(),
         ads::AdPosition::TopLeft,
         {141, 0, 960, 150}},
        {"above the home bar",
         notched,
         ads::AdSize::Banner(),
         ads::AdPosition::Bottom,
         {786, 1170 - 63 - 150, 960, 150}},
        {"the rectangle in the middle",
         window,
         ads::AdSize::MediumRectangle(),
         ads::AdPosition::Center,
         {490, 235, 300, 250}},
        {"never wider than the screen",
         ScreenShape{600, 400, 3},
         ads::AdSize::Banner(),
         ads::AdPosition::Top,
         {0, 0, 600, 150}},
    };
    for (const Case& c : cases) {
        Rect r = frontend::BannerRect(c.size, c.at, c.screen);
        // An EXPECT rather than an ASSERT, so one wrong case does not hide the ones after it.
        EXPECT_TRUE(Same(r, c.expected))
            << c.what << ": " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
}

TEST_F(AdvertSpaceTest, TheSafeAreaLeavesOutTheBannersBandsAndTheNotch) {
    const ScreenShape phone{2532, 1170, 3, {141, 0, 141, 0}};
    // The two side insets leave 2532 - 2 * 141 = 2250 of the width.
    EXPECT_TRUE(Same(frontend::SafeArea(phone), {141, 0, 2250, 1170})) << "no banner: all of it";
    auto left = ads::BannerView::Create("l", ads::AdSize::Banner(), ads::AdPosition::TopLeft);
    // Shares the top band with the left banner: the area below starts at 150, not 300.
    auto right = ads::BannerView::Create("r", ads::AdSize::Banner(), ads::AdPosition::TopRight);
    auto middle =
        ads::BannerView::Create("m", ads::AdSize::MediumRectangle(), ads::AdPosition::Center);
    // The band is kept while the banners load, so nothing moves when they arrive.
    EXPECT_TRUE(Same(frontend::SafeArea(phone), {141, 150, 2250, 1020}));
    // The centred rectangle is counted here although it takes no band from the safe area.
    EXPECT_EQ(frontend::BannerRects(phone).size(), 3u);
    auto bottom = ads::BannerView::Create("b", ads::AdSize::Banner(), ads::AdPosition::Bottom);
    // A second band of 150 at the bottom takes the height from 1020 to 870, and the top edge stays
    // where it was.
    EXPECT_TRUE(Same(frontend::SafeArea(phone), {141, 150, 2250, 870}));
    bottom->Hide();
    left->Hide();
    right->Hide();
    // The centred banner is still shown, which confirms that it reserves nothing.
    EXPECT_TRUE(Same(frontend::SafeArea(phone), {141, 0, 2250, 1170})) << "hidden: no band";
}

TEST_F(AdvertSpaceTest, CanvasesAreLaidOutBelowTheBandAndBackdropsStillFillTheScreen) {
    Node* canvas = content::MakeCanvas("Canvas");
    Node* panel = content::MakePanel(canvas, "Panel", "", {0, 0, 0, 1});
    // The title's centre lies 500 above the middle of a canvas 1080 high, 40 from its top edge.
    // That is half its own height of 80, so it touches the edge and would be under the banner if
    // the canvas began at the top of the screen.
    Node* title =
        content::MakeText(panel, "Title", {0, -500, 800, 80, {0.5f, 0.5f}}, "T", 40, Color::White())
            ->node();
    auto banner = ads::BannerView::Create("l", ads::AdSize::Banner(), ads::AdPosition::TopLeft);
    const ScreenShape phone{2532, 1170, 3};
    // Built after the banner is created, because the layout has to take its band into account.
    frontend::UiLayout layout = frontend::UiLayout::Build(phone);
    // Both stay zero if their node is missing from the layout, and then the checks below fail.
    Rect panelRect, titleRect;
    for (auto& n : layout.nodes) {
        if (n.object == panel) panelRect = n.screen;
        if (n.object == title) titleRect = n.screen;
    }
    EXPECT_TRUE(Same(panelRect, {0, 0, 2532, 1170})) << "the backdrop covers the band too";
    EXPECT_GE(titleRect.y, 150) << "the title at the canvas's top edge is below the banner";
    // A press below the band lands in the canvas's units where the drawing put it.
    Vector2 at = layout.ToCanvas(0, titleRect.center());
    // 540 - 500 = 40, the title's centre measured down from the canvas's top edge, with one unit
    // allowed for rounding.
    EXPECT_NEAR(at.y, 1080.0f / 2 - 500, 1);
}

}  // namespace
