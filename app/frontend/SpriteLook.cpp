/*
 * Turns a sprite's name and its image's colour into the shape and colour to draw, with no state
 * kept between calls. The name is cut into words for the shape tests, and the shape is settled
 * first, whatever the colour. The colour then comes from the image if it is not white, from the
 * plain names, from the word table, or at last from a hash of the name.
 */
#include "app/frontend/SpriteLook.h"

#include <array>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

namespace frontend {

using engine::Color;

namespace {

// "menu_background", "CoinIcon", "btn-play2" -> lower-case words, so "round" is not found in
// "background". Walks the name in place: looks are asked for every image every frame.
template <class F>
void ForEachWord(std::string_view name, F f) {
    char word[32];
    std::size_t n = 0;
    auto flush = [&] {
        // The count goes on past the buffer's 32 letters, so a longer word is dropped whole here
        // rather than matched by its first part.
        if (n > 0 && n <= sizeof word) f(std::string_view(word, n));
        n = 0;
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        // Only a capital after a small letter starts a new word: "CoinIcon" gives "coin" and
        // "icon", but "UIButton" stays one word, "uibutton", and does not match "button".
        bool upperAfterLower =
            std::isupper(c) && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        if (!std::isalpha(c) || upperAfterLower) {
            flush();
            if (!std::isalpha(c)) continue;
        }
        if (n < sizeof word) word[n] = static_cast<char>(std::tolower(c));
        ++n;
    }
    flush();
}

bool HasWord(std::string_view name, std::initializer_list<std::string_view> any) {
    bool found = false;
    ForEachWord(name, [&](std::string_view w) {
        for (std::string_view a : any) found = found || w == a;
    });
    return found;
}

// Only `a` is lowered, so `b` must be given in lower case, as the names in kPlain are.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

struct Named {
    std::string_view word;
    Color color;
};

// Order matters: LookOf stops at the first entry found in the name, so "gold_lock" is a lock by
// shape but takes the gold of "gold".
constexpr std::array kNamed{
    Named{"coin", {1.0f, 0.78f, 0.1f, 1}},   Named{"gold", {1.0f, 0.78f, 0.1f, 1}},
    Named{"star", {1.0f, 0.85f, 0.25f, 1}},  Named{"lock", {0.45f, 0.45f, 0.5f, 1}},
    Named{"heart", {0.9f, 0.2f, 0.25f, 1}},  Named{"road", {0.3f, 0.3f, 0.32f, 1}},
    Named{"grass", {0.3f, 0.65f, 0.25f, 1}}, Named{"sky", {0.45f, 0.65f, 0.9f, 1}},
    Named{"truck", {0.85f, 0.3f, 0.2f, 1}},  Named{"close", {0.85f, 0.25f, 0.2f, 1}},
};

// Plain sprites are neutral: their image's colour is the whole look.
constexpr std::array<std::string_view, 9> kPlain{
    "", "button", "panel", "background", "bar_back", "bar_fill", "input", "white", "frame"};

// 32-bit FNV-1a over the lowered name, so case does not change the colour. Each of the low three
// bytes becomes a channel from 0.45 (byte 0) to 0.9 (byte 255), which keeps tints off black and
// off full white.
Color Hashed(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<uint8_t>(std::tolower(static_cast<unsigned char>(c)))) * 16777619u;
    auto part = [&](int shift) {
        return 0.45f + static_cast<float>((h >> shift) & 0xff) / 255.0f * 0.45f;
    };
    return {part(0), part(8), part(16), 1};
}

}  // namespace

SpriteLook LookOf(std::string_view spriteName, Color imageColor) {
    SpriteLook look;
    // The first match wins, so narrow tests stand before wide ones: "play_arrow" must reach Play
    // before the plain "arrow" test, and "round_button" is an ellipse rather than a rounded box.
    if (HasWord(spriteName, {"coin", "coins"}))
        look.shape = SpriteShape::Coin;
    else if (HasWord(spriteName, {"lock", "locked", "padlock"}))
        look.shape = SpriteShape::Lock;
    else if (HasWord(spriteName, {"play"}) && HasWord(spriteName, {"icon", "arrow"}))
        look.shape = SpriteShape::Play;
    else if (HasWord(spriteName, {"arrow"}))
        look.shape = SpriteShape::Arrow;
    else if (HasWord(spriteName, {"circle", "round", "coin", "coins", "dot", "knob", "avatar",
                                  "wheel", "ring"}))
        look.shape = SpriteShape::Ellipse;
    else if (HasWord(spriteName, {"button", "btn", "dialog", "popup", "input", "panel"}))
        look.shape = SpriteShape::Rounded;
    look.color = imageColor;
    // One channel below 1 is enough to count as a chosen colour; alpha is not looked at, so a
    // half-clear white image is still tinted.
    if (imageColor.r < 1 || imageColor.g < 1 || imageColor.b < 1) return look;
    for (std::string_view plain : kPlain)
        if (EqualsIgnoringCase(spriteName, plain)) return look;
    Color base = Hashed(spriteName);
    for (const Named& n : kNamed)
        if (HasWord(spriteName, {n.word})) {
            base = n.color;
            break;
        }
    // The image's alpha is kept, so a fade set on a white image still shows.
    look.color = {base.r, base.g, base.b, imageColor.a};
    return look;
}

}  // namespace frontend
