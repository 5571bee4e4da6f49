/*
 * Turns a frame into the bytes of a PNG in memory and saves them in one atomic write. EncodePng
 * flattens the pixels into scanlines, packs them with zlib and wraps the result in chunks.
 * WritePng turns away an empty frame before any encoding starts.
 */
#include "app/desktop/PngWriter.h"

#include <zlib.h>

#include "platform/engine/DataFolder.h"

namespace desktop {

namespace {

void Put32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

// The length counts the body alone, while the CRC covers type and body, so the two are joined
// before hashing. An empty body, as IEND has, gives length 0 and a CRC over the four type letters.
void Chunk(std::string& out, const char* type, const std::string& body) {
    Put32(out, static_cast<uint32_t>(body.size()));
    std::string typed = std::string(type, 4) + body;
    out += typed;
    Put32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                           static_cast<uInt>(typed.size()))));
}

}  // namespace

std::string EncodePng(const Framebuffer& fb) {
    const int w = fb.width(), h = fb.height();
    std::string raw;
    // One filter byte plus three colour bytes per pixel in each row: a 4x2 frame takes 2 * (1 +
    // 12) = 26 bytes.
    raw.reserve(static_cast<std::size_t>(h) * (1 + 3 * static_cast<std::size_t>(w)));
    for (int y = 0; y < h; ++y) {
        raw += '\0';  // filter: none
        for (int x = 0; x < w; ++x) {
            Pixel p = fb.At(x, y);
            raw += static_cast<char>(Red(p));
            raw += static_cast<char>(Green(p));
            raw += static_cast<char>(Blue(p));
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 6);
    // compress2 replaced packedSize, the worst-case bound, with the length really used.
    packed.resize(packedSize);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    Put32(header, static_cast<uint32_t>(w));
    Put32(header, static_cast<uint32_t>(h));
    // The explicit length 5 keeps the zero bytes, at which a plain C string would end.
    header +=
        std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit, RGB, deflate, no filter set, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", "");
    return png;
}

bool WritePng(const Framebuffer& fb, const std::string& path, std::string& error) {
    if (fb.width() <= 0 || fb.height() <= 0) {
        error = "the frame is empty";
        return false;
    }
    return engine::DataFolder::WriteTextAtomic(path, EncodePng(fb), &error);
}

}  // namespace desktop
