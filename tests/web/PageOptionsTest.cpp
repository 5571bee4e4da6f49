// The page's address is read strictly, and its keys are named as the desktop names them.
#include <gtest/gtest.h>

#include "app/web/KeyNames.h"
#include "app/web/PageOptions.h"

namespace {

TEST(PageOptions, ReadsTheAddressStrictly) {
    struct Case {
        const char* query;
        bool autoplay;
        std::vector<std::string> warnings;
    };
    // The leading "?" is optional and empty parts between "&" are skipped. Names are
    // case-sensitive, an ignored option doesn't stop later ones from being read, and "%0A" is
    // reported undecoded.
    const Case cases[] = {
        {"", false, {}},
        {"?", false, {}},
        {"?autoplay", true, {}},
        {"autoplay=", true, {}},
        {"?&autoplay&", true, {}},
        {"?autoplay=1", false, {"Page option autoplay takes no value, not \"1\": ignored"}},
        {"?Autoplay", false, {"Unknown page option \"Autoplay\": ignored"}},
        {"?x=1&autoplay", true, {"Unknown page option \"x\": ignored"}},
        {"?a%0Ab", false, {"Unknown page option \"a%0Ab\": ignored"}},
    };
    for (const Case& c : cases) {
        web::PageOptions o = web::ParsePageOptions(c.query);
        EXPECT_EQ(o.autoplay, c.autoplay) << c.query;
        // Compares the whole list, so an extra warning fails just as a missing one does.
        EXPECT_EQ(o.warnings, c.warnings) << c.query;
    }
}

TEST(PageOptions, AWarningShowsNoControlCharactersAndIsCutShort) {
    std::string name(200, 'n');
    name[3] = '\n';
    web::PageOptions o = web::ParsePageOptions("?" + name);
    // ASSERT, because the lines below index the first warning.
    ASSERT_EQ(o.warnings.size(), 1u);
    EXPECT_EQ(o.warnings[0].find('\n'), std::string::npos);
    // The name alone is 200 characters, so this holds only if it was cut.
    EXPECT_LT(o.warnings[0].size(), 100u);
    // The newline at index 3 must become a "?" in its place, not vanish.
    EXPECT_NE(o.warnings[0].find("nnn?nnn"), std::string::npos);
}

TEST(KeyNames, MapTheBrowsersKeysToTheEngines) {
    struct Case {
        const char* key;
        const char* code;
        const char* name;
    };
    // Letters follow the typed key, not its position, so "z" on KeyY stays z. The code is what
    // tells the right shift from the left, as the key is just "Shift".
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
