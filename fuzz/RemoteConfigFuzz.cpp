// remote_config.json as the simulated server reads it, and one value written into it.
#include "fuzz/FuzzSupport.h"
#include "platform/app_services/RemoteConfigServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string path = fuzz::WriteFile("remote_config.json", data, size);
    (void)app_services::ReadServerValues(path);
    std::string error;
    (void)app_services::WriteServerValue(path, "ads_timer", "30", &error);
    (void)app_services::ReadServerValues(path);
    return 0;
}
