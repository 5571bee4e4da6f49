// The designer's level map: a shipped level drawn from above, and the refusals a designer sees.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <stb/stb_image.h>

#include "app/Options.h"
#include "app/levelmap/LevelMap.h"
#include "content/scenes/Scenes.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// Pixels lie row after row as three bytes each, so pixel k starts at byte 3k. When decoding fails
// rgb stays empty and Count gives 0 for any colour.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // How many pixels are within `tolerance` of the colour.
    int Count(int r, int g, int b, int tolerance = 6) const {
        int n = 0;
        // Writing the bound as i + 2 < size() keeps all three channel reads inside the buffer and
        // also holds for an empty picture, where size() - 2 would wrap to a huge number. Each
        // channel must match by itself: with tolerance 6, a red of 56 accepts 50 to 62.
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
            n += std::abs(rgb[i] - r) <= tolerance && std::abs(rgb[i + 1] - g) <= tolerance &&
                 std::abs(rgb[i + 2] - b) <= tolerance;
        return n;
    }
};

Picture Decode(const std::string& path) {
    Picture p;
    int channels = 0;
    // The last argument forces three channels whatever the PNG holds, which is why the copy below
    // can count on width * height * 3 bytes.
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
    if (!data) return p;
    p.rgb.assign(data, data + static_cast<std::size_t>(p.width * p.height * 3));
    stbi_image_free(data);
    return p;
}

class LevelMapTest : public testing_support::EngineTest {
  protected:
    // Both streams are emptied first, so the text a test searches belongs to its latest draw. The
    // result is the exit code: 0 when drawn, 1 when refused.
    int Draw(int mode, int level, const std::string& file) {
        out.str("");
        err.str("");
        return app::levelmap::DrawLevelMap({mode, level, file}, out, err);
    }
    std::ostringstream out, err;
};

TEST_F(LevelMapTest, DrawsRoadsScenerySpawnCheckpointsAndGoal) {
    std::string png = dataDir + "/map.png";
    ASSERT_EQ(Draw(1, 3, png), 0) << err.str();
    EXPECT_NE(out.str().find("written to " + png), std::string::npos);
    Picture map = Decode(png);
    ASSERT_GT(map.width, 200);
    ASSERT_GT(map.height, 200);
    EXPECT_GT(map.Count(56, 56, 61), 5000) << "the carriageway";
    EXPECT_GT(map.Count(26, 89, 31), 50) << "trees";
    EXPECT_GT(map.Count(26, 77, 242), 10) << "the truck at its spawn";
    // The tolerance of 30 lets green range from 212 up to 255.
    EXPECT_GT(map.Count(26, 242, 77, 30), 30) << "checkpoints";
    EXPECT_GT(map.Count(242, 26, 26, 40), 3) << "the goal";
    EXPECT_GT(map.Count(230, 26, 230, 40), 3) << "the trailer's hitch";
}

TEST_F(LevelMapTest, ABadLevelOrPathIsRefusedWithTheReason) {
    EXPECT_EQ(Draw(1, 12, dataDir + "/x.png"), 1);
    EXPECT_NE(err.str().find("mode 1 has no level 12"), std::string::npos) << err.str();
    EXPECT_EQ(Draw(2, 0, dataDir + "/no/such/folder/x.png"), 1);
    EXPECT_NE(err.str().find("x.png"), std::string::npos) << err.str();

    // A damaged level file: its problems, and no map.
    fs::path copy = fs::path(dataDir) / "content";
    fs::create_directories(copy);
    fs::copy(TRUNDLO_CONTENT_DIR "/levels", copy / "levels", fs::copy_options::recursive);
    // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the map is drawn.
    std::ofstream(copy / "levels/mode2/level_01.json") << "{\"levelno\": 1";
    ::setenv("TRUNDLO_CONTENT_DIR", copy.c_str(), 1);
    // The result is held so the override can be removed before the checks; left set, it would send
    // later tests in this process to the damaged copy.
    int drawn = Draw(2, 1, dataDir + "/damaged.png");
    ::unsetenv("TRUNDLO_CONTENT_DIR");
    EXPECT_EQ(drawn, 1);
    EXPECT_NE(err.str().find("level_01.json: (file): not valid JSON"), std::string::npos)
        << err.str();
    EXPECT_FALSE(fs::exists(dataDir + "/damaged.png"));
}

TEST(LevelMapOption, TakesAModeALevelAndAPngFile) {
    auto parse = [](std::vector<std::string> words, std::string& error) {
        // Slot 0 holds the program name, as in a real argv. The other pointers reach into words,
        // which lives until the parser returns.
        std::vector<char*> argv{const_cast<char*>("trundlo")};
        for (auto& w : words) argv.push_back(w.data());
        return app::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
    };
    std::string error;
    auto ok = parse({"--level-map", "2", "5", "yard.png"}, error);
    ASSERT_TRUE(ok && ok->levelMap) << error;
    EXPECT_EQ(ok->levelMap->mode, 2);
    EXPECT_EQ(ok->levelMap->level, 5);
    EXPECT_EQ(ok->levelMap->file, "yard.png");
    // In turn: a mode outside the two, a fractional level, a level too big for an int, a file that
    // is not a PNG, and no file at all. Each has at least three words, which the failure message's
    // bad[2] relies on.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--level-map", "3", "0", "a.png"},
                                         {"--level-map", "1", "0.5", "a.png"},
                                         {"--level-map", "1", "212222222222", "a.png"},
                                         {"--level-map", "1", "0", "a.jpg"},
                                         {"--level-map", "1", "0"}}) {
        // Without this, the text left by the previous bad line would satisfy the check for a
        // reason.
        error.clear();
        EXPECT_FALSE(parse(bad, error)) << bad[1] << " " << bad[2];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
