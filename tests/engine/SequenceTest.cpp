// Timed sequences and calls scheduled by name.
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Starts coroutines and named calls on one component, then steps frames to see when they go on,
// which clock they follow and what stops them. A Task runs inside StartSequence up to its first
// wait, and frames resume it from there. Host adds nothing to Component; it is only the owner that
// tests disable, deactivate or destroy. The sequence lambdas capture nothing and take what they
// use as arguments, because a coroutine keeps its parameters but not the closure it was called on,
// and these closures are temporaries that end before the first frame.
class Host : public Component {};

class SequenceTest : public EngineTest {
  protected:
    Host* host = nullptr;
    std::vector<std::string> steps;
    void SetUp() override {
        EngineTest::SetUp();
        host = Node::Create("host")->Add<Host>();
    }
};

}  // namespace

TEST_F(SequenceTest, RunsAtOnceToItsFirstWait) {
    host->StartSequence([](std::vector<std::string>& s) -> Task {
        s.push_back("begin");
        co_await NextFrame{};
        s.push_back("next");
    }(steps));
    EXPECT_EQ(steps, (std::vector<std::string>{"begin"}));
    Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "next"}));
}

TEST_F(SequenceTest, GameTimeWaitStopsWhileTimeScaleIsZeroAndRealTimeDoesNot) {
    host->StartSequence([](std::vector<std::string>& s) -> Task {
        co_await WaitGame{1};
        s.push_back("game");
    }(steps));
    host->StartSequence([](std::vector<std::string>& s) -> Task {
        co_await WaitReal{1};
        s.push_back("real");
    }(steps));
    // Both waits began at normal speed and ask for one second. Two seconds at speed 0 finish only
    // the real one; the game wait still needs its full second, and the 0.05 added below is slack
    // for frame rounding.
    Time::SetGameSpeed(0);
    StepSeconds(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"real"}));
    Time::SetGameSpeed(1);
    StepSeconds(1.05);
    EXPECT_EQ(steps, (std::vector<std::string>{"real", "game"}));
}

TEST_F(SequenceTest, WaitEndsOnTheFirstFrameAtOrPastItsTime) {
    int frames = 0;
    bool done = false;
    host->StartSequence([](bool& d) -> Task {
        co_await WaitGame{0.5f};
        d = true;
    }(done));
    while (!done && frames < 100) {
        // At 0.1 s a frame the fourth frame reaches 0.4 s and the fifth 0.5 s, where the wait
        // ends; needing to be past the time would take a sixth. The limit of 100 keeps a wait that
        // never ends from hanging the test.
        Step(1, 0.1f);
        frames++;
    }
    EXPECT_EQ(frames, 5);
}

TEST_F(SequenceTest, WaitForIsCheckedFromTheNextFrame) {
    // True from the start, so a check made at the co_await itself would go straight on and resumed
    // would be 1 before any frame.
    bool flag = true;
    int resumed = 0;
    host->StartSequence([](bool& f, int& r) -> Task {
        co_await WaitFor{[&f] { return f; }};
        r++;
    }(flag, resumed));
    EXPECT_EQ(resumed, 0);
    Step();
    EXPECT_EQ(resumed, 1);
}

