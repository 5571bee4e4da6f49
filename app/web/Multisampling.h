#pragma once
// Whether the page's canvas multisamples its edges. A GPU does it nearly for free; a rasterizer
// that runs on the CPU (a browser's software fallback) pays for every sample of every pixel,
// and draws without.
#include <string_view>

namespace web {

// Whether `gpu` (the browser's name for it) names a software rasterizer.
bool RendersInSoftware(std::string_view gpu);

// `asked`: 0 off, 1 on, -1 as the device affords it.
bool Multisamples(int asked, std::string_view gpu);

}  // namespace web
