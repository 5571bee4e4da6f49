/*
 * Decides whether an advert placement may show now, from remote switches and one cooldown shared
 * by the keys marked for it. Activation publishes the gate and, given a network link, copies the
 * store's records into adStatus and adCountdownTime. CanShowAd answers from these, and a yes for a
 * cooldown key also starts globalAdCountdown, which Update runs down. Asking is therefore not a
 * plain read: ask only when an advert is about to be requested.
 */
#include "game/ads/RemoteHandlingAds.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "game/ads/AdKeys.h"
#include "game/services/FirebaseRemoteConfigHandler.h"

namespace trundlo {

engine::Ref<RemoteHandlingAds> RemoteHandlingAds::instance;

namespace {

// The position of "ads_timer" in the key table, which the record list follows.
constexpr std::size_t kAdsTimerRecord = 14;

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return out;
}

// A number as a device would read it: surrounding spaces and a leading plus sign allowed.
std::optional<float> ParseSeconds(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (text.starts_with('+')) text.remove_prefix(1);
    float seconds = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, seconds);
    // Demands that the whole text was used, so " +30 " gives 30 but "30s" gives nothing.
    // from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (text.empty() || ec != std::errc() || stop != end || !std::isfinite(seconds))
        return std::nullopt;
    return seconds;
}

bool HasInternet() {
    return engine::Device::Network() != engine::NetworkLink::None;
}

}  // namespace

RemoteHandlingAds::RemoteHandlingAds() {
    for (const AdKey& entry : AdKeys::All)
        if (entry.cooldown) adsWithCooldown.emplace(entry.key);
}

void RemoteHandlingAds::OnActivated() {
    instance = this;
    engine::KeepAcrossScenes(node());
    if (HasInternet()) LoadRemoteConfig();
}

void RemoteHandlingAds::LoadRemoteConfig() {
    FirebaseRemoteConfigHandler* store = FirebaseRemoteConfigHandler::Instance.get();
    if (!store) {
        engine::Log::Warning("Remote config store is not up; no advert placement is loaded.");
        return;
    }
    const auto& records = store->RemoteData;
    for (const AdKey& entry : AdKeys::All) {
        // The timer is a duration, not a switch, so it gets no entry in adStatus.
        if (entry.key == AdKeys::AdsTimer) continue;
        auto found = std::find_if(records.begin(), records.end(),
                                  [&](const auto& r) { return r.key == entry.key; });
        if (found != records.end()) {
            adStatus[std::string(entry.key)] = found->value;
        } else {
            engine::Log::Warning("Remote config key not found: " + std::string(entry.key));
        }
    }
    // The switches above are already stored by now, so a short list costs only the timer. Record
    // 14 needs at least 15 records.
    if (records.size() <= kAdsTimerRecord) {
        engine::Log::Warning("Remote config holds only " + std::to_string(records.size()) +
                             " records, so there is no ads_timer record 14; the cooldown stays " +
                             std::to_string(adCountdownTime) + " seconds.");
        return;
    }
    if (auto seconds = ParseSeconds(records[kAdsTimerRecord].value)) {
        adCountdownTime = *seconds;
    } else {
        engine::Log::Warning("Failed to parse ads_timer.");
        // Formatted with %g so that 30 reads as "30" and not "30.000000".
        char shown[32];
        std::snprintf(shown, sizeof shown, "%g", static_cast<double>(adCountdownTime));
        engine::Log::Info("ads_timer is \"" + records[kAdsTimerRecord].value +
                          "\"; the cooldown stays " + shown + " seconds.");
    }
}

bool RemoteHandlingAds::IsPlacementKey(std::string_view adKey) {
    // Tested before the table search, because the timer key is listed there too and would pass as
    // a placement.
    if (adKey == AdKeys::AdsTimer) {
        engine::Log::Warning("Not an advert placement: " + std::string(adKey) +
                             " is the cooldown duration.");
        return false;
    }
    bool listed = std::any_of(AdKeys::All.begin(), AdKeys::All.end(),
                              [&](const AdKey& entry) { return entry.key == adKey; });
    if (!listed) engine::Log::Warning("Unknown advert placement key: " + std::string(adKey));
    return listed;
}

bool RemoteHandlingAds::CanShowAd(std::string_view adKey) {
    if (!IsPlacementKey(adKey)) return false;
    auto held = adStatus.find(adKey);
    if (held == adStatus.end()) return false;
    if (Lower(held->second) != "true") return false;
    if (adsWithCooldown.contains(adKey)) {
        // The cooldown is shared: with adCountdownTime at 30, a yes for one marked key refuses all
        // marked keys for 30 real seconds. The switch is checked earlier, so a placement that is
        // turned off does not start it.
        if (globalAdCountdown > 0) return false;
        globalAdCountdown = adCountdownTime;
    }
    return true;
}

void RemoteHandlingAds::Update() {
    // Real time, so pausing the game or holding the time scale at 0 does not stop it.
    if (globalAdCountdown > 0) globalAdCountdown -= engine::Time::RealDelta();
}

void RemoteHandlingAds::AdNotShow() {
    StartSequence(ShowPanelAd());
}

engine::Task RemoteHandlingAds::ShowPanelAd() {
    if (AdNOshow) AdNOshow->Activate(true);
    // Counts game time, so the notice stays up longer if the game is paused meanwhile.
    co_await engine::WaitGame{4};
    if (AdNOshow) AdNOshow->Activate(false);
}

}  // namespace trundlo
