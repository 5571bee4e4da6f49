// A level file as the gameplay scene checks it.
#include "content/gameplay/LevelFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const content::LevelLimits limits{
        3,
        3,
        {"PlayerChange", "AttachTools", "ATT", "CheckPoint", "camerenter", "rightSide", "leftSide",
         "CompleteLevel"}};
    (void)content::ReadLevelText("level_00.json", std::string(fuzz::Text(data, size)), limits);
    return 0;
}
