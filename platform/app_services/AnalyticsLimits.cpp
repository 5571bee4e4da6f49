/*
 * Checks an event's name, parameter names and text values, and joins what it finds into one text.
 * It only reports; the event is left unchanged.
 */
#include "platform/app_services/AnalyticsLimits.h"

namespace app_services {
namespace {

// Plain ranges, unlike isalpha, do not depend on the locale.
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsNameChar(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

void Add(std::string& problems, const std::string& problem) {
    if (!problems.empty()) problems += "; ";
    problems += problem;
}

}  // namespace

bool IsValidName(std::string_view name) {
    // The empty test comes first because front() on an empty view is undefined.
    if (name.empty() || name.size() > kMaxNameLength || !IsAsciiLetter(name.front())) return false;
    for (char c : name)
        if (!IsNameChar(c)) return false;
    return true;
}

std::string LimitProblems(const AnalyticsEvent& event) {
    std::string problems;
    if (!IsValidName(event.name))
        Add(problems,
            "event name is not 1-40 letters, digits or underscores starting with a letter");
    for (const Parameter& p : event.parameters) {
        if (!IsValidName(p.name))
            Add(problems, "parameter name \"" + p.name + "\" is not a valid name");
        // A number gives a null pointer here and has no length limit; a text of size 100 passes,
        // 101 is reported.
        if (const auto* text = std::get_if<std::string>(&p.value);
            text && text->size() > kMaxTextValueLength)
            Add(problems, "value of \"" + p.name + "\" is longer than 100 characters");
    }
    return problems;
}

}  // namespace app_services
