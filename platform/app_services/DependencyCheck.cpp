/*
 * Answers a dependency check after a simulated latency, with the status a test has set or else the
 * one named in the knob file. CheckAndFixDependenciesAsync counts the call and schedules its end;
 * the status is worked out only when that end runs. A knob file that is missing or has no status
 * entry gives Available silently, while one that cannot be used gives Available with a warning.
 */
#include "platform/app_services/DependencyCheck.h"

#include <optional>
#include <string>

#include "platform/engine/DataFolder.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

namespace app_services {
namespace {

struct State {
    std::optional<DependencyStatus> result;  // set by a test; else the knob file decides
    double latency = 0.25;
    int checks = 0;
};

State& S() {
    static State s;
    return s;
}

// A knob file can name only the statuses listed here, so a new enumerator needs an entry here as
// well as a case in ToString.
constexpr DependencyStatus kAllStatuses[] = {
    DependencyStatus::Available,
    DependencyStatus::UnavailableDisabled,
    DependencyStatus::UnavailableInvalid,
    DependencyStatus::UnavailableMissing,
    DependencyStatus::UnavailablePermission,
    DependencyStatus::UnavailableUpdateRequired,
    DependencyStatus::UnavailableUpdating,
    DependencyStatus::UnavailableOther,
};

// The status the operator's knob file asks for, read at every check; Available without one.
DependencyStatus StatusFromKnobFile() {
    const std::string path = engine::DataFolder::PathOf(DependencyCheck::kKnobFileName);
    if (!engine::DataFolder::Exists(path)) return DependencyStatus::Available;
    // Shared exit for a file that exists but is unusable: it logs the reason and yields Available,
    // so a typing slip never blocks the services.
    auto reject = [&](const std::string& why) {
        engine::Log::Warning(path + ": " + why + "; the check reports Available");
        return DependencyStatus::Available;
    };
    std::string error;
    auto text = engine::DataFolder::ReadText(path, &error);
    if (!text) return reject("cannot be read (" + error + ")");
    std::string why;
    auto parsed = engine::TryParseJson(*text, &why);
    if (!parsed) return reject("does not parse (" + why + ")");
    const engine::Json& root = *parsed;
    if (!root.is_object()) return reject("is not one JSON object");
    auto found = root.find("dependencyStatus");
    if (found == root.end()) return DependencyStatus::Available;
    // The match is exact and case-sensitive. "UnavailableMissing" is taken, while
    // "unavailablemissing", or a number such as 3, falls through to the warning below.
    if (found->is_string())
        for (DependencyStatus status : kAllStatuses)
            if (*found == ToString(status)) return status;
    return reject("dependencyStatus must be a status name such as Available or UnavailableMissing");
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
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "UnavailableOther";
}

Future<DependencyStatus> DependencyCheck::CheckAndFixDependenciesAsync() {
    ++S().checks;
    // The result is taken when the check ends, as a device would see a fix finish.
    return EndLater<DependencyStatus>(S().latency, [](const Future<DependencyStatus>& call) {
        // A SetResult made while the check is still waiting therefore counts, whereas the latency
        // was fixed when the check started.
        call.Complete(S().result ? *S().result : StatusFromKnobFile());
    });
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
