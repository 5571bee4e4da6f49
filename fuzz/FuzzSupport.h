#pragma once
// Shared by the fuzz targets: one private data folder per process, and files written into it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// A fresh folder under $TMPDIR made on first use; the engine's data folder points at it and
// the log is kept quiet.
const std::string& DataFolder();
// Writes `data` as the file `name` of the data folder and returns its path.
std::string WriteFile(const std::string& name, const uint8_t* data, std::size_t size);
inline std::string_view Text(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
