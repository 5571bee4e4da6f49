/*
 * Keeps rasterized glyphs in one single-channel texture and remembers where each lies. Find
 * answers from its map or asks the rasterizer for a coverage mask, has Place reserve room on the
 * current shelf and uploads the mask there. When no room is left, Restart empties the map and
 * filling begins again at the corner, so a reference from Find holds only until a later lookup
 * restarts the atlas. Line and Kerning cache the rasterizer's numbers in maps of their own, which
 * a restart leaves alone.
 */
#include "app/frontend/render/GlyphAtlas.h"

#include <algorithm>

namespace frontend {

namespace {

// Empty texels kept to the right of and below each glyph, so neighbours never touch.
constexpr int kPad = 1;
constexpr std::size_t kKerningPairs = 1 << 16;  // past this many, the kerning kept starts over

uint64_t Key(char32_t codePoint, int pixelSize) {
    return static_cast<uint64_t>(static_cast<uint32_t>(pixelSize)) << 32 | codePoint;
}

}  // namespace

GlyphAtlas::GlyphAtlas(TextRasterizer& text, int size) : text_(text), size_(size) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_, size_, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glyphs_.reserve(1024);
    metrics_.reserve(64);
    kerning_.reserve(4096);
}

GlyphAtlas::~GlyphAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

void GlyphAtlas::Restart() {
    // The callback must run before the map and shelves reset: draws already queued refer to texels
    // that later uploads overwrite.
    if (beforeChange_) beforeChange_();
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfH_ = 0;
}

bool GlyphAtlas::Place(int w, int h, AtlasGlyph& out) {
    if (w + kPad > size_ || h + kPad > size_) return false;
    // With size_ 2048 and shelfX_ 2030, a glyph 20 wide needs 2051, so it opens a new shelf below
    // the tallest glyph of this one.
    if (shelfX_ + w + kPad > size_) {
        shelfY_ += shelfH_;
        shelfX_ = shelfH_ = 0;
    }
    if (shelfY_ + h + kPad > size_) return false;
    out.x = shelfX_;
    out.y = shelfY_;
    shelfX_ += w + kPad;
    shelfH_ = std::max(shelfH_, h + kPad);
    return true;
}

const AtlasGlyph& GlyphAtlas::Find(char32_t codePoint, int pixelSize) {
    uint64_t key = Key(codePoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    const GlyphMask& mask = text_.Glyph(codePoint, pixelSize);
    AtlasGlyph g;
    g.left = mask.left;
    g.top = mask.top;
    g.advance = mask.advance;
    bool ink = mask.width > 0 && mask.height > 0 &&
               mask.coverage.size() >= static_cast<std::size_t>(mask.width) * mask.height;
    if (ink && !Place(mask.width, mask.height, g)) {
        // Full: what is queued is drawn first, then the texture fills again from the start.
        Restart();
        ink = Place(mask.width, mask.height, g);  // false only for a glyph larger than it
    }
    // A glyph without ink, such as a space, or one too large keeps zero width and height but is
    // still stored with its advance.
    if (ink) {
        g.width = mask.width;
        g.height = mask.height;
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Mask rows are packed bytes; under GL's default alignment of 4, a row 5 wide would be
        // read as 8 bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, g.x, g.y, mask.width, mask.height, GL_RED,
                        GL_UNSIGNED_BYTE, mask.coverage.data());
    }
    return glyphs_[key] = g;
}

engine::LineMetrics GlyphAtlas::Line(int pixelSize) {
    auto it = metrics_.find(pixelSize);
    if (it == metrics_.end()) it = metrics_.emplace(pixelSize, text_.Metrics(pixelSize)).first;
    const FontMetrics& m = it->second;
    return {static_cast<float>(m.ascent), static_cast<float>(m.descent),
            static_cast<float>(m.lineHeight)};
}

float GlyphAtlas::Advance(char32_t codePoint, int pixelSize) {
    // Measuring goes through Find, so it too can render a glyph or restart the atlas.
    return Find(codePoint, pixelSize).advance;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right, int pixelSize) {
    // Code points take 21 bits each, and the size (a few hundred pixels at most) the rest.
    uint64_t key = static_cast<uint64_t>(left & 0x1fffff) << 43 |
                   static_cast<uint64_t>(right & 0x1fffff) << 22 |
                   (static_cast<uint32_t>(pixelSize) & 0x3fffff);
    if (auto it = kerning_.find(key); it != kerning_.end()) return it->second;
    if (kerning_.size() >= kKerningPairs) kerning_.clear();
    return kerning_[key] = text_.Kerning(left, right, pixelSize);
}

}  // namespace frontend
