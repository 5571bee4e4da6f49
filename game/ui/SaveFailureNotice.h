#pragma once
// What a player is told when a payment or an unlock could not be written and was therefore
// not made: one line in the alert dialog where the scene has one, and always in the log.
#include <string>

namespace trundlo {

void TellSaveFailed(const std::string& message);

}  // namespace trundlo
