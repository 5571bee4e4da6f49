#pragma once
// The simulated ad network behind the SDK: per format, whether a load fills, how long it
// takes in real seconds, the error of an unfilled load and what an impression pays; the
// consent answers; the SDK start. Defaults live here; ads_network.json in the data folder
// overrides any of them:
//   {"initialize": {"latency": 0.5, "status": true, "adapters": {"NAME": "ready"|"not_ready"}},
//    "formats": {"interstitial": {"fill": "always"|"never"|0.25, "seed": 7, "latency": 1.5,
//                                  "error": "No fill.", "paid": {"micros": 25000, "currency":
//                                  "EUR"}}},
//    "consent": {"formRequired": true, "granted": false, "latency": 0.2,
//                "updateError": "", "formError": ""}}
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads_sdk/AdTypes.h"
#include "platform/ads_sdk/MobileAds.h"

namespace ads {

enum class FillMode { Always, Never, Probability };

struct FormatKnobs {
    FillMode fill = FillMode::Always;
    double probability = 1;  // used with FillMode::Probability
    uint32_t seed = 1;       // of the draws, so a run repeats
    double latencySeconds = 0.5;
    std::string errorText = "No fill.";
    int64_t paidMicros = 1000;
    std::string currency = "USD";
};

struct ConsentKnobs {
    bool formRequired = false;
    bool granted = true;
    double latencySeconds = 0.2;
    std::string updateError;  // non-empty: the update fails with this message
    std::string formError;    // non-empty: the form fails with this message
};

struct InitKnobs {
    double latencySeconds = 0.5;
    bool status = true;  // false: the SDK reports no status
    std::vector<std::pair<std::string, AdapterState>> adapters = {
        {"GADMobileAds", AdapterState::Ready}};
};

class SimulatedAdNetwork {
  public:
    static constexpr const char* kFileName = "ads_network.json";

    static FormatKnobs& Format(AdFormat format);
    static ConsentKnobs& Consent();
    static InitKnobs& Init();
    static void SetFill(AdFormat format, FillMode mode, double probability = 1);

    // Back to the defaults, then ads_network.json of the data folder over them. A file that
    // does not parse is reported with its path and the defaults stay.
    static void Reload();
    // Draws whether the next load of `format` fills.
    static bool Fills(AdFormat format);
};

}  // namespace ads
