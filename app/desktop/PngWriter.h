#pragma once
// PNG files of a frame, for screenshots.
#include <string>

#include "app/desktop/Framebuffer.h"

namespace desktop {

// An 8-bit RGB PNG of the frame.
std::string EncodePng(const Framebuffer& fb);
// Writes it to `path` without ever leaving a half-written file; false with `error` set on failure.
bool WritePng(const Framebuffer& fb, const std::string& path, std::string& error);

}  // namespace desktop
