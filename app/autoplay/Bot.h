#pragma once
// The bot's view of one run: the clock, the stage it is in, the adverts it watched and the
// coin figures it read off the screen. A stage is a list of player actions, each stepped once
// a frame until done, within the stage's time limit.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/Session.h"
#include "app/autoplay/AdvertWatcher.h"

namespace app::autoplay {

// Coin figures as the screens show them, and the balance they add up to.
struct CoinLedger {
    std::optional<int> start;         // the balance of a fresh profile
    std::optional<int> dailyReward;   // the claimed day's amount
    std::optional<int> advertReward;  // what the rewarded coin button pays
    std::optional<int> truckPrice;
    std::optional<int> levelCoins;

    // The balance once every figure is known.
    std::optional<int> Expected() const;
    std::string Sum() const;  // "100 + 100 + 300 - 150 + 100"
};

struct Bot {
    explicit Bot(Session& s) : session(s) {}
    Session& session;
    double now = 0;  // seconds of the game clock (unscaled: it runs on behind a paused game)
    std::string stage;
    AdvertWatcher adverts;
    CoinLedger coins;
};

// One thing a player does or waits for; the step returns true once it is done.
struct Action {
    std::string what;
    std::function<bool(Bot&)> step;
};

struct Stage {
    std::string name;
    double timeoutSeconds;
    std::vector<Action> actions;
};

// Plays the stages in order, a line of `out` for each one passed with its clock time; at a
// stall, says which stage and what was on screen, and returns false.
bool PlayStages(Bot& bot, const std::vector<Stage>& stages, std::ostream& out);

}  // namespace app::autoplay
