// The menu's moments as the player sees them on a 16:9 window and on a phone with the banners
// up: coins fly from the gain to the balance, and the alert box is 80 % of the canvas wide.
#include <cmath>
#include <map>

#include "app/frontend/FrontEnd.h"
#include "app/frontend/UiLayout.h"
#include "platform/engine/ui/Widgets.h"
#include "tests/support/OnScreenTest.h"

namespace {

using namespace engine;
using frontend::UiLayout;
using frontend::UiNode;

struct Shape {
    const char* name;
    int width, height;
    float density;
};
const Shape kShapes[] = {
    {"1280x720 window", 1280, 720, 1},
    {"844x390 phone at three pixels a dp", 2532, 1170, 3},
};

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class PanelsOnScreenTest : public desktop_test::OnScreenTest,
                           public ::testing::WithParamInterface<Shape> {
  protected:
    void SetUp() override {
        fe.SetScreen(GetParam().width, GetParam().height, GetParam().density);
        OnScreenTest::SetUp();
    }
    // The first run through the profile to the main panel, the daily reward open over it.
    void ToTheDailyReward() {
        Run("wait 20");
        CloseAdvert();
        Run(R"(type MenuCanvas/ProfilePanel/NameInput "Rosa Diesel"
click MenuCanvas/ProfilePanel/SaveBtn
wait 1)");
        CloseAdvert();
        Run(R"(click MenuCanvas/AvatarPanel/SaveBtn
click MenuCanvas/FlagPanel/SaveBtn
click MenuCanvas/PlayerInfoPanel/ContinueBtn
click MenuCanvas/PrivacyPanel/AcceptBtn
wait 0.5
expect MenuCanvas/MainPanel active
expect MenuCanvas/DailyRewardPanel active)");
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

INSTANTIATE_TEST_SUITE_P(Shapes, PanelsOnScreenTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) {
                             return info.param.width == 1280 ? std::string("Window")
                                                             : std::string("Phone");
                         });

}  // namespace
