#pragma once
// UTF-8 text as the widgets and records keep it: always valid, counted in characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The text with every byte that does not begin a well-formed sequence (stray continuation
// bytes, overlong forms, surrogates, values past U+10FFFF, cut-off sequences) replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);
// Number of characters (code points) in valid UTF-8 text.
std::size_t CharacterCount(std::string_view validText);
// The first `limit` characters of valid UTF-8 text, never splitting one.
std::string FirstCharacters(std::string_view validText, std::size_t limit);

}  // namespace engine
