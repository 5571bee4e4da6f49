#pragma once
// The save record: everything the player keeps between runs of the app.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Json.h"

namespace _Scripts {

struct GameData {
    int32_t currentLevel = 0;
    int32_t seccurrentlevel = 0;
    int32_t unlockLevel = 0;
    int32_t currentMode = 0;
    int32_t currentWeather = 0;
    int32_t currentPlayer = 0;
    int32_t currentdriver = 0;
    int32_t currentcharacter = 0;
    int32_t _Coins = 0;
    int32_t _ControlValue = 0;
    bool _canShowCutScene = false;
    std::string playerName;
    int32_t playerAge = 0;
    int32_t imageIndex = 0;
    int32_t flagIndex = 0;
    std::string gander;
    std::vector<int32_t> unlockedCars;
    std::vector<int32_t> unlockdriver;
    std::vector<int32_t> unlockCharacter;

    // The record as a JSON object, keys in field order.
    engine::Json ToJson() const;
    // Reads any JSON object: absent keys keep their defaults, an absent or null list reads
    // as empty. A key holding a value of the wrong type keeps its default and is named in
    // `warnings`. Throws when `j` is not an object.
    static GameData FromJson(const engine::Json& j, std::vector<std::string>* warnings = nullptr);
};

}  // namespace _Scripts
