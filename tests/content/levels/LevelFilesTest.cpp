// The shipped level files, the checker's reports on bad files, and the templates made from them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "content/gameplay/CabDoorPlace.h"
#include "content/gameplay/GeneratedLevel.h"
#include "content/gameplay/LevelBudgets.h"
#include "content/gameplay/LevelCatalog.h"
#include "content/gameplay/LevelFileReader.h"
#include "content/gameplay/LevelLayout.h"
#include "content/gameplay/LevelTemplate.h"
#include "content/roads/Scenery.h"
#include "content/roads/StartYard.h"
#include "content/scenes/Scenes.h"
#include "game/core/DataManager.h"
#include "game/core/LevelChoice.h"
#include "game/gameplay/CP_Manager.h"
#include "game/gameplay/GameManagar.h"
#include "game/gameplay/LevelDetail.h"
#include "game/gameplay/TruckPosition.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// The folder comes from a macro fixed when the test is built, not from the environment variable of
// the same name, so the bad-file run below can point the game at a copy while this still names the
// shipped levels.
std::string LevelsDir() {
    return std::string(TRUNDLO_CONTENT_DIR) + "/levels";
}

// Adds no setup of its own. The scratch folder, the captured log and the stepping helpers the
// tests use come from EngineTest.
class LevelFilesTest : public testing_support::EngineTest {};

struct Case {
    // The first occurrence of `from` is the one replaced, so it must hold enough of the text
    // around it to pick out the right place. An empty `to` deletes it.
    std::string from, to;  // a change to the good file
    // Compared only as a prefix, so a case can leave out the tail of a message, such as the
    // allowed range or the value found.
    std::string problem;   // how the first problem reported begins
};

// Each change to the good file makes the checker refuse it, its first problem as given.
void ExpectEachRefused(const std::string& good, const std::vector<Case>& cases) {
    content::LevelLimits limits = content::GameplayLevelLimits();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // A fresh copy for each case, so changes never pile up and the first problem belongs to
        // this change alone.
        std::string text = good;
        auto at = text.find(c.from);
        // If the good file is edited and a case no longer matches it, this stops the run here,
        // before replace() would throw on npos. An ASSERT returns from this helper only: the
        // remaining cases are skipped, but the calling test goes on.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        auto result = content::ReadLevelText("bad.json", text, limits);
        EXPECT_FALSE(result.level);
        ASSERT_FALSE(result.problems.empty());
        // rfind with position 0 can match only at the very start, which makes it a prefix test.
        // "bad.json: coin: out of range" therefore passes whatever follows it.
        EXPECT_EQ(result.problems[0].rfind(c.problem, 0), 0u) << result.problems[0];
    }
}

// Besides loading each level, this gathers what the levels use between them and compares it with
// the limits, so a tag, music track or container type that no shipped level shows is a failure
// too.
TEST_F(LevelFilesTest, EveryShippedLevelLoadsWithoutAProblem) {
    content::LevelLimits limits = content::GameplayLevelLimits();
    std::set<std::string> tags;
    bool intro = false, outro = false, cutscene = false;
    std::set<int> music, containers;
    const content::LevelCounts counts = content::ContentLevelCounts();
    // Modes are numbered from 1 but the levels within a mode from 0, here and in LevelFilePath.
    for (auto [mode, count] : {std::pair{1, counts.modeOne}, std::pair{2, counts.modeTwo}}) {
        for (int i = 0; i < count; ++i) {
            std::string path = content::LevelFilePath(LevelsDir(), mode, i);
            auto result = content::ReadLevelFile(path, limits);
            // The problems are listed before the ASSERT below can end the test, so a refused level
            // also says why.
            for (auto& p : result.problems) ADD_FAILURE() << p;
            EXPECT_EQ(result.unknownFields, "") << "a shipped level names no unknown field";
            ASSERT_TRUE(result.level) << path;
            for (auto& t : result.level->triggers) tags.insert(t.tag);
            // Checkpoints are kept in a list of their own, not among the triggers, so their tag is
            // added by hand. Without this the comparison with the known tags below would come out
            // one short.
            if (!result.level->checkpoints.empty()) tags.insert("CheckPoint");
            intro |= result.level->startCutscneTimer.has_value();
            outro |= result.level->endCutscneTimer.has_value();
            cutscene |= !result.level->cutscenes.empty();
            music.insert(result.level->musicIndex);
            containers.insert(result.level->cintainerindex);
        }
    }
    // Copied into a set so that order does not matter. A tag newly added to the limits fails here
    // until some shipped level uses it.
    std::set<std::string> every(limits.triggerTags.begin(), limits.triggerTags.end());
    EXPECT_EQ(tags, every);
    EXPECT_TRUE(intro && outro && cutscene);
    // The reader refuses an index outside its range, so when the number of different values equals
    // the number of tracks, each track is used at least once. The container types below are
    // counted the same way.
    EXPECT_EQ(music.size(), static_cast<std::size_t>(limits.musicTracks));
    EXPECT_EQ(containers.size(), static_cast<std::size_t>(limits.containerTypes));

    // The first level of mode 1 is held to more: no intro, and no more than two triggers.
    auto first = content::ReadLevelFile(content::LevelFilePath(LevelsDir(), 1, 0), limits);
    ASSERT_TRUE(first.level);
    EXPECT_FALSE(first.level->startCutscneTimer);
    EXPECT_LE(first.level->triggers.size(), 2u);  // get in, and the goal: nothing to learn first
}

