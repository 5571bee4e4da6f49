#pragma once
// The process-wide store of the save record. Created on first use; every change of a
// stored value rewrites GameData.json at once.
#include <memory>
#include <mutex>
#include <string>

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
    void SaveGameData();
    void ResetGameData();

    bool IsCarUnlocked(int carIndex) const { return unlockedCars.Contains(carIndex); }
    bool IsDriverUnlocked(int driverIndex) const { return unlockedDrivers.Contains(driverIndex); }
    bool IsCharacterUnlocked(int characterIndex) const {
        return unlockedCharacters.Contains(characterIndex);
    }
    void UnlockCar(int carIndex);
    void UnlockDriver(int driverIndex);
    void UnlockCharacter(int characterIndex);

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
    void Coins(int v) { Store(gameData._Coins, v); }
    int ContolValue() const { return gameData._ControlValue; }
    void ContolValue(int v) { Store(gameData._ControlValue, v); }
    const std::string& PlayerName() const { return gameData.playerName; }
    void PlayerName(const std::string& v) { Store(gameData.playerName, engine::ValidUtf8(v)); }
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
    template <class T>
    void Store(T& field, const T& v) {
        field = v;
        SaveGameData();
    }

    int saveCount_ = 0;
    bool loadedFromFile_ = false;  // the record came from a readable save file
    static std::unique_ptr<DataManager> _instance;
    static std::mutex _lock;
};

}  // namespace _Scripts
