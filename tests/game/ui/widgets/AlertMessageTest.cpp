/*
 * Shows alerts of several kinds in the menu the fixture builds, moves simulated time on or clicks,
 * then reads back which nodes are live. Nothing in that menu runs before the first Step, so the
 * alert's Instance can be read only after it. A parameterized suite puts several kinds of alert
 * through one tap check. The typed suite at the end leaves the menu out and checks the
 * single-instance rule that the alert shares with InAppReview.
 */
#include "game/ui/AlertMessage.h"

#include "game/ui/InAppReview.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/TextLayout.h"
#include "tests/game/ui/widgets/WidgetsFixture.h"

using trundlo::AlertMessage;

namespace {

constexpr const char* kPanel = "AlertMessage/AlertPanel";
constexpr const char* kBox = "AlertMessage/AlertPanel/DialogueBox";

class Alert : public WidgetsTest {
  protected:
    void SetUp() override {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null alert.
        WidgetsTest::SetUp();
        BuildMenu();
        Step();
        alert = AlertMessage::Instance.get();
        ASSERT_NE(alert, nullptr);
    }
    bool PanelShown() const { return Shown(kPanel); }
    // Sends the click to the panel's own node as a pointer event, so it tests whether the panel
    // itself takes taps; the buttons are clicked directly through ButtonOf.
    void TapPanel() { engine::SendPointerClick(At(kPanel)); }
    engine::Button* ButtonOf(const char* name) const {
        return At(std::string(kBox) + "/" + name)->Get<engine::Button>();
    }

    AlertMessage* alert = nullptr;
};

// The first call would hide the panel at 2.0 s, the second at 0.5 + 2 = 2.5 s. The check at 2.4 s
// falls between the two and so catches a first timer left running; the one at 2.55 s is just past
// the second.
TEST_F(Alert, AutoHideCalledAgainWithinASecondStaysUpTwoSecondsFromTheSecondCall) {
    alert->ShowAlert_AutoHide("", "first", 2);
    StepSeconds(0.5);
    alert->ShowAlert_AutoHide("", "second", 2);
    StepSeconds(1.9);
    EXPECT_TRUE(PanelShown());  // the first call's two seconds are long over
    StepSeconds(0.15);
    EXPECT_FALSE(PanelShown());
}

TEST_F(Alert, AutoHideCountsGameTimeAndZeroHidesAtOnce) {
    engine::Time::SetGameSpeed(0);
    alert->ShowAlert_AutoHide("Paused", "waits", 2);
    // Ten seconds of frames at speed 0 must use up none of the alert's two seconds.
    StepSeconds(10);
    EXPECT_TRUE(PanelShown());
    engine::Time::SetGameSpeed(1);
    StepSeconds(2.05);
    EXPECT_FALSE(PanelShown());

    alert->ShowAlert_AutoHide("", "gone", 0);
    // No Step comes before this check, so a zero delay has to hide the panel within the call
    // itself.
    EXPECT_FALSE(PanelShown());
}

// The brief alert would hide at 1 s. The Ok alert replaces it at 0.5 s and is checked at 3.5 s, so
// the old timer must have been dropped.
TEST_F(Alert, AnAlertThatNeedsThePlayerOutlivesTheAutoHideItReplaced) {
    alert->ShowAlert_AutoHide("", "brief", 1);
    StepSeconds(0.5);
    alert->ShowAlert_Ok("Important", "stays");
    StepSeconds(3);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(At(kBox)->Find("MessageText")->Get<engine::Text>()->text, "stays");
}

// One kind of alert and what it should look like: which buttons are live and whether a tap on the
// panel closes it. `show` gets the alert as an argument because the cases are made before any menu
// exists. `name` becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct ShowCase {
    const char* name;
    std::function<void(AlertMessage&)> show;
    bool yes, no, okay;
    bool tapCloses;
};

class AlertKinds : public Alert, public testing::WithParamInterface<ShowCase> {};

