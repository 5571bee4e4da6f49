#pragma once
// The process-wide store of the save record. Created on first use; every change of a
// stored value rewrites GameData.json at once.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "game/core/CoinBalance.h"
#include "game/core/GameData.h"
#include "game/core/OrderedIntSet.h"
#include "platform/engine/Utf8.h"

namespace _Scripts {

class DataManager {
  public:
    // The store, created (and the save file read) on first access.
    static DataManager& Instance();
    // Drops the store so the next access creates it anew (tests, and a new data folder).
    static void ResetInstance();

    GameData gameData;
    std::string _dataFilePath;
    OrderedIntSet unlockedCars, unlockedDrivers, unlockedCharacters;

    void LoadGameData();
    // False when the file could not be written (the failure is logged).
    bool SaveGameData();
    void ResetGameData();

    // Runs `change` on the record, whose setters and unlocks then write nothing, and writes the
    // result once, with any daily payment the preferences note as owed. When that write fails
    // the record in memory goes back to what it was and false is returned: whatever gives and
    // takes together is stored together, and what could not be stored was not given.
    bool Commit(const std::function<void()>& change);
    // Adds coins (takes them, when negative) in one write, held to the record's range.
    bool AddCoins(int amount);

    bool IsCarUnlocked(int carIndex) const { return unlockedCars.Contains(carIndex); }
    bool IsDriverUnlocked(int driverIndex) const { return unlockedDrivers.Contains(driverIndex); }
    bool IsCharacterUnlocked(int characterIndex) const {
        return unlockedCharacters.Contains(characterIndex);
    }
    // Each writes the file only for a new unlock; false when that write failed (the item stays
    // locked).
    bool UnlockCar(int carIndex) { return Unlock(unlockedCars, carIndex); }
    bool UnlockDriver(int driverIndex) { return Unlock(unlockedDrivers, driverIndex); }
    bool UnlockCharacter(int characterIndex) { return Unlock(unlockedCharacters, characterIndex); }

    // Properties: the getter reads the record; the setter stores and saves, changed or not.
    int CurrentLevel() const { return gameData.currentLevel; }
    void CurrentLevel(int v) { Store(gameData.currentLevel, v); }
    int SecCurrentLevel() const { return gameData.seccurrentlevel; }
    void SecCurrentLevel(int v) { Store(gameData.seccurrentlevel, v); }
    int UnlcokLevel() const { return gameData.unlockLevel; }
    void UnlcokLevel(int v) { Store(gameData.unlockLevel, v); }
    int CurrentMode() const { return gameData.currentMode; }
    void CurrentMode(int v) { Store(gameData.currentMode, v); }
    int CurrentWeather() const { return gameData.currentWeather; }
    void CurrentWeather(int v) { Store(gameData.currentWeather, v); }
    int CurrentPlayer() const { return gameData.currentPlayer; }
    void CurrentPlayer(int v) { Store(gameData.currentPlayer, v); }
    int CurrentDriver() const { return gameData.currentdriver; }
    void CurrentDriver(int v) { Store(gameData.currentdriver, v); }
    int CurrentCharacter() const { return gameData.currentcharacter; }
    void CurrentCharacter(int v) { Store(gameData.currentcharacter, v); }
    int Coins() const { return gameData._Coins; }
    void Coins(int v) { Store(gameData._Coins, CheckedCoins(v)); }
    int ContolValue() const { return gameData._ControlValue; }
    void ContolValue(int v) { Store(gameData._ControlValue, v); }
    const std::string& PlayerName() const { return gameData.playerName; }
    // A name is one line of text: no control character is ever stored in it.
    void PlayerName(const std::string& v) { Store(gameData.playerName, engine::PrintableUtf8(v)); }
    const std::string& Gender() const { return gameData.gander; }
    void Gender(const std::string& v) { Store(gameData.gander, engine::ValidUtf8(v)); }
    int PlayerAge() const { return gameData.playerAge; }
    void PlayerAge(int v) { Store(gameData.playerAge, v); }
    int ImageIndex() const { return gameData.imageIndex; }
    void ImageIndex(int v) { Store(gameData.imageIndex, v); }
    int FlagIndex() const { return gameData.flagIndex; }
    void FlagIndex(int v) { Store(gameData.flagIndex, v); }
    bool CanShowCutScene() const { return gameData._canShowCutScene; }
    void CanShowCutScene(bool v) { Store(gameData._canShowCutScene, v); }

    // How many times the file has been written by this store (for tests and benchmarks).
    int saveCount() const { return saveCount_; }

  private:
    DataManager();
    void Initialize();
    bool Unlock(OrderedIntSet& set, int index);
    template <class T>
    void Store(T& field, const T& v) {
        field = v;
        if (!committing_) SaveGameData();
    }

    int saveCount_ = 0;
    bool committing_ = false;      // inside Commit: changes wait for its one write
    bool loadedFromFile_ = false;  // the record came from a readable save file
    static std::unique_ptr<DataManager> _instance;
    static std::mutex _lock;
};

}  // namespace _Scripts
