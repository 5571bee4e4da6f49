// The simulated network's knobs: defaults, ads_network.json over them, damaged files and
// values, and seeded fill.
#include <algorithm>
#include <vector>

#include "platform/ads_sdk/Consent.h"
#include "platform/ads_sdk/FullScreenAds.h"
#include "platform/ads_sdk/SimulatedNetwork.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using ads::AdFormat;
using ads::SimulatedAdNetwork;

// Adds nothing to the engine fixture; its name groups the tests. The network's knobs are static,
// so a test that writes a new file must call Reload before reading them.
class NetworkTest : public testing_support::EngineTest {};

TEST_F(NetworkTest, TheFileOverridesTheDefaultsItNames) {
    testing_support::WriteDataFile("ads_network.json", R"({
        "initialize": {"latency": 2, "status": false, "adapters": {"Mediator": "not_ready"}},
        "formats": {"interstitial": {"fill": "never", "latency": 1.5, "error": "Nothing to show.",
                                      "paid": {"micros": 25000, "currency": "EUR"}},
                    "rewarded": {"fill": 0.25, "seed": 9}},
        "consent": {"formRequired": true, "granted": false, "updateError": "offline"}})");
    SimulatedAdNetwork::Reload();
    const auto& interstitial = SimulatedAdNetwork::Format(AdFormat::Interstitial);
    EXPECT_EQ(interstitial.fill, ads::FillMode::Never);
    EXPECT_EQ(interstitial.latencySeconds, 1.5);
    EXPECT_EQ(interstitial.errorText, "Nothing to show.");
    EXPECT_EQ(interstitial.paidMicros, 25000);
    EXPECT_EQ(interstitial.currency, "EUR");
    const auto& rewarded = SimulatedAdNetwork::Format(AdFormat::Rewarded);
    // A number given as "fill" selects the probability mode and is itself the probability, while a
    // word such as "never" selects a mode by name.
    EXPECT_EQ(rewarded.fill, ads::FillMode::Probability);
    EXPECT_EQ(rewarded.probability, 0.25);
    EXPECT_EQ(rewarded.seed, 9u);
    // The file does not mention banners, so this format keeps its default although its neighbours
    // were changed.
    EXPECT_EQ(SimulatedAdNetwork::Format(AdFormat::Banner).fill, ads::FillMode::Always);
    EXPECT_TRUE(SimulatedAdNetwork::Consent().formRequired);
    EXPECT_FALSE(SimulatedAdNetwork::Consent().granted);
    EXPECT_EQ(SimulatedAdNetwork::Consent().updateError, "offline");
    EXPECT_FALSE(SimulatedAdNetwork::Init().status);
    ASSERT_EQ(SimulatedAdNetwork::Init().adapters.size(), 1u);
    EXPECT_EQ(SimulatedAdNetwork::Init().adapters[0].second, ads::AdapterState::NotReady);
    // A well-formed file must load without a single warning, which shows that each key above was
    // recognised.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
}

TEST_F(NetworkTest, AFileThatDoesNotParseIsReportedWithItsPathAndTheDefaultsAreUsed) {
    // The text lacks its last two closing braces. "never" stands before the break, so finding
    // Always below proves that nothing from the readable part was applied.
    testing_support::WriteDataFile("ads_network.json",
                                   R"({"formats": {"interstitial": {"fill": "never"})");
    SimulatedAdNetwork::Reload();
    EXPECT_TRUE(log.Contains(DataFolder::PathOf("ads_network.json") + " does not parse"));
    EXPECT_EQ(SimulatedAdNetwork::Format(AdFormat::Interstitial).fill, ads::FillMode::Always);
}

TEST_F(NetworkTest, AValueOfTheWrongKindIsReportedAndItsDefaultKept) {
    // This text is valid JSON, so the faults are judged one value at a time: an unknown word, a
    // negative latency, a string for a number, an unknown format name and a string for a boolean.
    testing_support::WriteDataFile("ads_network.json", R"({"formats": {
        "banner": {"fill": "sometimes", "latency": -1, "paid": {"micros": "lots"}},
        "popup": {"fill": "never"}}, "consent": {"granted": "yes"}})");
    SimulatedAdNetwork::Reload();
    EXPECT_TRUE(log.Contains("formats.banner.fill must be"));
    EXPECT_TRUE(log.Contains("formats.banner.latency must be"));
    EXPECT_TRUE(log.Contains("formats.banner.paid.micros must be"));
    EXPECT_TRUE(log.Contains("formats.popup is not a known format"));
    EXPECT_TRUE(log.Contains("consent.granted must be"));
    const auto& banner = SimulatedAdNetwork::Format(AdFormat::Banner);
    EXPECT_EQ(banner.fill, ads::FillMode::Always);
    // Compared with a freshly made FormatKnobs, so the test still holds if the defaults are
    // changed.
    EXPECT_EQ(banner.latencySeconds, ads::FormatKnobs{}.latencySeconds);
    EXPECT_EQ(banner.paidMicros, ads::FormatKnobs{}.paidMicros);
    EXPECT_TRUE(SimulatedAdNetwork::Consent().granted);
}

