/*
 * Decides on multisampling from an explicit request or, when that is negative, from whether the
 * GPU's name contains a known software rasterizer's, in either ASCII case.
 */
#include "app/web/Multisampling.h"

#include <string>

namespace web {

bool RendersInSoftware(std::string_view gpu) {
    std::string lower;
    for (char c : gpu) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const char* name : {"swiftshader", "llvmpipe", "softpipe", "software"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

bool Multisamples(int asked, std::string_view gpu) {
    return asked < 0 ? !RendersInSoftware(gpu) : asked != 0;
}

}  // namespace web
