/*
 * Writes, settles and drops the note of a coin payment that is owed. The note holds the balance
 * before payment, so comparing it with the loaded balance tells whether the coins already arrived.
 */
#include "game/core/PendingPayment.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "game/core/DataManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"

namespace _Scripts {

using engine::Log;
using engine::Prefs;

namespace {

// "BEFORE+AMOUNT"
bool ParseNote(const std::string& text, int& before, int& amount) {
    // The search starts at 1 so that the first number cannot be empty. "250+50" splits at 3 into
    // 250 and 50; "250+50x" fails because parsing must reach the end.
    auto plus = text.find('+', 1);
    if (plus == std::string::npos) return false;
    const char* end = text.data() + text.size();
    auto a = std::from_chars(text.data(), text.data() + plus, before);
    auto b = std::from_chars(text.data() + plus + 1, end, amount);
    return a.ec == std::errc{} && a.ptr == text.data() + plus && b.ec == std::errc{} &&
           b.ptr == end;
}

}  // namespace

int BalanceAfter(int balance, int amount) {
    // Added in 64 bits, since an int sum could overflow: 2147483600 + 100 is held to 2147483647.
    int64_t sum = static_cast<int64_t>(balance) + amount;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(sum);
}

void NotePendingPayment(int balanceBefore, int amount) {
    Prefs::SetString(PendingPaymentKey,
                     std::to_string(balanceBefore) + "+" + std::to_string(amount));
}

void ClearPendingPayment() {
    Prefs::DeleteKey(PendingPaymentKey);
    Prefs::Save();
}

void SettlePendingPayment(DataManager& data) {
    if (!Prefs::HasKey(PendingPaymentKey)) return;
    std::string note = Prefs::GetString(PendingPaymentKey, "");
    int before = 0, amount = 0;
    if (!ParseNote(note, before, amount)) {
        Log::Warning("Cannot read the pending payment \"" + note + "\"; dropped it");
    } else if (data.Coins() == before) {
        int saves = data.saveCount();
        data.Coins(BalanceAfter(before, amount));
        Log::Warning("Paid " + std::to_string(amount) +
                     " coins an interrupted claim had recorded but not paid");
        if (data.saveCount() == saves) return;  // not on disk yet: keep the note for next time
    }
    ClearPendingPayment();
}

}  // namespace _Scripts
