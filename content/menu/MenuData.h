#pragma once
// What the designer sets for the main menu, read from the files in content/data/menu/.
// A missing or damaged file or field is reported with its path and field, and the menu comes up
// on the defaults below, so it always has a free truck, a driver, a character and a level.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace content {

struct MenuTruck {
    std::string name;
    int32_t price = 0;
    std::string sprite;
};

struct MenuControlRow {
    std::string label;
    int mode = 0;  // the vehicle kit's mobile steering mode
};

struct MenuData {
    std::vector<MenuTruck> trucks{{"Truck", 0, "truck_0"}};
    std::vector<std::string> drivers{"Driver"};
    std::vector<std::string> characters{"Character"};

    int levelCount = 12;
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

}  // namespace content