TEST_F(SequenceTest, ChildSequenceRunsToItsEndBeforeTheParentGoesOn) {
    auto child = [](std::vector<std::string>& s) -> Task {
        s.push_back("child start");
        co_await WaitGame{0.1f};
        s.push_back("child end");
    };
    host->StartSequence([](std::vector<std::string>& s, auto makeChild) -> Task {
        // Awaiting a Task runs it as part of this sequence. makeChild is taken by value, so the
        // parent's own coroutine frame holds it.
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
    SequenceId handle = host->StartSequence(forever(a));
    host->StartSequence("named", forever(b));
    host->StartSequence(forever(c));
    // Each counter is 1 from its start and 2 after this frame. The two stopped ones stay there,
    // while c gains three more frames and reaches 5.
    Step();
    host->StopSequence(handle);
    host->StopSequence("named");
    Step(3);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 5);
    host->node()->Activate(false);
    Step(3);
    EXPECT_EQ(c, 5);
    EXPECT_EQ(World::Get().runningSequenceCount(), 0u);
}

TEST_F(SequenceTest, AHandleStopsOnlyItsOwnSequenceAfterOthersHaveEnded) {
    auto frames = [](int& ticks, int count) -> Task {
        for (int i = 0; i < count; ++i) {
            ticks++;
            co_await NextFrame{};
        }
    };
    std::vector<int> ticks(5, 0);
    std::vector<SequenceId> ids;
    // The first two tick once and end on the next frame; the others have turns to spare. After two
    // frames those stand at 3, then the one stopped stays and its neighbours reach 5. If an id
    // were a place in a list, the removal of the first two would shift it and ids[3] would stop
    // the wrong sequence.
    for (int i = 0; i < 5; ++i) ids.push_back(host->StartSequence(frames(ticks[i], i < 2 ? 1 : 9)));
    Step(2);  // the first two have ended and are gone
    host->StopSequence(ids[3]);
    host->StopSequence(ids[0]);  // ended already: nothing
    Step(2);
    EXPECT_EQ(ticks, (std::vector<int>{1, 1, 5, 3, 5}));
}

TEST_F(SequenceTest, DisablingTheComponentDoesNotStopItsSequences) {
    int ticks = 0;
    host->StartSequence([](int& t) -> Task {
        for (;;) {
            t++;
            co_await NextFrame{};
        }
    }(ticks));
    // Only deactivating the node ends sequences. With the component merely disabled the count
    // still goes from 1 at the start to 3 after two frames.
    host->SetEnabled(false);
    Step(2);
    EXPECT_EQ(ticks, 3);
}

TEST_F(SequenceTest, CannotStartOnAnInactiveObject) {
    host->node()->Activate(false);
    // The refusal is an empty id and a log line, not an exception, so a caller that depends on the
    // sequence has to look at the id.
    SequenceId c = host->StartSequence([]() -> Task { co_return; }());
    EXPECT_FALSE(c);
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(SequenceTest, SequenceMayStopItselfAndEndsWithItsObject) {
    int after = 0;
    SequenceId self;
    // self is assigned only when StartSequence returns, and by then the task has already run to
    // its first wait. So me must be a reference, as a copy would stay empty, and the stop must
    // come after that wait. It takes hold at the next wait, and a is never raised.
    self = host->StartSequence([](Host* h, SequenceId& me, int& a) -> Task {
        co_await NextFrame{};
        h->StopSequence(me);
        co_await NextFrame{};
        a++;
    }(host, self, after));
    Step(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(World::Get().runningSequenceCount(), 0u);
}

TEST_F(SequenceTest, ExceptionEndsTheSequenceWithALogLine) {
    // The throw comes in a later frame, when StartSequence has long returned, so its caller cannot
    // catch it; the frame has to log it and drop the sequence.
    host->StartSequence([]() -> Task {
        co_await NextFrame{};
        throw std::runtime_error("bad step");
    }());
    Step(2);
    EXPECT_TRUE(log.Contains("bad step"));
    EXPECT_EQ(World::Get().runningSequenceCount(), 0u);
}

TEST_F(SequenceTest, ScheduledCallRunsAfterItsDelayInGameTimeAndCanBeCancelled) {
    int fired = 0, cancelled = 0;
    host->Schedule("Fire", 0.5f, [&] { fired++; });
    host->Schedule("Never", 0.5f, [&] { cancelled++; });
    EXPECT_TRUE(host->IsScheduled("Fire"));
    host->Unschedule("Never");
    Time::SetGameSpeed(0);
    // A whole second at speed 0 uses up none of the 0.5 s delay. A call that has run is no longer
    // scheduled, as the last check shows.
    StepSeconds(1);
    EXPECT_EQ(fired, 0);
    Time::SetGameSpeed(1);
    StepSeconds(0.55);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(host->IsScheduled("Fire"));
}

TEST_F(SequenceTest, ScheduleRepeatingAndDestroyedOwner) {
    int ticks = 0;
    // 0 is the delay before the first call and 1 the gap between calls. The extra 0.05 s below
    // keeps the call due at 3 s clear of frame rounding.
    host->ScheduleRepeating("Tick", 0, 1, [&] { ticks++; });
    StepSeconds(3.05);
    EXPECT_EQ(ticks, 4);  // at 0, 1, 2 and 3 s
    // The pending repeat must go with its owner; two more seconds would otherwise add two ticks.
    Destroy(host->node());
    StepSeconds(2);
    EXPECT_EQ(ticks, 4);
}