TEST_F(LevelFilesTest, BadFilesAreReportedWithPathAndField) {
    // The base that each case below changes in one place. Editing it can break the text matches in
    // the cases, the replacement of the door's position and the expected door place worked out
    // from the truck at (5, 0, 0) with yaw 90.
    const std::string good = R"({
        "levelno": 1, "coin": 10, "musicIndex": 0, "cintainerindex": 0,
        "characterSpwaner": {"position": [0, 0, 0]},
        "truckSpwaner": {"position": [5, 0, 0], "yaw": 90},
        "objects": [{"name": "Arrow", "position": [0, 1, 0]}],
        "triggers": [
            {"name": "Door", "tag": "PlayerChange", "position": [0, 0, 5], "truckPosition": {"objectOn": ["Arrow"]}},
            {"name": "Goal", "tag": "CompleteLevel", "position": [0, 0, 50], "size": [10, 4, 2]}
        ]
    })";
    content::LevelLimits limits = content::GameplayLevelLimits();
    // The base must be accepted first; otherwise a refusal below might come from the base and not
    // from the change.
    ASSERT_TRUE(content::ReadLevelText("good.json", good, limits).level);

    // Indices in the messages count from 0 in the file's order: triggers[0] is the door,
    // triggers[1] the goal, and size[1] the height. Renaming "levelno" expects the unknown field
    // first, so that report must come ahead of any about the field now missing. The case that
    // replaces "{" with nothing takes the first brace, the one that opens the file, and leaves
    // text that cannot be parsed.
    std::vector<Case> cases{
        {"\"PlayerChange\"", "\"PlayerChnage\"",
         "bad.json: triggers[0].tag: unknown tag \"PlayerChnage\""},
        {"[\"Arrow\"]", "[\"Arow\"]",
         "bad.json: triggers[0].truckPosition.objectOn[0]: unknown object \"Arow\""},
        {"\"coin\": 10", "\"coin\": -5", "bad.json: coin: out of range"},
        {"\"musicIndex\": 0", "\"musicIndex\": 9", "bad.json: musicIndex: out of range"},
        {"\"cintainerindex\": 0", "\"cintainerindex\": \"0\"",
         "bad.json: cintainerindex: must be a whole number"},
        {"\"levelno\": 1, ", "", "bad.json: levelno: missing"},
        {"\"size\": [10, 4, 2]", "\"size\": [10, 0, 2]",
         "bad.json: triggers[1].size[1]: out of range"},
        {"\"yaw\": 90", "\"yaw\": \"east\"", "bad.json: truckSpwaner.yaw: must be a number"},
        {"\"CompleteLevel\"", "\"CheckPoint\"",
         "bad.json: triggers: no trigger tagged \"CompleteLevel\""},
        {"\"levelno\"", "\"levelnumber\"", "bad.json: levelnumber: unknown field"},
        {"\"name\": \"Goal\"", "\"name\": \"Door\"",
         "bad.json: triggers[1].name: the name \"Door\" is used twice"},
        {"\"objects\": [", "\"startCutScene\": {\"timer\": 0}, \"objects\": [",
         "bad.json: startCutScene.timer: out of range"},
        {"{", "", "bad.json: (file): not valid JSON"},
        {"\"position\": [0, 0, 5]", "\"atCabDoor\": 1",
         "bad.json: triggers[0].atCabDoor: must be true or false"},
        {"\"position\": [0, 0, 5]", "\"atCabDoor\": true, \"position\": [0, 0, 5]",
         "bad.json: triggers[0].atCabDoor: the truck places the trigger"},
        {"\"name\": \"Arrow\",", "\"name\": \"Arrow\", \"look\": \"lava\",",
         "bad.json: objects[0].look: unknown look \"lava\""},
    };
    ExpectEachRefused(good, cases);

    // Placed by the truck, the door stands beside its driver's door, turned as the truck is and
    // standing on the ground.
    std::string atDoor = good;
    // 21 is the length of the replaced text, quotes and brackets included. The position has to go,
    // because giving it together with atCabDoor is refused, as the cases above show.
    atDoor.replace(atDoor.find("\"position\": [0, 0, 5]"), 21, "\"atCabDoor\": true");
    auto door = content::ReadLevelText("door.json", atDoor, limits);
    ASSERT_TRUE(door.level);
    const content::TriggerSpec& t = door.level->triggers[0];
    EXPECT_TRUE(t.atCabDoor);
    EXPECT_FLOAT_EQ(t.at.yaw, 90);
    // The door step is an offset in the truck's own frame, so it is turned by the truck's yaw of
    // 90 and then added to the truck's position.
    Vector3 step = Vector3{5, 0, 0} +
                   Quaternion::FromAngles(0, 90, 0) * content::DoorStep(models::TruckShape{});
    // A trigger's position is the middle of its box, so the expected point is raised by half the
    // height to put the bottom of the box on the ground. A box 4 m high, for example, would be
    // centred at 2 m.
    EXPECT_LT(Vector3::Distance(t.at.position, step + Vector3{0, t.size.y / 2, 0}), 1e-4f);

    // A file that is not there is reported like a bad one, with a single problem under the
    // pseudo-field "(file)", and does not throw.
    auto missing = content::ReadLevelFile(dataDir + "/nowhere.json", limits);
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_EQ(missing.problems[0].rfind(dataDir + "/nowhere.json: (file): cannot be read", 0), 0u);
}

