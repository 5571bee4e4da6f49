// ads, ads-fill, ads-network, ad, focus, expect-ad, expect-consent, expect-unit, expect-banner:
// the simulated ad network, what the ads SDK has on the screen, its consent module and the
// AdMob manager's units.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/scenario/CommandModules.h"
#include "app/scenario/Scenario.h"
#include "game/ads/admob/AdmobManager.h"
#include "platform/ads_sdk/AdDisplay.h"
#include "platform/ads_sdk/Consent.h"
#include "platform/ads_sdk/SimulatedNetwork.h"
#include "platform/engine/Engine.h"

namespace app {

namespace {

using ads::AdFormat;

// Searched for again on each call, so a manager that appears later in a scenario is found. The
// result can be null, and callers test it before use.
trundlo::AdmobManager* Manager() {
    return engine::World::Get().FindFirst<trundlo::AdmobManager>(true);
}

// A held advert wins over a load in progress: with both true the answer is "loaded". `ads` and
// expect-unit both take their words from here, so what one prints the other accepts.
std::string Held(bool held, bool busy) {
    return held ? "loaded" : busy ? "loading" : "empty";
}

// Stops at the shorter of the two lists, so a busy list of another length is never read past its
// end. Any list whose items compare with nullptr will do.
template <class Ads>
void PrintUnits(std::ostream& out, const char* format, const Ads& held,
                const std::vector<bool>& busy) {
    for (std::size_t i = 0; i < held.size() && i < busy.size(); ++i)
        out << "  " << format << " " << i << ": " << Held(held[i] != nullptr, busy[i]) << "\n";
}

// The advert on screen and the banners come from the SDK's display, the units below them from the
// manager. With no manager that last part is left out and the rest still prints.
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
        // The loop is bounded by _bannerViews alone and reads both flag lists at the same index,
        // so those lists must be at least as long.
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

// A full-screen unit of the manager as `ads` prints it: empty, loading or loaded.
std::optional<std::string> UnitState(const trundlo::AdmobManager& m, AdFormat format) {
    // Looks at unit 0 only. No value means that the manager has no such unit, which differs from
    // the text "empty" for a unit that exists but holds and loads nothing.
    auto state = [](const auto& held, const std::vector<bool>& busy) -> std::optional<std::string> {
        if (held.empty() || busy.empty()) return std::nullopt;
        return Held(held[0] != nullptr, busy[0]);
    };
    switch (format) {
        case AdFormat::Interstitial:
            return state(m._interstitialAd, m.isLoadingInterstitialAd);
        case AdFormat::Rewarded:
            return state(m._rewardedAd, m.isLoadingRewardedAd);
        case AdFormat::RewardedInterstitial:
            return state(m._rewardedInterstitialAd, m.isLoadingRewardedInterstitialAd);
        // The app-open advert is a single slot and not a list, so it has an answer even when
        // nothing is held.
        case AdFormat::AppOpen:
            return Held(m._appOpenAd != nullptr, m.isLoadingAppopenAd);
        // Banners have no state here and end in no value; expect-banner checks them instead.
        case AdFormat::Banner:
            break;
    }
    return std::nullopt;
}

// The consent module's answer in the words of expect-consent.
std::string ConsentWord() {
    // Obtained covers both outcomes, so the refused flag is needed to split it into "granted" and
    // "refused". The other statuses go by their own names.
    ads::ConsentStatus status = ads::ConsentInformation::status();
    if (status == ads::ConsentStatus::Obtained)
        return ads::ConsentInformation::refused() ? "refused" : "granted";
    return std::string(ads::ConsentStatusName(status));
}

// The deepest knob is formats.FORMAT.paid.micros; a longer path is a mistake, and each part
// nests the file one level deeper.
constexpr int kMaxKnobParts = 8;

// Sets SECTION.KEY (for example consent.formRequired) in ads_network.json to VALUE, read as
// JSON where it parses and as a text otherwise, then reloads the network's knobs from the file.
// The value may nest only as deep as its path leaves room for, so the file written nests no
// deeper than the reader takes.
bool WriteNetworkKnob(const std::string& dotted, const std::string& valueText, std::string& error) {
    std::vector<std::string> parts;
    // Cuts the path at its dots: consent.formRequired gives "consent" and "formRequired". At the
    // last part `dot` is npos and the length passed to substr is far too large, which substr
    // limits to the end of the text. The empty-part check runs before the loop can end, so a path
    // ending in a dot is refused as well.
    for (std::size_t start = 0;;) {
        std::size_t dot = dotted.find('.', start);
        parts.push_back(dotted.substr(start, dot - start));
        if (parts.back().empty()) {
            error = "a knob path has no empty parts";
            return false;
        }
        // Checked after every part, so a long path stops at its ninth part and is not split to the
        // end.
        if (parts.size() > kMaxKnobParts) {
            error = "a knob path has at most " + std::to_string(kMaxKnobParts) + " parts";
            return false;
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    const std::string path = engine::DataFolder::PathOf(ads::SimulatedAdNetwork::kFileName);
    engine::Json root = engine::Json::object();
    // The whole file is written back below, so its present content is loaded first to keep the
    // other knobs. A missing file starts as an empty object. One that does not parse to an object
    // ends the command before any write, so its text is not lost.
    if (engine::DataFolder::Exists(path)) {
        auto text = engine::DataFolder::ReadText(path, &error);
        auto parsed = text ? engine::TryParseJson(*text) : std::nullopt;
        if (!parsed || !parsed->is_object()) {
            error = path + " is not one JSON object; it is left as it is";
            return false;
        }
        root = std::move(*parsed);
    }
    // Each part of the path takes one level of nesting: consent.formRequired has two parts, which
    // leaves the value kMaxJsonDepth - 2.
    const int valueDepth = engine::kMaxJsonDepth - static_cast<int>(parts.size());
    // The word true parses and is stored as a boolean; a bare word such as hello does not parse
    // and is stored as a string.
    engine::Json value =
        engine::TryParseJson(valueText, nullptr, valueDepth).value_or(engine::Json(valueText));
    // Walks down to the object that will hold the last part. A step that is not an object, a
    // missing key included, becomes an empty one, so setting a.b where a is 5 replaces the 5 with
    // an object holding b.
    engine::Json* at = &root;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        at = &(*at)[parts[i]];
        if (!at->is_object()) *at = engine::Json::object();
    }
    (*at)[parts.back()] = std::move(value);
    // The write comes before the reload because the network takes its knobs from the file. If
    // writing fails, the running network keeps the knobs it had.
    if (!engine::DataFolder::WriteTextAtomic(path, engine::PrettyJson(root) + "\n", &error))
        return false;
    ads::SimulatedAdNetwork::Reload();
    return true;
}

// `out` is set only on success. The word banner is accepted too, so commands meant for full-screen
// formats have to deal with it themselves.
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

// Handlers receive only the words after the command name: in `ad close`, a[0] is "close". Each one
// that takes arguments checks their count before indexing them. A false return fails the step,
// with the reason in `error`.
void RegisterAdsCommands(ScenarioCommands& c) {
    c.Add("ads", "ads: print the advert on screen, the banners and the AdMob manager's units",
          [](ScenarioContext& ctx, const std::vector<std::string>&, std::string&) {
              PrintAds(ctx.out);
              return true;
          });
    c.Add("ads-fill",
          "ads-fill FORMAT always|never|P: set whether the ad network fills loads of FORMAT",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              // Both words are checked before the network is touched, so a bad fill word leaves
              // the format's fill as it was.
              AdFormat format{};
              if (a.size() != 2) {
                  error = "ads-fill takes a format and always, never or a probability";
                  return false;
              }
              if (!ParseFormat(a[0], format, error)) return false;
              float p = 0;
              // The two fixed words are tried before the number. 0.25 sets a probability of 0.25,
              // while 1.5 parses but falls outside the range and is refused.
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
              // Keeps two failures apart: a badly formed command returns at once with the usage,
              // while a well-formed one that finds no advert to act on leaves this false and gets
              // its own message. `fail` without a text uses the display's default.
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
              // The check above leaves only two words, so anything that is not "back" is "away".
              engine::World::Get().SetFocused(a[0] == "back");
              return true;
          });
    c.Add("expect-ad", "expect-ad none|FORMAT: check which full-screen advert is on the screen",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              if (a.size() != 1) {
                  error = "expect-ad takes none or a format";
                  return false;
              }
              auto shown = ads::AdDisplay::Shown();
              // Compared as text, so "none" can stand beside the format keys. With a rewarded
              // advert open, `expect-ad none` fails and names rewarded.
              std::string actual = shown ? std::string(ads::FormatKey(shown->format)) : "none";
              AdFormat format{};
              // The parsed format itself is not used; parsing only makes a misspelt word fail as
              // an unknown format and not as a mismatch.
              if (a[0] != "none" && !ParseFormat(a[0], format, error)) return false;
              if (actual != a[0]) error = "the advert on screen is " + actual;
              return actual == a[0];
          });
    c.Add("ads-network",
          "ads-network SECTION.KEY VALUE: set a knob of ads_network.json (consent.formRequired "
          "true) and reload the network's knobs",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              // The empty test must come before front() and back(), which need at least one
              // character. Empty parts in the middle, as in a..b, are left for WriteNetworkKnob to
              // refuse.
              if (a.size() != 2 || a[0].empty() || a[0].front() == '.' || a[0].back() == '.') {
                  error = "ads-network takes a knob such as consent.granted and a value";
                  return false;
              }
              return WriteNetworkKnob(a[0], a[1], error);
          });
    c.Add("expect-consent",
          "expect-consent unknown|not_required|required|granted|refused UPDATES: check the "
          "consent module's answer and its consent updates in this launch",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              // The number is read as a float and compared with the count as a float, so 2 matches
              // two updates and 1.5 can never match.
              float updates = -1;
              if (a.size() != 2 || !ParseFloat(a[1], updates) || updates < 0) {
                  error = "expect-consent takes an answer and a number of updates";
                  return false;
              }
              // The expected answer is not checked against the list of words: a misspelt one
              // simply never matches, and the error shows the real answer and count.
              std::string actual = ConsentWord();
              int count = ads::ConsentInformation::updateCount();
              if (actual == a[0] && static_cast<float>(count) == updates) return true;
              error = "consent is " + actual + " after " + std::to_string(count) + " updates";
              return false;
          });
    c.Add("expect-unit",
          "expect-unit FORMAT empty|loading|loaded: check unit 0 of a full-screen format of the "
          "AdMob manager",
          [](ScenarioContext&, const std::vector<std::string>& a, std::string& error) {
              AdFormat format{};
              if (a.size() != 2 || (a[1] != "empty" && a[1] != "loading" && a[1] != "loaded")) {
                  error = "expect-unit takes a full-screen format and empty, loading or loaded";
                  return false;
              }
              if (!ParseFormat(a[0], format, error)) return false;
              trundlo::AdmobManager* m = Manager();
              // No manager, a list without units and the banner format all end in no value and
              // share the message below. The state is compared as it is now, without waiting for a
              // load to finish.
              auto actual = m ? UnitState(*m, format) : std::nullopt;
              if (!actual) {
                  error = "the AdMob manager has no " + a[0] + " unit 0";
                  return false;
              }
              if (*actual != a[1]) error = a[0] + " unit 0 is " + *actual;
              return *actual == a[1];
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
              // The null test comes first because the size is read through the manager, and
              // negative units are refused before the cast to an unsigned type.
              if (!m || unit < 0 || static_cast<std::size_t>(unit) >= m->_bannerViews.size()) {
                  error = "no banner unit " + a[0];
                  return false;
              }
              const auto& view = m->_bannerViews[static_cast<std::size_t>(unit)];
              // "none" means that the unit has no view at all. "hidden" covers two cases, a view
              // still loading and a loaded one that is not visible, so a banner counts as visible
              // only once its advert has loaded.
              std::string actual = !view                               ? "none"
                                   : view->loaded() && view->visible() ? "visible"
                                                                       : "hidden";
              if (actual != a[1]) error = "banner " + a[0] + " is " + actual;
              return actual == a[1];
          });
}

}  // namespace app
