#pragma once
// Ad-unit id helpers shared by the manager's files: trimming and the remote-configuration keys.
#include <string>
#include <string_view>

namespace trundlo {

// The id with leading and trailing white space removed.
std::string TrimmedId(std::string_view id);

// "Admob_{format}_{index}_{platform}", e.g. "Admob_Banner_0_ANDROID".
std::string RemoteUnitKey(std::string_view format, int index, std::string_view platform);

}  // namespace trundlo
