#include "platform/app_services/DependencyCheck.h"

namespace app_services {
namespace {

struct State {
    DependencyStatus result = DependencyStatus::Available;
    double latency = 0.25;
    int checks = 0;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

Future<DependencyStatus> DependencyCheck::CheckAndFixDependenciesAsync() {
    ++S().checks;
    // The result is taken when the check ends, as a device would see a fix finish.
    return EndLater<DependencyStatus>(
        S().latency, [](const Future<DependencyStatus>& call) { call.Complete(S().result); });
}

void DependencyCheck::SetResult(DependencyStatus status) {
    S().result = status;
}
void DependencyCheck::SetLatency(double realSeconds) {
    S().latency = realSeconds;
}
int DependencyCheck::checkCount() {
    return S().checks;
}
void DependencyCheck::Reset() {
    S() = State{};
}

}  // namespace app_services
