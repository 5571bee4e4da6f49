#include "app/desktop/SpriteLook.h"

#include <array>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

namespace desktop {

using engine::Color;

namespace {

// "menu_background", "CoinIcon", "btn-play2" -> lower-case words, so "round" is not found in
// "background".
std::vector<std::string> Words(std::string_view name) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        // A capital starts a word only after a lower-case letter, so "CoinIcon" gives "coin" and
        // "icon" but "UIButton" stays the one word "uibutton".
        bool upperAfterLower =
            std::isupper(c) && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        if (!std::isalpha(c) || upperAfterLower) {
            if (!words.back().empty()) words.emplace_back();
            if (!std::isalpha(c)) continue;
        }
        words.back() += static_cast<char>(std::tolower(c));
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

bool HasWord(const std::vector<std::string>& words, std::initializer_list<std::string_view> any) {
    for (const std::string& w : words)
        for (std::string_view a : any)
            if (w == a) return true;
    return false;
}

struct Named {
    std::string_view word;
    Color color;
};

// Searched from the top and the first match wins: "road_star" gets the star's colour, as that
// entry comes before the road's.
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

// FNV-1a over the name's bytes, so a name keeps its colour from run to run. Three bytes of the
// hash become the channels, each mapped to 0.45 (byte 0) up to 0.9 (byte 255), which avoids very
// dark and fully bright colours.
Color Hashed(const std::string& s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    auto part = [&](int shift) {
        return 0.45f + static_cast<float>((h >> shift) & 0xff) / 255.0f * 0.45f;
    };
    return {part(0), part(8), part(16), 1};
}

}  // namespace

SpriteLook LookOf(std::string_view spriteName, Color imageColor) {
    std::string s(spriteName);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::vector<std::string> words = Words(spriteName);
    SpriteLook look;
    if (HasWord(words,
                {"circle", "round", "coin", "coins", "dot", "knob", "avatar", "wheel", "ring"}))
        look.shape = SpriteShape::Ellipse;
    else if (HasWord(words, {"button", "btn", "dialog", "popup", "input"}))
        look.shape = SpriteShape::Rounded;
    look.color = imageColor;
    // A channel below 1 means the image is tinted already, and that tint wins over the name.
    if (imageColor.r < 1 || imageColor.g < 1 || imageColor.b < 1) return look;
    // Compares the whole name, not its words: "button" stays white while "button_blue" goes on to
    // a hashed colour.
    for (std::string_view plain : kPlain)
        if (s == plain) return look;
    Color base = Hashed(s);
    for (const Named& n : kNamed)
        if (HasWord(words, {n.word})) {
            base = n.color;
            break;
        }
    look.color = {base.r, base.g, base.b, imageColor.a};
    return look;
}

}  // namespace desktop
