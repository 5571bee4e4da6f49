#pragma once
// PNG files of a frame, for screenshots.
#include <string>

#include "app/frontend/render/PixelImage.h"

namespace desktop {

// Writes an 8-bit RGB PNG of the image to `path` without ever leaving a half-written file;
// false with `error` set on failure.
bool WritePng(const frontend::PixelImage& image, const std::string& path, std::string& error);

}  // namespace desktop
