// GameData.json as the store reads it at start, then one save.
#include <filesystem>

#include "fuzz/FuzzSupport.h"
#include "game/core/DataManager.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string& folder = fuzz::DataFolder();
    std::filesystem::remove_all(folder);
    engine::DataFolder::Set(folder);
    engine::Prefs::Reload();
    engine::Prefs::SetInt("firstplay", size % 2);  // both the first run and a later one
    fuzz::WriteFile("GameData.json", data, size);
    _Scripts::DataManager::ResetInstance();
    auto& store = _Scripts::DataManager::Instance();
    store.Coins(store.Coins());
    return 0;
}
