// app_services.json as the app-services dependency check reads it when a check ends.
#include "fuzz/FuzzSupport.h"
#include "platform/app_services/DependencyCheck.h"
#include "platform/engine/MainThreadQueue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::DataFolder();
    fuzz::WriteFile(app_services::DependencyCheck::kKnobFileName, data, size);
    app_services::DependencyCheck::SetLatency(0);
    auto check = app_services::DependencyCheck::CheckAndFixDependenciesAsync();
    engine::MainThreadQueue::Drain(1e9);
    (void)check;
    return 0;
}
