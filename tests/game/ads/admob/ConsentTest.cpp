// The consent step: every answer of the consent module leads to exactly one SDK start.
#include "platform/ads_sdk/Consent.h"
#include "platform/ads_sdk/MobileAds.h"
#include "tests/game/ads/admob/AdmobTest.h"

namespace admob_test {
namespace {

using namespace engine;

// Puts the simulated consent module into each state it can answer from, boots the manager and
// counts the updates, forms and SDK starts that follow. The answers are set before Boot, because
// the manager begins the consent step in its first frame, and StartAndPreload then lets the
// replies arrive. Consent is kept in the data folder, so later tests launch more than once on one
// folder, or put a damaged file there first. ResetConsentInformation runs the whole step again
// within one launch, and so starts the SDK a second time.
class ConsentTest : public AdmobTest {};

TEST_F(ConsentTest, WhenAdsCanAlreadyBeRequestedTheSdkStartsWithoutAnUpdate) {
    // Consent is obtained ahead of the manager, and the steps let the answer arrive. The one
    // update counted below is this call, so Boot has added none.
    ads::ConsentInformation::Update({}, nullptr);
    Step(20);
    ASSERT_TRUE(ads::ConsentInformation::CanRequestAds());
    Boot();
    EXPECT_EQ(ads::ConsentInformation::updateCount(), 1);
    EXPECT_EQ(ads::MobileAds::InitializeCallCount(), 1);
    EXPECT_TRUE(log.Contains("Consent CanRequestAds is True"));
}

// The first four fields after the name set up the simulated network; line and canRequestAds are
// what must come out. granted and canRequestAds can differ: in UpdateFails the user would agree,
// but the failed update means he is never asked, and adverts can't be requested.
struct Answer {
    const char* name;
    bool formRequired;
    bool granted;
    const char* updateError;
    const char* formError;
    const char* line;
    bool canRequestAds;
};
// googletest prints the case by its name in messages instead of dumping the struct's bytes.
void PrintTo(const Answer& a, std::ostream* os) {
    *os << a.name;
}

class ConsentAnswer : public ConsentTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(ConsentAnswer, EndsInOneSdkStart) {
    auto& knobs = ads::SimulatedAdNetwork::Consent();
    knobs.formRequired = GetParam().formRequired;
    knobs.granted = GetParam().granted;
    knobs.updateError = GetParam().updateError;
    knobs.formError = GetParam().formError;
    Boot();
    EXPECT_TRUE(log.Contains("Consent CanRequestAds is False"));
    EXPECT_TRUE(log.Contains("InitializeGoogleMobileAdsConsent  Called"));
    StartAndPreload();
    EXPECT_TRUE(log.Contains(GetParam().line)) << GetParam().line;
    EXPECT_EQ(ads::MobileAds::InitializeCallCount(), 1);
    EXPECT_EQ(ads::ConsentInformation::CanRequestAds(), GetParam().canRequestAds);
    // Checked for every answer, the refusal and the failures too: the SDK starts and preloads
    // whatever the consent step ends in.
    EXPECT_TRUE(m()._interstitialAd[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentAnswer,
    ::testing::Values(
        Answer{"NotRequired", false, true, "", "", "Consent obtained. Initializing ads...", true},
        Answer{"Granted", true, true, "", "", "Consent obtained. Initializing ads...", true},
        Answer{"Refused", true, false, "", "", "Consent not obtained. Ads cannot be requested.",
               false},
        Answer{"UpdateFails", true, true, "offline", "",
               "Consent information update failed: offline", false},
        Answer{"FormFails", true, true, "", "no form", "Consent form handling failed:  no form",
               false}),
    [](const auto& info) { return std::string(info.param.name); });

// Launches of the app on one data folder, where the network always asks for a form.
class ConsentAcrossLaunches : public ConsentTest, public ::testing::WithParamInterface<bool> {
  protected:
    // A new launch within one test: the world is reset, but the data folder is left as it is. The
    // SDK's counters start again as well, which is why the checks after a second Launch expect one
    // start and not two.
    void Launch() {
        World::Reset();
        log.Clear();
        Boot();
        StartAndPreload();
    }
};

TEST_P(ConsentAcrossLaunches, TheAnswerIsKeptAndTheNextLaunchAsksNoMore) {
    const bool granted = GetParam();
    // The network's answers are written to the data folder so that they hold for every Launch
    // below.
    testing_support::WriteDataFile(
        "ads_network.json", std::string(R"({"consent": {"formRequired": true, "granted": )") +
                                (granted ? "true" : "false") + "}}");
    Launch();
    EXPECT_EQ(ads::ConsentForm::formsShown(), 1);

    Launch();
    EXPECT_EQ(ads::ConsentForm::formsShown(), 0);
    EXPECT_EQ(ads::MobileAds::InitializeCallCount(), 1);
    EXPECT_EQ(ads::ConsentInformation::CanRequestAds(), granted);
    // A kept refusal also spares the user the form, but CanRequestAds stays false, so only a kept
    // grant is checked for skipping the update.
    if (granted) {
        EXPECT_TRUE(log.Contains("Consent CanRequestAds is True"));
        EXPECT_EQ(ads::ConsentInformation::updateCount(), 0);
    }

    // Reset forgets it for the launches after too.
    m().ResetConsentInformation();
    Launch();
    EXPECT_EQ(ads::ConsentForm::formsShown(), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentAcrossLaunches, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Granted" : "Refused"; });

TEST_F(ConsentTest, ADamagedConsentFileIsReportedAndConsentIsGatheredAgain) {
    // The JSON itself is well formed, but "yes" is no status the reader accepts. It counts as no
    // answer at all, so an update runs, where a kept grant would need none.
    testing_support::WriteDataFile("consent.json", R"({"status": "yes"})");
    Boot();
    StartAndPreload();
    EXPECT_TRUE(log.Contains("consent.json: status must be"));
    EXPECT_EQ(ads::ConsentInformation::updateCount(), 1);
    EXPECT_EQ(ads::MobileAds::InitializeCallCount(), 1);
}

TEST_F(ConsentTest, ADeeplyNestedConsentFileIsRefusedAsDamaged) {
    // The brackets balance, so it is the 100,000 levels of nesting alone that get the file
    // refused; it must end in a log line and not in an exhausted stack.
    testing_support::WriteDataFile("consent.json", "{\"status\": " + std::string(100000, '[') +
                                                       std::string(100000, ']') + "}");
    Boot();
    StartAndPreload();
    EXPECT_TRUE(log.Contains("consent.json: does not parse"));
    EXPECT_EQ(ads::ConsentInformation::updateCount(), 1);
}

TEST_F(ConsentTest, TestModeAsksWithTheEeaDebugGeographyAndReleaseWithout) {
    Boot();
    auto request = ads::ConsentInformation::lastRequest();
    ASSERT_TRUE(request && request->debugSettings);
    EXPECT_EQ(request->debugSettings->debugGeography, ads::DebugGeography::EEA);
    EXPECT_FALSE(request->tagForUnderAgeOfConsent);

    // TestMode is read when a request is made, so changing it after the boot shows in the very
    // next one. The reset sends that request before it returns, with no step needed.
    facade().TestMode = false;
    m().ResetConsentInformation();
    request = ads::ConsentInformation::lastRequest();
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->debugSettings);
}

TEST_F(ConsentTest, AResetGathersConsentAgainAndStartsTheSdkASecondTimeWithoutDoublingLoads) {
    Boot();
    StartAndPreload();
    auto interstitial = m()._interstitialAd[0];
    ASSERT_TRUE(interstitial);
    log.Clear();
    m().ResetConsentInformation();
    StartAndPreload();
    EXPECT_EQ(ads::MobileAds::InitializeCallCount(), 2);
    // The unit still holds its advert from the first start, so the second start's preload is
    // turned away with this line, and the same object must still be there afterwards.
    EXPECT_TRUE(log.Contains("_Already Loading Interstitial"));
    EXPECT_EQ(m()._interstitialAd[0], interstitial);
}

TEST_F(ConsentTest, ThePrivacyOptionsFormReportsItsOutcome) {
    Boot();
    StartAndPreload();
    m().OpenPrivacyOptions();
    StepSeconds(0.5);
    EXPECT_TRUE(log.Contains("Privacy form opened successfully."));
    // The error is set between two openings in one launch, so it is the second call alone that
    // meets it.
    ads::SimulatedAdNetwork::Consent().formError = "no form";
    m().OpenPrivacyOptions();
    StepSeconds(0.5);
    EXPECT_TRUE(log.Contains("Failed to show consent privacy form with error: no form"));
}

}  // namespace
}  // namespace admob_test