TEST_P(AlertKinds, ShowTheirButtonsAndCloseOnATapOnlyWhenTheyMay) {
    const ShowCase& c = GetParam();
    c.show(*alert);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Shown(std::string(kBox) + "/YesButton"), c.yes);
    EXPECT_EQ(Shown(std::string(kBox) + "/NoButton"), c.no);
    EXPECT_EQ(Shown(std::string(kBox) + "/OkayButton"), c.okay);
    Step();  // a receiver taken away is gone for good by the next frame, too
    TapPanel();
    EXPECT_EQ(PanelShown(), !c.tapCloses);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlertKinds,
    testing::Values(ShowCase{"plain", [](AlertMessage& a) { a.ShowAlert("T", "M"); }, false, false,
                             false, true},
                    ShowCase{"ok", [](AlertMessage& a) { a.ShowAlert_Ok("T", "M"); }, false, false,
                             true, false},
                    ShowCase{"yesNo", [](AlertMessage& a) { a.ShowAlert_YesNo("T", "M", {}, {}); },
                             true, true, false, false},
                    ShowCase{"autoHide", [](AlertMessage& a) { a.ShowAlert_AutoHide("T", "M", 5); },
                             false, false, false, true},
                    ShowCase{"plainAfterOk",
                             [](AlertMessage& a) {
                                 // An Ok alert does not close on a tap, so the plain one after it
                                 // has to make the panel tappable again. The second plain call
                                 // covers a panel that is tappable already.
                                 a.ShowAlert_Ok("T", "M");
                                 a.ShowAlert("T", "M");
                                 a.ShowAlert("T", "M");
                             },
                             false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Alert, YesAndNoRunTheirCallbackThenCloseAndWithoutOneJustClose) {
    int yes = 0, no = 0;
    alert->ShowAlert_YesNo(
        "Quit?", "Sure?", [&] { yes++; }, [&] { no++; });
    ASSERT_TRUE(ButtonOf("YesButton")->Click());
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(PanelShown());

    // With empty callbacks the button must still close the panel, and do so without an error in
    // the log.
    alert->ShowAlert_YesNo("Quit?", "Sure?", {}, {});
    ASSERT_TRUE(ButtonOf("NoButton")->Click());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);

    alert->ShowAlert_Ok("", "Done");
    ASSERT_TRUE(ButtonOf("OkayButton")->Click());
    EXPECT_FALSE(PanelShown());
    // Okay must also clear showAlertCalled, not just hide the panel.
    EXPECT_FALSE(alert->showAlertCalled);
}

TEST_F(Alert, TheTitleBarShowsOnlyWithATitle) {
    // The untitled alert comes first, so the titled one has to bring back a bar that was hidden.
    alert->ShowAlert("", "no title");
    EXPECT_FALSE(Shown(std::string(kBox) + "/TitleBar"));
    alert->ShowAlert("Title", "with title");
    EXPECT_TRUE(Shown(std::string(kBox) + "/TitleBar"));
    EXPECT_EQ(At(std::string(kBox) + "/TitleBar/TitleText")->Get<engine::Text>()->text, "Title");
}

TEST_F(Alert, TheBoxTakesTheCanvasWidthLessPaddingAndTheWrappedMessageHeight) {
    auto* message = At(std::string(kBox) + "/MessageText")->Get<engine::Text>();
    // Both settings start opposite to what is expected below, which proves that ShowAlert sets
    // them itself.
    message->wordWrap = false;
    message->verticalOverflow = engine::TextOverflow::Truncate;
    std::string longText;
    for (int i = 0; i < 60; ++i) longText += "truck ";
    alert->ShowAlert("Long", longText);

    auto* box = At(kBox)->Get<engine::UiRect>();
    // The width is 1920 * (1 - padding / 100): 1536 here, and 960 once the padding is set to 50.
    EXPECT_FLOAT_EQ(box->size.x, 1920 * 0.8f);
    EXPECT_TRUE(message->wordWrap);
    EXPECT_EQ(message->verticalOverflow, engine::TextOverflow::Overflow);
    // Lines wrap at the message's own width, so that is measured rather than the box's.
    float width = message->node()->Get<engine::UiRect>()->CanvasRect().width;
    auto lines = engine::TextLayout::Lines(longText, message->fontSize, width, true);
    ASSERT_GT(lines.size(), 1u);
    EXPECT_FLOAT_EQ(box->size.y, lines.size() * engine::TextLayout::LineHeight(message->fontSize));

    // A narrower box: the height is measured again once the message has the new width.
    alert->paddingPercentageHorizontal = 50;
    alert->ShowAlert("Long", longText);
    EXPECT_FLOAT_EQ(box->size.x, 1920 * 0.5f);
    float narrower = message->node()->Get<engine::UiRect>()->CanvasRect().width;
    auto more = engine::TextLayout::Lines(longText, message->fontSize, narrower, true);
    // The text must take more lines than before, or a height left over from the wider box would
    // pass the next check.
    ASSERT_GT(more.size(), lines.size());
    EXPECT_FLOAT_EQ(box->size.y, more.size() * engine::TextLayout::LineHeight(message->fontSize));
}

// Both keep the first live copy of a scene and remove a later one.
template <class T>
class SingleCopy : public testing_support::EngineTest {};
using SingleCopyTypes = testing::Types<AlertMessage, trundlo::InAppReview>;
TYPED_TEST_SUITE(SingleCopy, SingleCopyTypes);

TYPED_TEST(SingleCopy, ASecondCopyRemovesItsObjectAndAFreshSceneGetsANewOne) {
    auto* first = engine::Node::Create("First")->Add<TypeParam>();
    auto* second = engine::Node::Create("Second");
    second->Add<TypeParam>();
    // `this->` is needed because the fixture is a template, and names from a dependent base are
    // not found without it.
    this->Step();
    EXPECT_EQ(TypeParam::Instance.get(), first);
    EXPECT_EQ(engine::World::Get().FindByPath("Second"), nullptr);

    engine::Destroy(first->node());
    this->Step();
    // Instance must be empty once its object is gone, or the third copy would look like a
    // duplicate.
    EXPECT_FALSE(TypeParam::Instance);
    auto* third = engine::Node::Create("Third")->Add<TypeParam>();
    EXPECT_EQ(TypeParam::Instance.get(), third);
}

}  // namespace
