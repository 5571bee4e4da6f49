// The tagged triggers: getting into the truck, the trailer manoeuvre, camera zones, hints,
// checkpoints and the goal.
#include "game/gameplay/CP_Manager.h"
#include "game/gameplay/PlayerHendle.h"
#include "game/gameplay/TruckPosition.h"
#include "tests/game/gameplay/GameplayRig.h"

namespace gameplay_test {
namespace {

using namespace engine;
using _Scripts::DataManager;

// Moves the truck or the walker onto tagged trigger nodes and checks what the game does in answer.
// A test makes its node with Trigger, brings a body onto it with Touch, looks at what changed at
// once, then lets StepSeconds carry the delayed part through. Results are read from the manager
// gm, the children of the truck and the trigger itself, which some tags hide. A TruckPosition on
// the trigger tells the game which nodes to show, hide or move to, so a few tests leave it out on
// purpose.
class TruckAndWalkerTest : public GameplayTest {
  protected:
    void SetUp() override {
        GameplayTest::SetUp();
        Choose(1, 0);
        Run({LevelShape{.checkpoints = 2}});
    }
    // Hands back the new component so that a test can fill in its spot and node lists; this has to
    // be done before Touch, as the touch acts on them.
    trundlo::TruckPosition* WithTruckPosition(Node* trigger) {
        return trigger->Add<trundlo::TruckPosition>();
    }
};

// All cases run in one level, so their order counts: completelevel expects the win panel hidden
// and comes before CompleteLevel, which shows it. Those two tags differ only in capitals and must
// not be taken for each other.
TEST_F(TruckAndWalkerTest, DispatchByTagOfTheTouchedTrigger) {
    struct Case {
        const char* tag;
        std::function<bool(trundlo::GameManagar&)> happened;
        // Whether the trigger is inactive straight after the touch, before any time has passed.
        bool triggerHidden;
    };
    std::vector<Case> cases{
        {"camerenter", [](auto& g) { return g.drive_Camera->TPSDistance == 26; }, false},
        {"rightSide", [](auto& g) { return g.turnrightmove->isActive(); }, true},
        {"leftSide", [](auto& g) { return g.turnleftmove->isActive(); }, true},
        {"CheckPoint", [](auto& g) { return g.Level->cp_manager->index == 1; }, false},
        {"AttachTools", [](auto& g) { return g.blackPanel->isActive(); }, false},
        {"completelevel",
         [](auto& g) { return !g.winPanel->isActive() && !g.blackPanel->isActive(); }, false},
        {"PlayerChange", [](auto& g) { return !g.blackPanel->isActive(); },
         false},  // the truck is not the walker
        {"CompleteLevel", [](auto& g) { return g.winPanel->isActive(); }, true},
    };
    gm->Level->levelData->Activate(true);
    StepSeconds(1);  // the start flash is over
    for (auto& c : cases) {
        SCOPED_TRACE(c.tag);
        Node* trigger = Trigger(c.tag, {0, 0, 100});
        Touch(Truck(), trigger);
        EXPECT_TRUE(c.happened(*gm));
        EXPECT_EQ(!trigger->isActive(), c.triggerHidden);
        // The next trigger is put at the same spot, z = 100, so the truck has to be well clear of
        // it first, or it would stand inside the new trigger from the start.
        Truck()->transform().SetPosition({0, 0, -100});
        Destroy(trigger);
        // Long enough for delayed effects to end, such as the turn hints, which are gone after 2.1
        // seconds, so that they don't leak into the next case.
        StepSeconds(2.5);
        // AttachTools hides the truck on touch, and the next case needs it active to touch
        // anything.
        Truck()->Activate(true);
    }
}

TEST_F(TruckAndWalkerTest, WalkingIntoPlayerChangePutsThePlayerInTheTruck) {
    // Driver 2 and character 1 are chosen so that a handler that just showed the first of each
    // would fail the checks at the end.
    DataManager::Instance().CurrentDriver(2);
    DataManager::Instance().CurrentCharacter(1);
    Node* door = Trigger("PlayerChange", {0, 0, 50});
    Node* marker = Node::Create("Marker");
    marker->Activate(false);
    // The empty entry stands for an unfilled slot in the list and must be passed over.
    WithTruckPosition(door)->objectOn = {marker, nullptr};
    Touch(walker, door);
    EXPECT_TRUE(marker->isActive());
    // The marker shows at once, but the walker is only swapped for the truck during the following
    // 0.55 seconds.
    EXPECT_TRUE(walker->isActive());
    StepSeconds(0.55);
    EXPECT_FALSE(walker->isActive());
    EXPECT_TRUE(gm->drive_Camera->node()->isActive());
    EXPECT_TRUE(gm->drive_Canvas->isActive());
    EXPECT_TRUE(gm->startBtn->isActive());
    EXPECT_FALSE(door->isActive());
    EXPECT_TRUE(Truck()->transform().Find("Driver2")->node()->isActive());
    EXPECT_TRUE(Truck()->transform().Find("Character1")->node()->isActive());
    EXPECT_FALSE(Truck()->transform().Find("Driver0")->node()->isActive());
}

// A full second is well past the 0.55 in which the change is done when the component is there, so
// the walker still standing there means the change was dropped, not late.
TEST_F(TruckAndWalkerTest, PlayerChangeWithoutTruckPositionStopsAfterItsFade) {
    Node* door = Trigger("PlayerChange", {0, 0, 50});
    Touch(walker, door);
    StepSeconds(1);
    EXPECT_TRUE(walker->isActive());
    EXPECT_TRUE(door->isActive());
    EXPECT_FALSE(gm->startBtn->isActive());
}

// Two stages in one run: the yard trigger puts the truck on the spot in reverse with the wheel
// camera and its controls hidden, then the hitch trigger undoes all that and shows the container.
TEST_F(TruckAndWalkerTest, ReversingOntoATrailerAndHookingUpTheContainer) {
    Node* yard = Trigger("AttachTools", {0, 0, 50});
    Node* spot = Node::Create("Spot");
    spot->transform().SetPosition({0, 0, 80});
    Node* arrow = Node::Create("Arrow");
    arrow->Activate(false);
    auto* yardPlace = WithTruckPosition(yard);
    yardPlace->truckposition = spot;
    yardPlace->objectOn = {arrow};
    gm->SetEngine(true);

    Touch(Truck(), yard);
    EXPECT_FALSE(Truck()->isActive());
    StepSeconds(0.55);
    EXPECT_TRUE(Truck()->isActive());
    EXPECT_EQ(Truck()->transform().position(), (Vector3{0, 0, 80}));
    EXPECT_TRUE(gm->DrivecarController->inReverse());
    EXPECT_EQ(gm->drive_Camera->cameraMode, vehicle::CameraMode::WHEEL);
    EXPECT_EQ(gm->buttonToOff->alpha, 0);
    EXPECT_FALSE(gm->buttonToOff->interactable);
    EXPECT_TRUE(gm->handobject->isActive());
    EXPECT_TRUE(gm->raceBtnAnimator->enabled());
    EXPECT_EQ(gm->multiAudio->clip->name, "reverse");
    EXPECT_TRUE(gm->multiAudio->loop);
    EXPECT_TRUE(arrow->isActive());
    EXPECT_FALSE(yard->isActive());

    adverts.allowed = {"container_attach"};
    // The second pass hitches again in the same run, to show that the truck goes through the same
    // steps but the interstitial count stays at 1.
    for (int attach = 0; attach < 2; ++attach) {
        SCOPED_TRACE(attach);
        Node* hitch = Trigger("ATT", {0, 0, 60});
        Node* trailer = Node::Create("Trailer");
        auto* hitchPlace = WithTruckPosition(hitch);
        // The trailer comes after an empty entry, so hiding it proves that the walk through the
        // list goes on past a null.
        hitchPlace->objectoff = {nullptr, trailer};
        gm->drive_UIDashboardButton->ChangeGear(2);
        Touch(Truck(), hitch);
        // The truck is held still from the touch until the hitching is done; by 0.85 seconds,
        // after both waits below, it follows physics again.
        EXPECT_FALSE(gm->rb->followsPhysics);
        EXPECT_TRUE(Truck()->transform().Find("ContainerType0")->node()->isActive());
        // Only the first pass can check this, as the container stays on the truck once it has been
        // attached.
        if (attach == 0) {
            EXPECT_FALSE(Truck()->transform().Find("Container")->node()->isActive());
        }
        StepSeconds(0.35);
        EXPECT_FALSE(trailer->isActive());
        StepSeconds(0.5);
        EXPECT_TRUE(Truck()->transform().Find("Container")->node()->isActive());
        auto* cam = gm->drive_Camera.get();
        EXPECT_FLOAT_EQ(cam->TPSPitch, 16.2f);
        EXPECT_EQ(cam->TPSDistance, 33);
        EXPECT_EQ(cam->TPSHeight, 8);
        EXPECT_EQ(cam->TPSMinimumFOV, 40);
        EXPECT_EQ(cam->cameraMode, vehicle::CameraMode::TPS);
        EXPECT_EQ(gm->DrivecarController->gear(), vehicle::Gear::Forward);
        EXPECT_TRUE(gm->rb->followsPhysics);
        EXPECT_EQ(gm->buttonToOff->alpha, 1);
        EXPECT_FALSE(gm->raceBtnAnimator->enabled());
        EXPECT_FALSE(gm->multiAudio->isPlaying());
        EXPECT_TRUE(gm->trafficSpawner->isActive());
        EXPECT_FALSE(hitch->isActive());
        EXPECT_EQ(adverts.Count("interstitial"), 1);  // offered once per run
        EXPECT_TRUE(gm->hasAdShown);
    }
}

// Hitching takes under 0.85 seconds with the component, so after 1.5 the rest is not coming: the
// container is shown, but physics stays off, the hitch stays and no advert is offered.
TEST_F(TruckAndWalkerTest, AttachWithoutTruckPositionLeavesTheTruckFrozen) {
    Node* hitch = Trigger("ATT", {0, 0, 60});
    Touch(Truck(), hitch);
    StepSeconds(1.5);
    EXPECT_FALSE(gm->rb->followsPhysics);
    EXPECT_TRUE(Truck()->transform().Find("Container")->node()->isActive());
    EXPECT_TRUE(hitch->isActive());
    EXPECT_FALSE(gm->hasAdShown);
}

TEST_F(TruckAndWalkerTest, LeavingACameraZoneSetsTheTrailerValuesEvenWithoutATrailer) {
    Node* zone = Trigger("camerenter", {0, 0, 60});
    Touch(Truck(), zone);
    EXPECT_EQ(gm->drive_Camera->TPSDistance, 26);
    EXPECT_EQ(gm->drive_Camera->TPSHeight, 4);
    Truck()->transform().SetPosition({0, 0, 0});
    // Leaving is noticed only when the world steps, not when the position is set.
    Step();
    EXPECT_EQ(gm->drive_Camera->TPSDistance, 33);
    EXPECT_EQ(gm->drive_Camera->TPSMinimumFOV, 40);
    EXPECT_TRUE(zone->isActive());
}

// The walker is inactive when the event fires, so its model must stay hidden while the truck's
// handler still answers. The event is static and outlives the scene, so handlers have to drop out
// of it when World::Reset destroys them, or the last Invoke would call into freed nodes.
TEST_F(TruckAndWalkerTest, ActivationEventReachesOnlyEnabledHandlers) {
    auto* walkerHandler = walker->Get<trundlo::PlayerHendle>();
    walkerHandler->character = {Node::Create("WalkerModel")};
    walkerHandler->character[0]->Activate(false);
    walker->Activate(false);
    trundlo::GameManagar::OnActivateCharacter.Invoke();
    EXPECT_FALSE(walkerHandler->character[0]->isActive());
    EXPECT_TRUE(Truck()->transform().Find("Character0")->node()->isActive());
    World::Reset();
    trundlo::GameManagar::OnActivateCharacter.Invoke();  // no subscriber: nothing happens
}

}  // namespace
}  // namespace gameplay_test
