/*
 * Checks that the Firebase services are usable, then starts analytics and crash reporting. Init
 * claims Instance and begins an asynchronous check, whose continuation runs on the main thread and
 * goes on only if the result is Available. FirebaseAnalyticsHandler must have set its own Instance
 * by then, or both services stay off.
 */
#include "game/services/FireBaseInitializer.h"

#include "game/services/FirebaseAnalyticsHandler.h"

namespace trundlo {

using app_services::CrashReporting;
using app_services::DependencyStatus;

engine::Ref<FireBaseInitializer> FireBaseInitializer::Instance;

void FireBaseInitializer::Init() {
    if (Instance) return;  // a later copy stays inert
    Instance = this;
    // Only an object without a parent is kept across scenes; one with a parent is left as it is.
    if (!node()->parent()) engine::KeepAcrossScenes(node());
    OnFireBase();
}

void FireBaseInitializer::OnFireBase() {
    engine::Ref<FireBaseInitializer> self(this);
    app_services::DependencyCheck::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
        [self](const app_services::Future<DependencyStatus>& check) {
            // The check may finish after this component is destroyed, so the Ref is tested before
            // use.
            if (!self) return;
            self->_dependencyStatus = check.Result();
            if (self->_dependencyStatus != DependencyStatus::Available) {
                engine::Log::Error("Could not resolve all Firebase dependencies: " +
                                   std::string(app_services::ToString(self->_dependencyStatus)));
                return;
            }
            self->InitializeFirebase();
            if (!FirebaseAnalyticsHandler::Instance) return;
            CrashReporting::SetCollectionEnabled(true);
            CrashReporting::SetReportUncaughtExceptionsAsFatal(true);
        });
}

void FireBaseInitializer::InitializeFirebase() {
    // Set before the handler is looked for, so true means the dependencies were available, not
    // that analytics is running.
    _firebaseInitialized = true;
    if (!FirebaseAnalyticsHandler::Instance) {
        engine::Log::Error(
            "FireBaseInitializer: no analytics handler is up; analytics and crash reporting stay "
            "off");
        return;
    }
    FirebaseAnalyticsHandler::Instance->InitializeFirebase_Analytics();
}

}  // namespace trundlo
