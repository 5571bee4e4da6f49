// The driver and character screens: browse the models, unlock one with a rewarded advert.
#include "game/ads/AdKeys.h"
#include "game/menu/MainMenuManager.h"
#include "game/ui/SaveFailureNotice.h"

namespace trundlo {

using namespace engine;

namespace {
// Shows item `index` of `models` in place of item `shown`; false for an index out of range.
bool ShowItem(const std::vector<Ref<Node>>& models, int& shown, int index, const char* what) {
    // The range check comes before any change, so a refused index leaves both the visible model
    // and shown as they were, and the caller can stop with nothing stored.
    if (index < 0 || index >= static_cast<int>(models.size())) {
        Log::Warning(std::string("No ") + what + " at index " + std::to_string(index));
        return false;
    }
    // Hide first, then show: when index equals shown, the model still ends up visible, while the
    // reverse order would leave the screen empty. shown is a reference to the caller's own field,
    // so that field holds the new index as soon as this returns true.
    SetShown(At(models, shown), false);
    shown = index;
    SetShown(At(models, index), true);
    return true;
}

// One flag drives all three objects, so the lock and the reward button appear together and the
// select button appears exactly when they do not.
void ShowItemStatus(bool unlocked, const Ref<Node>& rewardBtn, const Ref<Node>& selectBtn,
                    const Ref<Node>& lock) {
    SetShown(lock, !unlocked);
    SetShown(rewardBtn, !unlocked);
    SetShown(selectBtn, unlocked);
}

// C++ gives a negative remainder for a negative index, hence the added count: with 5 models, -1
// becomes (-1 + 5) % 5 = 4, and 5 becomes 0. count must not be zero, which is why the callers
// return early on an empty list.
int Wrap(int index, int count) {
    return ((index % count) + count) % count;
}
}  // namespace

// ShowItem moves driverNum itself, so the steps after it must not run before it: the store and
// changerdriverStatus both read driverNum rather than driverindex.
void MainMenuManager::Changedriver(int driverindex) {
    if (!ShowItem(drivercharacter, driverNum, driverindex, "driver")) return;
    Data().CurrentDriver(driverNum);
    changerdriverStatus();
    Audioclip(0);
}

void MainMenuManager::DriverPreBtn() {
    if (drivercharacter.empty()) return;
    Changedriver(Wrap(driverNum - 1, static_cast<int>(drivercharacter.size())));
    Audioclip(0);
}

void MainMenuManager::DriverNextBtn() {
    if (drivercharacter.empty()) return;
    Changedriver(Wrap(driverNum + 1, static_cast<int>(drivercharacter.size())));
    Audioclip(0);
}

void MainMenuManager::changerdriverStatus() {
    // Driver 0 is available from the start: the test short-circuits, so the save needs no unlock
    // entry for it.
    ShowItemStatus(driverNum == 0 || Data().IsDriverUnlocked(driverNum), driverRewardbtn,
                   driverselectbtn, lockDriver);
}

void MainMenuManager::DriverRewardbtn() {
    RewardedLoadingAd(AdKeys::DriverRewardBtn, [](MainMenuManager& m) { m.UnlockDriver(); });
}

void MainMenuManager::UnlockDriver() {
    // A failed save adds the notice but does not end the step. The buttons are then set from what
    // Data() reports, not from an assumed success.
    if (!Data().UnlockDriver(driverNum)) TellSaveFailed("The driver's unlock could not be saved.");
    changerdriverStatus();
    Audioclip(0);
}

void MainMenuManager::ChangeCharacter(int characterindex) {
    if (!ShowItem(characters, charactertNum, characterindex, "character")) return;
    Data().CurrentCharacter(charactertNum);
    ChangeStatus();
    Audioclip(0);
}

void MainMenuManager::CharacterPreBtn() {
    if (characters.empty()) return;
    ChangeCharacter(Wrap(charactertNum - 1, static_cast<int>(characters.size())));
}

void MainMenuManager::CharacterNextBtn() {
    if (characters.empty()) return;
    ChangeCharacter(Wrap(charactertNum + 1, static_cast<int>(characters.size())));
}

void MainMenuManager::ChangeStatus() {
    // As with the drivers, character 0 needs no unlock entry; any other index is looked up in the
    // save.
    ShowItemStatus(charactertNum == 0 || Data().IsCharacterUnlocked(charactertNum),
                   characterRewardbtn, characterSelectBtn, lockCharacter);
}

void MainMenuManager::CharacterRewardBtn() {
    RewardedLoadingAd(AdKeys::CHaracterRewardBtn, [](MainMenuManager& m) { m.CharacterUnlock(); });
}

void MainMenuManager::CharacterUnlock() {
    if (!Data().UnlockCharacter(charactertNum))
        TellSaveFailed("The character's unlock could not be saved.");
    ChangeStatus();
    Audioclip(0);
}

}  // namespace trundlo
