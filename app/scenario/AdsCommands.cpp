// ads, ads-fill, ad, focus, expect-ad, expect-banner: the simulated ad network and what the
// ads SDK has on the screen.
#include <ostream>

#include "app/scenario/CommandModules.h"
#include "app/scenario/Scenario.h"
#include "game/ads/admob/AdmobManager.h"
#include "platform/ads_sdk/AdDisplay.h"
#include "platform/ads_sdk/SimulatedNetwork.h"
#include "platform/engine/Engine.h"

namespace app {

namespace {

using ads::AdFormat;

trundlo::AdmobManager* Manager() {
    return engine::World::Get().FindFirst<trundlo::AdmobManager>(true);
}

std::string Held(bool held, bool busy) {
    return held ? "loaded" : busy ? "loading" : "empty";
}

template <class Ads>
void PrintUnits(std::ostream& out, const char* format, const Ads& held,
                const std::vector<bool>& busy) {
    for (std::size_t i = 0; i < held.size() && i < busy.size(); ++i)
        out << "  " << format << " " << i << ": " << Held(held[i] != nullptr, busy[i]) << "\n";
}

void PrintAds(std::ostream& out) {
    if (auto shown = ads::AdDisplay::Shown()) {
        out << "shown: " << ads::FormatKey(shown->format) << " " << shown->adUnitId
            << (shown->closing  ? " (closing)"
                : shown->opened ? " (open)"
                                : " (opening)")
            << "\n";
    } else {
        out << "shown: none\n";
    }
    auto banners = ads::AdDisplay::Banners();
    for (const auto& b : banners)
        out << "banner " << b.adUnitId << " " << b.size.width << "x" << b.size.height << " "
            << ads::PositionName(b.position) << " " << (b.loaded ? "loaded" : "loading") << " "
            << (b.visible ? "visible" : "hidden") << "\n";
    if (banners.empty()) out << "banners: none\n";
    if (trundlo::AdmobManager* m = Manager()) {
        out << "manager" << (m->lowRam ? " (low memory: adverts off)" : "") << ":\n";
        for (std::size_t i = 0; i < m->_bannerViews.size(); ++i)
            out << "  banner " << i << ": " << (m->_bannerViews[i] ? "view" : "no view")
                << (m->_bannerShowing[i] ? ", wanted" : "")
                << (m->_bannerShowingForAllADs[i] ? ", suspended" : "") << "\n";
        PrintUnits(out, "interstitial", m->_interstitialAd, m->isLoadingInterstitialAd);
        PrintUnits(out, "rewarded", m->_rewardedAd, m->isLoadingRewardedAd);
        PrintUnits(out, "rewarded_interstitial", m->_rewardedInterstitialAd,
                   m->isLoadingRewardedInterstitialAd);
        out << "  app_open: " << Held(m->_appOpenAd != nullptr, m->isLoadingAppopenAd)
            << (m->isShowingAppopen ? ", showing" : "") << "\n";
    }
}

bool ParseFormat(const std::string& word, AdFormat& out, std::string& error) {
    auto format = ads::FormatFromKey(word);
    if (!format) {
        error = "unknown format " + word +
                " (banner, interstitial, rewarded, rewarded_interstitial, app_open)";
        return false;
    }
    out = *format;
    return true;
}

}  // namespace

void RegisterAdsCommands(ScenarioCommands& c) {
    c.Add("ads", "ads: print the advert on screen, the banners and the AdMob manager's units",
          [](ScenarioContext& ctx, const std::vector<std::string>&, std::string&) {
              PrintAds(ctx.out);
              return true;
          });
    c.Add("ads-fill",
          "ads-fill FORMAT always|never|P: set whether the ad network fills loads of FORMAT",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              AdFormat format{};
              if (a.size() != 2) {
                  error = "ads-fill takes a format and always, never or a probability";
                  return false;
              }
              if (!ParseFormat(a[0], format, error)) return false;
              float p = 0;
              if (a[1] == "always") {
                  ads::SimulatedAdNetwork::SetFill(format, ads::FillMode::Always);
              } else if (a[1] == "never") {
                  ads::SimulatedAdNetwork::SetFill(format, ads::FillMode::Never);
              } else if (ParseFloat(a[1], p) && p >= 0 && p <= 1) {
                  ads::SimulatedAdNetwork::SetFill(format, ads::FillMode::Probability, p);
              } else {
                  error = "the fill is always, never or a probability from 0 to 1";
                  return false;
              }
              return true;
          });
    c.Add("ad",
          "ad watch|close|fail [TEXT]: watch the advert on screen to its reward, close it early, "
          "or make it fail to open",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              bool done = false;
              if (a.size() == 1 && a[0] == "watch")
                  done = ads::AdDisplay::WatchToReward();
              else if (a.size() == 1 && a[0] == "close")
                  done = ads::AdDisplay::CloseEarly();
              else if (!a.empty() && a.size() <= 2 && a[0] == "fail")
                  done = a.size() == 2 ? ads::AdDisplay::FailToOpen(a[1])
                                       : ads::AdDisplay::FailToOpen();
              else {
                  error = "ad takes watch, close or fail [TEXT]";
                  return false;
              }
              if (!done) error = "no advert is on the screen";
              return done;
          });
    c.Add("focus", "focus away|back: the application loses or regains focus",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              if (a.size() != 1 || (a[0] != "away" && a[0] != "back")) {
                  error = "focus takes away or back";
                  return false;
              }
              engine::World::Get().SetApplicationFocus(a[0] == "back");
              return true;
          });
    c.Add("expect-ad", "expect-ad none|FORMAT: check which full-screen advert is on the screen",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              if (a.size() != 1) {
                  error = "expect-ad takes none or a format";
                  return false;
              }
              auto shown = ads::AdDisplay::Shown();
              std::string actual = shown ? std::string(ads::FormatKey(shown->format)) : "none";
              AdFormat format{};
              if (a[0] != "none" && !ParseFormat(a[0], format, error)) return false;
              if (actual != a[0]) error = "the advert on screen is " + actual;
              return actual == a[0];
          });
    c.Add("expect-banner",
          "expect-banner UNIT visible|hidden|none: check a banner unit of the AdMob manager",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              trundlo::AdmobManager* m = Manager();
              int unit = -1;
              if (a.size() != 2 || !ParseInt(a[0], unit) ||
                  (a[1] != "visible" && a[1] != "hidden" && a[1] != "none")) {
                  error = "expect-banner takes a unit index and visible, hidden or none";
                  return false;
              }
              if (!m || unit < 0 || static_cast<std::size_t>(unit) >= m->_bannerViews.size()) {
                  error = "no banner unit " + a[0];
                  return false;
              }
              const auto& view = m->_bannerViews[static_cast<std::size_t>(unit)];
              std::string actual = !view                               ? "none"
                                   : view->loaded() && view->visible() ? "visible"
                                                                       : "hidden";
              if (actual != a[1]) error = "banner " + a[0] + " is " + actual;
              return actual == a[1];
          });
}

}  // namespace app
