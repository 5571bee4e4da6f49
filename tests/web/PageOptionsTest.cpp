// The page's address is read strictly, and its keys are named as the desktop names them.
#include <gtest/gtest.h>

#include "app/web/KeyNames.h"
#include "app/web/Multisampling.h"
#include "app/web/PageOptions.h"

namespace {

TEST(PageOptions, ReadsTheAddressStrictly) {
    struct Case {
        const char* query;
        bool autoplay;
        // What UsesRealPhysics decides from all the options, not a value read straight from the
        // address: autoplay alone turns real physics off, and an explicit physics=real turns it
        // back on.
        bool real;  // physics
        // Compared as whole texts, so a change of wording in the parser must be made here too. The
        // name a%0Ab is expected back still escaped, not decoded to a line break.
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"", false, true, {}},
        {"?", false, true, {}},
        {"?autoplay", true, false, {}},
        {"autoplay=", true, false, {}},
        {"?&autoplay&", true, false, {}},
        {"?autoplay=1", false, true, {"Page option autoplay takes no value, not \"1\": ignored"}},
        {"?Autoplay", false, true, {"Unknown page option \"Autoplay\": ignored"}},
        {"?x=1&autoplay", true, false, {"Unknown page option \"x\": ignored"}},
        {"?a%0Ab", false, true, {"Unknown page option \"a%0Ab\": ignored"}},
        {"?physics=kinematic", false, false, {}},
        {"?autoplay&physics=real", true, true, {}},
        {"?physics=Real",
         false,
         true,
         {"Page option physics takes real or kinematic, not \"Real\": ignored"}},
        {"?physics",
         false,
         true,
         {"Page option physics takes real or kinematic, not \"\": ignored"}},
    };
    for (const Case& c : cases) {
        web::PageOptions o = web::ParsePageOptions(c.query);
        EXPECT_EQ(o.autoplay, c.autoplay) << c.query;
        EXPECT_EQ(web::UsesRealPhysics(o), c.real) << c.query;
        EXPECT_EQ(o.warnings, c.warnings) << c.query;
    }
}

TEST(PageOptions, ReadsTheBenchmarkSceneAndMultisampling) {
    struct Case {
        const char* query;
        const char* bench;
        // 0 when k is absent or refused. 1000 is the largest count accepted, and 1001 is dropped
        // with a warning rather than lowered to 1000.
        int copies;
        // -1 means the address made no valid choice, which must stay distinct from an explicit 0
        // for off.
        int multisampling;
        // Only the number is checked. Each bad option warns by itself, so bench=menu&msaa=2 gives
        // two.
        std::size_t warnings;
    };
    const Case cases[] = {
        {"?bench=trees&k=48", "trees", 48, -1, 0},
        {"?k=8&bench=trees&msaa=0", "trees", 8, 0, 0},
        {"?bench=trees&msaa=1", "trees", 0, 1, 0},
        {"?bench=trees&k=1000", "trees", 1000, -1, 0},
        {"?bench=trees&k=1001", "trees", 0, -1, 1},
        {"?bench=trees&k=-1", "trees", 0, -1, 1},
        {"?bench=trees&k=8x", "trees", 0, -1, 1},
        {"?bench=trees&k=", "trees", 0, -1, 1},
        {"?bench=trees&k=99999999999", "trees", 0, -1, 1},
        {"?bench=menu&msaa=2", "", 0, -1, 2},
        {"?bench&msaa", "", 0, -1, 2},
    };
    for (const Case& c : cases) {
        web::PageOptions o = web::ParsePageOptions(c.query);
        EXPECT_EQ(o.bench, c.bench) << c.query;
        EXPECT_EQ(o.benchCopies, c.copies) << c.query;
        EXPECT_EQ(o.multisampling, c.multisampling) << c.query;
        EXPECT_EQ(o.warnings.size(), c.warnings) << c.query;
    }
}

TEST(PageOptions, AWarningShowsNoControlCharactersAndIsCutShort) {
    std::string name(200, 'n');
    // Placed near the start so that it falls in the part of the name that survives the cut.
    name[3] = '\n';
    web::PageOptions o = web::ParsePageOptions("?" + name);
    // Stops the test here if there is no warning, since the lines below read the first one.
    ASSERT_EQ(o.warnings.size(), 1u);
    EXPECT_EQ(o.warnings[0].find('\n'), std::string::npos);
    // The name alone is 200 characters, so a text under 100 proves that it was cut.
    EXPECT_LT(o.warnings[0].size(), 100u);
    // The three letters before the line break and those after it stay, with a question mark in its
    // place.
    EXPECT_NE(o.warnings[0].find("nnn?nnn"), std::string::npos);
}

TEST(Multisampling, OffOnlyOnASoftwareRasterizerUnlessAsked) {
    struct Case {
        // Same values as PageOptions::multisampling: 0 or 1 wins over whatever the GPU is called,
        // and -1 leaves the choice to the name.
        int asked;
        const char* gpu;
        bool on;
    };
    // The software names have to be found inside longer driver texts. Mesa by itself must not
    // count as one, as the Intel case shows: it names real hardware and keeps multisampling on.
    const Case cases[] = {
        {-1,
         "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader "
         "driver)",
         false},
        {-1, "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {-1, "Google SwiftShader", false},
        {-1, "Microsoft Basic Render Driver (Software Adapter)", false},
        {-1, "Adreno (TM) 650", true},
        {-1, "ANGLE (Intel, Mesa Intel(R) UHD Graphics 620 (KBL GT2), OpenGL 4.6)", true},
        {-1, "Apple GPU", true},
        {-1, "", true},  // a browser that tells nothing: as it would draw anyway
        {1, "SwiftShader", true},
        {0, "Adreno (TM) 650", false},
    };
    for (const Case& c : cases) EXPECT_EQ(web::Multisamples(c.asked, c.gpu), c.on) << c.gpu;
}

TEST(KeyNames, MapTheBrowsersKeysToTheEngines) {
    struct Case {
        // Letters follow this typed key, not the position in code, so z typed at KeyY stays z. The
        // code matters where the key is ambiguous: Shift with ShiftRight becomes right shift.
        const char* key;
        const char* code;
        // An empty name is expected for keys without an engine name, such as F5 and é.
        const char* name;
    };
    const Case cases[] = {
        {"w", "KeyW", "w"},
        {"W", "KeyW", "w"},  // shift held
        {"z", "KeyY", "z"},  // a German layout types z there
        {"7", "Digit7", "7"},
        {"ArrowLeft", "ArrowLeft", "left"},
        {" ", "Space", "space"},
        {"Enter", "NumpadEnter", "return"},
        {"Escape", "Escape", "escape"},
        {"GoBack", "", "escape"},
        {"Shift", "ShiftRight", "right shift"},
        {"F5", "F5", ""},
        {"é", "Quote", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(web::EngineKeyName(c.key, c.code), c.name) << c.code;
}

}  // namespace
