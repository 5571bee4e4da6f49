// Tweens: eases, timing, loops, kill.
#include "platform/tween/Tween.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

// The expected values follow from the curves' formulas: OutQuad at 0.5 is 1 - 0.5² = 0.75,
// InOutSine at 0.25 is (1 - cos 45°) / 2 = 0.1464466, and InBack at 0.5 is 0.25 x (2.70158 x 0.5 -
// 1.70158) = -0.0876975.
TEST(EaseTest, CurvesHitTheirKnownPoints) {
    struct Case {
        tween::Ease ease;
        float t, expected;
    } cases[] = {
        {tween::Ease::Linear, 0.25f, 0.25f},      {tween::Ease::OutQuad, 0.5f, 0.75f},
        {tween::Ease::InOutSine, 0.5f, 0.5f},     {tween::Ease::InOutSine, 0.25f, 0.1464466f},
        {tween::Ease::InBack, 0.5f, -0.0876975f},  // dips below 0 with overshoot 1.70158
        {tween::Ease::InBack, 1.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(tween::Evaluate(c.ease, c.t), c.expected, 1e-5f) << int(c.ease);
    // As the default is not linear, the tests below that check a halfway value ask for Linear
    // themselves.
    EXPECT_EQ(tween::kDefaultEase, tween::Ease::OutQuad);
}

class TweenTest : public EngineTest {};

TEST_F(TweenTest, FillRunsForItsDurationThenCompletesOnce) {
    auto* img = Node::Create("bar")->Add<Image>();
    img->fillAmount = 0;
    int done = 0;
    tween::FillTo(img, 1, 2)->SetEase(tween::Ease::Linear).OnComplete([&] { done++; });
    StepSeconds(1);
    EXPECT_NEAR(img->fillAmount, 0.5f, 0.02f);
    // The extra 0.05 s is three frames of slack past the two-second end.
    StepSeconds(1.05);
    EXPECT_FLOAT_EQ(img->fillAmount, 1);
    EXPECT_EQ(done, 1);
    // Running on after the end would expose a second completion call.
    StepSeconds(1);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, GameTimeByDefaultRealTimeOnRequest) {
    float game = 0, real = 0;
    tween::To([&] { return game; }, [&](float v) { game = v; }, 1, 1)->SetEase(tween::Ease::Linear);
    tween::To([&] { return real; }, [&](float v) { real = v; }, 1, 1)
        ->SetEase(tween::Ease::Linear)
        .OnRealClock();
    // Stopping game time separates the two clocks: only the tween on the real clock may advance.
    Time::SetGameSpeed(0);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(game, 0);
    EXPECT_NEAR(real, 0.5f, 0.02f);
}

TEST_F(TweenTest, DelayAndStartValueReadWhenItStarts) {
    float v = 0;
    tween::To([&] { return v; }, [&](float x) { v = x; }, 10, 1)
        ->SetDelay(1)
        .SetEase(tween::Ease::Linear);
    StepSeconds(0.5);
    v = 5;  // changed during the delay: the tween starts from here
    StepSeconds(1.0);
    // The delay ends at 1 s, so half of the one-second run from 5 to 10 is done. A start value
    // read at creation would give 5 here.
    EXPECT_NEAR(v, 7.5f, 0.2f);
}

TEST_F(TweenTest, InfiniteYoyoGoesBackAndForth) {
    Node* o = Node::Create("pulse");
    tween::ScaleTo(o->transform(), 1.15f, 0.5f)
        ->SetLoops(-1, tween::LoopType::Yoyo)
        .SetEase(tween::Ease::Linear);
    // One loop is one leg of half a second, so the first ends at 1.15 and the second is back at 1.
    StepSeconds(0.5);
    EXPECT_NEAR(o->transform().localScale().x, 1.15f, 0.01f);
    StepSeconds(0.5);
    EXPECT_NEAR(o->transform().localScale().x, 1.0f, 0.01f);
    EXPECT_TRUE(tween::IsTweening(o));
    // Kill returns how many tweens it ended, and finds them by the node although the tween was
    // made on its transform.
    EXPECT_EQ(tween::Kill(o), 1);
    EXPECT_FALSE(tween::IsTweening(o));
}

TEST_F(TweenTest, TargetDestroyedKillsTheTweenQuietly) {
    Node* o = Node::Create("mover");
    int completed = 0;
    auto t = tween::MoveTo(o->transform(), {10, 0, 0}, 1);
    t->OnComplete([&] { completed++; });
    Destroy(o);
    // Two seconds go past the tween's own end, so a tween still running would have completed by
    // now.
    StepSeconds(2);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    Node* o = Node::Create("mover");
    int completed = 0;
    auto t = tween::MoveTo(o->transform(), {10, 0, 0}, 5);
    t->OnComplete([&] { completed++; });
    // One frame of a five-second move leaves it near the start, so the 10 below can come only from
    // the kill.
    Step();
    t->Kill(true);
    EXPECT_FLOAT_EQ(o->transform().position().x, 10);
    EXPECT_EQ(completed, 1);
}
