#include "game/core/DataManager.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"

namespace _Scripts {

using engine::DataFolder;
using engine::Log;

std::unique_ptr<DataManager> DataManager::_instance;
std::mutex DataManager::_lock;

DataManager& DataManager::Instance() {
    std::lock_guard guard(_lock);
    if (!_instance) _instance.reset(new DataManager());
    return *_instance;
}

void DataManager::ResetInstance() {
    std::lock_guard guard(_lock);
    _instance.reset();
}

DataManager::DataManager() {
    Initialize();
}

void DataManager::Initialize() {
    _dataFilePath = DataFolder::PathOf("GameData.json");
    LoadGameData();
    if (engine::Prefs::GetInt("firstplay", 0) == 0) {
        gameData._Coins = 100;
        SaveGameData();
        engine::Prefs::SetInt("firstplay", 1);
    }
}

void DataManager::LoadGameData() {
    if (DataFolder::Exists(_dataFilePath)) {
        std::string failure;
        try {
            std::string error;
            auto text = DataFolder::ReadText(_dataFilePath, &error);
            if (!text) throw std::runtime_error(error);
            std::vector<std::string> warnings;
            GameData loaded = GameData::FromJson(engine::Json::parse(*text), &warnings);
            for (const auto& w : warnings) Log::Warning(w);
            gameData = std::move(loaded);
            unlockedCars = OrderedIntSet(gameData.unlockedCars);
            unlockedDrivers = OrderedIntSet(gameData.unlockdriver);
            unlockedCharacters = OrderedIntSet(gameData.unlockCharacter);
            return;
        } catch (const std::exception& e) {
            failure = e.what();
        }
        Log::Error("Failed to load game data: " + failure);
        // Keep the damaged file for recovery instead of letting the next save replace it.
        if (auto aside = DataFolder::KeepAside(_dataFilePath))
            Log::Warning("The unreadable save was kept as " + *aside);
    }
    gameData = GameData{};
    unlockedCars.Clear();
    unlockedDrivers.Clear();
    unlockedCharacters.Clear();
}

void DataManager::SaveGameData() {
    gameData.unlockedCars = unlockedCars.values();
    gameData.unlockdriver = unlockedDrivers.values();
    gameData.unlockCharacter = unlockedCharacters.values();
    std::string error;
    if (!DataFolder::WriteTextAtomic(_dataFilePath, engine::PrettyJson(gameData.ToJson()),
                                     &error)) {
        Log::Error("Failed to save game data: " + error);
        return;
    }
    saveCount_++;
}

void DataManager::ResetGameData() {
    gameData = GameData{};
    unlockedCars.Clear();
    unlockedDrivers.Clear();
    unlockedCharacters.Clear();
    SaveGameData();
}

void DataManager::UnlockCar(int carIndex) {
    if (unlockedCars.Add(carIndex)) SaveGameData();
}
void DataManager::UnlockDriver(int driverIndex) {
    if (unlockedDrivers.Add(driverIndex)) SaveGameData();
}
void DataManager::UnlockCharacter(int characterIndex) {
    if (unlockedCharacters.Add(characterIndex)) SaveGameData();
}

}  // namespace _Scripts
