// One of the menu's data files, picked by the first byte, read beside the shipped others.
#include <filesystem>

#include "content/menu/MenuData.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const char* files[] = {"trucks.json",        "crew.json",    "levels.json",
                                  "daily_rewards.json", "profile.json", "settings.json",
                                  "intro.json"};
    // Without a first byte there is no file to pick, and size - 1 would wrap.
    if (size == 0) return 0;
    const std::string folder = fuzz::DataFolder() + "/menu";
    // The static's initialiser runs once per process, so the shipped folder is copied only for the
    // first non-empty input.
    static bool copied = [&] {
        std::filesystem::create_directories(folder);
        std::filesystem::copy(TRUNDLO_CONTENT_DIR "/data/menu", folder,
                              std::filesystem::copy_options::overwrite_existing);
        return true;
    }();
    (void)copied;
    // With seven names, a first byte of 9 picks index 2, levels.json.
    const char* name = files[data[0] % std::size(files)];
    std::string shipped = std::string(TRUNDLO_CONTENT_DIR "/data/menu/") + name;
    fuzz::WriteFile(std::string("menu/") + name, data + 1, size - 1);
    (void)content::LoadMenuData(folder);
    // Puts the shipped file back, so the next input again changes just one file.
    std::filesystem::copy_file(shipped, folder + "/" + name,
                               std::filesystem::copy_options::overwrite_existing);
    return 0;
}
