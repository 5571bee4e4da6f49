/*
 * Clamps coin balances to the allowed range, with CoinsAfter adding first and leaving the limits
 * to CheckedCoins.
 */
#include "game/core/CoinBalance.h"

#include <string>

#include "platform/engine/Log.h"

namespace _Scripts {

int32_t CheckedCoins(int64_t balance) {
    if (balance >= 0 && balance <= kMaxCoins) return static_cast<int32_t>(balance);
    int32_t held = balance < 0 ? 0 : kMaxCoins;
    engine::Log::Warning("A balance of " + std::to_string(balance) + " coins is outside 0.." +
                         std::to_string(kMaxCoins) + "; held at " + std::to_string(held));
    return held;
}

int32_t CoinsAfter(int32_t balance, int64_t amount) {
    // Widened before adding: 2,000,000,000 + 500,000,000 would overflow 32 bits, but here is held
    // at 2,000,000,000.
    return CheckedCoins(static_cast<int64_t>(balance) + amount);
}

}  // namespace _Scripts
