/*
 * Checks the coin text format, the burst of coins that fly to the balance, and the label that
 * counts up each time it is shown. The fixture wires up the coin manager and steps one frame,
 * after which five hidden coins are ready in the pool. A burst shows coins from the pool, plays a
 * sound as each one lands and hides them again, so tests step time and then compare visible coins,
 * coins made and sounds played.
 */
#include "game/core/DataManager.h"
#include "game/ui/CoinAnimationManager.h"
#include "game/ui/CoinCountUp.h"
#include "game/ui/NumberCountingAnimation.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using testing_support::EngineTest;
using trundlo::CoinAnimationManager;

TEST(CoinCountTextTest, RoundsHalvesAwayFromZeroWithAtLeastTwoDigits) {
    // 2.5 gives 03 and 99.5 gives 100, so halves move away from zero and long numbers are not cut.
    // The minus sign does not count as one of the two digits: -5 becomes -05.
    const std::vector<std::pair<float, std::string>> cases = {
        {4.6f, "05$"},  {1234, "1234$"}, {0, "00$"},  {2.5f, "03$"},
        {9.49f, "09$"}, {99.5f, "100$"}, {-5, "-05$"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(trundlo::CoinCountText(value), text) << value;
}

class CoinAnimationTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Node* canvas = Node::Create("Canvas");
        Node* host = Node::Create("Coins");
        coins = host->Add<CoinAnimationManager>();
        coins->coinPrefab = std::make_shared<Template>("Coin", [] { return Node::Create("Coin"); });
        coins->coinParant = canvas;
        Node* start = Node::Create("From", canvas);
        start->transform().SetLocalPosition({100, 900, 0});
        Node* end = Node::Create("To", canvas);
        end->transform().SetLocalPosition({1700, 60, 0});
        coins->coinEnd = end;
        from = start;
        coins->coinText = Node::Create("Balance", canvas)->Add<Text>();
        coins->audioSource = host->Add<AudioSource>();
        coins->coinSound = std::make_shared<AudioClip>(AudioClip{"clink", 0.2f});
        // The first frame creates the pooled coins from the template under the parent object, so
        // both must be assigned before this step.
        Step();
    }
    // Coins made from the template carry the "(Clone)" suffix, which tells them apart from the
    // other children of the canvas. This counts visible coins only, while CoinsMade includes the
    // hidden ones waiting in the pool.
    int CoinsShown() const {
        int n = 0;
        for (Node* child : coins->coinParant->children())
            if (child->name == "Coin(Clone)" && child->isActive()) ++n;
        return n;
    }
    int CoinsMade() const {
        int n = 0;
        for (Node* child : coins->coinParant->children()) n += child->name == "Coin(Clone)";
        return n;
    }

    CoinAnimationManager* coins = nullptr;
    Node* from = nullptr;
};

TEST_F(CoinAnimationTest, ABurstFliesEveryCoinToTheBalanceWithAClinkAndCountsUp) {
    EXPECT_EQ(CoinsMade(), 5);
    EXPECT_EQ(CoinsShown(), 0);
    coins->Coinanimation(from, 100, 400);
    EXPECT_EQ(CoinsShown(), 5);
    // Read before any frame passes, so the first entry shows that the call itself puts the
    // starting amount on the label.
    std::vector<std::string> seen{coins->coinText->text};
    for (int frame = 0; frame < 60 * 3; ++frame) {
        Step();
        const std::string& t = coins->coinText->text;
        if (seen.empty() || seen.back() != t) seen.push_back(t);
    }
    EXPECT_EQ(seen.front(), "100$");
    EXPECT_EQ(seen.back(), "400$");
    // The count passes through fractional amounts, and none of them may appear on the label with a
    // decimal point.
    for (const std::string& t : seen) EXPECT_EQ(t.find('.'), std::string::npos) << t;
    EXPECT_EQ(CoinsShown(), 0);
    EXPECT_EQ(coins->audioSource->oneShots().size(), 5u);
    EXPECT_EQ(_Scripts::DataManager::Instance().Coins(), 100)
        << "the animation never changes the balance";
}

TEST_F(CoinAnimationTest, AFractionalCoinAmountRoundsUpTheCoinsAndSpreadsTheirDelays) {
    // 2.5 is rounded up to three coins, which set off after 0, 0.4 and 0.8 s. The checks at 0.65,
    // 1.05 and 1.45 s fall just after each landing, so exactly one more sound is due each time.
    coins->coinAmount = 2.5f;
    coins->PlayCoinAnimation();
    EXPECT_EQ(CoinsShown(), 3);
    // Each flight lasts 0.6 s; the coins land at 0.6, 1.0 and 1.4 s.
    StepSeconds(0.65);
    EXPECT_EQ(coins->audioSource->oneShots().size(), 1u);
    StepSeconds(0.4);
    EXPECT_EQ(coins->audioSource->oneShots().size(), 2u);
    StepSeconds(0.4);
    EXPECT_EQ(coins->audioSource->oneShots().size(), 3u);
}

TEST_F(CoinAnimationTest, MoreCoinsThanThePoolHoldsAreMadeAndKeptAfterwards) {
    coins->PlayCoinAnimation();
    // No time passes between the bursts, so the first still holds all five pooled coins and the
    // second has to create five more. The pool then stays at ten instead of shrinking back.
    coins->PlayCoinAnimation();
    EXPECT_EQ(CoinsShown(), 10);
    StepSeconds(2);
    EXPECT_EQ(CoinsShown(), 0);
    EXPECT_EQ(coins->coinPool.size(), 10u);
    EXPECT_EQ(CoinsMade(), 10);
}

TEST_F(CoinAnimationTest, ASecondManagerRemovesItself) {
    Node* other = Node::Create("OtherCoins");
    other->Add<CoinAnimationManager>();
    // The newcomer is gone after this frame, and its whole object goes with it, not just the
    // component.
    Step();
    EXPECT_EQ(CoinAnimationManager::Instance.get(), coins);
    EXPECT_EQ(World::Get().FindByPath("OtherCoins"), nullptr);
}

TEST_F(CoinAnimationTest, NoSoundStillFliesTheCoins) {
    coins->coinSound = nullptr;
    coins->PlayCoinAnimation();
    StepSeconds(2);
    EXPECT_EQ(CoinsShown(), 0);
    EXPECT_TRUE(coins->audioSource->oneShots().empty());
}

class NumberCountingTest : public EngineTest {};

TEST_F(NumberCountingTest, EachShowingCountsFromTheStartToTheBalance) {
    _Scripts::DataManager::Instance().Coins(250);
    Node* label = Node::Create("Balance");
    // The label is hidden before the component is added, so counting cannot begin until numberText
    // is set.
    label->Activate(false);
    auto* count = label->Add<trundlo::NumberCountingAnimation>();
    count->numberText = label->Add<Text>();
    // The second pass shows that each showing starts again at 00$ instead of keeping the 250$
    // reached before. The 2.1 s wait is long enough for the count to finish.
    for (int showing = 0; showing < 2; ++showing) {
        label->Activate(true);
        EXPECT_EQ(count->numberText->text, "00$") << showing;
        StepSeconds(2.1);
        EXPECT_EQ(count->numberText->text, "250$") << showing;
        label->Activate(false);
    }
}

}  // namespace
