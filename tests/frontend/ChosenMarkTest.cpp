// What the player has chosen shows as chosen: a tick on the chosen picture and on the chosen
// gender, and a selection wash in its button's rounded shape.
#include <algorithm>
#include <cmath>

#include "app/frontend/FrontEnd.h"
#include "app/frontend/SpriteStyle.h"
#include "app/frontend/UiLayout.h"
#include "content/menu/MenuData.h"
#include "platform/engine/ui/Picture.h"
#include "platform/engine/ui/Widgets.h"
#include "tests/support/FirstRun.h"
#include "tests/support/OnScreenTest.h"

namespace {

using namespace engine;
using frontend::UiLayout;
using frontend::UiNode;

class ChosenMarkTest : public desktop_test::OnScreenTest {
  protected:
    void SetUp() override {
        fe.SetScreen(2532, 1170, 3);
        desktop_test::OnScreenTest::SetUp();
    }
    // Whether the tick of `path` is drawn, whole on the screen.
    bool TickShown(const std::string& path) {
        UiLayout layout = fe.Layout();
        const Node* tick = World::Get().FindByPath(path + "/Tick");
        if (!tick) tick = World::Get().FindByPath(path + "/Highlight/Tick");
        for (const UiNode& n : layout.nodes)
            if (n.object == tick)
                return n.alpha > 0 && n.screen.x >= 0 && n.screen.y >= 0 &&
                       n.screen.x + n.screen.width <= 2532 &&
                       n.screen.y + n.screen.height <= 1170 &&
                       SpriteKinds::Of(tick->Get<Image>()->sprite) == SpriteKind::Tick;
        return false;
    }
    frontend::FrontEnd fe{nullptr};
};

TEST_F(ChosenMarkTest, TheChosenGenderAndPictureCarryATick) {
    ToTheProfileForm();
    Run("click MenuCanvas/ProfilePanel/FemaleBtn\nwait 0.1");
    EXPECT_TRUE(TickShown("MenuCanvas/ProfilePanel/FemaleBtn"));
    EXPECT_FALSE(TickShown("MenuCanvas/ProfilePanel/MaleBtn"));
    Run("click MenuCanvas/ProfilePanel/MaleBtn\nwait 0.1");
    EXPECT_TRUE(TickShown("MenuCanvas/ProfilePanel/MaleBtn"));
    EXPECT_FALSE(TickShown("MenuCanvas/ProfilePanel/FemaleBtn"));

    SaveTheProfile();
    Run("click MenuCanvas/AvatarPanel/Avatar2\nwait 0.1");
    EXPECT_TRUE(TickShown("MenuCanvas/AvatarPanel/Avatar2"));
    EXPECT_FALSE(TickShown("MenuCanvas/AvatarPanel/Avatar1"));
    // The wash follows the button's rounded corners, so no square corner sticks out of it.
    const Node* wash = World::Get().FindByPath("MenuCanvas/AvatarPanel/Avatar2/Highlight");
    ASSERT_TRUE(wash);
    EXPECT_EQ(frontend::StyleOf(wash->Get<Image>()->sprite, wash->Get<Image>()->color).shape,
              SpriteKind::Rounded);
}

// The garage's thumbnails show each truck in its own paint: the picture's colour, as the button
// draws it, is nearer its own truck's paint than any other's.
TEST_F(ChosenMarkTest, EachThumbnailShowsItsTrucksOwnPaint) {
    content::MenuData data;
    content::ReadTrucksFile(TRUNDLO_CONTENT_DIR "/data/menu", data);
    ASSERT_GE(data.trucks.size(), 2u);
    ToTheProfileForm();
    SaveTheProfile();
    Run(testing_support::kProfileSavedToMainMenu);
    Run("click MenuCanvas/MainPanel/GarageBtn\nwait 1");
    auto distance = [](Color a, Color b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); };
    for (std::size_t i = 0; i < data.trucks.size(); ++i) {
        SCOPED_TRACE(data.trucks[i].name);
        const Node* button =
            World::Get().FindByPath("MenuCanvas/GaragePanel/Truck" + std::to_string(i));
        ASSERT_TRUE(button);
        const Image* image = button->Get<Image>();
        const Picture* picture = PictureBook::Find(image->sprite);
        ASSERT_TRUE(picture);
        // However lit, a face of the body has the paint's hue: the cab's boxes at the least.
        auto hueOf = [](Color c) {
            float top = std::max({c.r, c.g, c.b, 1e-3f});
            return Color{c.r / top, c.g / top, c.b / top, 1};
        };
        Color paint = hueOf(data.trucks[i].paint);
        int lit = 0, body = 0;
        for (const PictureShape& shape : picture->shapes) {
            Color c = shape.color;
            c = {c.r * image->color.r, c.g * image->color.g, c.b * image->color.b, 1};
            if (std::max({c.r, c.g, c.b}) < 0.15f) continue;  // tyres, shadow and glass
            ++lit;
            if (distance(hueOf(c), paint) < 0.12f) ++body;
        }
        EXPECT_GE(body, 12) << body << " of " << lit << " faces in its paint";
    }
}

// A locked driver's lock stands beside the figure shown in the screen's middle, not on it.
TEST_F(ChosenMarkTest, TheLockStandsBesideTheFigureNotOnItsFace) {
    ToTheProfileForm();
    SaveTheProfile();
    Run(testing_support::kProfileSavedToMainMenu);
    Run(R"(click MenuCanvas/MainPanel/GarageBtn
wait 1
click MenuCanvas/GaragePanel/SelectBtn
wait 1
click MenuCanvas/DriverPanel/NextBtn
wait 1)");
    CloseAdvert();
    UiLayout layout = fe.Layout();
    const Node* lock = World::Get().FindByPath("MenuCanvas/DriverPanel/LockImage");
    const UiNode* shown = nullptr;
    for (const UiNode& n : layout.nodes)
        if (n.object == lock && n.alpha > 0) shown = &n;
    ASSERT_TRUE(shown) << "the second driver is locked";
    // The figure stands in the middle tenth of the screen's width.
    EXPECT_GE(shown->screen.x, 2532 * 0.55f) << "clear of the figure";
}

}  // namespace
