// Labels as the player reads them on a 16:9 window and on a phone: each button's label stays
// inside its button less the padding, and a button keeps clear of its neighbours.
#include <memory>

#include "app/desktop/sdl/TtfTextRasterizer.h"
#include "app/frontend/FrontEnd.h"
#include "app/frontend/UiLayout.h"
#include "app/frontend/WidgetPainter.h"
#include "app/frontend/text/StbTextRasterizer.h"
#include "platform/engine/ui/TextLayout.h"
#include "platform/engine/ui/Widgets.h"
#include "tests/support/FirstRun.h"
#include "tests/support/OnScreenTest.h"

namespace {

using namespace engine;
using frontend::LabelFit;
using frontend::UiLayout;
using frontend::UiNode;

// The metrics the painter's atlas answers with, straight from the font.
class FontMetrics : public TextMetrics {
  public:
    // Only a reference is kept, so the rasterizer must outlive this object.
    explicit FontMetrics(frontend::TextRasterizer& font) : font_(font) {}
    LineMetrics Line(int size) override {
        // The namespace is needed: a bare FontMetrics would name this adapter and not the
        // rasterizer's own struct.
        frontend::FontMetrics m = font_.Metrics(size);
        return {static_cast<float>(m.ascent), static_cast<float>(m.descent),
                static_cast<float>(m.lineHeight)};
    }
    float Advance(char32_t c, int size) override { return font_.Glyph(c, size).advance; }
    float Kerning(char32_t l, char32_t r, int size) override { return font_.Kerning(l, r, size); }

  private:
    frontend::TextRasterizer& font_;
};

using desktop_test::ScreenShape;

// Each test runs once for every shape in the parameter list. The front end supplies the layout,
// while the font and its metrics work out the size a label takes in it.
class LabelsOnScreenTest : public desktop_test::OnScreenTest,
                           public ::testing::WithParamInterface<ScreenShape> {
  protected:
    void SetUp() override {
        fe.SetScreen(GetParam().width, GetParam().height, GetParam().density);
        desktop_test::OnScreenTest::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // asked for here before going on.
        if (HasFatalFailure()) return;
        std::string error;
        font =
            frontend::OpenStbTextRasterizer(desktop::TtfTextRasterizer::DefaultFontPath(), error);
        ASSERT_TRUE(font) << error;
        // Made after the check above, since it dereferences the font.
        metrics = std::make_unique<FontMetrics>(*font);
    }
    void ToTheMainMenu() {
        // The steps depend on their order: each starts from the screen the one before leaves open.
        ToTheProfileForm();
        SaveTheProfile();
        Run(testing_support::kProfileSavedToMainMenu);
    }
    // The result points into the layout's own list, so the layout must be kept in a variable for
    // as long as the pointer is used. Null means that the node has no place in this layout.
    static const UiNode* Placed(const UiLayout& layout, const std::string& path) {
        const Node* o = World::Get().FindByPath(path);
        for (const UiNode& n : layout.nodes)
            if (n.object == o) return &n;
        return nullptr;
    }
    frontend::FrontEnd fe{nullptr};
    // Declared before the metrics, which refer to it: members are destroyed in reverse order, so
    // the metrics go first.
    std::unique_ptr<frontend::TextRasterizer> font;
    std::unique_ptr<FontMetrics> metrics;
};

struct ButtonCase {
    const char* button;     // its path
    const char* label;      // what it reads
    const char* neighbour;  // a button beside it, or null
};

TEST_P(LabelsOnScreenTest, ButtonLabelsStayInsideTheirButtonsLessThePadding) {
    ToTheMainMenu();
    // The weather panel is shown over the menu for its labels only.
    World::Get().FindByPath("MenuCanvas/WeatherPanel")->Activate(true);
    const ButtonCase cases[] = {
        {"MenuCanvas/MainPanel/SettingBtn", "SETTINGS", "MenuCanvas/MainPanel/ExitBtn"},
        {"MenuCanvas/MainPanel/LinkBtn", "MORE GAMES", "MenuCanvas/MainPanel/GetCoinBtn"},
        {"MenuCanvas/MainPanel/GetCoinBtn", "+300", nullptr},
        {"MenuCanvas/WeatherPanel/AutumnBtn", "AUTUMN", "MenuCanvas/WeatherPanel/RainBtn"},
        {"MenuCanvas/GaragePanel/RewardedBtn", "WATCH TO UNLOCK", nullptr},
    };
    // The garage and its button are switched on by hand, before the layout is taken, so that their
    // labels have a place in it. The panels may overlap, since each label is compared with its own
    // button and each neighbour is in the same panel.
    World::Get().FindByPath("MenuCanvas/GaragePanel")->Activate(true);
    World::Get().FindByPath("MenuCanvas/GaragePanel/RewardedBtn")->Activate(true);
    UiLayout layout = fe.Layout();
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        const UiNode* button = Placed(layout, c.button);
        const UiNode* label = Placed(layout, std::string(c.button) + "/Text");
        ASSERT_TRUE(button && label) << "on screen";
        const auto* text = label->object->Get<Text>();
        ASSERT_EQ(text->text, c.label);
        LabelFit fit = frontend::WidgetLabelFit(*text, *label, layout, *metrics);
        // The padding comes from the button's width and the label's pixel size, and must be at
        // least a quarter of that size. At 40 px it is 10 or more; with exactly 10 in a button 200
        // px wide, the label may be 180.5 px across, the half pixel being for rounding.
        float pad = TextLayout::LabelPadding(button->screen.width, fit.style.pixelSize);
        EXPECT_GE(pad, 0.25f * static_cast<float>(fit.style.pixelSize)) << "padded";
        EXPECT_LE(fit.size.x, button->screen.width - 2 * pad + 0.5f) << "fits across";
        EXPECT_LE(fit.size.y, button->screen.height + 0.5f) << "fits down";
        if (!c.neighbour) continue;
        const UiNode* next = Placed(layout, c.neighbour);
        ASSERT_TRUE(next);
        // Measured from the button's right edge to the neighbour's left, so the neighbour must
        // stand to the right and an overlap gives a negative gap, which fails. Four dp are 12 px
        // at density 3.
        EXPECT_GE(next->screen.x - (button->screen.x + button->screen.width), 4 * layout.density)
            << "a gap to " << c.neighbour;
    }
}

