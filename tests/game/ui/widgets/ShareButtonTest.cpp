/*
 * Presses the menu's share button and inspects the intents that the current activity has started.
 * A press sets isProcessing and sends a chooser with the real send intent inside it. Further
 * presses are ignored until the focus has returned and a frame has passed, which clears the flag.
 * The fixture resets the player, the share sheet and the store host before each test, so a test
 * may change them freely.
 */
#include "game/ui/ShareButton.h"

#include "platform/android/Intent.h"
#include "tests/game/ui/widgets/WidgetsFixture.h"

using android::IntentData;
using android::JavaObject;

namespace {

class Share : public WidgetsTest {
  protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        BuildMenu();
        Step();
        share = At("ShareButton")->Get<trundlo::ShareButton>();
    }
    void Press() { At("ShareButton")->Get<engine::Button>()->Click(); }
    // Looks up the current activity at every call, so after a Player::Reset it reads the new
    // activity's list. The player must have an activity.
    std::vector<JavaObject>& Started() {
        return android::Player::currentActivity().Native<android::ActivityData>()->startedIntents;
    }

    trundlo::ShareButton* share = nullptr;
};

TEST_F(Share, APressSharesTheStoreLinkAsPlainTextThroughTheChooser) {
    Press();
    ASSERT_EQ(Started().size(), 1u);
    const IntentData* chooser = Started()[0].Native<IntentData>();
    EXPECT_EQ(chooser->action, android::kActionChooser);
    EXPECT_EQ(chooser->TextExtra(android::kExtraTitle), "Share your high score");
    // The send intent travels as an extra of the chooser; std::get throws if that extra holds
    // anything but a JavaObject.
    const IntentData* send =
        std::get<JavaObject>(*chooser->Extra(android::kExtraIntent)).Native<IntentData>();
    EXPECT_EQ(send->action, android::kActionSend);
    EXPECT_EQ(send->type, "text/plain");
    ASSERT_EQ(send->extras.size(), 2u);  // the subject and the text, each an extra of its own
    EXPECT_EQ(send->TextExtra(android::kExtraSubject), "Play TRUNDLO on your phone");
    EXPECT_EQ(send->TextExtra(android::kExtraText),
              "Get TRUNDLO game from this link: https://play.google.com/store/apps/");
}

TEST_F(Share, PressesBeforeTheFocusReturnsAreIgnoredAndTheNextOneSharesAgain) {
    android::ShareSheet::SetHeldOpen(true);
    Press();
    EXPECT_TRUE(share->isProcessing);
    // Thirty frames with the sheet held open show that the button waits for the focus, not for a
    // number of frames.
    Step(30);
    Press();
    EXPECT_EQ(Started().size(), 1u);

    android::ShareSheet::Close();
    Press();  // the focus is back, but the sequence only sees it from the next frame
    EXPECT_EQ(Started().size(), 1u);
    Step();
    EXPECT_FALSE(share->isProcessing);
    Press();
    EXPECT_EQ(Started().size(), 2u);
}

TEST_F(Share, OnTheDesktopTheSheetReturnsTheFocusAtOnceSoTheButtonWorksAgainNextFrame) {
    std::vector<android::SharedText> copied;
    android::ShareSheet::SetHandler([&](const android::SharedText& s) { copied.push_back(s); });
    Press();
    // Ignored, as it falls in the same frame as the first press: three presses make two copies.
    Press();
    Step();
    Press();
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[1].text,
              "Get TRUNDLO game from this link: https://play.google.com/store/apps/");
}

TEST_F(Share, TheLinkFollowsTheStoreHostSetting) {
    // The host changes after the menu has started, so the link must be put together at the press
    // and not kept from the start.
    ASSERT_TRUE(android::PlayStore::SetWebHost("store.example.com"));
    Press();
    const IntentData* chooser = Started().at(0).Native<IntentData>();
    const IntentData* send =
        std::get<JavaObject>(*chooser->Extra(android::kExtraIntent)).Native<IntentData>();
    EXPECT_EQ(send->TextExtra(android::kExtraText),
              "Get TRUNDLO game from this link: https://store.example.com/store/apps/");
}

TEST_F(Share, OffTheDeviceNothingIsSentAndTheButtonWaitsForTheFirstFocusEvent) {
    engine::Application::SetOnDevice(false);
    Press();
    Step(30);
    EXPECT_TRUE(Started().empty());
    EXPECT_TRUE(share->isProcessing);  // no focus event has come since the scene began
    // No sheet was opened that could hand the focus back, so the test sends the focus event
    // itself.
    engine::World::Get().SetFocused(true);
    Step();
    EXPECT_FALSE(share->isProcessing);
}

TEST_F(Share, AFailedAndroidCallIsLoggedAndLeavesTheButtonDeadUntilTheSceneReloads) {
    android::Player::Reset(/*withActivity=*/false);
    Press();
    EXPECT_TRUE(log.Contains("NullPointerException"));
    Step(30);
    EXPECT_TRUE(share->isProcessing);
    // With an activity back in place, the next press still sends nothing, which shows that the
    // flag left set is what blocks it.
    android::Player::Reset();
    Press();
    EXPECT_TRUE(Started().empty());
}

}  // namespace
