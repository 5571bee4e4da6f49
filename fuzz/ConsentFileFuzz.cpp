// consent.json as the consent module reads the player's stored answer at start.
#include "fuzz/FuzzSupport.h"
#include "platform/ads_sdk/ConsentStore.h"
#include "platform/ads_sdk/SdkRuntime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::DataFolder();
    fuzz::WriteFile(ads::detail::kConsentFileName, data, size);
    ads::detail::Runtime runtime;
    ads::detail::LoadStoredConsent(runtime);
    return 0;
}
