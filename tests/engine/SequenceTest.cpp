// Timed sequences and calls scheduled by name.
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class Host : public Component {};

class SequenceTest : public EngineTest {
protected:
    Host* host = nullptr;
    std::vector<std::string> steps;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

}  // namespace

TEST_F(SequenceTest, RunsAtOnceToItsFirstWait) {
    host->StartCoroutine([](std::vector<std::string>& s) -> Task {
        s.push_back("begin");
        co_await NextFrame{};
        s.push_back("next");
    }(steps));
    EXPECT_EQ(steps, (std::vector<std::string>{"begin"}));
    Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "next"}));
}

TEST_F(SequenceTest, GameTimeWaitStopsWhileTimeScaleIsZeroAndRealTimeDoesNot) {
    host->StartCoroutine([](std::vector<std::string>& s) -> Task {
        co_await WaitForSeconds{1};
        s.push_back("game");
    }(steps));
    host->StartCoroutine([](std::vector<std::string>& s) -> Task {
        co_await WaitForSecondsRealtime{1};
        s.push_back("real");
    }(steps));
    Time::SetTimeScale(0);
    StepSeconds(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    StepSeconds(1.05);
    EXPECT_EQ(steps, (std::vector<std::string>{"real", "game"}));
}

TEST_F(SequenceTest, WaitEndsOnTheFirstFrameAtOrPastItsTime) {
    int frames = 0;
    bool done = false;
    host->StartCoroutine([](bool& d) -> Task {
        co_await WaitForSeconds{0.5f};
        d = true;
    }(done));
    while (!done && frames < 100) {
        Step(1, 0.1f);
        frames++;
    }
    EXPECT_EQ(frames, 5);
}

TEST_F(SequenceTest, WaitUntilIsCheckedFromTheNextFrame) {
    bool flag = true;
    int resumed = 0;
    host->StartCoroutine([](bool& f, int& r) -> Task {
        co_await WaitUntil{[&f] { return f; }};
        r++;
    }(flag, resumed));
    EXPECT_EQ(resumed, 0);
    Step();
    EXPECT_EQ(resumed, 1);
}

TEST_F(SequenceTest, ChildSequenceRunsToItsEndBeforeTheParentGoesOn) {
    auto child = [](std::vector<std::string>& s) -> Task {
        s.push_back("child start");
        co_await WaitForSeconds{0.1f};
        s.push_back("child end");
    };
    host->StartCoroutine([](std::vector<std::string>& s, auto makeChild) -> Task {
        co_await makeChild(s);
        s.push_back("parent after");
    }(steps, child));
    StepSeconds(0.2);
    EXPECT_EQ(steps, (std::vector<std::string>{"child start", "child end", "parent after"}));
}

TEST_F(SequenceTest, StoppedByHandleByNameAndByDeactivation) {
    auto forever = [](int& ticks) -> Task {
        for (;;) {
            ticks++;
            co_await NextFrame{};
        }
    };
    int a = 0, b = 0, c = 0;
    Coroutine handle = host->StartCoroutine(forever(a));
    host->StartCoroutine("named", forever(b));
    host->StartCoroutine(forever(c));
    Step();
    host->StopCoroutine(handle);
    host->StopCoroutine("named");
    Step(3);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 5);
    host->gameObject()->SetActive(false);
    Step(3);
    EXPECT_EQ(c, 5);
    EXPECT_EQ(World::Get().runningSequenceCount(), 0u);
}

TEST_F(SequenceTest, DisablingTheComponentDoesNotStopItsSequences) {
    int ticks = 0;
    host->StartCoroutine([](int& t) -> Task {
        for (;;) {
            t++;
            co_await NextFrame{};
        }
    }(ticks));
    host->SetEnabled(false);
    Step(2);
    EXPECT_EQ(ticks, 3);
}

TEST_F(SequenceTest, CannotStartOnAnInactiveObject) {
    host->gameObject()->SetActive(false);
    Coroutine c = host->StartCoroutine([]() -> Task { co_return; }());
    EXPECT_FALSE(c);
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(SequenceTest, SequenceMayStopItselfAndEndsWithItsObject) {
    int after = 0;
    Coroutine self;
    self = host->StartCoroutine([](Host* h, Coroutine& me, int& a) -> Task {
        co_await NextFrame{};
        h->StopCoroutine(me);
        co_await NextFrame{};
        a++;
    }(host, self, after));
    Step(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(World::Get().runningSequenceCount(), 0u);
}

TEST_F(SequenceTest, ExceptionEndsTheSequenceWithALogLine) {
    host->StartCoroutine([]() -> Task {
        co_await NextFrame{};
        throw std::runtime_error("bad step");
    }());
    Step(2);
    EXPECT_TRUE(log.Contains("bad step"));
    EXPECT_EQ(World::Get().runningSequenceCount(), 0u);
}

TEST_F(SequenceTest, InvokeRunsAfterItsDelayInGameTimeAndCanBeCancelled) {
    int fired = 0, cancelled = 0;
    host->Invoke("Fire", 0.5f, [&] { fired++; });
    host->Invoke("Never", 0.5f, [&] { cancelled++; });
    EXPECT_TRUE(host->IsInvoking("Fire"));
    host->CancelInvoke("Never");
    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(fired, 0);
    Time::SetTimeScale(1);
    StepSeconds(0.55);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(host->IsInvoking("Fire"));
}

TEST_F(SequenceTest, InvokeRepeatingAndDestroyedOwner) {
    int ticks = 0;
    host->InvokeRepeating("Tick", 0, 1, [&] { ticks++; });
    StepSeconds(3.05);
    EXPECT_EQ(ticks, 4);  // at 0, 1, 2 and 3 s
    Destroy(host->gameObject());
    StepSeconds(2);
    EXPECT_EQ(ticks, 4);
}
