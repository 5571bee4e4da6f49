/*
 * Builds a hidden panel of buttons, each of which calls one ad operation on a Testingads component
 * that sits on the panel itself. A fixed table supplies the names, captions and calls, and the
 * builder turns it into a grid with a status text and a close button below. Afterwards the panel
 * is reached by its path in the world, so it has to be built before it can be shown. Separately, a
 * one-shot flag carries a request to open the panel at launch until some caller takes it; taking
 * it does not itself show anything.
 */
#include "content/ads/AdTestPanel.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/kit/UiKit.h"
#include "game/ads/Testingads.h"
#include "platform/engine/World.h"

namespace content {

using namespace engine;
using trundlo::Testingads;

namespace {

struct TestButton {
    std::string name;  // the operation it runs, for a scenario's click
    std::string label;
    // Receives the component at click time, so the table can be made without one.
    std::function<void(Testingads&)> press;
};

// Order here is position on screen: entries fill rows of five from the left, so inserting one
// shifts all that follow. A number ending a name is the argument passed. The 25 entries fill five
// rows; a sixth would land at y 320, over the status text at 340.
std::vector<TestButton> Buttons() {
    return {
        {"ShowBanner_Admob_0", "Left banner", [](Testingads& t) { t.ShowBanner_Admob(0); }},
        {"ShowBanner_Admob_1", "Right banner", [](Testingads& t) { t.ShowBanner_Admob(1); }},
        {"ShowBanner_Admob_2", "Rectangle banner", [](Testingads& t) { t.ShowBanner_Admob(2); }},
        {"HideBanner_Admob_0", "Hide left", [](Testingads& t) { t.HideBanner_Admob(0); }},
        {"HideBanner_Admob_1", "Hide right", [](Testingads& t) { t.HideBanner_Admob(1); }},
        {"HideBanner_Admob_2", "Hide rectangle", [](Testingads& t) { t.HideBanner_Admob(2); }},
        {"HideBanner_All", "Hide all banners", [](Testingads& t) { t.HideBanner_All(); }},
        {"DestroyBanner_Admob_0", "Destroy left", [](Testingads& t) { t.DestroyBanner_Admob(0); }},
        {"ShowInterStitial_Admob", "Interstitial",
         [](Testingads& t) { t.ShowInterStitial_Admob(); }},
        {"ShowInterStitialLoading_Admob", "Interstitial, countdown",
         [](Testingads& t) { t.ShowInterStitialLoading_Admob(); }},
        {"ShowRewarded_Admob", "Rewarded", [](Testingads& t) { t.ShowRewarded_Admob(); }},
        {"ShowRewardedLoading_Admob", "Rewarded, countdown",
         [](Testingads& t) { t.ShowRewardedLoading_Admob(); }},
        {"ShowRewardedInterstitial_Admob", "Rewarded interstitial",
         [](Testingads& t) { t.ShowRewardedInterstitial_Admob(); }},
        {"ShowRewardedInterstitialLoading_Admob", "Rewarded inter., countdown",
         [](Testingads& t) { t.ShowRewardedInterstitialLoading_Admob(); }},
        {"ShowInterStitial_All", "Interstitial (All)",
         [](Testingads& t) { t.ShowInterStitial_All(); }},
        {"ShowInterStitial_Loading_All", "Interstitial (All), countdown",
         [](Testingads& t) { t.ShowInterStitial_Loading_All(); }},
        {"ShowRewarded_All", "Rewarded (All)", [](Testingads& t) { t.ShowRewarded_All(); }},
        {"ShowRewardedAd_Loading_All", "Rewarded (All), countdown",
         [](Testingads& t) { t.ShowRewardedAd_Loading_All(); }},
        {"ShowBanner_MAX_0", "MAX banner", [](Testingads& t) { t.ShowBanner_MAX(0); }},
        {"HideBanner_MAX_0", "MAX hide banner", [](Testingads& t) { t.HideBanner_MAX(0); }},
        {"ShowInterStitial_MAX", "MAX interstitial",
         [](Testingads& t) { t.ShowInterStitial_MAX(); }},
        {"ShowInterStitial_Loading_MAX", "MAX interstitial, countdown",
         [](Testingads& t) { t.ShowInterStitial_Loading_MAX(); }},
        {"ShowRewarded_MAX", "MAX rewarded", [](Testingads& t) { t.ShowRewarded_MAX(); }},
        {"ShowRewardedLoading_Max", "MAX rewarded, countdown",
         [](Testingads& t) { t.ShowRewardedLoading_Max(); }},
        {"ShowDebugger_Max", "MAX debugger", [](Testingads& t) { t.ShowDebugger_Max(); }},
    };
}

}  // namespace

Node* BuildAdTestPanel(Node* canvas) {
    Node* panel = MakePanel(canvas, "AdTestPanel", "panel", {0.1f, 0.1f, 0.12f, 0.95f});
    auto* testing = panel->Add<Testingads>();
    // Below the buttons: the top of the screen belongs to the banners.
    testing->adstext =
        MakeText(panel, "adstext", {0, 340, 900, 70}, "TestMode is ...", 44, Color::White());
    Ref<Testingads> handle(testing);

    constexpr int kColumns = 5;
    constexpr float kWidth = 360, kHeight = 110, kGap = 20;
    const std::vector<TestButton> buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The column is the remainder and the row the whole quotient, taken as integers before the
        // conversion to float. Entry 7 gets column 2, row 1.
        const float column = static_cast<float>(static_cast<int>(i) % kColumns);
        const float row = static_cast<float>(static_cast<int>(i) / kColumns);
        // Subtracting half the column span centres the grid on x = 0: columns 0 to 4 land at -760,
        // -380, 0, 380 and 760. Entry 7 is at (0, -200).
        const Box box{(column - (kColumns - 1) / 2.0f) * (kWidth + kGap),
                      -330 + row * (kHeight + kGap), kWidth, kHeight};
        MakeButton(panel, buttons[i].name, box, buttons[i].label,
                   [handle, press = buttons[i].press] {
                       // The click comes after this function has returned, so the closure holds
                       // its own copy of the call and tests the reference before using it.
                       if (handle) press(*handle);
                   });
    }
    MakeButton(panel, "CloseBtn", {0, 460, 320, 100}, "Close", [panel = Ref<Node>(panel)] {
        if (panel) panel->Activate(false);
    });
    panel->Activate(false);
    return panel;
}

namespace {
bool openAtLaunch = false;
}

void OpenAdTestPanelAtLaunch() {
    openAtLaunch = true;
}

bool TakeAdTestPanelAtLaunch() {
    // Reads and clears in one step, so one request yields true once.
    return std::exchange(openAtLaunch, false);
}

// The result tells whether the panel was found, not whether it is now open.
bool ShowAdTestPanel(bool open) {
    Node* panel = World::Get().FindByPath(kAdTestPanelPath);
    if (!panel) return false;
    panel->Activate(open);
    return true;
}

}  // namespace content
