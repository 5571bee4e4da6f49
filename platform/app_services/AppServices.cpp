/*
 * Puts the four services back by calling each one's Reset.
 */
#include "platform/app_services/AppServices.h"

namespace app_services {

void ResetAll() {
    DependencyCheck::Reset();
    Analytics::Reset();
    RemoteConfig::Reset();
    CrashReporting::Reset();
}

}  // namespace app_services
