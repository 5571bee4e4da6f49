#include "platform/engine/Utf8.h"

namespace engine {
namespace {

// Length of the well-formed sequence starting at `i`, or 0 when there is none; then `bad` is
// the length of the broken piece to replace by one U+FFFD (the lead byte and the continuation
// bytes that fit it, as Unicode recommends).
std::size_t SequenceLength(std::string_view s, std::size_t i, std::size_t& bad) {
    bad = 1;
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    if (b < 0x80) return 1;
    std::size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        if (b == 0xE0) lo = 0xA0;  // overlong
        if (b == 0xED) hi = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        if (b == 0xF0) lo = 0x90;  // overlong
        if (b == 0xF4) hi = 0x8F;  // past U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        bool fits = i + k < s.size() && byte(i + k) >= (k == 1 ? lo : 0x80) &&
                    byte(i + k) <= (k == 1 ? hi : 0xBF);
        if (!fits) {
            bad = k;
            return 0;
        }
    }
    return len;
}

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t bad = 1;
        std::size_t len = SequenceLength(text, i, bad);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            i += bad;
        } else {
            out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

std::size_t CharacterCount(std::string_view validText) {
    std::size_t n = 0;
    for (char c : validText)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::string FirstCharacters(std::string_view validText, std::size_t limit) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < validText.size(); ++i) {
        if (IsContinuation(validText[i])) continue;
        if (seen == limit) return std::string(validText.substr(0, i));
        ++seen;
    }
    return std::string(validText);
}

}  // namespace engine
