#pragma once
// Text from a TrueType file through stb_truetype: no SDL, so the browser build draws the same
// letters as the desktop. Sizes are em sizes in pixels, as the desktop's font library uses them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/frontend/text/TextRasterizer.h"

namespace frontend {

// Nothing (with `error` set) when the file is missing or is not a font we can read safely.
std::unique_ptr<TextRasterizer> OpenStbTextRasterizer(const std::string& fontFile,
                                                      std::string& error);

}  // namespace frontend
