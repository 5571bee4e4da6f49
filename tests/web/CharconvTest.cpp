// The browser build's floating-point text conversions write and read what the standard
// library's do, so remote values show and parse the same in the page as on the desktop.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "cmake/web/include/trundlo_charconv.h"

namespace {

template <class T>
std::string Standard(T v) {
    char text[64];
    auto r = std::to_chars(text, text + sizeof text, v);
    // to_chars writes no terminating null, so the string is cut at r.ptr. 64 characters are ample:
    // a double's shortest text takes at most 24.
    return std::string(text, r.ptr);
}

template <class T>
std::string Ours(T v) {
    char text[64];
    auto r = trundlo_charconv::Write(text, text + sizeof text, v);
    // EXPECT rather than ASSERT, which can't be used in a function that returns a value.
    EXPECT_EQ(r.ec, std::errc());
    return std::string(text, r.ptr);
}

TEST(Charconv, WritesTheShortestTextAsTheStandardDoes) {
    // Covers both notations: 100000 is shorter as 1e+05, while 123456789 stays plain.
    for (double v : {0.0, 30.0, -2.5, 0.1, 1234.5, 100000.0, 123456789.0, 1e21, 1e-7, 0.3,
                     2.0 / 3.0, 5e-324, 1.7976931348623157e308})
        EXPECT_EQ(Ours(v), Standard(v)) << v;
    // Floats need their own pass, as the shortest digits depend on the type: 0.1f widened to
    // double would need many more.
    for (float v : {0.1f, 30.0f, 1e10f, 3.14159f}) EXPECT_EQ(Ours(v), Standard(v)) << v;
}

TEST(Charconv, ATooShortBufferIsRefused) {
    char text[2];
    EXPECT_EQ(trundlo_charconv::Write(text, text + 2, 0.125).ec, std::errc::value_too_large);
}

TEST(Charconv, ReadsWhatTheStandardReads) {
    for (std::string text :
         {"30", "-2.5", "1e3", "1.5abc", " 1", "+1", "0x10", "", "abc", "1e999", ".5"}) {
        // No input reads as -7, so a reader that reports success without storing a value fails the
        // comparison below.
        double standard = -7, ours = -7;
        auto s = std::from_chars(text.data(), text.data() + text.size(), standard);
        auto o = trundlo_charconv::Read(text.data(), text.data() + text.size(), ours);
        EXPECT_EQ(o.ec, s.ec) << text;
        if (s.ec == std::errc()) {
            // Compares where reading stopped: "1.5abc" ends after 3 characters, and "0x10" after
            // the 0.
            EXPECT_EQ(o.ptr - text.data(), s.ptr - text.data()) << text;
            EXPECT_EQ(ours, standard) << text;
        }
    }
}

}  // namespace
