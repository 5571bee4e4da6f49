// Floating-point text conversions as the standard's plain to_chars and from_chars make them:
// shortest round-trip text, fixed or scientific (the shorter, fixed on a tie); and parsing
// that takes no leading space, '+' or hexadecimal. For a library that lacks them (libc++ 14).
#pragma once
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace trundlo_charconv {

template <class T>
T Parse(const char* text, char** end) {
    if constexpr (sizeof(T) == sizeof(float))
        return std::strtof(text, end);
    else
        return std::strtod(text, end);
}

template <class T>
std::to_chars_result Write(char* first, char* last, T value) {
    auto shortest = [value](const char* format, int from, int to) {
        char text[400];
        for (int p = from; p <= to; ++p) {
            std::snprintf(text, sizeof text, format, p, static_cast<double>(value));
            if (Parse<T>(text, nullptr) == value) return std::string(text);
        }
        return std::string();
    };
    std::string sci = shortest("%.*e", 0, 17);
    std::string fixed = shortest("%.*f", 0, 20);
    const std::string& text = fixed.empty() || sci.size() < fixed.size() ? sci : fixed;
    if (static_cast<std::size_t>(last - first) < text.size())
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
    std::string text(first, last);  // strtod needs the end marked
    // What strtod takes and from_chars does not: leading space or '+', and hexadecimal (read
    // as the "0" before the x).
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0])))
        return {first, std::errc::invalid_argument};
    if (std::size_t x = text.find_first_of("xX"); x != std::string::npos) text.resize(x);
    char* end = nullptr;
    errno = 0;
    T parsed = Parse<T>(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

}  // namespace trundlo_charconv
