#pragma once
// Draws the interface over the world on the GPU: rectangles, rounded panels, circles, lines,
// triangles and labels, in pixels from the top-left, blended in the order they are given.
// Shapes are batched into few draw calls; edges are smoothed by their distance fields.
#include <string_view>
#include <vector>

#include "app/frontend/render/Gl.h"
#include "app/frontend/render/GlyphAtlas.h"
#include "app/frontend/render/PassState.h"
#include "app/frontend/render/ShaderProgram.h"
#include "app/frontend/text/GlyphLayout.h"
#include "app/frontend/text/TextRasterizer.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/UiRect.h"

namespace frontend {

class ScreenPainter {
  public:
    static constexpr int kQuadsPerBatch = 8192;

    // Sets GL's state only through `gl`; a painter on its own keeps a record of its own.
    ScreenPainter(TextRasterizer& text, GlState& gl, int atlasSize = GlyphAtlas::kSize);
    explicit ScreenPainter(TextRasterizer& text, int atlasSize = GlyphAtlas::kSize)
        : ScreenPainter(text, own_, atlasSize) {}
    ~ScreenPainter();
    ScreenPainter(const ScreenPainter&) = delete;
    ScreenPainter& operator=(const ScreenPainter&) = delete;

    // Painting goes to the bound framebuffer of this size until End.
    void Begin(int width, int height);
    void End();
    int width() const { return width_; }
    int height() const { return height_; }

    // Each blends `color` (its alpha times `alpha`) over what is there.
    void FillRect(const engine::Rect& r, engine::Color color, float alpha = 1);
    // `color` along the top edge (`fromTop`) or the bottom one, fading evenly to nothing at the
    // other: one quad however deep, where bands would blend the same pixels again and again.
    void FillFade(const engine::Rect& r, engine::Color color, float alpha, bool fromTop);
    void FillRoundedRect(const engine::Rect& r, float radius, engine::Color color, float alpha = 1);
    // A rounded box whose edge fades out over `softness` pixels either side of it (a shadow),
    // less the part inside `covered`, which what is drawn over it hides.
    void FillShadow(const engine::Rect& r, float radius, float softness, engine::Color color,
                    float alpha = 1, const engine::Rect& covered = {});
    void FillEllipse(const engine::Rect& r, engine::Color color, float alpha = 1);
    // A ring: the ellipse's band `thickness` pixels wide inside its edge.
    void StrokeEllipse(const engine::Rect& r, float thickness, engine::Color color,
                       float alpha = 1);
    void DrawLine(float x0, float y0, float x1, float y1, float thickness, engine::Color color,
                  float alpha = 1);
    void FillTriangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Color color,
                      float alpha = 1);

    // A label's box in pixels as DrawLabel draws it.
    engine::Vector2 LabelSize(std::string_view text, const LabelStyle& style);
    // The label with its box's top-left at (x, y), each line aligned in the box; glyphs sit on
    // whole pixels so they stay crisp.
    void DrawLabel(std::string_view text, const LabelStyle& style, float x, float y,
                   engine::Color color, float alpha = 1);
    // What the labels are laid out with, in pixels, for measuring them elsewhere.
    engine::TextMetrics& glyphMetrics() { return atlas_; }

    // Draw calls since Begin.
    int drawCalls() const { return drawCalls_; }

  private:
    enum Kind { kSolid = 0, kRounded = 1, kEllipse = 2, kText = 3, kRing = 4, kSoft = 5 };
    struct Vertex {
        float x, y;    // pixels
        float lx, ly;  // from the shape's centre, pixels
        float hw, hh;  // the shape's half size
        float radius;  // corner radius, or ring thickness
        float kind;
        float u, v;  // atlas
        float r, g, b, a;
    };
    void Quad(const engine::Rect& r, Kind kind, float radius, engine::Color color, float alpha,
              float u0 = 0, float v0 = 0, float u1 = 0, float v1 = 0);
    // The part of shape `r` that `part` covers (from r's corner, pixels), at colour `c` whose
    // alpha is final.
    void QuadPart(const engine::Rect& r, const engine::Rect& part, Kind kind, float radius,
                  engine::Color c, float u0 = 0, float v0 = 0, float u1 = 0, float v1 = 0);
    void Flush();
    // Queues each glyph the layout places as a quad from the atlas.
    class GlyphQuads : public GlyphSink {
      public:
        explicit GlyphQuads(ScreenPainter& painter) : painter_(painter) {}
        void Start(float x, float y, int pixelSize, engine::Color color, float alpha);
        void Place(char32_t codePoint, float penX, int baseline) override;

      private:
        ScreenPainter& painter_;
        float x_ = 0, y_ = 0, alpha_ = 1;
        int pixelSize_ = 0;
        engine::Color color_;
    };

    GlState own_;
    GlState& gl_;
    ShaderProgram program_;
    GlyphAtlas atlas_;
    GlyphQuads glyphQuads_{*this};
    GLuint vao_ = 0, vertices_ = 0, indices_ = 0;
    std::vector<Vertex> batch_;
    int width_ = 0, height_ = 0;
    int drawCalls_ = 0;
    GLint uScreen_ = -1, uAtlas_ = -1;
};

}  // namespace frontend
