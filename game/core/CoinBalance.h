#pragma once
// Coins are added and taken only through these, so no balance leaves the record's range,
// whatever a level, a reward or a damaged save says.
#include <cstdint>

namespace _Scripts {

inline constexpr int32_t kMaxCoins = 2'000'000'000;

// `balance` held to 0..kMaxCoins; a value outside is logged in one warning.
int32_t CheckedCoins(int64_t balance);
// The balance after adding `amount` (taking it, when negative), held the same way.
int32_t CoinsAfter(int32_t balance, int64_t amount);

}  // namespace _Scripts
