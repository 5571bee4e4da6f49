#include "app/web/html5/PageFont.h"

#include "platform/engine/Log.h"

namespace web {

std::unique_ptr<desktop::TextRasterizer> OpenPageFont() {
    engine::Log::Warning(std::string("No font renderer in this build: labels are drawn as blocks"));
    return std::make_unique<desktop::BlockTextRasterizer>();
}

}  // namespace web
