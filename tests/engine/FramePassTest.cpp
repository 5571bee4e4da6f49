// The per-frame passes: who is called, in which order, and what a change made during a pass
// does to the rest of that pass.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Tests the order of the engine's per-frame passes and what happens when components are switched,
// destroyed, added or throw while a pass is running. Small components append "id.Method" to this
// shared list, and each test steps the engine and reads the list back. The fixture empties it
// before each test. Tests that care about one frame also clear it after the first Step, in which
// components start and already get their Update.
std::vector<std::string> calls;

class Stepper : public Component {
  public:
    std::string id;
    void PhysicsStep() override { calls.push_back(id + ".PhysicsStep"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void AfterUpdate() override { calls.push_back(id + ".AfterUpdate"); }
};

// Overrides Update through a base class that is not Component itself.
class UpdatesOnly : public Component {
  public:
    std::string id;
    void Update() override { calls.push_back(id + ".Update"); }
};
class DerivedUpdater : public UpdatesOnly {};

// Overrides no pass method. It stands between the others in the order test to show that such a
// component does not disturb their order.
class Quiet : public Component {};

// Runs `action` from its Update on the frame it is armed.
class Switcher : public Component {
  public:
    std::function<void()> action;
    void Update() override {
        // The action is taken out before it runs, so it happens once and later frames do nothing.
        if (action) std::exchange(action, nullptr)();
    }
};

class FramePassTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        // The order test expects exactly one PhysicsStep per component in a Step.
        Time::SetPhysicsDelta(1.0f / 60);
    }
    int UpdatesOf(const std::string& id) const {
        // Whole strings are compared, so "t.AfterUpdate" is not counted as an update of "t".
        return static_cast<int>(std::count(calls.begin(), calls.end(), id + ".Update"));
    }
};

}  // namespace

TEST_F(FramePassTest, EachPassVisitsItsComponentsInCreationOrderBeforeTheNextPass) {
    Node::Create("a")->Add<Stepper>()->id = "a";
    Node::Create("q")->Add<Quiet>();
    Node::Create("d")->Add<DerivedUpdater>()->id = "d";
    Node::Create("b")->Add<Stepper>()->id = "b";
    Step();  // Start
    calls.clear();
    Step();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.PhysicsStep", "b.PhysicsStep", "a.Update", "d.Update",
                                        "b.Update", "a.AfterUpdate", "b.AfterUpdate"}));
}

// What a component's Update does to another component's Update in the same pass.
struct MidPassCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Creation order is visiting order, so this decides whether the target has already had its
    // turn when the action runs.
    bool targetBeforeSwitcher;
    bool startsEnabled;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*action)(Stepper& target);
    bool updatedThisFrame;
};

class MidPassChange : public FramePassTest, public ::testing::WithParamInterface<MidPassCase> {};

// The target's state counts at the moment the pass reaches it. In DisableEarlier the target
// updates first and is then disabled: 1 update this frame, 0 in the next. In EnableEarlier its
// turn has passed when it is enabled: 0 now, 1 in the next.
TEST_P(MidPassChange, TakesEffectFromTheNextComponentVisited) {
    const MidPassCase& p = GetParam();
    Stepper* target = nullptr;
    Switcher* switcher = nullptr;
    auto makeTarget = [&] {
        target = Node::Create("t")->Add<Stepper>();
        target->id = "t";
    };
    if (p.targetBeforeSwitcher) makeTarget();
    switcher = Node::Create("s")->Add<Switcher>();
    if (!p.targetBeforeSwitcher) makeTarget();
    Step();  // everyone starts
    // Done after the first Step, so the target has started and only its enabled state differs
    // between cases.
    if (!p.startsEnabled) target->SetEnabled(false);
    calls.clear();

    Ref<Stepper> handle(target);  // empty once a destroy has gone through
    switcher->action = [&] { p.action(*target); };
    Step();
    EXPECT_EQ(UpdatesOf("t"), p.updatedThisFrame ? 1 : 0);
    calls.clear();
    // Read before the next Step, and the handle is tested first because a destroyed target can no
    // longer be asked.
    bool liveNow = handle && handle->isLive();
    Step();
    EXPECT_EQ(UpdatesOf("t"), liveNow ? 1 : 0) << "the next frame follows the state";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MidPassChange,
    ::testing::Values(
        MidPassCase{"DisableLater", false, true, [](Stepper& t) { t.SetEnabled(false); }, false},
        MidPassCase{"DisableEarlier", true, true, [](Stepper& t) { t.SetEnabled(false); }, true},
        MidPassCase{"EnableLater", false, false, [](Stepper& t) { t.SetEnabled(true); }, true},
        MidPassCase{"EnableEarlier", true, false, [](Stepper& t) { t.SetEnabled(true); }, false},
        MidPassCase{"DisableAndEnableLater", false, true,
                    [](Stepper& t) {
                        // The target is enabled again before the pass reaches it, so it still
                        // updates, and just once.
                        t.SetEnabled(false);
                        t.SetEnabled(true);
                    },
                    true},
        MidPassCase{"DeactivateLaterNode", false, true,
                    [](Stepper& t) { t.node()->Activate(false); }, false},
        MidPassCase{"DestroyLater", false, true, [](Stepper& t) { Destroy(&t); }, false},
        MidPassCase{"DestroyLaterNode", false, true, [](Stepper& t) { Destroy(t.node()); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FramePassTest, ComponentsAddedDuringAPassStartOnTheNextFrame) {
    auto* switcher = Node::Create("s")->Add<Switcher>();
    Step();
    UpdatesOnly* added = nullptr;
    switcher->action = [&] {
        added = Node::Create("n")->Add<UpdatesOnly>();
        added->id = "n";
    };
    // The new component is created inside this Step's update pass and must wait, although it comes
    // last in creation order.
    Step();
    EXPECT_EQ(UpdatesOf("n"), 0);
    Step();
    EXPECT_EQ(UpdatesOf("n"), 1);
}

TEST_F(FramePassTest, AThrowingComponentThatRemovedItselfIsLoggedAndThePassGoesOn) {
    struct Quitter : Component {
        void Update() override {
            // Disabling comes before the throw, so the pass has to cope with both in one call, and
            // the second frame skips this component.
            SetEnabled(false);
            throw std::runtime_error("gave up");
        }
    };
    Node::Create("q")->Add<Quitter>();
    Node::Create("after")->Add<UpdatesOnly>()->id = "after";
    Step(2);
    EXPECT_TRUE(log.Contains("Quitter.Update on q: gave up"));
    // One update for each of the two frames: the exception in the first did not keep the pass from
    // reaching the component behind it.
    EXPECT_EQ(UpdatesOf("after"), 2);
}
