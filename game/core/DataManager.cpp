#include "game/core/DataManager.h"

#include <limits>

#include "game/core/PendingPayment.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"

namespace _Scripts {

using engine::DataFolder;
using engine::Log;
using engine::Prefs;

std::unique_ptr<DataManager> DataManager::_instance;
std::mutex DataManager::_lock;

DataManager& DataManager::Instance() {
    std::lock_guard guard(_lock);
    if (!_instance) _instance.reset(new DataManager());
    return *_instance;
}

// References obtained from Instance() earlier dangle after this call, so fetch the store again.
void DataManager::ResetInstance() {
    std::lock_guard guard(_lock);
    _instance.reset();
}

DataManager::DataManager() {
    Initialize();
}

namespace {

// "firstplay" holding anything but an integer (1.0, "1", true) was still written by a run
// that had started before, so it counts as set.
bool IsFirstRun() {
    if (!Prefs::HasKey("firstplay")) return true;
    // The key exists, so getting this fallback back means the value could not be read as an
    // integer.
    constexpr int kWrongType = std::numeric_limits<int>::min();
    int value = Prefs::GetInt("firstplay", kWrongType);
    if (value == kWrongType) {
        Log::Warning("The preference \"firstplay\" is not an integer; counted as set");
        return false;
    }
    // A stored 0 still counts as a first run; 1 does not.
    return value == 0;
}

}  // namespace

void DataManager::Initialize() {
    _dataFilePath = DataFolder::PathOf("GameData.json");
    LoadGameData();
    SettlePendingPayment(*this);
    if (IsFirstRun()) {
        // Preferences lost beside a readable save (cleared, damaged, or a crash between the
        // two first writes) are no first run of the player: the saved balance stays.
        if (loadedFromFile_)
            Log::Warning("No \"firstplay\" preference beside a saved game; kept its balance");
        else
            gameData._Coins = 100;
        // Only a grant that reached the disk is marked as made; otherwise the next start,
        // finding no save, grants it again (and a later save, holding it, keeps its balance).
        if (SaveGameData()) {
            Prefs::SetInt("firstplay", 1);
            Prefs::Save();
        }
    }
}

void DataManager::LoadGameData() {
    loadedFromFile_ = false;
    if (DataFolder::IsNotAFile(_dataFilePath)) {
        Log::Error("Failed to load game data: " + _dataFilePath + " is not a file");
        if (auto aside = DataFolder::KeepAside(_dataFilePath))
            Log::Warning("The unreadable save was kept as " + *aside);
    } else if (DataFolder::Exists(_dataFilePath)) {
        std::string failure;
        try {
            std::string error;
            auto text = DataFolder::ReadText(_dataFilePath, &error);
            if (!text) throw std::runtime_error(error);
            std::vector<std::string> warnings;
            GameData loaded = GameData::FromJson(engine::ParseJson(*text), &warnings);
            for (const auto& w : warnings) Log::Warning(w);
            // The keys reset to defaults are gone from the next save: keep what was there.
            if (!warnings.empty())
                if (auto copy = DataFolder::KeepCopyAside(_dataFilePath))
                    Log::Warning("The save as it was read is kept as " + *copy);
            gameData = std::move(loaded);
            gameData._Coins = CheckedCoins(gameData._Coins);
            loadedFromFile_ = true;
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

bool DataManager::SaveGameData() {
    gameData.unlockedCars = unlockedCars.values();
    gameData.unlockdriver = unlockedDrivers.values();
    gameData.unlockCharacter = unlockedCharacters.values();
    std::string error;
    if (!DataFolder::WriteTextAtomic(_dataFilePath, engine::PrettyJson(gameData.ToJson()),
                                     &error)) {
        Log::Error("Failed to save game data: " + error);
        return false;
    }
    saveCount_++;
    return true;
}

bool DataManager::Commit(const std::function<void()>& change) {
    GameData record = gameData;
    OrderedIntSet cars = unlockedCars, drivers = unlockedDrivers, characters = unlockedCharacters;
    committing_ = true;
    bool noted = HasPendingPayment();
    if (auto owed = PaymentOwedOn(Coins())) gameData._Coins = CoinsAfter(Coins(), *owed);
    change();
    committing_ = false;
    if (!SaveGameData()) {
        gameData = std::move(record);
        unlockedCars = std::move(cars);
        unlockedDrivers = std::move(drivers);
        unlockedCharacters = std::move(characters);
        return false;
    }
    if (noted) ClearPendingPayment();
    return true;
}

bool DataManager::AddCoins(int amount) {
    return Commit([&] { gameData._Coins = CoinsAfter(gameData._Coins, amount); });
}

// Coins end at 0, not 100: the starting grant belongs to Initialize, and "firstplay" is left as it
// is.
void DataManager::ResetGameData() {
    gameData = GameData{};
    unlockedCars.Clear();
    unlockedDrivers.Clear();
    unlockedCharacters.Clear();
    SaveGameData();
}

bool DataManager::Unlock(OrderedIntSet& set, int index) {
    if (set.Contains(index)) return true;
    if (committing_) return set.Add(index);
    return Commit([&] { set.Add(index); });
}

}  // namespace _Scripts
