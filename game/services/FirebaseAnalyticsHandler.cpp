#include "game/services/FirebaseAnalyticsHandler.h"

namespace trundlo {

engine::Ref<FirebaseAnalyticsHandler> FirebaseAnalyticsHandler::Instance;

void FirebaseAnalyticsHandler::InitializeFirebase_Analytics() {
    isInitialized = true;
}
void FirebaseAnalyticsHandler::LogFirebaseEvent(const std::string&) {}
void FirebaseAnalyticsHandler::LogFirebaseEvent(const std::string&, const std::string&,
                                                const std::string&) {}
void FirebaseAnalyticsHandler::LogFirebaseEvent(const std::string&,
                                                const std::map<std::string, std::string>&) {}
void FirebaseAnalyticsHandler::LogFirebaseEvent_Group(const std::string&, int,
                                                      const std::vector<std::string>&,
                                                      const std::vector<std::string>&) {}

}  // namespace trundlo
