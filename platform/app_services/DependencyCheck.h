#pragma once
// Whether the app services can run on this device: the check the game makes before using
// analytics, remote configuration or crash reporting.
#include <string_view>

#include "platform/app_services/Future.h"

namespace app_services {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

std::string_view ToString(DependencyStatus status);

class DependencyCheck {
  public:
    // The operator's knob in the data folder: {"dependencyStatus": "UnavailableMissing"} makes
    // every check report that status; without the file the check reports Available.
    static constexpr const char* kKnobFileName = "app_services.json";

    static Future<DependencyStatus> CheckAndFixDependenciesAsync();

    // Knobs for tests and scenarios.
    static void SetResult(DependencyStatus status);  // overrides the knob file
    static void SetLatency(double realSeconds);
    static int checkCount();
    static void Reset();
};

}  // namespace app_services
