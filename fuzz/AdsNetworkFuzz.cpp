// ads_network.json as the simulated ad network reads its knobs.
#include "fuzz/FuzzSupport.h"
#include "platform/ads_sdk/SdkRuntime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::DataFolder();
    fuzz::WriteFile(ads::SimulatedAdNetwork::kFileName, data, size);
    static ads::detail::Runtime runtime;
    ads::detail::LoadNetworkKnobs(runtime);
    return 0;
}