// Some unknown fields refuse the level, such as one at the top of the file or inside "parking".
// Those inside the parts below are only collected into unknownFields, and the level is still
// returned.
TEST_F(LevelFilesTest, MisspeltOptionalFieldsAreNamedInOneWarningAndTheLevelStillPlays) {
    // One misspelling sits in each kind of part. The door's truckPosition has two: "truckpositon"
    // is itself unknown, while "truckposition" is known and holds an unknown "yaww", so the walk
    // has to go down into nested objects.
    const std::string text = R"({
        "levelno": 1, "coin": 10, "musicIndex": 0, "cintainerindex": 0,
        "characterSpwaner": {"position": [0, 0, 0], "yow": 3},
        "truckSpwaner": {"position": [5, 0, 0], "yaww": 90},
        "startCutScene": {"timer": 2, "timr": 3},
        "objects": [{"name": "Arrow", "position": [0, 1, 0], "colour": [1, 0, 0]}],
        "checkpoints": [{"position": [0, 0, 20], "yaww": 10}],
        "cutscenes": [{"name": "Look", "position": [0, 0, 30], "time": 2, "tiem": 4}],
        "footprints": [{"from": [0, 0, 0], "to": [0, 0, 4], "count": 3, "cuont": 3}],
        "signs": [{"position": [3, 0, 10], "yaw": 0, "yaww": 1}],
        "triggers": [
            {"name": "Door", "tag": "PlayerChange", "position": [0, 0, 5],
             "truckPosition": {"objectOn": ["Arrow"], "truckpositon": {"position": [1, 0, 1]},
                               "truckposition": {"position": [1, 0, 1], "yaww": 4}}},
            {"name": "Goal", "tag": "CompleteLevel", "position": [0, 0, 50], "yaww": 180}
        ]
    })";
    auto result = content::ReadLevelText("typos.json", text, content::GameplayLevelLimits());
    for (auto& p : result.problems) ADD_FAILURE() << p;
    ASSERT_TRUE(result.level) << "the level still plays";
    // The names come in the order the reader takes the parts, not the order of the text: the
    // triggers are written last above but are listed before the checkpoints, cutscenes, footprints
    // and signs.
    EXPECT_EQ(result.unknownFields,
              "typos.json: unknown fields ignored: characterSpwaner.yow, truckSpwaner.yaww, "
              "startCutScene.timr, objects[0].colour, triggers[0].truckPosition.truckpositon, "
              "triggers[0].truckPosition.truckposition.yaww, triggers[1].yaww, "
              "checkpoints[0].yaww, cutscenes[0].tiem, footprints[0].cuont, signs[0].yaww");
}

// Checks both sides of each budget: the generated level at its default size is accepted, and a
// level with one amount raised just past its budget is refused.
TEST_F(LevelFilesTest, TheLargestLevelTheBudgetsAllowIsTakenAndOneStepPastEachIsRefused) {
    content::LevelLimits limits = content::GameplayLevelLimits();
    auto largest = content::ReadLevelText("big.json", content::GeneratedLevelText(), limits);
    ASSERT_TRUE(largest.level) << (largest.problems.empty() ? "" : largest.problems[0]);
    // 64 is the whole checkpoint budget, which shows that the default generated level really does
    // reach a limit.
    EXPECT_EQ(largest.level->checkpoints.size(), 64u);

    // Fields not named in a case keep their defaults, so each case changes only what it names.
    // Where a second field is given it keeps another budget from being passed: 401 points at 20 m
    // make a road of 400 x 20 = 8000 m, under the 10000 m allowed, so the point count is what gets
    // reported.
    struct Over {
        content::GeneratedLevelSize size;
        std::string problem;
    } cases[] = {
        {{.points = 401, .spacing = 20},
         "big.json: roads[0].points: more points than the budget of 400 (401)"},
        {{.spacing = 25.1f, .scatterEvery = 20},
         "big.json: roads: longer than the budget of 10000 m of road ("},
        {{.roads = 33, .scatterEvery = 20},
         "big.json: roads: more roads than the budget of 32 (33)"},
        {{.scatterEvery = 4.9f},
         "big.json: scenery: its rows scatter more pieces than the budget of 4000"},
        {{.placedItems = 501},
         "big.json: scenery: more placed scenery items than the budget of 500 (501)"},
        {{.checkpoints = 65}, "big.json: checkpoints: more checkpoints than the budget of 64 (65)"},
        {{.objects = 1001}, "big.json: objects: more objects than the budget of 1000 (1001)"},
    };
    for (const Over& c : cases) {
        SCOPED_TRACE(c.problem);
        auto result =
            content::ReadLevelText("big.json", content::GeneratedLevelText(c.size), limits);
        EXPECT_FALSE(result.level);
        // Exactly one problem means the budget check ended the reading, with no further reports
        // about the contents.
        ASSERT_EQ(result.problems.size(), 1u) << "refused on its budget before anything is read";
        EXPECT_EQ(result.problems[0].rfind(c.problem, 0), 0u) << result.problems[0];
    }
}

