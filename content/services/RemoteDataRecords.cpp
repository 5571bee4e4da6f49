/*
 * Walks the ad key table to give the keys their shipped values, once as typed records holding text
 * and once as in-app defaults holding the number or bool itself. Both walks use the same two
 * constants and the same timer test, so records and defaults agree.
 */
#include "content/services/RemoteDataRecords.h"

#include "game/ads/AdKeys.h"

namespace content {

namespace {

using Handler = trundlo::FirebaseRemoteConfigHandler;

constexpr bool kPlacementsOn = true;
constexpr int kAdsTimerSeconds = 30;

bool IsAdsTimer(std::string_view key) {
    return key == trundlo::AdKeys::AdsTimer;
}

}  // namespace

std::vector<Handler::remoteData> ShippedRemoteData() {
    std::vector<Handler::remoteData> records;
    for (const trundlo::AdKey& entry : trundlo::AdKeys::All) {
        Handler::remoteData record;
        record.key = std::string(entry.key);
        if (IsAdsTimer(entry.key)) {
            record.valueType = Handler::Type::Number;
            record.value = std::to_string(kAdsTimerSeconds);
        } else {
            record.valueType = Handler::Type::Bool;
            record.value = kPlacementsOn ? "True" : "False";
        }
        // The default repeats the value, so a record starts out holding its shipped setting in
        // both fields.
        record.defaultvalue = record.value;
        records.push_back(std::move(record));
    }
    return records;
}

Handler::Defaults ShippedRemoteDefaults() {
    Handler::Defaults defaults;
    for (const trundlo::AdKey& entry : trundlo::AdKeys::All) {
        if (IsAdsTimer(entry.key)) {
            defaults[std::string(entry.key)] = kAdsTimerSeconds;
        } else {
            defaults[std::string(entry.key)] = kPlacementsOn;
        }
    }
    return defaults;
}

}  // namespace content
