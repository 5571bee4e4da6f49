// A panel that opens over the screen hides or dims what is under it: nothing of the screen
// beneath reads through its cards and tiles, and the HUD under the win panel is dimmed.
#include <functional>
#include <memory>

#include "app/frontend/FrameRenderer.h"
#include "app/frontend/UiHitTest.h"
#include "app/frontend/text/TextRasterizer.h"
#include "platform/engine/ui/Canvas.h"
#include "tests/support/FirstRun.h"
#include "tests/support/OnScreenTest.h"

namespace {

using namespace engine;
using frontend::PixelImage;
using frontend::UiLayout;

class ModalPanelTest : public desktop_test::RenderedOnScreenTest {
  protected:
    PixelImage Frame(Rect& probe, const std::string& path) {
        const UiLayout& layout = Render();
        Node* o = World::Get().FindByPath(path);
        probe = {};
        for (const auto& n : layout.nodes)
            if (n.object == o) probe = n.screen;
        return Shown();
    }
    // The inner part of a card: its rounded corners show the backdrop.
    static Rect Inner(const Rect& r) {
        return {r.x + r.width * 0.2f, r.y + r.height * 0.2f, r.width * 0.6f, r.height * 0.6f};
    }
    static bool Apart(frontend::Pixel p, frontend::Pixel q) {
        auto d = [](int u, int v) { return u > v ? u - v : v - u; };
        return d(frontend::Red(p), frontend::Red(q)) > 2 ||
               d(frontend::Green(p), frontend::Green(q)) > 2 ||
               d(frontend::Blue(p), frontend::Blue(q)) > 2;
    }
    // Pixels of `probe` that differ between two frames.
    static int Differing(const PixelImage& a, const PixelImage& b, const Rect& probe) {
        int differing = 0;
        for (int y = static_cast<int>(probe.y); y < static_cast<int>(probe.y + probe.height); ++y)
            for (int x = static_cast<int>(probe.x); x < static_cast<int>(probe.x + probe.width);
                 ++x)
                if (Apart(a.At(x, y), b.At(x, y))) ++differing;
        return differing;
    }
    // `path` looks the same whatever `under` shows beneath it.
    void ExpectCovers(const std::string& path, const std::function<void(bool)>& under) {
        Rect probe, again;
        PixelImage with = Frame(probe, path);
        under(false);
        PixelImage without = Frame(again, path);
        under(true);
        ASSERT_GT(probe.width, 0) << path << " is on screen";
        EXPECT_EQ(Differing(with, without, Inner(probe)), 0) << path << " lets the screen through";
    }
    // Whether a press on the middle of the button at `path` reaches it.
    bool Pressed(const std::string& path) {
        const UiLayout& layout = Render();
        Node* o = World::Get().FindByPath(path);
        for (const auto& n : layout.nodes)
            if (n.object == o) return frontend::HitTest(layout, n.screen.center()).clickTarget == o;
        return false;
    }
    static void Show(const std::string& path, bool shown) {
        World::Get().FindByPath(path)->Activate(shown);
    }
    // The 3D world: every root that is not a canvas.
    static void ShowWorld(bool shown) {
        for (Node* root : World::Get().Roots())
            if (!root->Get<Canvas>() && root->isActive() != shown) root->Activate(shown);
    }

    void TearDown() override {
        renderer_.reset();  // while its GL context is still there
        desktop_test::RenderedOnScreenTest::TearDown();
    }
    const UiLayout& Render() {
        if (!renderer_) renderer_ = std::make_unique<frontend::FrameRenderer>(text_);
        return renderer_->Render(kW, kH);
    }

  private:
    frontend::BlockTextRasterizer text_;
    std::unique_ptr<frontend::FrameRenderer> renderer_;
};

TEST_F(ModalPanelTest, TheDailyRewardHidesTheFirstRunsProfileFormAndTheMainPanel) {
    ToTheProfileForm();
    Run("expect MenuCanvas/ProfilePanel active\nexpect MenuCanvas/DailyRewardPanel active");
    auto profile = [](bool shown) { Show("MenuCanvas/ProfilePanel", shown); };
    ExpectCovers("MenuCanvas/DailyRewardPanel", profile);

    SaveTheProfile();
    Run(testing_support::kProfileSavedToDailyReward);
    EXPECT_FALSE(Pressed("MenuCanvas/MainPanel/PlayBtn")) << "the panel takes the press";
    auto main = [](bool shown) { Show("MenuCanvas/MainPanel", shown); };
    for (const char* day : {"Day1", "Day3", "Day4"})
        ExpectCovers(std::string("MenuCanvas/DailyRewardPanel/") + day, main);
    // The balance the coins fly to reads on the panel, and counts up with the claim.
    Run(R"(click MenuCanvas/DailyRewardPanel/Day1
wait 2.5
expect MenuCanvas/MainPanel/CoinsText text "200$"
expect MenuCanvas/DailyRewardPanel/CoinsText text "200$")");
}

TEST_F(ModalPanelTest, TheLevelListsLockedTilesHideTheGarageBehindThem) {
    ToTheProfileForm();
    SaveTheProfile();
    Run(std::string(testing_support::kProfileSavedToMainMenu) +
        R"(click MenuCanvas/MainPanel/PlayBtn
click MenuCanvas/GaragePanel/SelectBtn
click MenuCanvas/DriverPanel/SelectBtn
click MenuCanvas/CharacterPanel/SelectBtn
click MenuCanvas/ModePanel/Mode1Btn
click MenuCanvas/ModePanel/NextBtn
click MenuCanvas/WeatherPanel/SunnyBtn
click MenuCanvas/WeatherPanel/NextBtn
wait 1
expect MenuCanvas/LevelPanel active
expect-button MenuCanvas/LevelPanel/Level4 disabled)");
    for (const char* tile : {"Level3", "Level4", "Level10"})
        ExpectCovers(std::string("MenuCanvas/LevelPanel/") + tile, ShowWorld);
}

TEST_F(ModalPanelTest, TheWinPanelDimsTheHudAndTakesItsPresses) {
    Run("wait 7");
    CloseAdvert();
    Run(std::string(desktop_test::kDriveScript) + "wait 1");
    Rect pause;
    PixelImage bright = Frame(pause, "GameplayCanvas/HudPanel/PauseButton");
    Show("GameplayCanvas/WinPanel", true);
    Rect same;
    PixelImage dimmed = Frame(same, "GameplayCanvas/HudPanel/PauseButton");
    ASSERT_GT(pause.width, 0);
    auto level = [](frontend::Pixel p) {
        return frontend::Red(p) + frontend::Green(p) + frontend::Blue(p);
    };
    Vector2 at = pause.center();
    int x = static_cast<int>(pause.x + 6), y = static_cast<int>(at.y);
    EXPECT_LE(level(dimmed.At(x, y)), level(bright.At(x, y)) / 2) << "the HUD is dimmed";
    EXPECT_FALSE(Pressed("GameplayCanvas/HudPanel/PauseButton")) << "the panel takes the press";
}

}  // namespace
