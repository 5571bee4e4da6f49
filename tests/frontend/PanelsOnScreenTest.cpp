// Moments as the player sees them with the banners up: on a 16:9 window and on a phone, coins
// fly from the gain to the balance and the alert box is 80 % of the canvas wide; in a level, the
// HUD steps aside while a cutscene films.
#include <cmath>
#include <map>

#include "app/frontend/FrontEnd.h"
#include "app/frontend/UiLayout.h"
#include "platform/engine/ui/Widgets.h"
#include "tests/support/FirstRun.h"
#include "tests/support/OnScreenTest.h"

namespace {

using namespace engine;
using frontend::UiLayout;
using frontend::UiNode;

using desktop_test::ScreenShape;

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class PanelsOnScreenTest : public desktop_test::OnScreenTest,
                           public ::testing::WithParamInterface<ScreenShape> {
  protected:
    void SetUp() override {
        fe.SetScreen(GetParam().width, GetParam().height, GetParam().density);
        desktop_test::OnScreenTest::SetUp();
    }
    // The first run through the profile to the main panel, the daily reward open over it.
    void ToTheDailyReward() {
        ToTheProfileForm();
        SaveTheProfile();
        Run(testing_support::kProfileSavedToDailyReward);
    }
    static const UiNode* Placed(const UiLayout& layout, const Node* o) {
        for (const UiNode& n : layout.nodes)
            if (n.object == o) return &n;
        return nullptr;
    }
    static Vector2 CentreOf(const UiLayout& layout, const std::string& path) {
        const UiNode* n = Placed(layout, World::Get().FindByPath(path));
        return n ? n->screen.center() : Vector2{-1e6f, -1e6f};
    }
    frontend::FrontEnd fe{nullptr};
};

TEST_P(PanelsOnScreenTest, ClaimedCoinsBurstAtTheDayAndLandOnTheBalance) {
    {
        ToTheDailyReward();
        UiLayout before = fe.Layout();
        Vector2 day = CentreOf(before, "MenuCanvas/DailyRewardPanel/Day1");
        Vector2 balance = CentreOf(before, "MenuCanvas/MainPanel/CoinIcon");
        float unit = before.canvases.front().scale;  // pixels per canvas unit
        Run("click MenuCanvas/DailyRewardPanel/Day1");

        // Each coin's first and last place on screen while it flies.
        std::map<const Node*, std::pair<Vector2, Vector2>> flights;
        for (int frame = 0; frame < 120; ++frame) {
            UiLayout now = fe.Layout();
            for (const UiNode& n : now.nodes) {
                // The flying coins are the coin images right under the canvas.
                auto* img = n.object->Get<Image>();
                if (!img || img->sprite != "coin" || !n.object->parent() ||
                    !n.object->parent()->Get<Canvas>())
                    continue;
                auto [it, fresh] = flights.try_emplace(n.object, n.screen.center(), Vector2{});
                it->second.second = n.screen.center();
            }
            Run("wait 0.0167");
        }
        ASSERT_EQ(flights.size(), 5u) << "five coins a burst";
        float journey = Distance(day, balance);
        ASSERT_GT(journey, 200 * unit) << "the day and the balance stand apart";
        for (auto& [coin, places] : flights) {
            EXPECT_LE(Distance(places.first, day), 150 * 1.42f * unit + 1)
                << "bursts within the spread round the claimed day";
            EXPECT_LE(Distance(places.second, balance), 0.2f * journey)
                << "lands on the balance display";
        }
    }
}

TEST_P(PanelsOnScreenTest, TheAlertBoxIsFourFifthsOfTheCanvasWide) {
    {
        ToTheDailyReward();
        Run(R"(alert ok "Notice" "A message long enough to wrap onto a second line of the box")");
        UiLayout layout = fe.Layout();
        const UiNode* box = Placed(
            layout, World::Get().FindByPath("MenuCanvas/AlertMessage/AlertPanel/DialogueBox"));
        ASSERT_TRUE(box);
        const frontend::CanvasPlacement& canvas =
            layout.canvases[static_cast<std::size_t>(box->canvas)];
        EXPECT_NEAR(box->screen.width / (canvas.canvasRect.width * canvas.scale), 0.8f, 0.005f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PanelsOnScreenTest,
                         ::testing::ValuesIn(desktop_test::kWindowAndPhone),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// What of the level's HUD a player sees (drawn, and pressable where it is a button).
class HudOnScreenTest : public desktop_test::OnScreenTest {
  protected:
    bool Seen(const std::string& path) const {
        UiLayout layout = UiLayout::Build(1280, 720);
        Node* o = World::Get().FindByPath("GameplayCanvas/HudPanel/" + path);
        for (const UiNode& n : layout.nodes)
            if (n.object == o) return n.alpha > 0 && n.interactable && n.blocksPointer;
        return false;
    }
};

TEST_F(HudOnScreenTest, TheHudStepsAsideWhileACutsceneFilmsAndOnlyItsSkipStays) {
    Run("wait 7");
    CloseAdvert();
    Run("choose mode 1\nchoose level 1\nchoose truck 0\nload-scene 2\nwait 1");
    ASSERT_NO_FATAL_FAILURE(Run("expect GameplayCanvas/HudPanel/SkipButton active"));
    EXPECT_FALSE(Seen("PauseButton")) << "the intro";
    EXPECT_FALSE(Seen("LevelText")) << "the intro";
    EXPECT_TRUE(Seen("SkipButton")) << "the intro's own skip";

    Run(R"(wait 3
expect Level1_1(Clone)/StartCutScene inactive
expect GameplayCanvas/HudPanel/LevelText text "2")");
    EXPECT_TRUE(Seen("PauseButton")) << "on foot after the intro";
    EXPECT_TRUE(Seen("LevelText")) << "on foot after the intro";

    Run(R"(choose level 7
load-scene 2
wait 0.5
walkto PlayerChange 5
wait 1
click GameplayCanvas/DriveCanvas/StartButton
moveto Truck_RoadRunner(Clone) -29 0 184.9
wait 0.1
expect Level1_7(Clone)/Content/ViewpointScene active)");
    EXPECT_FALSE(Seen("PauseButton")) << "a viewpoint on the route";
    Run("wait 6.5\nexpect Level1_7(Clone)/Content/ViewpointScene inactive");
    EXPECT_TRUE(Seen("PauseButton")) << "driving on";
}

}  // namespace
