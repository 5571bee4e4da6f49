/*
 * Exercises the asynchronous result type by stepping frames: a call ends by success or fault, and
 * its continuations run on a later frame, never inside the attaching call. Each continuation
 * yields a further future, which is how steps chain.
 */
#include <vector>

#include "tests/app_services/ServicesTest.h"

namespace {

using app_services::Future;
using app_services::Unit;
using testing_support::ServicesTest;

using FutureTest = ServicesTest;

TEST_F(FutureTest, EndsAfterItsLatencyAndRunsContinuationsOnLaterFrames) {
    std::vector<int> seen;
    auto call = app_services::EndLater<int>(0.5, [](const Future<int>& f) { f.Complete(7); });
    auto next =
        call.ContinueWithOnMainThread([&](const Future<int>& f) { seen.push_back(f.Result()); });

    // 0.45 s falls short of the 0.5 s latency; the next 0.1 s brings the total to 0.55 and passes
    // it.
    StepSeconds(0.45);
    EXPECT_FALSE(call.IsCompleted());
    StepSeconds(0.1);
    EXPECT_TRUE(call.IsCompletedSuccessfully());
    Step();  // continuations are delivered on the frame after the end
    EXPECT_EQ(seen, std::vector<int>{7});
    EXPECT_TRUE(next.IsCompletedSuccessfully());

    // Attaching to an ended call still runs the continuation, on the next frame.
    call.ContinueWithOnMainThread([&](const Future<int>& f) { seen.push_back(f.Result() + 1); });
    // Still one entry: attaching to an ended call did not run the continuation on the spot.
    EXPECT_EQ(seen.size(), 1u);
    Step();
    EXPECT_EQ(seen, (std::vector<int>{7, 8}));
}

TEST_F(FutureTest, AFaultEndsItOnceAndAThrowingStepStopsTheChain) {
    Future<Unit> call;
    call.Fail("broken");
    call.Complete({});  // an ended call stays as it ended
    EXPECT_TRUE(call.IsFaulted());
    EXPECT_EQ(call.Error(), "broken");

    bool reached = false;
    auto next = call.ContinueWithOnMainThread(
        [](const Future<Unit>&) { throw std::runtime_error("step failed"); });
    next.ContinueWithOnMainThread([&](const Future<Unit>&) { reached = true; });
    Step(3);
    EXPECT_FALSE(reached);
    // The throw is logged and leaves next unfinished, so the step attached to it has nothing to
    // wait on that ends.
    EXPECT_FALSE(next.IsCompleted());
    EXPECT_TRUE(log.Contains("step failed"));
}

}  // namespace
