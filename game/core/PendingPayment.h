#pragma once
// A coin payment that goes with a change kept in the preferences (a daily claim) spans two
// files. The payment is first written into the preferences, in the same write as the change
// it pays for; the save then takes the coins; then the note is dropped. A crash between the
// writes leaves the note, and the next start pays it only if the save does not hold it yet,
// so the payment is made exactly once.
#include <string_view>

namespace _Scripts {

class DataManager;

inline constexpr std::string_view PendingPaymentKey = "PendingPayment";

// Notes in the preferences that `amount` is owed on top of `balanceBefore`. Not saved: the
// caller saves it together with the change it pays for.
void NotePendingPayment(int balanceBefore, int amount);
// The balance after paying `amount` on `balance`, held to the range of the record's integer.
int BalanceAfter(int balance, int amount);
// After a successful save of the coins: drops the note and saves the preferences.
void ClearPendingPayment();
// At start: pays a noted payment the save does not hold yet, then drops the note.
void SettlePendingPayment(DataManager& data);

}  // namespace _Scripts
