#pragma once
// The placement check every advert request runs first: the gate exists, it allows the
// placement's key, and it allows the global switch, asked in that order and stopping at the
// first refusal (asking for a cooldown key can start the gate's cooldown). A key outside the
// key table is refused with a warning naming it.
#include <string_view>

namespace trundlo {

bool PlacementCheck(std::string_view key);

}  // namespace trundlo
