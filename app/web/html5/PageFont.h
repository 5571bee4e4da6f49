#pragma once
// The labels' font in the page: DejaVu Sans, packed into the page's data.
#include <memory>

#include "app/frontend/text/TextRasterizer.h"

namespace web {

// Where the packed font lives in the page's file system.
inline constexpr const char* kPageFontFile = "/fonts/DejaVuSans.ttf";

// The packed font, or block letters with one log line when it cannot be opened.
std::unique_ptr<frontend::TextRasterizer> OpenPageFont();

}  // namespace web
