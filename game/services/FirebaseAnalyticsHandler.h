#pragma once
// The analytics wrapper. (Interface settled; behaviour being built.)
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace trundlo {

class FirebaseAnalyticsHandler : public engine::Component {
  public:
    static engine::Ref<FirebaseAnalyticsHandler> Instance;
    bool isInitialized = false;

    void InitializeFirebase_Analytics();
    void LogFirebaseEvent(const std::string& eventName);
    void LogFirebaseEvent(const std::string& eventName, const std::string& parameterName,
                          const std::string& parameterValue);
    void LogFirebaseEvent(const std::string& eventName,
                          const std::map<std::string, std::string>& parameters);
    void LogFirebaseEvent_Group(const std::string& eventName, int totalParameters,
                                const std::vector<std::string>& parameterName,
                                const std::vector<std::string>& parameterValue);
};

}  // namespace trundlo
