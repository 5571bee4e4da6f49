#pragma once
// Runs the app-services dependency check once at start; when the services are available it
// starts analytics and switches crash reporting on.
#include "platform/app_services/AppServices.h"
#include "platform/engine/Engine.h"

namespace trundlo {

class FireBaseInitializer : public engine::Component {
  public:
    static engine::Ref<FireBaseInitializer> Instance;

    app_services::DependencyStatus _dependencyStatus =
        app_services::DependencyStatus::UnavailableOther;
    bool _firebaseInitialized = false;

    void Init() override;
    void OnFireBase();
    void InitializeFirebase();
};

}  // namespace trundlo
