/*
 * Lists what the bot does from the splash to the loading panel: fill in a profile, claim the daily
 * reward, earn coins with an advert, buy a truck and choose driver, mode, weather and level. Along
 * the way it reads the balance, both rewards and the price into the bot's ledger. The waits for
 * the coin label work out their totals from those figures, so each figure has to be read before
 * the wait that uses it.
 */
#include <memory>

#include "app/autoplay/PlayerActions.h"
#include "app/autoplay/Screen.h"
#include "app/autoplay/Stages.h"

namespace app::autoplay {

using namespace engine;

namespace {

constexpr int kMenuScene = 1;
const std::string kMenu = "MenuCanvas/";
const std::string kCoinsText = kMenu + "MainPanel/CoinsText";
const std::string kDailyPanel = kMenu + "DailyRewardPanel";
const std::string kGetCoin = kMenu + "MainPanel/GetCoinBtn";

// Reads a figure off the screen into the ledger once the label holds one.
Action Read(const std::string& what, const std::string& path,
            std::optional<int> CoinLedger::*into) {
    // The member pointer lets one action fill whichever ledger field the caller names. Each try
    // overwrites the field, with nothing when the label holds no number, and that keeps the action
    // running.
    return {"read " + what + " at " + path, [path, into](Bot& bot) {
                bot.coins.*into = NumberIn(TextAt(path));
                return (bot.coins.*into).has_value();
            }};
}

// The ready day is the one whose button takes a press; its coins are written on it.
Action ClaimReadyDay() {
    return {"press the ready day of " + kDailyPanel, [](Bot& bot) {
                Node* panel = Visible(kDailyPanel);
                if (!panel) return false;
                for (Node* day : panel->children()) {
                    std::string path = kDailyPanel + "/" + day->name;
                    // rfind with position 0 matches only at the start of the name, so other
                    // children of the panel, such as its close button, are passed over.
                    Button* button = day->name.rfind("Day", 0) == 0 ? Pressable(path) : nullptr;
                    if (!button) continue;
                    // The amount is read before the press, and no press is made without it, so a
                    // claimed reward can't be missing from the ledger.
                    bot.coins.dailyReward = NumberIn(TextAt(path + "/CoinsText"));
                    return bot.coins.dailyReward && button->Click();
                }
                return false;
            }};
}

// Presses the coin button until an advert watched for it has paid; a player tries again when
// a press finds no advert ready.
Action WatchAdvertForCoins() {
    // Kept behind a shared pointer because the step is a std::function that gets copied as the
    // stage lists are built, and its lambda can't change what it captured by value. A
    // rewardedBefore of -1 means no baseline yet; the far-off pressedAt lets the first press go
    // ahead at once.
    struct State {
        int rewardedBefore = -1;
        double pressedAt = -1e9;
    };
    auto state = std::make_shared<State>();
    return {"press " + kGetCoin + " and watch its advert", [state](Bot& bot) {
                constexpr double kRetrySeconds = 5;
                int rewarded = bot.adverts.RewardsEarned();
                // The baseline is taken on the first step, not when the list is built, so rewards
                // earned earlier in the run don't count as this one.
                if (state->rewardedBefore < 0) state->rewardedBefore = rewarded;
                if (rewarded > state->rewardedBefore) return true;
                // After a press at 10 s the next comes at 15 s at the earliest. pressedAt moves
                // only when the button could be pressed, so a blocked button is tried again every
                // frame.
                if (bot.now - state->pressedAt < kRetrySeconds) return false;
                if (Button* button = Pressable(kGetCoin)) {
                    button->Click();
                    state->pressedAt = bot.now;
                }
                return false;
            }};
}

std::optional<int> AfterDailyReward(Bot& bot) {
    if (!bot.coins.start || !bot.coins.dailyReward) return std::nullopt;
    return *bot.coins.start + *bot.coins.dailyReward;
}

// Builds on the total after the daily reward: 100 + 100 is 200, and an advert paying 300 makes it
// 500.
std::optional<int> AfterAdvert(Bot& bot) {
    auto before = AfterDailyReward(bot);
    if (!before || !bot.coins.advertReward) return std::nullopt;
    return *before + *bot.coins.advertReward;
}

}  // namespace

// The order carries the bookkeeping: the opening balance is read before the daily reward is
// claimed, the advert's coins before its button is pressed, and the price after the truck is
// picked but before it is bought.
std::vector<Stage> MenuStages() {
    // Ends in a slash so that child names can be appended; the intro stage cuts it off to wait for
    // the panel itself.
    const std::string profile = kMenu + "ProfilePanel/";
    return {
        {"splash",
         30,
         {WaitFor("wait for the main menu scene",
                  [](Bot&) {
                      return World::Get().ActiveSceneIndex() == kMenuScene &&
                             !World::Get().HasPendingLoad();
                  })}},
        {"intro", 60, {WaitFor(profile.substr(0, profile.size() - 1))}},
        {"profile flow",
         120,
         {Type(profile + "NameInput", "Otto Autoplay"), Drag(profile + "AgeSlider", 30),
          Press(profile + "MaleBtn"), Press(profile + "SaveBtn"),
          Press(kMenu + "AvatarPanel/Avatar1"), Press(kMenu + "AvatarPanel/SaveBtn"),
          Press(kMenu + "FlagPanel/Flag1"), Press(kMenu + "FlagPanel/SaveBtn"),
          Press(kMenu + "PlayerInfoPanel/ContinueBtn"), Press(kMenu + "PrivacyPanel/AcceptBtn")}},
        {"main panel",
         30,
         {WaitFor(kMenu + "MainPanel"), Read("the balance", kCoinsText, &CoinLedger::start)}},
        {"daily reward",
         60,
         {WaitFor(kDailyPanel), ClaimReadyDay(), WaitForCount(kCoinsText, AfterDailyReward),
          Press(kDailyPanel + "/CloseBtn"),
          WaitFor("wait for the daily reward panel to close",
                  [](Bot&) { return !Visible(kDailyPanel); })}},
        {"rewarded advert for coins",
         90,
         {Read("the advert's coins", kGetCoin, &CoinLedger::advertReward), WatchAdvertForCoins(),
          WaitForCount(kCoinsText, AfterAdvert)}},
        {"garage: buy truck 1",
         60,
         {Press(kMenu + "MainPanel/PlayBtn"), Press(kMenu + "GaragePanel/Truck1"),
          Read("the price", kMenu + "GaragePanel/PriceText", &CoinLedger::truckPrice),
          Press(kMenu + "GaragePanel/BuyBtn"), WaitFor(kMenu + "GaragePanel/SelectBtn")}},
        {"driver",
         60,
         {Press(kMenu + "GaragePanel/SelectBtn"), Press(kMenu + "DriverPanel/SelectBtn")}},
        {"character", 60, {Press(kMenu + "CharacterPanel/SelectBtn")}},
        {"mode 1", 60, {Press(kMenu + "ModePanel/Mode1Btn"), Press(kMenu + "ModePanel/NextBtn")}},
        {"weather",
         60,
         {Press(kMenu + "WeatherPanel/SunnyBtn"), Press(kMenu + "WeatherPanel/NextBtn")}},
        {"level 0",
         60,
         {Press(kMenu + "LevelPanel/Level1"), Press(kMenu + "LevelPanel/PlayBtn"),
          WaitFor(kMenu + "LoadingPanel")}},
    };
}

}  // namespace app::autoplay
