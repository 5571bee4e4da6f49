// The gameplay canvas as built: the dashboard and the off-road hint stay clear of every control
// and hint a player sees while driving, and the win panel names each of its figures.
#include "content/gameplay/GameplaySceneParts.h"
#include "game/gameplay/DriveDashboard.h"
#include "game/gameplay/GameManagar.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// Builds the gameplay canvas round a bare GameManagar, with no scene loaded, and checks the layout
// by geometry alone. RectOf turns a node's path into its rectangle on the canvas and Overlap
// compares two of them. The captions are found by path, while their figures are reached through
// the manager's own text pointers.
class GameplayHudTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        gm = Node::Create("GM")->Add<trundlo::GameManagar>();
        canvas = content::BuildGameplayCanvas(*gm);
    }
    // A missing node fails the test by its path, but an empty Rect comes back so that the
    // remaining paths are still checked.
    Rect RectOf(const std::string& path) const {
        Node* o = canvas->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->Get<UiRect>()->CanvasRect() : Rect{};
    }
    // The comparisons are strict, so rectangles that only share an edge do not overlap: one from x
    // 0 to 100 and one from 100 to 200 pass.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }

    trundlo::GameManagar* gm = nullptr;
    Node* canvas = nullptr;
};

TEST_F(GameplayHudTest, TheDashboardCoversNoControlOrHint) {
    const std::string drive = "DriveCanvas/DriveControls/";
    ASSERT_NE(canvas->Find(drive + "Dashboard")->Get<trundlo::DriveDashboard>(), nullptr);
    std::vector<std::string> ours{drive + "Dashboard", drive + "OffRoadHint"};
    std::vector<std::string> theirs{"HudPanel/LevelText",
                                    "HudPanel/PauseButton",
                                    "HudPanel/RespawnButton",
                                    "HudPanel/MusicPauseButton",
                                    "HudPanel/WeatherRainButton",
                                    "HudPanel/TurnLeftHint",
                                    "HudPanel/TurnRightHint",
                                    "HudPanel/SkipButton",
                                    drive + "ButtonGroup/TouchSteering",
                                    drive + "ButtonGroup/SteeringWheel",
                                    drive + "ButtonGroup/GasButton",
                                    drive + "ButtonGroup/BrakeButton",
                                    drive + "GearButton",
                                    drive + "RaceButton",
                                    drive + "HandHint"};
    // Each of the two is held against the fifteen others and the 1920 by 1080 canvas, but not
    // against the other of the pair.
    for (const std::string& a : ours) {
        Rect r = RectOf(a);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 1920 && r.y + r.height <= 1080) << a;
        for (const std::string& b : theirs) EXPECT_FALSE(Overlap(r, RectOf(b))) << a << " / " << b;
    }
    // Presses go through it to whatever is beneath.
    for (Node* o : {canvas->Find(drive + "Dashboard"), canvas->Find(drive + "OffRoadHint")})
        EXPECT_FALSE(o->Get<Image>()->takesPointer) << o->name;
}

// Beside it on its row, or over it in its column: read before the figure either way.
TEST_F(GameplayHudTest, EachWinPanelFigureHasACaptionReadBeforeIt) {
    for (auto [caption, figure] : {std::pair{"LevelCoinsLabel", gm->leveltextcom.get()},
                                   std::pair{"TotalCoinsLabel", gm->totalcointextcom.get()}}) {
        Node* label = canvas->Find(std::string("WinPanel/") + caption);
        ASSERT_TRUE(label && figure) << caption;
        EXPECT_FALSE(label->Get<Text>()->text.empty());
        Rect l = label->Get<UiRect>()->CanvasRect(),
             f = figure->node()->Get<UiRect>()->CanvasRect();
        EXPECT_FALSE(Overlap(l, f)) << caption;
        // The centres must be exactly equal: a caption half a unit off its figure's centre line is
        // not beside it.
        bool beside = l.x + l.width <= f.x && l.center().y == f.center().y;
        // Here y grows downward: a caption at y 100 with height 40 is over a figure that starts at
        // 140 or lower, provided their columns share some width.
        bool over = l.y + l.height <= f.y && l.x < f.x + f.width && f.x < l.x + l.width;
        EXPECT_TRUE(beside || over) << caption << " reads before its figure";
    }
}

}  // namespace
