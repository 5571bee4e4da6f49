/*
 * Drives the Java bridge by name, as calling code does: a class is looked up, an intent is filled
 * through string-named methods, and the current activity starts it. A chooser of plain text ends
 * in the share sheet, which passes the text to a handler and takes the focus until it closes.
 * Failures come back as JavaException with the Java error's name in the text. The last two suites
 * check which Play Store host names are taken, and where the host setting comes from.
 */
#include <gmock/gmock.h>
#include <stdlib.h>

#include "platform/android/Activity.h"
#include "platform/android/Intent.h"
#include "platform/android/JavaClass.h"
#include "platform/android/PlayStore.h"
#include "platform/android/ShareSheet.h"
#include "tests/support/EngineTest.h"

using namespace android;
using testing::HasSubstr;
using testing_support::EngineTest;

namespace {

// Player and ShareSheet keep static state, so both are reset before each test, and what is shared
// lands in a list the test can read.
class Bridge : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Player::Reset();
        ShareSheet::Reset();
        ShareSheet::SetHandler([this](const SharedText& s) { shared.push_back(s); });
    }
    void TearDown() override {
        // The handler from SetUp captures this fixture and must not outlive it, so the sheet is
        // reset before the engine is taken down.
        ShareSheet::Reset();
        EngineTest::TearDown();
    }

    // Builds a send intent with a subject and a text. Another type, such as image/png, makes one
    // that the share sheet does not take.
    JavaObject TextIntent(const std::string& type = "text/plain") {
        JavaClass intent("android.content.Intent");
        JavaObject send = intent.New();
        send.CallMethod("setAction", intent.GetStatic<std::string>("ACTION_SEND"));
        send.CallMethod("setType", type);
        send.CallMethod("putExtra", intent.GetStatic<std::string>("EXTRA_SUBJECT"), "Subject");
        send.CallMethod("putExtra", intent.GetStatic<std::string>("EXTRA_TEXT"), "Body");
        return send;
    }

    std::vector<SharedText> shared;
};

// Gives the exception's text, or an empty one when nothing was thrown, so a call that wrongly
// succeeds fails the HasSubstr check. Exceptions of other types pass through.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const JavaException& e) {
        return e.what();
    }
    return "";
}

TEST_F(Bridge, FailedLookupsAndCallsRaiseTheJavaExceptionNamingThem) {
    JavaClass intent("android.content.Intent");
    JavaObject object = intent.New();
    EXPECT_THAT(ErrorOf([] { JavaClass("android.content.Nope"); }),
                HasSubstr("ClassNotFoundException: android.content.Nope"));
    EXPECT_THAT(ErrorOf([&] { intent.GetStatic<std::string>("ACTION_NOPE"); }),
                HasSubstr("NoSuchFieldError: android.content.Intent.ACTION_NOPE"));
    // The method exists but takes a string. The error spells out the argument types of the failed
    // call, which tells a wrong argument from a wrong name.
    EXPECT_THAT(ErrorOf([&] { object.CallMethod("setType", 3); }),
                HasSubstr("NoSuchMethodError: android.content.Intent.setType(int)"));
    EXPECT_THAT(ErrorOf([&] { object.CallMethod("explode"); }), HasSubstr("NoSuchMethodError"));
    // The field is there but holds a string, so this is a cast error and not a missing field.
    EXPECT_THAT(ErrorOf([&] { intent.GetStatic<int>("ACTION_SEND"); }),
                HasSubstr("ClassCastException"));
    // A default JavaObject is a null reference, and calling on it fails as it would in Java.
    EXPECT_THAT(ErrorOf([] { JavaObject().CallMethod("startActivity"); }),
                HasSubstr("NullPointerException"));
}

TEST_F(Bridge, IntentKeepsActionTypeAndExtrasAndAPutReplacesItsKey) {
    JavaObject send = TextIntent();
    JavaClass intent("android.content.Intent");
    std::string extraText = intent.GetStatic<std::string>("EXTRA_TEXT");
    send.CallMethod("putExtra", extraText, "Second body");
    send.CallMethod("putExtra", "count", 3);

    EXPECT_EQ(send.CallMethod<std::string>("getAction"), "android.intent.action.SEND");
    EXPECT_EQ(send.CallMethod<std::string>("getType"), "text/plain");
    EXPECT_EQ(send.CallMethod<std::string>("getStringExtra", extraText), "Second body");
    // The extra was put as an int. Asking for it as a string gives null, not the text "3".
    EXPECT_TRUE(std::holds_alternative<std::monostate>(send.CallMethod("getStringExtra", "count")));
    // Subject, text and count: the second body replaced the first under the same key.
    EXPECT_EQ(send.Native<IntentData>()->extras.size(), 3u);
}