// A model's detail grows with its size: a size the reader takes must not make a level that
// cannot be built in good time, so what the sizes make is counted, all together.
TEST_F(LevelFilesTest, SizesThatMakeMoreTrianglesThanTheBudgetAreRefusedBeforeAnythingIsBuilt) {
    const content::LevelLimits limits = content::GameplayLevelLimits();
    // OBJECTS and SCENERY are placeholders, and the text is not valid JSON until both are
    // replaced. Left empty, each gives an empty list. Their capitals keep them apart from the
    // field names in the search.
    const std::string base = R"({
        "levelno": 1, "coin": 10, "musicIndex": 0, "cintainerindex": 0,
        "characterSpwaner": {"position": [0, 0, 0]}, "truckSpwaner": {"position": [5, 0, 0]},
        "triggers": [{"name": "Goal", "tag": "CompleteLevel", "position": [0, 0, 50]}],
        "objects": [OBJECTS], "scenery": [SCENERY]})";
    // The 7 in both replacements is the length of either placeholder. find returns the first
    // match, so the objects put in must not contain the word SCENERY themselves.
    auto level = [&](const std::string& objects, const std::string& scenery) {
        std::string text = base;
        text.replace(text.find("OBJECTS"), 7, objects);
        text.replace(text.find("SCENERY"), 7, scenery);
        return content::ReadLevelText("sized.json", text, limits);
    };
    // Joins n copies of the item with commas and puts the copy's number where the '#' stands,
    // giving Containers0, Containers1 and so on. The item must contain a '#', or replace() throws.
    auto many = [](int n, const std::string& item) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out +=
                (i ? ", " : "") + std::string(item).replace(item.find('#'), 1, std::to_string(i));
        return out;
    };
    // The triangles of objects and scenery are summed together and reported under "objects", so
    // the case with only a building in its scenery expects this same line.
    const std::string refused =
        "sized.json: objects: their sizes make more triangles than the budget";
    // The name takes part in choosing the model: Containers0 and Crate0 have the same size of 1000
    // m each way, yet the stack is refused and the plain box taken. The two cases with a thousand
    // pieces stay exactly at the budget of 1000 objects, so it is their triangles that refuse them
    // and not their number.
    const struct {
        const char* what;
        std::string objects, scenery;
        bool taken;
    } cases[] = {
        {"one stack of 1000 m each way",
         R"({"name": "Containers0", "position": [0, 0, 0], "size": [1000, 1000, 1000]})", "",
         false},
        {"ten stacks of 100 m",
         many(10, R"({"name": "Containers#", "position": [0, 0, 0], "size": [100, 100, 100]})"), "",
         false},
        {"a building 1000 m high", "",
         R"({"kind": "building", "position": [40, 0, 40], "size": [100, 1000, 100]})", false},
        {"a thousand trailers 1000 m long",
         many(1000, R"({"name": "Trailer#", "position": [0, 0, 0], "size": [2.5, 4, 1000]})"), "",
         false},
        {"a thousand guides 1000 m long",
         many(
             1000,
             R"({"name": "Guide#", "shape": "plane", "position": [0, 0, 0], "size": [3, 1, 1000]})"),
         "", false},
        {"a box 1000 m each way is one shape",
         R"({"name": "Crate0", "position": [0, 0, 0], "size": [1000, 1000, 1000]})", "", true},
        {"fifty stacks of the shipped size",
         many(50, R"({"name": "Containers#", "position": [0, 0, 0], "size": [12, 8, 24]})"), "",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto result = level(c.objects, c.scenery);
        EXPECT_EQ(result.level.has_value(), c.taken);
        if (!c.taken) {
            ASSERT_EQ(result.problems.size(), 1u);
            EXPECT_EQ(result.problems[0].rfind(refused, 0), 0u) << result.problems[0];
        }
    }
    // The highest triangle count among the shipped levels, taken from the parsed JSON with the
    // function that does the counting, before any level is built.
    std::size_t most = 0;
    for (auto [mode, count] : {std::pair{1, content::ContentLevelCounts().modeOne},
                               std::pair{2, content::ContentLevelCounts().modeTwo}})
        for (int i = 0; i < count; ++i) {
            auto text = DataFolder::ReadText(content::LevelFilePath(LevelsDir(), mode, i));
            ASSERT_TRUE(text);
            most = std::max(most, content::levelfile::ModelTriangles(ParseJson(*text)));
        }
    // Four times the heaviest shipped level must still fit, so that level may use a quarter of the
    // budget at most. A failure here means a shipped level has grown or the budget has been cut.
    EXPECT_LE(most * 4, content::kLevelBudgets.modelTriangles) << "a wide margin over the shipped";

    // The fuzzers start from the largest level the budgets allow: it must still be taken.
    const std::string corpus = std::string(TRUNDLO_CONTENT_DIR) + "/../fuzz/corpus/";
    for (const char* seed :
         {"LevelLayoutFuzz/largest_allowed.json", "LevelLayoutFuzz/largest_allowed_32_roads.json",
          "LevelFileFuzz/largest_allowed.json"}) {
        // The seed's path within the corpus is also passed as the file name below, so any report
        // carries it.
        auto text = DataFolder::ReadText(corpus + seed);
        ASSERT_TRUE(text) << seed;
        EXPECT_TRUE(content::ReadLevelText(seed, *text, limits).level) << seed;
    }
}

// Reports are kept short in two ways: a list that is too long is refused once as a whole, and a
// long run of separate problems is cut off after twenty lines.
TEST_F(LevelFilesTest, AFileOfManyProblemsIsReportedInTwentyLinesAndACount) {
    content::LevelLimits limits = content::GameplayLevelLimits();
    // A million points on one spot: one line for the budget, not one for each point.
    std::string points;
    for (int i = 0; i < 1'000'000; ++i) points += i ? ",[1,0,1]" : "[1,0,1]";
    // This file also lacks most required fields, yet only the budget line is expected: the budgets
    // are checked first and end the reading.
    std::string text = R"({"levelno": 1, "roads": [{"name": "A", "points": [)" + points + "]}]}";
    auto coincident = content::ReadLevelText("many.json", text, limits);
    ASSERT_EQ(coincident.problems.size(), 1u);
    EXPECT_NE(coincident.problems[0].find("more points than the budget"), std::string::npos);

    // The closing brace is left off here and added in the call below, after the hundred unknown
    // fields.
    std::string misspelt = R"({"levelno": 1)";
    for (int i = 0; i < 100; ++i) misspelt += ", \"field" + std::to_string(i) + "\": 0";
    auto many = content::ReadLevelText("many.json", misspelt + "}", limits);
    // Twenty problems and one closing line that counts the rest.
    ASSERT_EQ(many.problems.size(), 21u);
    EXPECT_EQ(many.problems[0], "many.json: field0: unknown field");
    // 86 more after the 20 shown makes 106 problems: the hundred unknown fields and six others, as
    // the file gives nothing but "levelno" of what a level needs. A new required field would
    // change this number.
    EXPECT_EQ(many.problems[20], "many.json: \u2026 and 86 more problems");
}

// A layout that must hold together: each case breaks one thing about it.
TEST_F(LevelFilesTest, LayoutProblemsAreReportedAndTheLevelRefused) {
    // Main runs north past the truck at (5, 6), Yard leaves it at the junction at (5, 50), and
    // Island at x = 300 touches neither, which gives the cases somewhere that cannot be reached.
    // The bay is 13 m long and turned by 90, so it covers x 33.5 to 46.5 and z 47.5 to 52.5. The
    // goal, 4 m wide and turned the same way, covers z 48 to 52 and just fits.
    const std::string good = R"({
        "levelno": 1, "coin": 10, "musicIndex": 0, "cintainerindex": 0,
        "characterSpwaner": {"position": [0, 0, 0]},
        "truckSpwaner": {"position": [5, 0, 6]},
        "roads": [
            {"name": "Main", "width": 8, "points": [[5, 0, 0], [5, 0, 100], [60, 0, 150]]},
            {"name": "Yard", "width": 9, "points": [[5, 0, 50], [45, 0, 50]]},
            {"name": "Island", "width": 8, "points": [[300, 0, 0], [300, 0, 60]]}
        ],
        "junctions": [{"position": [5, 0, 50], "radius": 9}],
        "scenery": [
            {"kind": "tree", "along": "Main", "every": 15, "offset": 12, "seed": 3},
            {"kind": "building", "position": [30, 0, 20]},
            {"kind": "cone", "position": [5, 0, 30]}
        ],
        "parking": {"position": [40, 0, 50], "yaw": 90, "width": 5, "length": 13},
        "triggers": [{"name": "Goal", "tag": "CompleteLevel", "position": [45, 2, 50], "yaw": 90, "size": [4, 4, 1]}],
        "checkpoints": [{"position": [5, 2, 80], "size": [10, 4, 2]}]
    })";
    content::LevelLimits limits = content::GameplayLevelLimits();
    auto read = content::ReadLevelText("good.json", good, limits);
    for (auto& p : read.problems) ADD_FAILURE() << p;
    ASSERT_TRUE(read.level);
    EXPECT_EQ(read.level->roads.size(), 3u);
    // Scenery with "along" is a rule kept in scatters, while pieces with a position go to scenery.
    // The level's scenery[1] is therefore the cone, although the file lists it third; the indices
    // in the messages below are the file's own.
    EXPECT_EQ(read.level->scatters.size(), 1u);

    // Moving the truck to (300, 6) puts it on Island and cuts it off from both targets, and the
    // checkpoint is the one reported first. The goal moved to z = 52.5 would cover z 50.5 to 54.5,
    // past the bay's edge at 52.5. Two points 0.2 m apart already count as the same point.
    std::vector<Case> cases{
        {"[5, 0, 100]", "[5, 80, 100]",
         "bad.json: roads[0].points[1][1]: out of range -20..50 (80)"},
        {"[5, 0, 100]", "[9000, 0, 100]", "bad.json: roads[0].points[1][0]: out of range"},
        {"[[5, 0, 0], [5, 0, 100]", "[[5, 0, 0], [5, 0, 0.2]",
         "bad.json: roads[0].points[1]: lies on the point before it"},
        {"\"width\": 8, \"points\": [[5", "\"width\": 1, \"points\": [[5",
         "bad.json: roads[0].width: out of range"},
        {"\"width\": 8, \"points\": [[5", "\"widths\": [8], \"points\": [[5",
         "bad.json: roads[0].widths: must give one width for each point"},
        {"\"points\": [[300, 0, 0], [300, 0, 60]]", "\"points\": [[300, 0, 0]]",
         "bad.json: roads[2].points: must be a list of at least two points"},
        {"\"name\": \"Island\"", "\"name\": \"Yard\"",
         "bad.json: roads[2].name: the name \"Yard\" is used twice"},
        {"\"along\": \"Main\"", "\"along\": \"Mian\"",
         "bad.json: scenery[0].along: no road is named \"Mian\""},
        {"\"kind\": \"building\"", "\"kind\": \"castle\"",
         "bad.json: scenery[1].kind: unknown kind \"castle\""},
        {"[5, 2, 80]", "[40, 2, 80]",
         "bad.json: checkpoints[0].position: off every road (23.5 m from the nearest)"},
        {"[5, 0, 6]}", "[300, 0, 6]}",
         "bad.json: checkpoints[0].position: the checkpoint cannot be reached"},
        {"[45, 2, 50]", "[300, 2, 50]",
         "bad.json: triggers[0].position: the goal cannot be reached from the truck spawn along "
         "the roads"},
        {"[45, 2, 50]", "[45, 2, 52.5]",
         "bad.json: triggers[0].size: the goal \"Goal\" does not stand inside the parking bay"},
        {"[5, 0, 6]}", "[80, 0, 6]}",
         "bad.json: start: no road leaves the start yard round the truck's spawn by its gate"},
        {"[30, 0, 20]", "[7, 0, 40]",
         "bad.json: scenery[1].position: a solid building stands on the road"},
        {"\"position\": [40, 0, 50], \"yaw\": 90", "\"position\": [-40, 0, 50], \"yaw\": 90",
         "bad.json: triggers[0].size: the goal \"Goal\" does not stand inside"},
        {"\"position\": [40, 0, 50], \"yaw\": 90, \"width\": 5, \"length\": 13",
         "\"position\": [40, 0, 50], \"yaw\": 90, \"width\": 5, \"length\": 13, \"depth\": 1",
         "bad.json: parking.depth: unknown field"},
    };
    ExpectEachRefused(good, cases);
    // A cone on the road is there to be avoided, not a wall: it is not solid.
    EXPECT_FALSE(read.level->scenery[1].solid);
}

// A template holds references between its nodes. Copying has to redirect them to the matching
// nodes of the new copy, or two levels made from one template would act on each other.
TEST_F(LevelFilesTest, EachCopyOfATemplateRefersToItsOwnParts) {
    // The checks below rely on what this level contains: an intro, a trigger named Hitch0 and at
    // least one checkpoint. Another level can stand in only if it has them too.
    auto file = content::ReadLevelFile(content::LevelFilePath(LevelsDir(), 1, 8),
                                       content::GameplayLevelLimits());
    ASSERT_TRUE(file.level);
    TemplateRef level = content::MakeLevelTemplate("Level", *file.level);
    Node* a = level->Copy();
    Node* b = level->Copy();
    auto* detail = a->Get<trundlo::LevelDetail>();
    ASSERT_TRUE(detail);
    // The parent being this very copy shows that the reference was redirected and does not point
    // into the template.
    EXPECT_EQ(detail->levelData->parent(), a);
    // The level's contents and its intro are both switched off in a fresh copy, so something has
    // to activate them before they take part in play.
    EXPECT_FALSE(detail->levelData->isActive());
    EXPECT_TRUE(detail->startCutScene);
    EXPECT_FALSE(detail->startCutScene->isActive());
    EXPECT_EQ(detail->truckSpwaner->parent(), a);
    // The second copy exists for this check: the same field in two copies must lead to two
    // different nodes.
    EXPECT_NE(detail->levelData.get(), b->Get<trundlo::LevelDetail>()->levelData.get());
    auto* hitch = detail->levelData->Find("Hitch0")->Get<trundlo::TruckPosition>();
    ASSERT_TRUE(hitch);
    // The objects a trigger switches off are found within the same copy, directly under its level
    // data.
    for (auto& o : hitch->objectoff) EXPECT_EQ(o->parent(), detail->levelData.get());
    ASSERT_TRUE(detail->cp_manager);
    EXPECT_EQ(detail->cp_manager->checkPoints.size(), file.level->checkpoints.size());
    EXPECT_EQ(detail->cp_manager->checkPoints[0]->tag, "CheckPoint");
}

// Goes further than reading: each level is chosen as a player's choice would be, loaded in the
// real scene and run, which catches a file that reads well but fails once it is built.
TEST_F(LevelFilesTest, EveryShippedLevelStartsInTheGameplayScene) {
    content::RegisterScenes();
    auto& data = _Scripts::DataManager::Instance();
    const content::LevelCounts counts = content::ContentLevelCounts();
    for (auto [mode, count] : {std::pair{1, counts.modeOne}, std::pair{2, counts.modeTwo}}) {
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " level " + std::to_string(i));
            // Cleared for each level, so the error count below covers this level only.
            log.Clear();
            // The choice is stored before the scene loads, because the scene reads the mode and
            // level from the stored data as it starts.
            _Scripts::ChooseLevel(data, mode, i);
            World::Get().LoadSceneNow(2);
            StepSeconds(5);  // past the longest intro
            auto* gm = trundlo::GameManagar::Instance.get();
            // Both are asserted because the checks that follow read through the manager.
            ASSERT_TRUE(gm && gm->Level);
            EXPECT_EQ(gm->currentLevelIndex, i);
            EXPECT_TRUE(gm->TPSPlayer->isActive());
            EXPECT_TRUE(gm->playertruck);
            EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
        }
    }
}

