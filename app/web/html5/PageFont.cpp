/*
 * Opens the packed font for labels; when that fails it logs the reason and returns a block
 * rasterizer, so callers need no null check.
 */
#include "app/web/html5/PageFont.h"

#include "app/frontend/text/StbTextRasterizer.h"
#include "platform/engine/Log.h"

namespace web {

std::unique_ptr<frontend::TextRasterizer> OpenPageFont() {
    std::string error;
    if (auto font = frontend::OpenStbTextRasterizer(kPageFontFile, error)) return font;
    engine::Log::Warning("No font (" + error + "): labels are drawn as blocks");
    return std::make_unique<frontend::BlockTextRasterizer>();
}

}  // namespace web
