/*
 * Packs rendered labels into one single-channel texture, row by row, and remembers where each
 * went. Find answers from the map when it can; on a miss it warns the owner, renders the text, has
 * Place choose a spot and uploads the mask. When no spot is left, Restart forgets every label and
 * packing begins again at the top left.
 */
#include "app/desktop/render/LabelAtlas.h"

#include <vector>

namespace desktop {

namespace {

constexpr int kPad = 1;

// Mixes the text, size and wrap width into one hash. Different labels may share a key, so Find
// also compares the stored values.
uint64_t Key(std::string_view text, int pixelSize, int wrapWidth) {
    uint64_t h = 1469598103934665603ull;
    for (char c : text) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    h = (h ^ static_cast<uint64_t>(pixelSize)) * 1099511628211ull;
    return (h ^ static_cast<uint64_t>(static_cast<uint32_t>(wrapWidth))) * 1099511628211ull;
}

}  // namespace

LabelAtlas::LabelAtlas(TextRasterizer& text) : text_(text) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    entries_.reserve(1024);
}

LabelAtlas::~LabelAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

// Ends the life of every reference Find has returned from the map. The old texels stay until new
// labels overwrite them.
void LabelAtlas::Restart() {
    entries_.clear();
    shelfX_ = shelfY_ = shelfH_ = 0;
}

// Fills a shelf left to right, then opens the next below it. With shelfX_ at 2000, a label 60 wide
// needs 2061 texels of 2048, so it moves down by the height of the tallest label so far, padding
// included.
bool LabelAtlas::Place(int w, int h, AtlasLabel& out) {
    if (w + kPad > kSize || h + kPad > kSize) return false;
    if (shelfX_ + w + kPad > kSize) {
        shelfY_ += shelfH_;
        shelfX_ = shelfH_ = 0;
    }
    if (shelfY_ + h + kPad > kSize) return false;
    out = {shelfX_, shelfY_, w, h};
    shelfX_ += w + kPad;
    shelfH_ = std::max(shelfH_, h + kPad);
    return true;
}

const AtlasLabel& LabelAtlas::Find(std::string_view text, int pixelSize, int wrapWidth) {
    if (text.empty()) return none_;
    uint64_t key = Key(text, pixelSize, wrapWidth);
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second.text == text && it->second.pixelSize == pixelSize &&
        it->second.wrapWidth == wrapWidth)
        return it->second.label;
    // This must come before any texel changes, since a restart can put the new label over one that
    // queued draws still use.
    if (beforeChange_) beforeChange_();
    const TextMask& mask = text_.Render(std::string(text), pixelSize, wrapWidth);
    AtlasLabel place;
    if (mask.width > 0 && mask.height > 0 && !Place(mask.width, mask.height, place)) {
        Restart();
        if (!Place(mask.width, mask.height, place)) return none_;  // larger than the texture
    }
    if (mask.width > 0 && mask.height > 0) {
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Mask rows are packed bytes; the default alignment of 4 would skew labels whose width is
        // not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, mask.width, mask.height, GL_RED,
                        GL_UNSIGNED_BYTE, mask.coverage.data());
    }
    Entry& e = entries_[key];
    // A label with an empty mask is stored too, with a zero-sized place, so it is not rendered
    // again on each lookup.
    e = {std::string(text), pixelSize, wrapWidth, place};
    return e.label;
}

}  // namespace desktop
