/*
 * Cleans ad-unit ids and builds the configuration key for a unit.
 */
#include "game/ads/admob/AdUnitIds.h"

namespace trundlo {

std::string TrimmedId(std::string_view id) {
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    std::size_t first = id.find_first_not_of(kBlanks);
    // An empty or all-blank id ends here as an empty string. Otherwise both ends are inclusive,
    // hence the + 1 below.
    if (first == std::string_view::npos) return {};
    std::size_t last = id.find_last_not_of(kBlanks);
    return std::string(id.substr(first, last - first + 1));
}

std::string RemoteUnitKey(std::string_view format, int index, std::string_view platform) {
    return "Admob_" + std::string(format) + "_" + std::to_string(index) + "_" +
           std::string(platform);
}

}  // namespace trundlo
