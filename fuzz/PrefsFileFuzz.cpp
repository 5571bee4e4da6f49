// prefs.json as the preferences read it, every getter, and a write back.
#include <filesystem>

#include "fuzz/FuzzSupport.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::DataFolder();
    // Cleared so that one input's leftover cannot affect the next.
    std::filesystem::remove(engine::DataFolder::PathOf("prefs.json.bad"));
    fuzz::WriteFile("prefs.json", data, size);
    // The preferences outlive a single input, so the file just written has to be loaded
    // explicitly.
    engine::Prefs::Reload();
    // Each key is read as all three types, whatever type the input gave it.
    for (const char* key : {"firstplay", "RewardIndex", "LastClaim", "DrivingMode", "AdsRemoved"}) {
        (void)engine::Prefs::GetInt(key, -1);
        (void)engine::Prefs::GetFloat(key, -1);
        (void)engine::Prefs::GetString(key, "");
    }
    (void)engine::Prefs::Dump();
    engine::Prefs::SetInt("firstplay", 1);
    engine::Prefs::Save();
    return 0;
}