TEST_F(Bridge, ChooserOfPlainTextOpensTheShareSheetAndTheFocusComesBackNextFrame) {
    JavaClass intent("android.content.Intent");
    // The chooser wraps the send intent, and the sheet gets its title from the one and its subject
    // and text from the other.
    auto chooser = intent.CallStatic<JavaObject>("createChooser", TextIntent(), "Pick one");
    Player::currentActivity().CallMethod("startActivity", chooser);

    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].chooserTitle, "Pick one");
    EXPECT_EQ(shared[0].subject, "Subject");
    EXPECT_EQ(shared[0].text, "Body");
    EXPECT_FALSE(engine::World::Get().hasFocus());
    // The activity records the chooser it was given, not the intent inside it as well.
    EXPECT_EQ(Player::currentActivity().Native<ActivityData>()->startedIntents.size(), 1u);

    // A sheet that is not held open closes by itself within one frame.
    Step();
    EXPECT_TRUE(engine::World::Get().hasFocus());
    EXPECT_FALSE(ShareSheet::isOpen());
}

TEST_F(Bridge, HeldSheetKeepsTheFocusAwayUntilClosed) {
    ShareSheet::SetHeldOpen(true);
    JavaClass intent("android.content.Intent");
    Player::currentActivity().CallMethod(
        "startActivity", intent.CallStatic<JavaObject>("createChooser", TextIntent(), "T"));
    // Ten frames, where one is enough for a sheet that is not held.
    Step(10);
    EXPECT_FALSE(engine::World::Get().hasFocus());
    ShareSheet::Close();
    // Close gives the focus back at once, without a step.
    EXPECT_TRUE(engine::World::Get().hasFocus());
}

TEST_F(Bridge, IntentsNoAppHereCanTakeFailAsOnAPhoneWithoutOne) {
    JavaClass intent("android.content.Intent");
    JavaObject activity = Player::currentActivity();
    // Plain text sent without a chooser finds no activity to take it.
    EXPECT_THAT(ErrorOf([&] { activity.CallMethod("startActivity", TextIntent()); }),
                HasSubstr("ActivityNotFoundException"));
    auto imageChooser =
        intent.CallStatic<JavaObject>("createChooser", TextIntent("image/png"), "T");
    // Here the chooser is right but the type inside it is not, and the message names that type.
    EXPECT_THAT(ErrorOf([&] { activity.CallMethod("startActivity", imageChooser); }),
                HasSubstr("typ=image/png"));
    // A failed start must leave nothing behind: no text handed over and no focus lost.
    EXPECT_TRUE(shared.empty());
    EXPECT_TRUE(engine::World::Get().hasFocus());

    // Reset with false leaves the player without a current activity.
    Player::Reset(false);
    EXPECT_TRUE(Player::currentActivity().isNull());
}

TEST_F(Bridge, WithoutAFrontEndTheShareIsLogged) {
    // Takes away the handler SetUp installed, so the share has nowhere to go but the log.
    ShareSheet::SetHandler(nullptr);
    JavaClass intent("android.content.Intent");
    Player::currentActivity().CallMethod(
        "startActivity", intent.CallStatic<JavaObject>("createChooser", TextIntent(), "T"));
    EXPECT_TRUE(log.Contains("Shared \"Subject\": Body"));
}

struct HostCase {
    const char* host;
    bool accepted;
};

class StoreHost : public testing::TestWithParam<HostCase> {};

TEST_P(StoreHost, OnlyHostNamesAreTaken) {
    EXPECT_EQ(PlayStore::IsHostName(GetParam().host), GetParam().accepted);
}

// A port may follow the name within 1 to 65535: 8080 passes, 0 and 99999 do not. A scheme, a user
// part, a path, white space, an empty label between dots and a leading hyphen are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreHost,
    testing::Values(HostCase{"play.google.com", true}, HostCase{"localhost:8080", true},
                    HostCase{"store-1.example.org", true}, HostCase{"", false},
                    HostCase{"evil.com/phish?x=", false}, HostCase{"user@host", false},
                    HostCase{"https://host", false}, HostCase{"two words", false},
                    HostCase{"a..b", false}, HostCase{"-bad.com", false}, HostCase{"host:0", false},
                    HostCase{"host:99999", false}, HostCase{"host\nInjected: line", false}));

class StoreHostSetting : public EngineTest {
  protected:
    void TearDown() override {
        // The environment belongs to the whole process and would carry over to later tests. It is
        // cleared before the reset, because the host is worked out anew from it after one.
        unsetenv(PlayStore::kHostSetting);
        PlayStore::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(StoreHostSetting, ComesFromTheEnvironmentAndFallsBackToGooglePlayWhenBad) {
    // The machine running the tests may have the variable set.
    unsetenv(PlayStore::kHostSetting);
    PlayStore::Reset();
    EXPECT_EQ(PlayStore::webHost(), "play.google.com");

    // The 1 lets setenv replace a value that is already there.
    setenv(PlayStore::kHostSetting, "store.example.com", 1);
    PlayStore::Reset();
    EXPECT_EQ(PlayStore::webHost(), "store.example.com");

    setenv(PlayStore::kHostSetting, "evil.com/x", 1);
    PlayStore::Reset();
    EXPECT_EQ(PlayStore::webHost(), "play.google.com");
    // One warning in all: the bad value is reported, the unset and the good one are not.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);

    // A refused name returns false and leaves the host as it was.
    EXPECT_FALSE(PlayStore::SetWebHost("a b"));
    EXPECT_EQ(PlayStore::webHost(), "play.google.com");
    EXPECT_TRUE(PlayStore::SetWebHost("other.example"));
    EXPECT_EQ(PlayStore::webHost(), "other.example");
}

}  // namespace
