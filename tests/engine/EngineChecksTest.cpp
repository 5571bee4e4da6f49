// The engine's checks of what its callers must keep: a broken one names the file, the line and
// the condition and stops the program. They are on in Debug builds only.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Assert.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

using EngineChecksTest = EngineTest;

TEST_F(EngineChecksTest, ACallerBreakingAnInvariantStopsWithTheCondition) {
    if (!kChecksOn) GTEST_SKIP() << "checks are compiled out of this build";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* condition;  // as the failure line prints it
    };
    const std::vector<Case> cases = {
        {"a hook with the id that marks a removed one",
         [] { HookList<std::function<void()>>().Add(0, [] {}); }, "id != 0"},
        {"a touch past the last one",
         [] {
             Input::SetTouches({});
             Input::TouchAt(0);
         },
         "index < touchCount"},
        {"re-parenting while the tree is walked",
         [] {
             Node* parent = Node::Create("parent");
             Node* child = Node::Create("child", parent);
             Node::TreeWalk walk;
             child->Reparent(nullptr);
         },
         "treeWalks"},
        {"a host load of a scene that was never registered", [] { World::Get().LoadSceneNow(99); },
         "scenes_.count"},
    };
    for (const Case& c : cases)
        EXPECT_DEATH(c.call(), std::string("engine check failed: .*") + c.condition) << c.what;
}

TEST_F(EngineChecksTest, WithinTheRulesNothingStops) {
    Node* parent = Node::Create("parent");
    Node* child = Node::Create("child", parent);
    {
        Node::TreeWalk walk;
        Destroy(child);  // only marks: allowed during a walk
    }
    Step();
    EXPECT_TRUE(parent->children().empty());
    Input::SetTouches({Touch{}});
    EXPECT_EQ(Input::TouchAt(0).fingerId, 0);
}

}  // namespace
