#pragma once
// UTF-8 text: the one decoder every reader of text uses (stored records, typed fields, the
// labels laid out and drawn), and text as the widgets and records keep it: always valid,
// counted in characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point at `at`, which moves past it. Strict: where no well-formed sequence starts
// (a stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF, a sequence
// cut off) it gives U+FFFD and moves past the broken piece: the lead byte and the continuation
// bytes that fit it, as Unicode recommends. Never reads at or past the text's end.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

// The text with every broken piece replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);
// The text as ValidUtf8 makes it, less its control characters (U+0000 to U+001F, U+007F and
// U+0080 to U+009F): what a one-line field or a name may hold.
std::string PrintableUtf8(std::string_view text);
// Number of characters (code points) in valid UTF-8 text.
std::size_t CharacterCount(std::string_view validText);
// The first `limit` characters of valid UTF-8 text, never splitting one.
std::string FirstCharacters(std::string_view validText, std::size_t limit);

}  // namespace engine
