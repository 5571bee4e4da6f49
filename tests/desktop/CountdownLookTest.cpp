// The countdown before an advert, as drawn: one dimmed layer over the paused level and the card
// on it; the banner cover that comes up with it adds nothing to the picture.
#include <sstream>

#include "app/Session.h"
#include "app/desktop/sdl/DesktopFrontend.h"
#include "app/frontend/text/TextRasterizer.h"
#include "app/scenario/Scenario.h"
#include "tests/support/DesktopTest.h"

namespace {

using namespace engine;

// Adds nothing to RenderedTest, whose Shown gives back the picture just rendered; it only gives
// the suite a name.
class CountdownLookTest : public desktop_test::RenderedTest {};

TEST_F(CountdownLookTest, ThePauseCountdownDimsTheLevelEvenlyUnderItsCard) {
    app::Session session;
    session.Boot(dataDir, 60);
    // Pinned before the script runs, so the link the game sees does not depend on the machine.
    Device::PinNetwork(NetworkLink::LocalNetwork);
    // The last three lines make the script fail unless the countdown, the dimmed layer and the
    // cover are all active. If the cover were already off, the two pictures below would match
    // without proving anything.
    std::istringstream script(std::string("wait 7\nad close\nwait 0.5\n") +
                              desktop_test::kDriveScript +
                              "click GameplayCanvas/HudPanel/PauseButton\nwait 1\n"
                              "expect AdsController/AdsCanvas/TimerPanel active\n"
                              "expect AdsController/AdsCanvas/FullScreenBackGround active\n"
                              "expect AdsController/AdsCanvas/BlackBackgroundImageForBanners "
                              "active");
    std::ostringstream out;
    ASSERT_EQ(app::RunScenario(script, session, out), 0) << out.str();
    desktop::DesktopFrontend fe(std::make_unique<frontend::BlockTextRasterizer>(), nullptr);
    fe.SetScreen(kW, kH, kW, kH);
    fe.Render();
    frontend::PixelImage withCover = Shown();
    // No frame is stepped between the two renders, so the cover is the only thing changed. The
    // comparison allows no tolerance: each pixel that differs at all adds one.
    World::Get()
        .FindByPath("AdsController/AdsCanvas/BlackBackgroundImageForBanners")
        ->Activate(false);
    fe.Render();
    frontend::PixelImage dimmedOnly = Shown();
    int differing = 0;
    for (int i = 0; i < kW * kH; ++i) differing += withCover.data()[i] != dimmedOnly.data()[i];
    EXPECT_EQ(differing, 0) << "no darker boxes over the dimmed layer";
}

}  // namespace
