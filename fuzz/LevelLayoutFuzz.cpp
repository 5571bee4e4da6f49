// A level file read, checked and, when it is taken, made into its layout: the road network,
// the road meshes and the scattered scenery, where a level's cost lies.
#include "content/gameplay/LevelCatalog.h"
#include "content/gameplay/LevelLayout.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const content::LevelLimits limits = content::GameplayLevelLimits();
    auto file = content::ReadLevelText("level.json", std::string(fuzz::Text(data, size)), limits);
    if (file.level) (void)content::MakeLevelLayout(*file.level);
    return 0;
}