TEST_F(LevelFilesTest, TheRunStartsWithTheWeatherPickedInTheMenu) {
    content::RegisterScenes();
    auto& data = _Scripts::DataManager::Instance();
    data.CurrentMode(1);
    // Rain first, then 0, so rain left on from the earlier load would show. The last value, 7,
    // names no weather and must start the run sunny.
    for (int weather : {2, 0, 7}) {
        SCOPED_TRACE(weather);
        data.CurrentWeather(weather);
        World::Get().LoadSceneNow(2);
        Step(2);
        auto* rain = World::Get().FindByPath("RainDrops");
        // The node has to be found in dry weather too: rain is switched on and off by activating
        // the node, not by creating it.
        ASSERT_TRUE(rain);
        EXPECT_EQ(rain->isActive(), weather == 2);
        EXPECT_EQ(trundlo::GameManagar::Instance->currentWeather,
                  weather == 2 ? trundlo::WeatherType::Rain : trundlo::WeatherType::Sunny);
    }
    EXPECT_TRUE(log.Contains("Stored weather 7 is not a weather; starting Sunny"));
}

// The gameplay scene with a copy of the content whose stored level has an unknown tag.
TEST_F(LevelFilesTest, ARunWhoseLevelFileIsBadPlaysLevelZeroInstead) {
    // Works on a copy in the scratch folder, so the shipped files are never written to.
    fs::path copy = fs::path(dataDir) / "content";
    fs::create_directories(copy);
    fs::copy(TRUNDLO_CONTENT_DIR "/levels", copy / "levels", fs::copy_options::recursive);
    fs::path bad = content::LevelFilePath((copy / "levels").string(), 1, 3);
    std::ifstream in(bad);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Closed before the same path is opened again for writing, which empties the file.
    in.close();
    // 15 is the length of the tag with its quotes. The result is still valid JSON, so the refusal
    // comes from the checker and not from parsing.
    text.replace(text.find("\"CompleteLevel\""), 15, "\"FinishLine\"");
    std::ofstream(bad) << text;
    ::setenv("TRUNDLO_CONTENT_DIR", copy.c_str(), 1);

    // The environment variable has just been pointed at the copy, and it must stay set until the
    // scene has loaded, since that is when the level files are read.
    auto& data = _Scripts::DataManager::Instance();
    data.CurrentMode(1);
    data.CurrentLevel(3);
    content::RegisterScenes();
    World::Get().LoadSceneNow(2);
    Step(2);
    ::unsetenv("TRUNDLO_CONTENT_DIR");

    // The checks wait until the variable has been unset, so an ASSERT that ends the test early
    // cannot leave later tests reading the damaged copy.
    EXPECT_TRUE(log.Contains(bad.string() + ": triggers["));
    EXPECT_TRUE(log.Contains("unknown tag \"FinishLine\""));
    EXPECT_TRUE(log.Contains("Level 3 of mode 1 cannot be played; playing level 0 instead"));
    auto* gm = trundlo::GameManagar::Instance.get();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(gm->Level);
    // The level at index 0 carries levelno 1, so this shows that the first level is the one being
    // played.
    EXPECT_EQ(gm->Level->levelno, 1);
    // The refused level does not shorten the list, so the indices of the levels after it stay as
    // they were.
    EXPECT_EQ(gm->_levelData.size(),
              static_cast<std::size_t>(content::ContentLevelCounts().modeOne));
    EXPECT_TRUE(gm->playertruck);
}

}  // namespace

