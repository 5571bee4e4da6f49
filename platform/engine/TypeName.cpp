#include "platform/engine/TypeName.h"

#include <cctype>
#include <vector>

namespace engine {

namespace {

bool Digit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string PlainTypeName(std::string_view m) {
    // What is open at each point: 'N' a nested name, 'I' template arguments, 'Z' a local
    // entity's function, 'L' a literal. A name counts only outside template arguments and
    // literals; the last one read is the class's own (after a function, a local class's).
    std::vector<char> open;
    std::string_view last;
    std::size_t i = 0;
    auto inside = [&](char what) {
        for (char c : open)
            if (c == what) return true;
        return false;
    };
    while (i < m.size()) {
        char c = m[i];
        if (Digit(c) && !inside('L')) {
            std::size_t length = 0;
            while (i < m.size() && Digit(m[i])) length = length * 10 + (m[i++] - '0');
            if (length == 0 || length > m.size() - i) return std::string(m);
            if (!inside('I')) last = m.substr(i, length);
            i += length;
        } else if ((c == 'C' || c == 'D') && i + 1 < m.size() && Digit(m[i + 1])) {
            i += 2;  // a constructor or destructor, in a local entity's function
        } else if (c == 'N' || c == 'I' || c == 'Z' || c == 'L') {
            open.push_back(c);
            ++i;
        } else if (c == 'E') {
            if (!open.empty()) open.pop_back();
            ++i;
        } else if (c == 'S' && !inside('L')) {
            // std:: and its kin (St, Sa, Ss...) or a substitution (S_, S0_, SA_ ...).
            ++i;
            if (i < m.size() && std::islower(static_cast<unsigned char>(m[i]))) {
                ++i;
            } else {
                while (i < m.size() && m[i] != '_') ++i;
                ++i;
            }
        } else if (c == '_' && !inside('L')) {
            // A local entity's number among its namesakes: _N or __NN_.
            ++i;
            while (i < m.size() && (Digit(m[i]) || m[i] == '_')) ++i;
        } else {
            ++i;  // a builtin type, a qualifier, a literal's digits
        }
    }
    return last.empty() ? std::string(m) : std::string(last);
}

}  // namespace engine
