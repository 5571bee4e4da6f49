#pragma once
// A coin payment that goes with a change kept in the preferences (a daily claim) spans two
// files. The payment is first written into the preferences, in the same write as the change
// it pays for; the next write of the save takes the coins (every `DataManager::Commit` pays a
// noted payment the record does not hold yet); then the note is dropped. A crash or a failed
// write between the two leaves the note, and the next save, in this run or at the next start,
// pays it, so the payment is made exactly once.
#include <optional>
#include <string_view>

namespace _Scripts {

class DataManager;

inline constexpr std::string_view PendingPaymentKey = "PendingPayment";

// Notes in the preferences that `amount` is owed on top of `balanceBefore`. Not saved: the
// caller saves it together with the change it pays for.
void NotePendingPayment(int balanceBefore, int amount);
bool HasPendingPayment();
// The noted amount, when the note was made on `balance` (the save does not hold it yet).
std::optional<int> PaymentOwedOn(int balance);
// After a successful save of the coins: drops the note and saves the preferences (a note whose
// drop could not be written stays, for the next save to drop).
void ClearPendingPayment();
// At start: pays a noted payment the save does not hold yet, then drops the note.
void SettlePendingPayment(DataManager& data);

}  // namespace _Scripts
