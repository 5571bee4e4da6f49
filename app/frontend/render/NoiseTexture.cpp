/*
 * Fills a small grid with repeatable pseudo-random bytes, uploads it as one texture, then bakes a
 * larger texture that mixes a stretched copy of the grid with a repeated one. Both go through
 * MakeTiling and wrap without a seam. The constructor makes GL calls, so a context must be
 * current.
 */
#include "app/frontend/render/NoiseTexture.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace frontend {

namespace {

// `texels` must hold size * size bytes. The new texture stays bound to the active unit, and the
// unpack alignment stays 1.
GLuint MakeTiling(int size, const std::vector<uint8_t>& texels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, texels.data());
    // No mipmaps are uploaded, and GL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

}  // namespace

NoiseTexture::NoiseTexture() {
    // Random texels, always the same; linear filtering and repeat make them smooth noise.
    constexpr int n = kSize;
    std::vector<uint8_t> texels(n * n);
    // The shifts and xors would keep a zero state at zero for ever, so the seed must not be 0.
    uint32_t h = 2166136261u;
    for (uint8_t& t : texels) {
        h ^= h << 13;
        h ^= h >> 17;
        h ^= h << 5;
        t = static_cast<uint8_t>(h >> 24);
    }
    single_ = MakeTiling(n, texels);

    // The coarse octave as linear filtering would read it between the texels' centres; the fine
    // one is the texels themselves, which filtering the layered texture interpolates as before.
    auto at = [&](int x, int y) {
        // C++'s % keeps the sign, hence the second wrap: x = -1 gives (-1 + 64) % 64 = 63.
        return static_cast<float>(
            texels[static_cast<std::size_t>(((y % n + n) % n) * n + (x % n + n) % n)]);
    };
    auto filtered = [&](float x, float y) {
        float fx = std::floor(x), fy = std::floor(y), tx = x - fx, ty = y - fy;
        int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
        float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
        return top + (bottom - top) * ty;
    };
    constexpr int wide = n * kOctaveRatio;
    constexpr float k = kOctaveRatio;
    std::vector<uint8_t> layered(static_cast<std::size_t>(wide) * wide);
    for (int y = 0; y < wide; ++y)
        for (int x = 0; x < wide; ++x) {
            // The halves line up texel centres: x = 0 reads at 0.5 / 8 - 0.5 = -0.4375, between
            // texel 63, wrapped round, and texel 0.
            float coarse = filtered((static_cast<float>(x) + 0.5f) / k - 0.5f,
                                    (static_cast<float>(y) + 0.5f) / k - 0.5f);
            float v = 0.6f * coarse + 0.4f * at(x, y);
            // The weights add up to 1, so v is at most 255 and rounding still fits a byte.
            layered[static_cast<std::size_t>(y) * wide + x] = static_cast<uint8_t>(v + 0.5f);
        }
    layered_ = MakeTiling(wide, layered);
}

NoiseTexture::~NoiseTexture() {
    if (single_) glDeleteTextures(1, &single_);
    if (layered_) glDeleteTextures(1, &layered_);
}

}  // namespace frontend