TEST_F(NetworkTest, ASeededProbabilityRepeatsItsFillsRunAfterRun) {
    testing_support::WriteDataFile("ads_network.json",
                                   R"({"formats": {"rewarded": {"seed": 42}}})");
    SimulatedAdNetwork::Reload();
    // The seed comes from the file and the probability from this call, so setting the fill must
    // leave the seed in place.
    SimulatedAdNetwork::SetFill(AdFormat::Rewarded, ads::FillMode::Probability, 0.5);
    std::vector<bool> first;
    for (int i = 0; i < 200; ++i) first.push_back(SimulatedAdNetwork::Fills(AdFormat::Rewarded));
    // Reloading starts the random sequence again from its seed; without it the second run would
    // carry on from draw 201. It also drops the fill set above, which is why that is set again.
    SimulatedAdNetwork::Reload();
    SimulatedAdNetwork::SetFill(AdFormat::Rewarded, ads::FillMode::Probability, 0.5);
    std::vector<bool> second;
    for (int i = 0; i < 200; ++i) second.push_back(SimulatedAdNetwork::Fills(AdFormat::Rewarded));
    EXPECT_EQ(first, second);
    long fills = std::count(first.begin(), first.end(), true);
    // 200 draws at 0.5 give 100 fills on average with a standard deviation of about 7, so 70 to
    // 130 is a little over four deviations either way. It rules out a sequence that repeats merely
    // because it is constant.
    EXPECT_GT(fills, 70);
    EXPECT_LT(fills, 130);
}

TEST_F(NetworkTest, ALoadAnswersAfterItsLatencyWithTheAdOrTheConfiguredError) {
    // Format returns a reference to the live knobs, so this assignment changes the latency of the
    // loads that follow.
    SimulatedAdNetwork::Format(AdFormat::Interstitial).latencySeconds = 1;
    std::shared_ptr<ads::InterstitialAd> ad;
    std::optional<ads::AdError> error;
    int answers = 0;
    auto onLoaded = [&](std::shared_ptr<ads::InterstitialAd> a, std::optional<ads::AdError> e) {
        ad = a;
        error = e;
        answers++;
    };
    ads::InterstitialAd::Load("unit", {}, onLoaded);
    StepSeconds(0.9);
    EXPECT_EQ(answers, 0);
    // 0.9 s falls short of the latency of 1 s; another 0.2 s makes 1.1 s and passes it.
    StepSeconds(0.2);
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(ad);
    EXPECT_FALSE(error);
    EXPECT_TRUE(ad->CanShowAd());

    SimulatedAdNetwork::SetFill(AdFormat::Interstitial, ads::FillMode::Never);
    ads::InterstitialAd::Load("unit", {}, onLoaded);
    // Both loads answer in the same wait, taking the count from 1 to 3. `error` keeps the last
    // answer only, so the message checked below belongs to this empty id, asked for second.
    ads::InterstitialAd::Load("", {}, onLoaded);
    StepSeconds(1.1);
    ASSERT_EQ(answers, 3);
    EXPECT_FALSE(ad);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message(), "Invalid request: the ad unit id is empty.");
}

TEST_F(NetworkTest, AWorldResetStartsTheSdkAfresh) {
    SimulatedAdNetwork::SetFill(AdFormat::Banner, ads::FillMode::Never);
    ads::ConsentInformation::Update({}, nullptr);
    // The world's reset has to reach the SDK's static state too: the fill set by hand and the
    // count of consent updates both go back to their start.
    World::Reset();
    EXPECT_EQ(SimulatedAdNetwork::Format(AdFormat::Banner).fill, ads::FillMode::Always);
    EXPECT_EQ(ads::ConsentInformation::updateCount(), 0);
}

}  // namespace