namespace {

// START stands where an optional "start" object goes, and WithStart has to replace it before the
// text is valid JSON. Main begins at z = -4, behind the truck at z = 6, and runs out to z = 120.
// The spur, the lamp post and the pond lie well away, so each case can move one of them into the
// yard.
const char* kStartLevel = R"({
    "levelno": 1, "coin": 10, "musicIndex": 0, "cintainerindex": 0,
    "characterSpwaner": {"position": [2, 0, -3]},
    "truckSpwaner": {"position": [5, 0, 6], "yaw": 0},
    START
    "roads": [{"name": "Main", "width": 8, "points": [[5, 0, -4], [5, 0, 120]]},
              {"name": "Spur", "width": 8, "points": [[60, 0, 60], [100, 0, 60]]}],
    "junctions": [{"position": [5, 0, 110], "radius": 8}],
    "scenery": [{"kind": "tree", "along": "Main", "every": 6, "offset": 9, "seed": 3},
                {"kind": "lamp_post", "position": [30, 0, 60]}],
    "objects": [{"name": "Pond", "shape": "plane", "look": "water", "position": [80, 0.01, -40],
                 "size": [20, 0.01, 20]}],
    "triggers": [{"name": "Goal", "tag": "CompleteLevel", "position": [5, 2, 100], "size": [4, 4, 1]}]
})";

