/*
 * Lists what the bot does from the gameplay scene to the win panel. LevelRunStages covers reaching
 * the truck, starting it and driving the route; GameplayStages adds the coin count, which
 * completes the ledger. The menu stages must have filled the other four figures first, or the last
 * wait has no balance to look for.
 */
#include "app/autoplay/PlayerActions.h"
#include "app/autoplay/RouteActions.h"
#include "app/autoplay/Screen.h"
#include "app/autoplay/Stages.h"

namespace app::autoplay {

using namespace engine;

namespace {

constexpr int kGameplayScene = 2;
const std::string kDrive = "GameplayCanvas/DriveCanvas/";
const std::string kWin = "GameplayCanvas/WinPanel";

// Stays empty until all five figures are read, and WaitForCount treats that as not done yet.
std::optional<int> FinalBalance(Bot& bot) {
    return bot.coins.Expected();
}

}  // namespace

std::vector<Stage> LevelRunStages() {
    return {
        {"gameplay scene",
         60,
         {WaitFor("wait for the gameplay scene and the walker",
                  [](Bot&) {
                      return World::Get().ActiveSceneIndex() == kGameplayScene &&
                             Visible("TPSPlayer");
                  })}},
        {"walk to the truck", 60, {WalkInto("PlayerChange", kDrive + "StartButton")}},
        {"start the engine",
         30,
         {Press(kDrive + "StartButton"), WaitFor(kDrive + "DriveControls")}},
        {"drive the route", 400, {DriveRoute(kWin)}},
    };
}

std::vector<Stage> GameplayStages() {
    std::vector<Stage> stages = LevelRunStages();
    stages.push_back({"coins counted",
                      30,
                      {WaitFor("wait for the level's coins on the win panel",
                               [](Bot& bot) {
                                   // Both labels are written at the payment; the total read "0"
                                   // before.
                                   if (TextAt(kWin + "/TotalCoinsText") == "0") return false;
                                   // Stored before the next action starts, because FinalBalance
                                   // there needs it. A label without a number leaves it empty and
                                   // the step is tried again next frame.
                                   bot.coins.levelCoins =
                                       NumberIn(TextAt(kWin + "/LevelCoinsText"));
                                   return bot.coins.levelCoins.has_value();
                               }),
                       WaitForCount(kWin + "/TotalCoinsText", FinalBalance)}});
    return stages;
}

}  // namespace app::autoplay
