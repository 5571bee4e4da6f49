// trundlo-icon FOLDER: renders the app's icons for the page's install manifest into FOLDER
// (icon-192.png, icon-512.png and icon-maskable-512.png). The browser build runs it.
#include <filesystem>
#include <iostream>
#include <string>

#include "app/desktop/PngFile.h"
#include "app/desktop/egl/HeadlessGl.h"
#include "app/desktop/icon/IconScene.h"
#include "platform/engine/Engine.h"

namespace {

// A line of the table below: the file's name inside FOLDER, and the size and mask choice passed to
// both the world builder and the renderer.
struct IconFile {
    const char* name;
    desktop::IconFormat format;
};

constexpr IconFile kIcons[] = {
    {"icon-192.png", {192, false}},
    {"icon-512.png", {512, false}},
    {"icon-maskable-512.png", {512, true}},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: trundlo-icon FOLDER\n";
        // Exit code 2 means wrong arguments; failures while drawing or writing return 1.
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code made;
    // The overload with an error_code does not throw, and a folder that already exists is no
    // error.
    std::filesystem::create_directories(folder, made);
    engine::Log::SetStdout(false);
    std::string error;
    // Held until main returns, because RenderIcon draws with whichever context is current.
    auto gl = desktop::HeadlessGl::Open(error);
    if (!gl) {
        std::cerr << "trundlo-icon: no OpenGL ES 3 (" << error << "); no icons drawn\n";
        return 1;
    }
    for (const IconFile& icon : kIcons) {
        // BuildIconWorld adds to the world it finds. Without this reset the second icon would hold
        // two trucks and two cameras.
        engine::World::Reset();
        desktop::BuildIconWorld(icon.format);
        frontend::PixelImage picture = desktop::RenderIcon(icon.format);
        std::string path = (folder / icon.name).string();
        // RenderIcon signals failure by an empty image, so width 0 is tested before anything is
        // written.
        if (picture.width() == 0) {
            std::cerr << "trundlo-icon: no frame of " << icon.format.size << " pixels\n";
            return 1;
        }
        if (!desktop::WritePng(picture, path, error)) {
            std::cerr << "trundlo-icon: " << error << "\n";
            return 1;
        }
    }
    std::cout << "trundlo-icon: " << std::size(kIcons) << " icons in " << folder.string() << "\n";
    return 0;
}
