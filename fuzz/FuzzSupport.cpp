/*
 * Gives the process one temporary data folder, made on first use, and writes input bytes into it.
 * WriteFile asks DataFolder for the path, so the folder exists before the first write.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"

namespace fuzz {

const std::string& DataFolder() {
    static const std::string folder = [] {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "trundlo-fuzz-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        engine::DataFolder::Set(tmpl);
        // The atexit handler cannot capture, so it needs a static; built before the registration,
        // it is destroyed after the handler runs.
        static std::string made = tmpl;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(made, ec);
        });
        engine::Log::SetStdout(false);
        return tmpl;
    }();
    return folder;
}

std::string WriteFile(const std::string& name, const uint8_t* data, std::size_t size) {
    std::string path = DataFolder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace fuzz
