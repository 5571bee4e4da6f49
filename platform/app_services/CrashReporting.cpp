/*
 * Keeps two independent flags in one static State. Its member initialisers are also the defaults
 * that Reset restores, so a changed initialiser changes both.
 */
#include "platform/app_services/CrashReporting.h"

namespace app_services {
namespace {

struct State {
    bool collection = true;
    bool fatal = false;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void CrashReporting::SetCollectionEnabled(bool enabled) {
    S().collection = enabled;
}
void CrashReporting::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    S().fatal = fatal;
}
bool CrashReporting::collectionEnabled() {
    return S().collection;
}
bool CrashReporting::uncaughtExceptionsAreFatal() {
    return S().fatal;
}
void CrashReporting::Reset() {
    S() = State{};
}

}  // namespace app_services
