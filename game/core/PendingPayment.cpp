/*
 * Keeps one owed payment as text under a single preferences key: the balance it was made on and
 * the amount. Comparing that recorded balance with the current one decides what happens: equal
 * means the coins are still owed, different means the note can go. A new note replaces an earlier
 * one.
 */
#include "game/core/PendingPayment.h"

#include <charconv>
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
    // Searching from 1 leaves a leading sign to the number itself.
    auto plus = text.find('+', 1);
    if (plus == std::string::npos) return false;
    const char* end = text.data() + text.size();
    auto a = std::from_chars(text.data(), text.data() + plus, before);
    auto b = std::from_chars(text.data() + plus + 1, end, amount);
    // Both sides must be numbers to their last character: "100+50" reads, "100+50x" does not.
    return a.ec == std::errc{} && a.ptr == text.data() + plus && b.ec == std::errc{} &&
           b.ptr == end;
}

}  // namespace

void NotePendingPayment(int balanceBefore, int amount) {
    Prefs::SetString(PendingPaymentKey,
                     std::to_string(balanceBefore) + "+" + std::to_string(amount));
}

bool HasPendingPayment() {
    return Prefs::HasKey(PendingPaymentKey);
}

std::optional<int> PaymentOwedOn(int balance) {
    if (!HasPendingPayment()) return std::nullopt;
    int before = 0, amount = 0;
    if (!ParseNote(Prefs::GetString(PendingPaymentKey, ""), before, amount)) return std::nullopt;
    // A note "100+50" is owed at 100, but no longer at 150.
    if (before != balance) return std::nullopt;
    return amount;
}

void ClearPendingPayment() {
    std::string note = Prefs::GetString(PendingPaymentKey, "");
    Prefs::DeleteKey(PendingPaymentKey);
    // Puts the note back in memory, so a later save can still drop it.
    if (!Prefs::Save()) Prefs::SetString(PendingPaymentKey, note);
}

void SettlePendingPayment(DataManager& data) {
    if (!HasPendingPayment()) return;
    std::string note = Prefs::GetString(PendingPaymentKey, "");
    int before = 0, amount = 0;
    if (!ParseNote(note, before, amount))
        Log::Warning("Cannot read the pending payment \"" + note + "\"; dropped it");
    auto owed = PaymentOwedOn(data.Coins());
    if (!owed) return ClearPendingPayment();  // the save holds it already
    // An empty change is enough, as the commit itself pays the noted coins.
    if (data.Commit([] {}))
        Log::Warning("Paid " + std::to_string(*owed) +
                     " coins an interrupted claim had recorded but not paid");
}

}  // namespace _Scripts
