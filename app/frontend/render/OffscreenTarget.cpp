/*
 * Renders without a window by pairing a colour and a depth renderbuffer in one framebuffer, and
 * copies finished pixels back to memory. Construction leaves the target bound when it succeeds;
 * ok() tells whether it did. ReadFrame reads whatever framebuffer is bound at the time, so Bind()
 * must come first if another has been bound since.
 */
#include "app/frontend/render/OffscreenTarget.h"

#include <vector>

#include "app/frontend/render/PassState.h"

namespace frontend {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    // The attach calls and the status check act on the bound framebuffer, so binding comes before
    // them.
    Bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Deleting the bound framebuffer makes GL fall back to framebuffer 0. The renderbuffers
        // remain until the destructor.
        glDeleteFramebuffers(1, &framebuffer_);
        framebuffer_ = 0;
    }
    // Left bound, as it is made to be drawn into.
}

OffscreenTarget::~OffscreenTarget() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
}

void OffscreenTarget::Bind() const {
    // Before any renderer is made, so through a state record of its own.
    PassState whole;
    whole.target = framebuffer_;
    // The viewport is set to the target's size along with the binding.
    whole.width = width_;
    whole.height = height_;
    GlState().Apply(whole);
}

PixelImage ReadFrame(int width, int height) {
    PixelImage image(width, height);
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (int y = 0; y < height; ++y) {
        // GL's rows start at the bottom: with height 2, output row 0 comes from GL's row 1.
        const uint8_t* row = rgba.data() + static_cast<std::size_t>(height - 1 - y) * width * 4;
        Pixel* out = image.data() + static_cast<std::size_t>(y) * width;
        // Packs opaque ARGB whatever alpha was read: bytes 0x12, 0x34, 0x56 become 0xff123456.
        for (int x = 0; x < width; ++x)
            out[x] = 0xff000000u | static_cast<Pixel>(row[x * 4]) << 16 |
                     static_cast<Pixel>(row[x * 4 + 1]) << 8 | row[x * 4 + 2];
    }
    return image;
}

const char* RendererName() {
    // GL gives null when the query fails, for instance with no current context. The string belongs
    // to GL and must not be freed.
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "unknown";
}

}  // namespace frontend
