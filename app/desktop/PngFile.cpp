#include "app/desktop/PngFile.h"

// The library is a single header compiled here, private to this file (so another user of it in
// the program keeps its own copy); its own code is not held to our warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "platform/engine/DataFolder.h"

namespace desktop {

namespace {

void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

}  // namespace

bool WritePng(const frontend::PixelImage& image, const std::string& path, std::string& error) {
    if (image.width() <= 0 || image.height() <= 0) {
        error = "the frame is empty";
        return false;
    }
    std::vector<unsigned char> rgb(static_cast<std::size_t>(image.width()) * image.height() * 3);
    for (std::size_t i = 0; i < rgb.size() / 3; ++i) {
        frontend::Pixel p = image.data()[i];
        rgb[i * 3] = frontend::Red(p);
        rgb[i * 3 + 1] = frontend::Green(p);
        rgb[i * 3 + 2] = frontend::Blue(p);
    }
    std::string png;
    if (!stbi_write_png_to_func(Append, &png, image.width(), image.height(), 3, rgb.data(),
                                image.width() * 3)) {
        error = "cannot encode the screenshot as PNG";
        return false;
    }
    return engine::DataFolder::WriteTextAtomic(path, png, &error);
}

}  // namespace desktop
