// The garage: browse the trucks, buy one with coins or unlock it with a rewarded advert.
#include "game/ads/AdKeys.h"
#include "game/menu/MainMenuManager.h"
#include "game/ui/SaveFailureNotice.h"

namespace trundlo {

using namespace engine;

// Takes the garage from truck modelNum to truck newIndex. Everything that describes the old truck
// has to happen before modelNum is overwritten, and everything that describes the new one after
// it. An index out of range changes nothing.
void MainMenuManager::ChangeBus(int newIndex) {
    if (newIndex < 0 || newIndex >= static_cast<int>(truck.size())) {
        Log::Warning("ChangeBus: no truck at index " + std::to_string(newIndex) +
                     " (the garage has " + std::to_string(truck.size()) + ")");
        return;
    }
    if (particlesobject) particlesobject->Play();
    truckHighlight(newIndex);
    // modelNum is checked as well as newIndex, because it indexes the list here and could lie
    // outside it, for example if it was set before the list was filled.
    if (modelNum >= 0 && modelNum < static_cast<int>(truck.size())) {
        Truck& leaving = truck[static_cast<std::size_t>(modelNum)];
        SetShown(leaving.playerPlane, false);
        if (spImage) spImage->sprite = leaving.sp_sprite;
    }
    // CheckStatus takes no argument and reads modelNum, so this assignment has to come first or
    // the buttons and price would belong to the truck just left.
    modelNum = newIndex;
    SetShown(truck[static_cast<std::size_t>(modelNum)].playerPlane, true);
    CheckStatus();
    Audioclip(0);
    Data().CurrentPlayer(modelNum);
    FireBaseEvent("ChangetruckBtn");
}

void MainMenuManager::PreBtn() {
    int count = static_cast<int>(truck.size());
    if (count == 0) return;
    // Adding count before subtracting keeps the left side from going negative: with 5 trucks,
    // stepping back from 0 gives (0 + 5 - 1) % 5 = 4. The early return above also prevents a
    // division by zero.
    ChangeBus((modelNum + count - 1) % count);
    Audioclip(0);
}

void MainMenuManager::NextBtn() {
    int count = static_cast<int>(truck.size());
    if (count == 0) return;
    // The last truck leads back to the first: with 5 trucks, 4 gives 5 % 5 = 0.
    ChangeBus((modelNum + 1) % count);
    Audioclip(0);
}

void MainMenuManager::truckHighlight(int Index) {
    // All marks are cleared first, so an Index without a button leaves none highlighted.
    HideEach(TuckbtnhighLight);
    SetShown(At(TuckbtnhighLight, Index), true);
}

void MainMenuManager::ShowStoredState() {
    CoinTxt(coinTxt.get());
    CheckStatus();
}

void MainMenuManager::CheckStatus() {
    // Truck 0 belongs to the player from the start and needs no unlock entry. All the buttons
    // below follow from this one answer, so call this again after anything that changes modelNum
    // or the saved unlocks.
    bool owned = modelNum == 0 || Data().IsCarUnlocked(modelNum);
    // The price label goes with the coin beside it: a bought truck shows neither.
    if (priceTxt) SetShown(priceTxt->node(), !owned);
    if (owned) {
        SetShown(buyBtn, false);
        SetShown(car_Coin, false);
        SetShown(lack_Image, false);
        SetShown(select_Btn, true);
        SetShown(rewardedbtn, false);
        return;
    }
    SetShown(rewardedbtn, true);
    SetShown(buyBtn, true);
    SetShown(select_Btn, false);
    SetShown(car_Coin, true);
    SetShown(lack_Image, true);
    if (priceTxt && modelNum < static_cast<int>(truck.size()))
        priceTxt->text = std::to_string(truck[static_cast<std::size_t>(modelNum)].planePrice);
}

void MainMenuManager::BuyBtnFun() {
    if (modelNum < 0 || modelNum >= static_cast<int>(truck.size())) return;
    int price = truck[static_cast<std::size_t>(modelNum)].planePrice;
    Audioclip(0);
    int balance = Data().Coins();
    // A balance equal to the price is enough: 500 coins buy a truck that costs 500, while 499 open
    // the low balance panel, which is hidden again after 4 seconds.
    if (balance < price) {
        FireBaseEvent("LowBalance");
        SetShown(lowBalencepanel, true);
        Schedule("HideLowCashPanel", 4, [this] { HideLowCashPanel(); });
        return;
    }
    // The coins and the truck are one write: a crash or a full disk leaves both or neither.
    const int bought = modelNum;
    // The lambda runs inside Commit and uses the balance, price and index read above, so the truck
    // that is unlocked is the one whose price was checked.
    if (!Data().Commit([&] {
            // The price is widened to 64 bits before the minus sign, so negating it cannot
            // overflow an int whatever the price is.
            Data().Coins(_Scripts::CoinsAfter(balance, -static_cast<int64_t>(price)));
            Data().UnlockCar(bought);
        })) {
        // Leaving here skips the new balance, the purchase event and the status change, so the
        // screen keeps showing the truck as not bought.
        TellSaveFailed("The purchase could not be saved, so nothing was spent.");
        return;
    }
    CoinTxt(coinTxt.get());
    FireBaseEvent("BuyTheTruckBtn");
    CheckStatus();
}

void MainMenuManager::HideLowCashPanel() {
    SetShown(lowBalencepanel, false);
}

void MainMenuManager::watchtruck() {
    RewardedAd(AdKeys::WatchVedioUnlock, [](MainMenuManager& m) { m.Unlocktruck(); });
}

void MainMenuManager::Unlocktruck() {
    // Costs no coins, so unlike BuyBtnFun it has a single value to write and needs no Commit
    // around it. CheckStatus afterwards reads the result back from the save data.
    if (!Data().UnlockCar(modelNum)) TellSaveFailed("The truck's unlock could not be saved.");
    CheckStatus();
    FireBaseEvent("Ullucktruck");
}

}  // namespace trundlo
