// facade: ask the ad facade for an advert as a screen would (no placement check), and switch
// its remove-ads and debug switches. Callbacks report in the log, since they run later.
// ad-test-panel: the menu's advert test panel, which drives the same requests by hand.
#include <functional>
#include <map>

#include "app/scenario/CommandModules.h"
#include "app/scenario/Scenario.h"
#include "content/ads/AdTestPanel.h"
#include "game/ads/AdsController.h"
#include "platform/engine/Engine.h"

namespace app {

using trundlo::AdsController;

namespace {

// Captures nothing, so an ad request can call it long after the command that started it has
// returned and its locals are gone.
void RewardRan() {
    engine::Log::Info("facade: reward callback ran");
}
void FailedRan() {
    engine::Log::Info("facade: failure callback ran");
}

// Wants exactly the command word and a whole number that is not negative: "banner-show 0" passes,
// while "banner-show" alone and "banner-show -1" do not. The size test comes first, so a[1] is
// read only when it exists.
bool ParseBannerIndex(const std::vector<std::string>& a, int& index) {
    return a.size() == 2 && ParseInt(a[1], index) && index >= 0;
}

// The table is built on the first call and then reused. It must be returned by reference: the
// command compares an iterator from one call with end() from another, which is valid only within
// the same map.
const std::map<std::string, std::function<void(AdsController&)>>& Requests() {
    static const std::map<std::string, std::function<void(AdsController&)>> requests = {
        {"interstitial", [](AdsController& a) { a.ShowInterstitialAd_Admob(); }},
        {"interstitial-loading", [](AdsController& a) { a.ShowInterstitialAd_Loading_Admob(); }},
        {"rewarded", [](AdsController& a) { a.ShowRewardedAd_Admob(RewardRan, FailedRan); }},
        {"rewarded-loading",
         [](AdsController& a) { a.ShowRewardedAd_Loading_Admob(RewardRan, FailedRan); }},
        {"rewarded-interstitial",
         [](AdsController& a) { a.ShowRewardedInterstitialAd_Admob(RewardRan, FailedRan); }},
        {"app-open", [](AdsController& a) { a.showAppOpenFun(); }},
        {"remove-ads", [](AdsController& a) { a.RemoveAds(); }},
        {"debug-on", [](AdsController& a) { a.DebugMode = true; }},
        {"debug-off", [](AdsController& a) { a.DebugMode = false; }},
    };
    return requests;
}

}  // namespace

void RegisterAdFacadeCommands(ScenarioCommands& c) {
    c.Add(
        "facade",
        "facade interstitial|interstitial-loading|rewarded|rewarded-loading|rewarded-interstitial|"
        "app-open|remove-ads|debug-on|debug-off | facade banner-show|banner-hide N",
        [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
            // Read when the command runs, not when it is registered, so registration does not need
            // a facade to exist yet.
            AdsController* ads = AdsController::Instance.get();
            if (!ads) {
                error = "there is no ad facade";
                return false;
            }
            // The banner words are taken before the table because they carry an index, which the
            // table's functions have no parameter for.
            if (!a.empty() && (a[0] == "banner-show" || a[0] == "banner-hide")) {
                int index = 0;
                if (!ParseBannerIndex(a, index)) {
                    error = a[0] + " takes a banner index (0 left, 1 right, 2 rectangle)";
                    return false;
                }
                if (a[0] == "banner-show")
                    ads->ShowBannerAd_Admob(index);
                else
                    ads->HideBannerAd_Admob(index);
                return true;
            }
            // A table request must stand alone. No words, or a word too many as in "rewarded 1",
            // goes straight to end() and is answered as unknown.
            auto it = a.size() == 1 ? Requests().find(a[0]) : Requests().end();
            if (it == Requests().end()) {
                error = "unknown facade request";
                return false;
            }
            // Success here means that the request was made; whether an advert was shown is told by
            // the log or by a later check.
            it->second(*ads);
            return true;
        });
    c.Add("ad-test-panel", "ad-test-panel open|close: open or close the menu's advert test panel",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              // The size test guards a[0].
              if (a.size() != 1 || (a[0] != "open" && a[0] != "close")) {
                  error = "ad-test-panel takes open or close";
                  return false;
              }
              if (content::ShowAdTestPanel(a[0] == "open")) return true;
              error = "the main menu is not up, so there is no ad test panel";
              return false;
          });
}

}  // namespace app
