/*
 * Turns shapes and labels into quads of four vertices, gathers them in one batch and draws it in
 * order with a single shader, which picks its edge formula by each vertex's kind. Callers run
 * Begin, then the Fill, Stroke and Draw methods, then End. Queued quads reach GL in Flush, which
 * also runs when the batch is full and when the glyph atlas calls the hook set in the constructor.
 * Labels take the same path: the layout hands each glyph to GlyphQuads, which finds it in the
 * atlas and queues a quad.
 */
#include "app/frontend/render/ScreenPainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace frontend {

using namespace engine;

namespace {

// Pixels count down from the top while clip space counts up, so y is flipped: on a screen 720
// high, y = 0 becomes 1 and y = 720 becomes -1.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalf;
layout(location = 3) in vec2 aShape;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vHalf;
out vec2 vShape;
out vec2 vUv;
out vec4 vColor;
void main() {
    vLocal = aLocal;
    vHalf = aHalf;
    vShape = aShape;
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The kind arrives as an interpolated float, so it is matched within half a unit; 0 falls through
// every branch with full coverage. For a rounded box d is the signed distance to the edge,
// negative inside, and coverage is 0.5 - d: half on the edge itself, full from half a pixel
// inside. The tests must stay in step with the Kind enum.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
in vec2 vLocal;
in vec2 vHalf;
in vec2 vShape;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
float ellipse(vec2 p, vec2 h) {
    // Distance to the ellipse's edge in pixels, near enough at the edge.
    vec2 q = p / h;
    float k = length(q);
    return (k - 1.0) / max(length(q / h), 1e-4) * k;
}
void main() {
    float kind = vShape.y;
    float a = 1.0;
    if (kind > 0.5 && kind < 1.5) {
        float r = vShape.x;
        vec2 q = abs(vLocal) - vHalf + r;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        a = clamp(0.5 - d, 0.0, 1.0);
    } else if (kind > 1.5 && kind < 2.5) {
        a = clamp(0.5 - ellipse(vLocal, vHalf), 0.0, 1.0);
    } else if (kind > 2.5 && kind < 3.5) {
        a = texture(uAtlas, vUv).r;
    } else if (kind > 3.5 && kind < 4.5) {
        float d = ellipse(vLocal, vHalf);
        a = clamp(0.5 - d, 0.0, 1.0) * clamp(0.5 + d + vShape.x, 0.0, 1.0);
    } else if (kind > 4.5) {
        // A rounded box whose edge fades over vUv.x pixels, centred on the box's own edge: the
        // quad is that much larger.
        float soft = max(vUv.x, 1.0), r = vShape.x;
        vec2 q = abs(vLocal) - (vHalf - 0.5 * soft) + r;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        a = 1.0 - smoothstep(-0.5 * soft, 0.5 * soft, d);
    }
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

}  // namespace

ScreenPainter::ScreenPainter(TextRasterizer& text, GlState& gl, int atlasSize)
    : gl_(gl), program_("interface", kVertex, kFragment), atlas_(text, atlasSize) {
    // Queued glyph quads hold coordinates into the atlas as it stands, so they are drawn before it
    // changes.
    atlas_.SetBeforeChange([this] { Flush(); });
    batch_.reserve(kQuadsPerBatch * 4);
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, kQuadsPerBatch * 4 * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
    std::vector<uint16_t> quads;
    for (int i = 0; i < kQuadsPerBatch; ++i) {
        // The last index is 8192 * 4 - 1 = 32767, which fits 16 bits; more than 16384 quads a
        // batch would wrap round.
        uint16_t b = static_cast<uint16_t>(i * 4);
        quads.insert(quads.end(), {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2), b,
                                   static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 3)});
    }
    glGenBuffers(1, &indices_);
    // The vertex array object records this binding and the attribute pointers, but not the
    // GL_ARRAY_BUFFER binding, which is why Flush binds the vertex buffer again before filling it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * 2), quads.data(),
                 GL_STATIC_DRAW);
    auto attrib = [](GLuint i, int n, std::size_t at) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, n, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(at));
    };
    attrib(0, 2, offsetof(Vertex, x));
    attrib(1, 2, offsetof(Vertex, lx));
    attrib(2, 2, offsetof(Vertex, hw));
    attrib(3, 2, offsetof(Vertex, radius));
    attrib(4, 2, offsetof(Vertex, u));
    attrib(5, 4, offsetof(Vertex, r));
    glBindVertexArray(0);
    uScreen_ = program_.Uniform("uScreen");
    uAtlas_ = program_.Uniform("uAtlas");
}

