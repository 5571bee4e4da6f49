// Adverts as the player sees them in the window: banners at their anchors, a full-screen
// advert over everything whose close button pays only after the view time.
#include "app/frontend/AdOverlay.h"
#include "app/frontend/render/Gl.h"
#include "app/frontend/render/ScreenPainter.h"
#include "app/frontend/text/TextRasterizer.h"
#include "platform/ads_sdk/AdDisplay.h"
#include "platform/ads_sdk/BannerView.h"
#include "platform/ads_sdk/FullScreenAds.h"
#include "tests/support/DesktopTest.h"

namespace {

using namespace engine;
using frontend::AdOverlay;

// Tests move the clock with Step or StepSeconds, draw with Frame and hand presses straight to the
// overlay, so no window input is involved.
class AdOverlayTest : public desktop_test::RenderedTest {
  protected:
    void TearDown() override {
        // Members are destroyed only after TearDown has run, so without this the painter would
        // outlive what the base class takes down.
        painter.reset();
        RenderedTest::TearDown();
    }
    frontend::PixelImage fb;
    frontend::BlockTextRasterizer text;
    std::unique_ptr<frontend::ScreenPainter> painter;
    AdOverlay overlay;

    // The load is answered through a callback while the clock steps, so the pointer is still null
    // if no advert came within the second; callers assert on it. The counter is held by reference
    // and has to live as long as the advert may pay.
    std::shared_ptr<ads::RewardedAd> ShowRewarded(int& rewards) {
        std::shared_ptr<ads::RewardedAd> ad;
        ads::RewardedAd::Load("rewarded", {}, [&](auto a, auto) { ad = a; });
        StepSeconds(1);
        if (ad) ad->Show([&rewards](ads::Reward) { rewards++; });
        return ad;
    }
    void Frame() {
        Step();
        if (!painter) painter = std::make_unique<frontend::ScreenPainter>(text);
        // Cleared to black with only the overlay drawn on top, so a pixel in fb that differs from
        // the background belongs to an advert.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        painter->Begin(kW, kH);
        overlay.Draw(*painter);
        painter->End();
        fb = Shown();
    }
    // Does not move the clock; tests step half a second afterwards to let the close finish.
    void Tap(Vector2 at) {
        overlay.PointerDown(0, at);
        overlay.PointerUp(0, at);
    }
    Vector2 CloseCentre() const { return AdOverlay::CloseButton(1280, 720).center(); }
};

}  // namespace

TEST_F(AdOverlayTest, ABannerIsDrawnWhereItIsAndTakesThePressesOnIt) {
    auto view = ads::BannerView::Create("banner", ads::AdSize::Banner(), ads::AdPosition::TopLeft);
    view->LoadAd({});
    StepSeconds(1);
    Frame();
    // The banner covers x 0 to 320, so 300 is inside it and 340 just outside.
    EXPECT_NE(fb.At(300, 40), fb.At(340, 40)) << "320x50 at one pixel a dp";
    EXPECT_TRUE(overlay.PointerDown(1, {160, 25})) << "the banner's, not the button's beneath";
    overlay.PointerUp(1, {160, 25});
    EXPECT_FALSE(overlay.PointerDown(2, {400, 25})) << "beside it the game has the press";
    view->Hide();
    // Asked with no step or frame after Hide, so hiding must count for presses at once.
    EXPECT_FALSE(overlay.PointerDown(3, {160, 25})) << "a hidden banner takes nothing";
}

TEST_F(AdOverlayTest, TheRectangleBannersLabelStaysInItsBox) {
    auto view =
        ads::BannerView::Create("rect", ads::AdSize::MediumRectangle(), ads::AdPosition::Center);
    view->LoadAd({});
    StepSeconds(1);
    Frame();
    // 300x250 in the middle: x 490..790; the label's line runs through the middle row.
    int inked = 0;
    // Scans x 380 to 899 and skips 488 to 792, the box with two pixels to spare on each side, so
    // soft edges do not count as spill. The pixel at (10, 10) stands for the bare background.
    for (int y = 330; y <= 390; ++y)
        for (int x = 380; x < 1280 - 380; ++x)
            if ((x < 488 || x > 792) && fb.At(x, y) != fb.At(10, 10)) ++inked;
    EXPECT_EQ(inked, 0) << "nothing of the banner is drawn beside it";
    // Without this a frame with no banner would pass the count above. Row 300 lies inside the box,
    // which runs from y 235 to 485, and clear of the label's rows.
    EXPECT_NE(fb.At(640, 300), fb.At(10, 10)) << "the banner is there";
}

TEST_F(AdOverlayTest, ClosedBeforeTheViewTimeThePlayerEarnsNothing) {
    int rewards = 0;
    ASSERT_TRUE(ShowRewarded(rewards));
    Frame();
    EXPECT_TRUE(overlay.PointerDown(1, {640, 600})) << "a full-screen advert takes every pointer";
    overlay.PointerUp(1, {640, 600});
    EXPECT_FALSE(ads::AdDisplay::Shown()->closing) << "only the close button ends it";
    // Has to stay below kRewardViewSeconds, or the tap would earn the reward.
    StepSeconds(2);
    Frame();
    Tap(CloseCentre());
    StepSeconds(0.5);
    EXPECT_FALSE(ads::AdDisplay::Shown());
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdOverlayTest, ClosedAfterTheViewTimeTheRewardIsPaidAndTheScreenClears) {
    int rewards = 0;
    ASSERT_TRUE(ShowRewarded(rewards));
    Frame();
    // Taken while the advert is up, to compare with the same pixel after it has closed.
    frontend::Pixel covered = fb.At(640, 600);
    // The extra tenth keeps the stepped time from ending a rounding error short of the limit.
    StepSeconds(AdOverlay::kRewardViewSeconds + 0.1);
    Frame();
    Tap(CloseCentre());
    StepSeconds(0.5);
    EXPECT_EQ(rewards, 1);
    Frame();
    EXPECT_NE(fb.At(640, 600), covered) << "nothing drawn once the advert has gone";
    EXPECT_FALSE(overlay.PointerDown(2, {640, 600}));
}

// A stepped run draws when it likes (a screenshot draws once, at its end): the view time runs
// from the show on the run's clock, not from the first frame drawn.
TEST_F(AdOverlayTest, TheViewTimeRunsFromTheShowOnTheSteppedClock) {
    int rewards = 0;
    ASSERT_TRUE(ShowRewarded(rewards));
    StepSeconds(AdOverlay::kRewardViewSeconds + 1);
    // No frame has been drawn yet at this point. An empty value counts as 0, so an advert that is
    // not being watched fails the check.
    EXPECT_GE(overlay.watched().value_or(0), AdOverlay::kRewardViewSeconds + 1);
    Frame();
    Tap(CloseCentre());
    StepSeconds(0.5);
    EXPECT_EQ(rewards, 1) << "watched for its whole view time";
}
