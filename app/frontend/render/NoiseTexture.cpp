#include "app/frontend/render/NoiseTexture.h"

#include <cstdint>
#include <vector>

namespace frontend {

NoiseTexture::NoiseTexture() {
    // Random texels, always the same; linear filtering and repeat make them smooth noise.
    std::vector<uint8_t> texels(kSize * kSize);
    uint32_t h = 2166136261u;
    for (uint8_t& t : texels) {
        h ^= h << 13;
        h ^= h >> 17;
        h ^= h << 5;
        t = static_cast<uint8_t>(h >> 24);
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

NoiseTexture::~NoiseTexture() {
    if (texture_) glDeleteTextures(1, &texture_);
}

}  // namespace frontend