ScreenPainter::~ScreenPainter() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vertices_) glDeleteBuffers(1, &vertices_);
    if (indices_) glDeleteBuffers(1, &indices_);
}

// Anything still queued is dropped. The size becomes both the viewport and the shader's divisor,
// so it must be above zero.
void ScreenPainter::Begin(int width, int height) {
    width_ = width;
    height_ = height;
    drawCalls_ = 0;
    batch_.clear();
}

void ScreenPainter::End() {
    Flush();
}

void ScreenPainter::Flush() {
    // An empty batch leaves GL untouched and counts no draw call; without a working program the
    // quads are thrown away.
    if (batch_.empty() || !program_.ok()) {
        batch_.clear();
        return;
    }
    // Depth test and culling stay at their default, off, so shapes cover each other by order alone
    // and triangles of either winding show.
    PassState over;
    over.target = gl_.frameTarget();
    over.width = width_;
    over.height = height_;
    over.blend = Blend::Over;
    over.program = program_.id();
    gl_.Apply(over);
    glUniform2f(uScreen_, static_cast<float>(width_), static_cast<float>(height_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_.texture());
    glUniform1i(uAtlas_, 0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)),
                    batch_.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                   nullptr);
    ++drawCalls_;
    glBindVertexArray(0);
    batch_.clear();
}

void ScreenPainter::Quad(const Rect& r, Kind kind, float radius, Color c, float alpha, float u0,
                         float v0, float u1, float v1) {
    float a = math::Clamp01(c.a * alpha);
    if (a <= 0 || r.width <= 0 || r.height <= 0) return;
    QuadPart(r, {0, 0, r.width, r.height}, kind, radius, {c.r, c.g, c.b, a}, u0, v0, u1, v1);
}

// Every vertex carries the half size of the whole shape, not of the part, so the shader measures
// to the same edge whichever part it is in. For a 100 by 40 shape and its top strip {0, 0, 100,
// 10}, the corners run from (-50, -20) to (50, -10). Neither alpha nor size is checked here; the
// callers do that.
void ScreenPainter::QuadPart(const Rect& r, const Rect& part, Kind kind, float radius, Color c,
                             float u0, float v0, float u1, float v1) {
    // Room is made for all four vertices at once, so a quad is never split between two draws.
    if (batch_.size() + 4 > batch_.capacity()) Flush();
    float hw = r.width / 2, hh = r.height / 2, k = static_cast<float>(kind);
    // Corners from the shape's centre, so every part of one shape meets the next exactly.
    auto corner = [&](float lx, float ly, float u, float v) {
        batch_.push_back(
            {r.x + hw + lx, r.y + hh + ly, lx, ly, hw, hh, radius, k, u, v, c.r, c.g, c.b, c.a});
    };
    float x0 = part.x - hw, y0 = part.y - hh;
    float x1 = part.x + part.width - hw, y1 = part.y + part.height - hh;
    // The order, clockwise from the top-left, matches the index pattern 0 1 2, 0 2 3.
    corner(x0, y0, u0, v0);
    corner(x1, y0, u1, v0);
    corner(x1, y1, u1, v1);
    corner(x0, y1, u0, v1);
}

