#pragma once
// Glyphs rendered once by the text rasterizer into one GPU texture, each at each size it is
// drawn at, and drawn from there every frame; with them the font's metrics and kerning, which the
// layout asks for every frame. Looking a glyph up allocates nothing; when the texture is full it
// starts over.
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "app/frontend/render/Gl.h"
#include "app/frontend/text/TextRasterizer.h"
#include "platform/engine/ui/TextMetrics.h"

namespace frontend {

struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // texels; nothing to draw when empty
    int left = 0, top = 0;                    // as the rasterizer gave them
    float advance = 0;
};

class GlyphAtlas : public engine::TextMetrics {
  public:
    static constexpr int kSize = 2048;
    explicit GlyphAtlas(TextRasterizer& text, int size = kSize);
    ~GlyphAtlas() override;
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Runs before the texture is reused from the start, so draws queued from it go out first.
    void SetBeforeChange(std::function<void()> flush) { beforeChange_ = std::move(flush); }
    // The glyph's place in the texture, rendered now if it is not there yet.
    const AtlasGlyph& Find(char32_t codePoint, int pixelSize);
    GLuint texture() const { return texture_; }
    int size() const { return size_; }

    engine::LineMetrics Line(int pixelSize) override;
    float Advance(char32_t codePoint, int pixelSize) override;
    float Kerning(char32_t left, char32_t right, int pixelSize) override;

  private:
    bool Place(int w, int h, AtlasGlyph& out);
    void Restart();

    TextRasterizer& text_;
    int size_;
    GLuint texture_ = 0;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    std::unordered_map<int, FontMetrics> metrics_;
    std::unordered_map<uint64_t, float> kerning_;  // the font's answer for each pair met
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    std::function<void()> beforeChange_;
};

}  // namespace frontend
