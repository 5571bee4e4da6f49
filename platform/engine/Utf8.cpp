/*
 * Decodes UTF-8 strictly and builds the text clean-up on that one decoder, so both rewriting
 * functions agree on what counts as broken. Counting and cutting skip the decoder and look only
 * for bytes that start a character, which is right only for text that is already valid.
 */
#include "platform/engine/Utf8.h"

namespace engine {
namespace {

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

char32_t NextCodePoint(std::string_view s, std::size_t& at) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(at);
    if (b < 0x80) {
        ++at;
        return b;
    }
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
        ++at;  // never a lead byte: C0, C1, F5 and up, or a stray continuation
        return kReplacementCharacter;
    }
    // Strips the length bits from the lead byte. For E2 82 AC, len is 3 and the mask 0x0F, leaving
    // 2; the two continuation bytes then make it 0x82 and 0x20AC.
    char32_t code = b & (0x7Fu >> len);
    for (std::size_t k = 1; k < len; ++k) {
        bool fits = at + k < s.size() && byte(at + k) >= (k == 1 ? lo : 0x80) &&
                    byte(at + k) <= (k == 1 ? hi : 0xBF);
        if (!fits) {
            // The byte that did not fit stays unread and starts the next call: E2 82 41 gives
            // U+FFFD, then the letter A.
            at += k;
            return kReplacementCharacter;
        }
        code = code << 6 | (byte(at + k) & 0x3Fu);
    }
    at += len;
    return code;
}

namespace {

std::string Rewritten(std::string_view text, bool dropControls) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t from = i;
        char32_t code = NextCodePoint(text, i);
        if (dropControls && (code < 0x20 || (code >= 0x7F && code <= 0x9F))) continue;
        if (code == kReplacementCharacter)
            out += "\xEF\xBF\xBD";  // the same bytes where the text held U+FFFD itself
        else
            out.append(text.substr(from, i - from));
    }
    return out;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
    return Rewritten(text, false);
}

std::string PrintableUtf8(std::string_view text) {
    return Rewritten(text, true);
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
        // Here i is the start of the first character past the limit, so the cut falls between
        // characters; a limit of 0 gives an empty string.
        if (seen == limit) return std::string(validText.substr(0, i));
        ++seen;
    }
    return std::string(validText);
}

}  // namespace engine
