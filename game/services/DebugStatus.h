#pragma once
// The debug lines of the Firebase layer: written only while the ad facade exists and its
// debug switch is on, so one switch silences every advertising and service layer at once.
#include <string_view>

namespace trundlo {

void PrintDebugStatus(std::string_view text);

}  // namespace trundlo
