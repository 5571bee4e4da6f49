#pragma once
// The naming limits the analytics service enforces on what it receives.
#include <string>
#include <string_view>

#include "platform/app_services/Analytics.h"

namespace app_services {

constexpr std::size_t kMaxNameLength = 40;
constexpr std::size_t kMaxTextValueLength = 100;

// 1 to 40 letters, digits and underscores, starting with a letter.
bool IsValidName(std::string_view name);
// What the event breaks, as one line; empty when it keeps to the limits.
std::string LimitProblems(const AnalyticsEvent& event);

}  // namespace app_services