void ScreenPainter::FillRect(const Rect& r, Color color, float alpha) {
    Quad(r, kSolid, 0, color, alpha);
}

// Does not go through Quad because alpha differs between the two edges. The GPU interpolates it:
// 0.8 at the top gives 0.4 halfway down.
void ScreenPainter::FillFade(const Rect& r, Color color, float alpha, bool fromTop) {
    float a = math::Clamp01(color.a * alpha);
    if (a <= 0 || r.width <= 0 || r.height <= 0) return;
    if (batch_.size() + 4 > batch_.capacity()) Flush();
    float hw = r.width / 2, hh = r.height / 2, k = static_cast<float>(kSolid);
    float top = fromTop ? a : 0, bottom = fromTop ? 0 : a;
    auto corner = [&](float lx, float ly, float alphaHere) {
        batch_.push_back({r.x + hw + lx, r.y + hh + ly, lx, ly, hw, hh, 0, k, 0, 0, color.r,
                          color.g, color.b, alphaHere});
    };
    corner(-hw, -hh, top);
    corner(hw, -hh, top);
    corner(hw, hh, bottom);
    corner(-hw, hh, bottom);
}

void ScreenPainter::FillRoundedRect(const Rect& r, float radius, Color color, float alpha) {
    float corner = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    // The smooth edge is worked out per pixel only on the rim, a pixel wider than the corners:
    // inside it every pixel is wholly covered, and a plain fill costs a software rasterizer
    // less there. A shape too small to have an inside is one quad.
    float rim = corner + 1, w = r.width, h = r.height;
    float a = math::Clamp01(color.a * alpha);
    if (w < 2 * rim + 4 || h < 2 * rim + 4 || a <= 0) {
        // Quad multiplies the alpha in itself, so it gets the original colour; the parts below get
        // `c`, whose alpha is already final.
        Quad(r, kRounded, corner, color, alpha);
        return;
    }
    Color c{color.r, color.g, color.b, a};
    // The five parts tile the shape without overlap, or translucent pixels would blend twice. At
    // 200 by 100 with radius 8 the rim is 9: two strips of 200 by 9, two of 9 by 82 and an inside
    // of 182 by 82.
    QuadPart(r, {0, 0, w, rim}, kRounded, corner, c);
    QuadPart(r, {0, h - rim, w, rim}, kRounded, corner, c);
    QuadPart(r, {0, rim, rim, h - 2 * rim}, kRounded, corner, c);
    QuadPart(r, {w - rim, rim, rim, h - 2 * rim}, kRounded, corner, c);
    QuadPart(r, {rim, rim, w - 2 * rim, h - 2 * rim}, kSolid, 0, c);
}

void ScreenPainter::FillShadow(const Rect& r, float radius, float softness, Color color,
                               float alpha, const Rect& covered) {
    float a = math::Clamp01(color.a * alpha);
    if (a <= 0 || r.width <= 0 || r.height <= 0) return;
    float soft = std::max(softness, 1.0f);
    // Half the softness is added on each side, and the shader takes it off again to find the box's
    // own edge.
    Rect quad{r.x - soft / 2, r.y - soft / 2, r.width + soft, r.height + soft};
    float corner = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    Color c{color.r, color.g, color.b, a};
    // Only the band round what lies on top is drawn: under it nothing of the shadow shows.
    float x0 = std::clamp(covered.x - quad.x, 0.0f, quad.width);
    float y0 = std::clamp(covered.y - quad.y, 0.0f, quad.height);
    // Far edges are clamped to no less than the near ones, so an empty `covered` leaves no hole. A
    // 100 by 50 box at (10, 10) with softness 20, covered exactly, gives a 120 by 70 quad with a
    // hole from (10, 10) to (110, 60).
    float x1 = std::clamp(covered.x + covered.width - quad.x, x0, quad.width);
    float y1 = std::clamp(covered.y + covered.height - quad.y, y0, quad.height);
    auto part = [&](float px, float py, float pw, float ph) {
        // The softness travels as u at both ends, so interpolation leaves it constant across the
        // quad.
        if (pw > 0 && ph > 0) QuadPart(quad, {px, py, pw, ph}, kSoft, corner, c, soft, 0, soft, 0);
    };
    part(0, 0, quad.width, y0);
    part(0, y1, quad.width, quad.height - y1);
    part(0, y0, x0, y1 - y0);
    part(x1, y0, quad.width - x1, y1 - y0);
}

