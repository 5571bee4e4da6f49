#pragma once
// The app-services SDK in one include.
#include "platform/app_services/Analytics.h"
#include "platform/app_services/CrashReporting.h"
#include "platform/app_services/DependencyCheck.h"
#include "platform/app_services/Future.h"
#include "platform/app_services/RemoteConfig.h"

namespace app_services {

// Every service back to its state at app start (tests).
void ResetAll();

}  // namespace app_services
