/*
 * Prefs are reloaded first, then the game data, so that the reward managers and menus, which come
 * after both, take up the stored state and not the refused one. The player is told last, once the
 * screens are right.
 */
#include "game/menu/StoredStateReadBack.h"

#include "game/core/DataManager.h"
#include "game/menu/DailyRewardManager.h"
#include "game/menu/MainMenuManager.h"
#include "game/ui/SaveFailureNotice.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/World.h"

namespace trundlo {

void ReadStoredStateAgain() {
    engine::Prefs::Reload();
    _Scripts::DataManager::Instance().LoadGameData();
    auto& world = engine::World::Get();
    for (DailyRewardManager* daily : world.FindAll<DailyRewardManager>(true))
        daily->ReadClaimAgain();
    for (MainMenuManager* menu : world.FindAll<MainMenuManager>(true)) menu->ShowStoredState();
    TellSaveFailed("The browser's storage refused the last change, so it was not kept.");
}

}  // namespace trundlo