// The profile's age is named beside it, where a bare number could be taken for a score.
TEST_P(LabelsOnScreenTest, TheAgeUnderThePlayersNameIsNamed) {
    ToTheMainMenu();
    UiLayout layout = fe.Layout();
    const UiNode* value = Placed(layout, "MenuCanvas/MainPanel/AgeText");
    const UiNode* name = Placed(layout, "MenuCanvas/MainPanel/AgeLabel");
    ASSERT_TRUE(value && name) << "both on screen";
    EXPECT_EQ(name->object->Get<Text>()->text, "Age");
    EXPECT_LE(name->screen.x + name->screen.width, value->screen.x + 1) << "to its left";
    EXPECT_NEAR(name->screen.center().y, value->screen.center().y, 1) << "on its row";
}

// A day's lock badge leaves the day's name whole.
TEST_P(LabelsOnScreenTest, TheDailyLocksLeaveTheDaysNamesWhole) {
    ToTheProfileForm();
    SaveTheProfile();
    Run(testing_support::kProfileSavedToDailyReward);
    UiLayout layout = fe.Layout();
    // Day 1 is left out: its card is the one that the readability test below clicks.
    for (int day = 2; day <= 7; ++day) {
        std::string card = "MenuCanvas/DailyRewardPanel/Day" + std::to_string(day);
        SCOPED_TRACE(card);
        const UiNode* lock = Placed(layout, card + "/Lock");
        const UiNode* name = Placed(layout, card + "/DayText");
        ASSERT_TRUE(lock && name);
        // The fit gives the size of the written name, which can be smaller than its box; a lock
        // may cover an empty part of the box.
        LabelFit fit =
            frontend::WidgetLabelFit(*name->object->Get<Text>(), *name, layout, *metrics);
        // The name's ink, centred in its box as the painter centres it.
        float left = name->screen.center().x - fit.size.x / 2;
        float top = name->screen.center().y - fit.size.y / 2;
        // Being clear on one side is enough, and touching edges count as clear. A name 80 px wide
        // centred on x = 500 spans 460 to 540, so a lock that starts at 540 or ends at 460 passes
        // whatever its height.
        bool apart =
            lock->screen.x >= left + fit.size.x || lock->screen.x + lock->screen.width <= left ||
            lock->screen.y >= top + fit.size.y || lock->screen.y + lock->screen.height <= top;
        EXPECT_TRUE(apart) << "the lock clear of \"" << name->object->Get<Text>()->text << "\"";
    }
}

// Every label drawn on the phone's screen of `where`, at the size it is drawn at.
struct DrawnLabel {
    std::string text;
    int pixels;
};

TEST_P(LabelsOnScreenTest, EveryLabelOfTheMenusAndTheHudIsReadableOnThePhone) {
    if (GetParam().density < 2) GTEST_SKIP() << "the phone's rule";
    const float smallest = frontend::kSmallestLabelDp * GetParam().density;
    // `fewest`: the labels the screen shows at least (the level's HUD is pictures but for its
    // level number).
    auto check = [&](const char* where, int fewest = 4) {
        SCOPED_TRACE(where);
        UiLayout layout = fe.Layout();
        int seen = 0;
        for (const UiNode& n : layout.nodes) {
            const auto* text = n.object->Get<Text>();
            // Labels that are switched off, empty or fully transparent are passed over before
            // counting, so they can neither fail the size rule nor help to reach `fewest`.
            if (!text || !text->enabled() || text->text.empty() || n.alpha <= 0 ||
                text->color.a <= 0)
                continue;
            ++seen;
            LabelFit fit = frontend::WidgetLabelFit(*text, n, layout, *metrics);
            // The fitted size is compared, not the one the label asks for, so text shrunk too far
            // to fit its box is caught.
            EXPECT_GE(static_cast<float>(fit.style.pixelSize), smallest - 0.5f)
                << n.object->name << " \"" << text->text << "\"";
        }
        EXPECT_GE(seen, fewest) << "labels on screen";
    };
    ToTheProfileForm();
    SaveTheProfile();
    Run(testing_support::kProfileSavedToDailyReward);
    check("the daily reward");
    // The screens are visited in one run of the session: the first day's card is clicked and the
    // panel closed to reach the main menu, and the garage is opened from there. An advert is
    // closed before a check, so that the layout is that of the screen named.
    Run("click MenuCanvas/DailyRewardPanel/Day1\nwait 2\nclick "
        "MenuCanvas/DailyRewardPanel/CloseBtn");
    CloseAdvert();
    check("the main menu, the next reward counting down");
    Run("click MenuCanvas/MainPanel/GarageBtn\nwait 1");
    CloseAdvert();
    check("the garage");
    Run("choose mode 1\nchoose level 1\nchoose truck 0\nload-scene 2\nwait 4");
    CloseAdvert();
    check("the level's HUD", 1);
}

// The shape's name ends each test's name, so a failure tells which screen it happened on.
INSTANTIATE_TEST_SUITE_P(Shapes, LabelsOnScreenTest,
                         ::testing::ValuesIn(desktop_test::kWindowAndPhone),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
