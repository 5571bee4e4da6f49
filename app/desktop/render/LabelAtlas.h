#pragma once
// Labels rendered once by the text rasterizer into one GPU texture and drawn from there every
// frame. Looking a label up allocates nothing; when the texture is full it starts over.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/desktop/TextRasterizer.h"
#include "app/desktop/render/Gl.h"

namespace desktop {

struct AtlasLabel {
    int x = 0, y = 0, width = 0, height = 0;  // texels
};

class LabelAtlas {
  public:
    static constexpr int kSize = 2048;
    explicit LabelAtlas(TextRasterizer& text);
    ~LabelAtlas();
    LabelAtlas(const LabelAtlas&) = delete;
    LabelAtlas& operator=(const LabelAtlas&) = delete;

    // Runs before the texture changes, so draws queued from it go out first.
    void SetBeforeChange(std::function<void()> flush) { beforeChange_ = std::move(flush); }
    // The label's place in the texture, rendered now if it is not there yet.
    const AtlasLabel& Find(std::string_view text, int pixelSize, int wrapWidth);
    GLuint texture() const { return texture_; }

  private:
    struct Entry {
        std::string text;
        int pixelSize, wrapWidth;
        AtlasLabel label;
    };
    bool Place(int w, int h, AtlasLabel& out);
    void Restart();

    TextRasterizer& text_;
    GLuint texture_ = 0;
    std::unordered_map<uint64_t, Entry> entries_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    AtlasLabel none_;
    std::function<void()> beforeChange_;
};

}  // namespace desktop