void ScreenPainter::FillEllipse(const Rect& r, Color color, float alpha) {
    Quad(r, kEllipse, 0, color, alpha);
}

void ScreenPainter::StrokeEllipse(const Rect& r, float thickness, Color color, float alpha) {
    Quad(r, kRing, thickness, color, alpha);
}

void ScreenPainter::DrawLine(float x0, float y0, float x1, float y1, float thickness, Color c,
                             float alpha) {
    float dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    // The line's normal, scaled to half the thickness: from (0, 0) to (10, 0) at thickness 2 it is
    // (0, 1), which puts the corners at y = 1 and y = -1.
    float nx = -dy / len * thickness / 2, ny = dx / len * thickness / 2;
    Vector2 a{x0 + nx, y0 + ny}, b{x1 + nx, y1 + ny}, cc{x1 - nx, y1 - ny}, d{x0 - nx, y0 - ny};
    FillTriangle(a, b, cc, c, alpha);
    FillTriangle(a, cc, d, c, alpha);
}

void ScreenPainter::FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color, float alpha) {
    float al = math::Clamp01(color.a * alpha);
    if (al <= 0) return;
    if (batch_.size() + 4 > batch_.capacity()) Flush();
    // A quad whose last two corners meet: one triangle, in the same batch as the rest.
    for (Vector2 p : {a, b, c, c})
        batch_.push_back({p.x, p.y, 0, 0, 1, 1, 0, kSolid, 0, 0, color.r, color.g, color.b, al});
}

Vector2 ScreenPainter::LabelSize(std::string_view text, const LabelStyle& style) {
    // With no sink the layout only measures; DrawLabel makes the same call, so box and drawing
    // agree.
    return LayOutGlyphs(text, style, atlas_, nullptr);
}

void ScreenPainter::DrawLabel(std::string_view text, const LabelStyle& style, float x, float y,
                              Color color, float alpha) {
    if (math::Clamp01(color.a * alpha) <= 0) return;
    // Place reads these values for each glyph, so they must be set before the layout runs.
    glyphQuads_.Start(std::round(x), std::round(y), style.pixelSize, color, alpha);
    LayOutGlyphs(text, style, atlas_, &glyphQuads_);
}

void ScreenPainter::GlyphQuads::Start(float x, float y, int pixelSize, Color color, float alpha) {
    x_ = x;
    y_ = y;
    pixelSize_ = pixelSize;
    color_ = color;
    alpha_ = alpha;
}

void ScreenPainter::GlyphQuads::Place(char32_t codePoint, float penX, int baseline) {
    // The lookup comes before the quad is queued: if it makes the atlas call its hook, the older
    // quads are flushed and this one starts the next batch.
    const AtlasGlyph& g = painter_.atlas_.Find(codePoint, pixelSize_);
    if (g.width <= 0 || g.height <= 0) return;
    float s = 1.0f / static_cast<float>(painter_.atlas_.size());
    Rect r{x_ + std::round(penX) + static_cast<float>(g.left),
           y_ + static_cast<float>(baseline - g.top), static_cast<float>(g.width),
           static_cast<float>(g.height)};
    painter_.Quad(r, kText, 0, color_, alpha_, static_cast<float>(g.x) * s,
                  static_cast<float>(g.y) * s, static_cast<float>(g.x + g.width) * s,
                  static_cast<float>(g.y + g.height) * s);
}

}  // namespace frontend
