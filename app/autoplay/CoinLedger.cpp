/*
 * Adds up the coin figures the bot has read, as a number and as text.
 */
#include <string>

#include "app/autoplay/Bot.h"

namespace app::autoplay {

namespace {

std::string Figure(const std::optional<int>& v) {
    return v ? std::to_string(*v) : std::string("?");
}

}  // namespace

// The header's sample figures, 100 + 100 + 300 - 150 + 100, give 450; one unread figure leaves no
// balance, while Sum prints a ? in its place.
std::optional<int> CoinLedger::Expected() const {
    if (!start || !dailyReward || !advertReward || !truckPrice || !levelCoins) return std::nullopt;
    return *start + *dailyReward + *advertReward - *truckPrice + *levelCoins;
}

std::string CoinLedger::Sum() const {
    return Figure(start) + " + " + Figure(dailyReward) + " + " + Figure(advertReward) + " - " +
           Figure(truckPrice) + " + " + Figure(levelCoins);
}

}  // namespace app::autoplay
