#pragma once
// The game booted on a temp data folder with its two top banners up, whether or not its
// placements have asked for them yet, and scenario commands to drive it: what a player sees on
// screen is laid out round them.
#include <memory>
#include <sstream>
#include <string>

#include "app/Session.h"
#include "app/scenario/Scenario.h"
#include "platform/ads_sdk/AdDisplay.h"
#include "platform/ads_sdk/BannerView.h"
#include "tests/support/DesktopTest.h"

namespace desktop_test {

template <class Base>
class OnScreenTestOf : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        session.Boot(this->dataDir, 60);
        left = ads::BannerView::Create("l", ads::AdSize::Banner(), ads::AdPosition::TopLeft);
        right = ads::BannerView::Create("r", ads::AdSize::Banner(), ads::AdPosition::TopRight);
        left->LoadAd({});
        right->LoadAd({});
    }
    void Run(const std::string& commands) {
        std::istringstream in(commands);
        std::ostringstream out;
        ASSERT_EQ(app::RunScenario(in, session, out), 0) << out.str();
    }
    void CloseAdvert() {
        if (ads::AdDisplay::Shown()) Run("ad close\nwait 0.5");
    }
    // The first run: past the intro to the profile form, the first day's reward open over it.
    void ToTheProfileForm() {
        Run("wait 20");
        CloseAdvert();
    }
    // A name typed into the form and saved, on to the avatar panel.
    void SaveTheProfile() {
        Run(R"(type MenuCanvas/ProfilePanel/NameInput "Rosa Diesel"
click MenuCanvas/ProfilePanel/SaveBtn
wait 1)");
        CloseAdvert();
    }
    app::Session session;
    std::shared_ptr<ads::BannerView> left, right;
};

using OnScreenTest = OnScreenTestOf<DesktopTest>;
// The screens a layout is checked on, in pixels and pixels a dp: the window and an 844x390
// phone at three pixels a dp. `name` names the test case.
struct ScreenShape {
    const char* name;
    int width, height;
    float density;
};
inline constexpr ScreenShape kWindowAndPhone[] = {
    {"Window", 1280, 720, 1},
    {"Phone", 2532, 1170, 3},
};
// The same, rendered through OpenGL ES into a 1280x720 frame.
using RenderedOnScreenTest = OnScreenTestOf<RenderedTest>;

}  // namespace desktop_test