// The comma is added here, so callers pass the bare "start" member. An empty string removes the
// placeholder and leaves a level that says nothing about its yard.
std::string WithStart(const std::string& start) {
    std::string text = kStartLevel;
    text.replace(text.find("START"), 5, start.empty() ? "" : start + ",");
    return text;
}

}  // namespace

// A bad "start" does not refuse the level. Each value that cannot be used falls back on its own
// and leaves one note, while the usable values beside it are kept.
TEST_F(LevelFilesTest, TheStartYardIsReadWithADefaultForEachValueItCannotUse) {
    struct StartCase {
        std::string start;
        std::string kind;
        Vector3 position;
        float yaw;
        std::string note;  // how the one note begins; empty: none
    };
    // A yard that does not say where it is stands round the truck's spawn (its truck spot 2 m
    // behind its middle): the files written before yards keep playing.
    const Vector3 round{5, 0, 8};
    // In the farm cases only the bad value is replaced: a yaw of 900 becomes 0, and a position
    // with "x" in it becomes the place round the spawn, while the kind stays farm. A kind that is
    // missing, unknown or not a string gives a depot, and so does a "start" that is not an object.
    std::vector<StartCase> cases{
        {"", "depot", round, 0, ""},
        {R"("start": {"kind": "quarry", "position": [5, 0, 8], "yaw": 0})", "quarry", round, 0, ""},
        {R"("start": {"kind": "castle", "position": [5, 0, 8]})", "depot", round, 0,
         "s.json: start.kind: unknown kind \"castle\""},
        {R"("start": {"position": [5, 0, 8]})", "depot", round, 0, "s.json: start.kind: missing"},
        {R"("start": {"kind": 7, "position": [5, 0, 8]})", "depot", round, 0,
         "s.json: start.kind: unknown kind 7"},
        {R"("start": {"kind": "farm", "position": [5, "x", 8]})", "farm", round, 0,
         "s.json: start.position: must be three numbers"},
        {R"("start": {"kind": "farm", "position": [5, 0, 8], "yaw": 900})", "farm", round, 0,
         "s.json: start.yaw: must be a number from -360 to 360 (900)"},
        {R"("start": "sawmill")", "depot", round, 0, "s.json: start: must be an object"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.start);
        auto result =
            content::ReadLevelText("s.json", WithStart(c.start), content::GameplayLevelLimits());
        for (auto& p : result.problems) ADD_FAILURE() << p;
        ASSERT_TRUE(result.level);
        const content::StartYardSpec& yard = result.level->start;
        EXPECT_EQ(yard.kind, c.kind);
        EXPECT_NEAR(Vector3::Distance(yard.position, c.position), 0, 1e-4f);
        EXPECT_FLOAT_EQ(yard.yaw, c.yaw);
        if (c.note.empty()) {
            EXPECT_TRUE(result.notes.empty());
        } else {
            // Exactly one note: one bad value must not set off further notes about the rest of the
            // yard.
            ASSERT_EQ(result.notes.size(), 1u);
            EXPECT_EQ(result.notes[0].rfind(c.note, 0), 0u) << result.notes[0];
        }
    }
    // The scattered trees keep out of the yard; the road's own start is under its paving.
    auto read = content::ReadLevelText("s.json", WithStart(""), content::GameplayLevelLimits());
    ASSERT_TRUE(read.level);
    // The layout is where the scatter rule becomes single trees. With one every 6 m along a road
    // that starts inside the yard, some would land in it if the yard were not left out.
    auto layout = content::MakeLevelLayout(*read.level);
    for (const content::SceneryItem& item : layout->scenery)
        EXPECT_GT(content::DistanceOutside(content::YardGround(read.level->start), item.position),
                  0)
            << item.kind << " at " << item.position.x << ", " << item.position.z;
}

