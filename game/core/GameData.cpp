/*
 * Converts the save record to and from JSON, with each key named after its field. Reading starts
 * from a default record and overwrites only what the JSON supplies in a usable form, so one bad
 * key does not cost the player the rest. Problems are collected as warnings, which DataManager
 * uses to decide whether to keep a copy of the original file.
 */
#include "game/core/GameData.h"

#include <limits>
#include <stdexcept>

namespace _Scripts {
namespace {

using engine::Json;

// Returns false for fractions, strings and booleans, and for a number too large for the field,
// such as 3000000000. `out` is written only on success, so on failure the caller's default
// survives.
bool ReadInt(const Json& v, int32_t& out) {
    if (v.is_number_integer()) {
        auto wide = v.get<int64_t>();
        if (wide < std::numeric_limits<int32_t>::min() ||
            wide > std::numeric_limits<int32_t>::max())
            return false;
        out = static_cast<int32_t>(wide);
        return true;
    }
    if (v.is_number_unsigned()) {
        auto wide = v.get<uint64_t>();
        if (wide > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(wide);
        return true;
    }
    return false;
}

}  // namespace

// These key strings must match the ones FromJson looks up; a key renamed on one side alone would
// read back as its default.
Json GameData::ToJson() const {
    Json j = Json::object();
    j["currentLevel"] = currentLevel;
    j["seccurrentlevel"] = seccurrentlevel;
    j["unlockLevel"] = unlockLevel;
    j["currentMode"] = currentMode;
    j["currentWeather"] = currentWeather;
    j["currentPlayer"] = currentPlayer;
    j["currentdriver"] = currentdriver;
    j["currentcharacter"] = currentcharacter;
    j["_Coins"] = _Coins;
    j["_ControlValue"] = _ControlValue;
    j["_canShowCutScene"] = _canShowCutScene;
    j["playerName"] = playerName;
    j["playerAge"] = playerAge;
    j["imageIndex"] = imageIndex;
    j["flagIndex"] = flagIndex;
    j["gander"] = gander;
    j["unlockedCars"] = unlockedCars;
    j["unlockdriver"] = unlockdriver;
    j["unlockCharacter"] = unlockCharacter;
    return j;
}

GameData GameData::FromJson(const Json& j, std::vector<std::string>* warnings) {
    // LoadGameData catches this and treats the whole file as unreadable, unlike a single bad key,
    // which only warns.
    if (!j.is_object()) throw std::runtime_error("the save record is not a JSON object");
    GameData d;
    auto warn = [&](const char* key) {
        if (warnings)
            warnings->push_back(std::string("GameData key ") + key +
                                " has a value of the wrong type; kept its default");
    };
    auto integer = [&](const char* key, int32_t& field) {
        auto it = j.find(key);
        // Null counts as absent and gives no warning, so it does not cause a copy of the save to
        // be kept.
        if (it == j.end() || it->is_null()) return;
        if (!ReadInt(*it, field)) warn(key);
    };
    auto text = [&](const char* key, std::string& field) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return;
        if (it->is_string())
            field = it->get<std::string>();
        else
            warn(key);
    };
    auto list = [&](const char* key, std::vector<int32_t>& field) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return;
        if (!it->is_array()) {
            warn(key);
            return;
        }
        // Bad elements are dropped one by one and the good ones stay: [1, "x", 3] gives 1, 3 and
        // one warning. The field starts empty, so appending is enough.
        for (const Json& v : *it) {
            int32_t n;
            if (ReadInt(v, n))
                field.push_back(n);
            else
                warn(key);
        }
    };
    integer("currentLevel", d.currentLevel);
    integer("seccurrentlevel", d.seccurrentlevel);
    integer("unlockLevel", d.unlockLevel);
    integer("currentMode", d.currentMode);
    integer("currentWeather", d.currentWeather);
    integer("currentPlayer", d.currentPlayer);
    integer("currentdriver", d.currentdriver);
    integer("currentcharacter", d.currentcharacter);
    integer("_Coins", d._Coins);
    integer("_ControlValue", d._ControlValue);
    // Only true and false are accepted; a 1 or 0 warns and leaves the default false.
    if (auto it = j.find("_canShowCutScene"); it != j.end() && !it->is_null()) {
        if (it->is_boolean())
            d._canShowCutScene = it->get<bool>();
        else
            warn("_canShowCutScene");
    }
    text("playerName", d.playerName);
    integer("playerAge", d.playerAge);
    integer("imageIndex", d.imageIndex);
    integer("flagIndex", d.flagIndex);
    text("gander", d.gander);
    list("unlockedCars", d.unlockedCars);
    list("unlockdriver", d.unlockdriver);
    list("unlockCharacter", d.unlockCharacter);
    return d;
}

}  // namespace _Scripts
