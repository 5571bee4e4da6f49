#pragma once
// What the designer sets for the main menu, read from the files in content/data/menu/.
// A missing or damaged file or field is reported with its path and field, and the menu comes up
// on the defaults below, so it always has a free truck, a driver, a character and a level.
#include <cstdint>
#include <string>
#include <vector>

#include "content/models/TruckShape.h"
#include "platform/engine/Math.h"

namespace content {

// One garage truck: what the menu shows and sells, and what the gameplay scene builds.
struct TruckEntry {
    std::string name;
    int32_t price = 0;
    std::string sprite;
    models::TruckShape shape;
    engine::Color paint{0.6f, 0.6f, 0.62f, 1};
    float topSpeed = 20;  // m/s
};

struct MenuControlRow {
    std::string label;
    int mode = 0;  // the vehicle kit's mobile steering mode
};

struct MenuData {
    std::vector<TruckEntry> trucks{{"Truck", 0, "truck_0"}};
    std::vector<std::string> drivers{"Driver"};
    std::vector<std::string> characters{"Character"};

    int levelCount = 12;       // mode 1's level grid
    int secondLevelCount = 6;  // mode 2's levels
    std::string levelLockSprite = "level_lock", levelCompleteSprite = "level_complete",
                levelPlaySprite = "level_play";

    std::vector<int32_t> rewardCoins{100, 100, 100, 100, 100, 100, 100};

    std::vector<std::string> avatars{"avatar_0"};
    std::vector<std::string> flags{"flag_0"};
    float ageMin = 10, ageMax = 80, ageValue = 18;

    std::vector<std::string> graphics{"Low", "Medium", "High"};
    std::vector<MenuControlRow> controls{{"Touch", 0}, {"Tilt", 1}, {"Wheel", 2}, {"Stick", 3}};
    std::string linkUrl;

    std::string timeline = "menu_intro";
    float introLength = 10;
    engine::Vector3 cameraTarget{0, 1, 0};
};

// Reads the menu's files from `folder` (content/data/menu).
MenuData LoadMenuData(const std::string& folder);
// Only trucks.json, and only levels.json, into `d`: what the gameplay scene takes of the same
// files, so a truck or a level is added by data alone and both scenes agree on the counts.
void ReadTrucksFile(const std::string& folder, MenuData& d);
void ReadLevelsFile(const std::string& folder, MenuData& d);

}  // namespace content