// Unlike a value that cannot be read, which gets a default, a yard that can be read but collides
// with the rest of the level refuses the file.
TEST_F(LevelFilesTest, AStartYardInTheWayOfTheLevelIsRefused) {
    // Gives outright the place the default would choose, 2 m ahead of the truck at z = 6, so that
    // the first case has a position to change.
    const std::string placed = R"("start": {"kind": "depot", "position": [5, 0, 8], "yaw": 0})";
    // A road may start in the yard and run out of it, as Main does. Spur laid across it at z = 0
    // is refused, and so is a Main that doubles back to z = -30. The last object case swaps the
    // water look for "solid", so the same pond is reported as a solid object and not as water.
    std::vector<Case> cases{
        {"\"position\": [5, 0, 8]", "\"position\": [60, 0, 50]",
         "bad.json: truckSpwaner.position: does not stand inside the start yard"},
        {"\"position\": [2, 0, -3]", "\"position\": [-9, 0, 2]",
         "bad.json: characterSpwaner.position: stands on the start yard's props"},
        {"\"position\": [30, 0, 60]", "\"position\": [12, 0, 12]",
         "bad.json: scenery[1].position: a lamp_post stands in the start yard"},
        {"[[60, 0, 60], [100, 0, 60]]", "[[-20, 0, 0], [30, 0, 0]]",
         "bad.json: start.position: the start yard stands on the road \"Spur\""},
        {"[[5, 0, -4], [5, 0, 120]]", "[[5, 0, 20], [5, 0, -30], [5, 0, 120]]",
         "bad.json: start.position: the start yard stands on the road \"Main\", which must leave "
         "it"},
        {"[80, 0.01, -40]", "[20, 0.01, -5]",
         "bad.json: start.position: the start yard stands in the water \"Pond\""},
        {"\"look\": \"water\", \"position\": [80, 0.01, -40]",
         "\"solid\": true, \"position\": [-4, 1, 20]",
         "bad.json: objects[0].position: the solid object \"Pond\" stands in the start yard"},
        {"[5, 0, 110], \"radius\": 8", "[5, 0, 30], \"radius\": 8",
         "bad.json: junctions[0].position: the junction is in the start yard"},
    };
    ExpectEachRefused(WithStart(placed), cases);
}

TEST_F(LevelFilesTest, EachLevelStartsInAYardOfItsOwnClearOfItsScenery) {
    const content::LevelCounts counts = content::ContentLevelCounts();
    for (auto [mode, count] : {std::pair{1, counts.modeOne}, std::pair{2, counts.modeTwo}}) {
        // Declared inside the mode loop, so each mode starts with nothing to compare and its first
        // level is not held against the last one of the other mode.
        std::optional<content::StartYardSpec> before;
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " level " + std::to_string(i));
            auto file = content::ReadLevelFile(content::LevelFilePath(LevelsDir(), mode, i),
                                               content::GameplayLevelLimits());
            ASSERT_TRUE(file.level);
            const content::StartYardSpec& yard = file.level->start;
            // Shipped files must state their yard. The fallback round the truck's spawn would also
            // load, so without this check a file lacking one would go unnoticed.
            EXPECT_TRUE(yard.placed) << "the file says where it starts";
            EXPECT_TRUE(file.notes.empty());
            // The walker and the truck clear of the yard's props, every piece of scenery,
            // listed or scattered, outside it.
            EXPECT_GE(content::DistanceToYardProps(yard, file.level->truckSpwaner.position), 5);
            EXPECT_GE(content::DistanceToYardProps(yard, file.level->characterSpwaner.position),
                      0.8f);
            auto layout = content::MakeLevelLayout(*file.level);
            // The distance is taken from a piece's centre, so it has to exceed the piece's radius
            // for the whole piece to be clear. The millimetre taken off allows for rounding.
            for (const content::SceneryItem& item : layout->scenery)
                EXPECT_GT(content::DistanceOutside(content::YardGround(yard), item.position),
                          content::SceneryRadius(item) - 1e-3f)
                    << item.kind << " at " << item.position.x << ", " << item.position.z;
            if (before) {
                // Only neighbouring levels are compared, so a kind may come back later in the same
                // mode.
                EXPECT_NE(yard.kind, before->kind);
                // The same place means within 5 m and within 10 degrees of heading. remainder()
                // wraps the difference into -180 to 180: yaws of 358 and 3 differ by 355, which
                // becomes -5, so they count as nearly the same heading.
                bool samePlace = Vector3::Distance(yard.position, before->position) < 5 &&
                                 std::fabs(std::remainder(yard.yaw - before->yaw, 360.0f)) < 10;
                EXPECT_FALSE(samePlace);
            }
            // Stored as a copy, because `yard` refers into `file`, which is gone when this turn of
            // the loop ends.
            before = yard;
        }
    }
}
