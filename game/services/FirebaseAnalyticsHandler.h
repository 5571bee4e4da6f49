#pragma once
// The analytics wrapper: once the app services are found available it switches collection
// on; from then on it forwards named events. Events sent before that are dropped.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"

namespace trundlo {

class FirebaseAnalyticsHandler : public engine::Component {
  public:
    // Parameter name to text value, sent in this order.
    using ParameterMap = std::vector<std::pair<std::string, std::string>>;

    static engine::Ref<FirebaseAnalyticsHandler> Instance;
    bool isInitialized = false;

    void Init() override;

    void InitializeFirebase_Analytics();
    void LogFirebaseEvent(const std::string& eventName);
    void LogFirebaseEvent(const std::string& eventName, const std::string& parameterName,
                          const std::string& parameterValue);
    void LogFirebaseEvent(const std::string& eventName, const ParameterMap& parameters);
    void LogFirebaseEvent_Group(const std::string& eventName, int totalParameters,
                                const std::vector<std::string>& parameterName,
                                const std::vector<std::string>& parameterValue);
    static void PrintStatus(std::string_view text, bool errorLog = false);
};

}  // namespace trundlo
