// Checkpoint chain, footprint trail, facing signs and the orbit camera.
#include "game/gameplay/CP_Manager.h"
#include "game/gameplay/CameraMove2.h"
#include "game/gameplay/FootprintPathway.h"
#include "game/gameplay/LookAtCamera.h"
#include "tests/game/gameplay/GameplayRig.h"

namespace gameplay_test {
namespace {

using namespace engine;

class GuidanceTest : public testing_support::EngineTest {
  protected:
    // The start index is set before the step, because the chain picks its first visible checkpoint
    // when it starts.
    trundlo::CP_Manager* Chain(int count, int start) {
        Node* o = Node::Create("Chain");
        auto* chain = o->Add<trundlo::CP_Manager>();
        chain->index = start;
        for (int i = 0; i < count; ++i)
            chain->checkPoints.emplace_back(Node::Create("CP" + std::to_string(i), o));
        Step();
        return chain;
    }
    // Writes one digit per checkpoint in chain order, so "010" means that only the second is
    // active.
    std::string Shown(trundlo::CP_Manager* chain) {
        std::string out;
        for (auto& cp : chain->checkPoints) out += cp->isActive() ? "1" : "0";
        return out;
    }
};

TEST_F(GuidanceTest, CheckpointChainShowsOneAtATime) {
    auto* chain = Chain(3, 0);
    EXPECT_EQ(Shown(chain), "100");
    chain->NextCCheckPoint();
    EXPECT_EQ(Shown(chain), "010");
    chain->NextCCheckPoint();
    chain->NextCCheckPoint();
    EXPECT_EQ(Shown(chain), "000");
    chain->NextCCheckPoint();  // past the end: nothing left to advance
    EXPECT_EQ(chain->index, 3);

    // Clears the first chain, after which its pointer must not be used. Starting at index 2 of 3
    // shows the last checkpoint at once.
    World::Reset();
    EXPECT_EQ(Shown(Chain(3, 2)), "001");
}

TEST_F(GuidanceTest, ControllerCheckpointPlaysSoundAndEffectWithOrWithoutAChain) {
    Node* host = Node::Create("GM");
    // No level is given to this controller, so CheckPoint() runs here with no chain to advance.
    auto* gm = host->Add<trundlo::GameManagar>();
    gm->multiAudio = host->Add<AudioSource>();
    // The two null entries only fill the places in front, since the checkpoint sound is taken from
    // index 2.
    gm->audioClip = {nullptr, nullptr, std::make_shared<AudioClip>(AudioClip{"checkpoint", 1})};
    auto* effect = host->Add<ParticleSystem>();
    effect->playOnInit = false;
    gm->CheckPointParticle = effect;
    Step();
    gm->CheckPoint();
    EXPECT_EQ(gm->multiAudio->clip->name, "checkpoint");
    EXPECT_TRUE(effect->isPlaying());
}

TEST_F(GuidanceTest, FootprintTrailLightsOnePrintAfterTheOther) {
    Node* trail = Node::Create("Trail");
    for (int i = 0; i < 3; ++i) Node::Create("Print" + std::to_string(i), trail)->Add<MeshShape>();
    // Has no MeshShape, so the trail must pass it over: four children, three prints.
    Node::Create("NotAPrint", trail);
    auto* path = trail->Add<trundlo::FootprintPathway>();
    Step();
    ASSERT_EQ(path->footprintRenderers.size(), 3u);
    // Tells a lit print by its colour alone and gives one digit per print, in the order in which
    // they were collected.
    auto lit = [&] {
        std::string out;
        for (auto& p : path->footprintRenderers)
            out += p->color == path->highlightColor ? "1" : "0";
        return out;
    };
    EXPECT_EQ(lit(), "100");
    StepSeconds(0.2);
    EXPECT_EQ(lit(), "010");
    // 0.6 s in all. Three changes have happened by now, which with three prints leads back to the
    // first.
    StepSeconds(0.4);
    EXPECT_EQ(lit(), "100");  // starts over after the last
    trail->Activate(false);
    trail->Activate(true);
    Step();
    EXPECT_EQ(lit(), "100");  // re-enabled: from the first print again
}

TEST_F(GuidanceTest, EmptyTrailWaitsInsteadOfSpinning) {
    Node* trail = Node::Create("Trail");
    trail->Add<trundlo::FootprintPathway>();
    Step(3);  // would never return if the sequence looped without waiting
    // Exactly one sequence is left: it is still waiting, and has neither ended nor been started
    // twice.
    EXPECT_EQ(World::Get().runningSequenceCount(), 1u);
}

TEST_F(GuidanceTest, SignFacesTheCameraEveryFrameOrOnlyOnce) {
    Node* camera = Node::Create("Camera");
    camera->Add<Camera>();
    camera->transform().SetPosition({10, 0, 0});
    Node* follows = Node::Create("Follows");
    follows->Add<trundlo::LookAtCamera>();
    Node* once = Node::Create("Once");
    once->Add<trundlo::LookAtCamera>()->lookOnlyOnAwake = true;
    Step();
    // Both signs stand at the origin and the camera at x = 10, so facing it means a forward of (1,
    // 0, 0). After the move to z = 10 only the following sign turns to (0, 0, 1).
    EXPECT_NEAR(follows->transform().forward().x, 1, 1e-4);
    EXPECT_NEAR(once->transform().forward().x, 1, 1e-4);
    camera->transform().SetPosition({0, 0, 10});
    Step();
    EXPECT_NEAR(follows->transform().forward().z, 1, 1e-4);
    EXPECT_NEAR(once->transform().forward().x, 1, 1e-4);
}

TEST_F(GuidanceTest, OrbitCameraDriftsAndTurnsWithOneFinger) {
    Node* camera = Node::Create("Camera");
    auto* cam = camera->Add<Camera>();
    cam->fieldOfView = 50;
    Node* vehicle = Node::Create("Vehicle");
    Node* rig = Node::Create("Rig");
    rig->transform().SetPosition({0, 0, -10});
    auto* orbit = rig->Add<trundlo::CameraMove2>();
    orbit->vehicleRoot = vehicle;
    Step();

    // PhysicsStep is called by hand below, so each call is one fixed step with known touches, and
    // the expected x can be worked out from this delta.
    float dt = Time::PhysicsDelta();
    float x = orbit->x;
    Input::SetTouches({Touch{0, {}, {}, TouchPhase::Began}, Touch{1, {}, {}, TouchPhase::Moved}});
    float fov = cam->fieldOfView;
    orbit->PhysicsStep();  // two fingers count as none
    // The drift moves x towards 5 * 0.02 = 0.1 by the fraction dt, while the field of view widens.
    EXPECT_FLOAT_EQ(orbit->x, math::Lerp(x, 5 * 0.02f, dt));
    EXPECT_GT(cam->fieldOfView, fov);
    // The rig started 10 units from the vehicle, and turning round it must not change that
    // distance.
    EXPECT_NEAR(Vector3::Distance(rig->transform().position(), vehicle->transform().position()), 10,
                1e-3);

    Input::SetTouches({Touch{0, {}, {30, 0}, TouchPhase::Moved}});
    x = orbit->x;
    fov = cam->fieldOfView;
    orbit->PhysicsStep();
    // With one moving finger the target is 5 * 2 * 0.2 = 2 instead of 0.1, and the field of view
    // narrows.
    EXPECT_FLOAT_EQ(orbit->x, math::Lerp(x, 5 * 2 * 0.2f, dt));
    EXPECT_LT(cam->fieldOfView, fov);

    // A resting finger stops both the drift and the turn, hence the exact comparisons with the
    // values saved just before.
    Input::SetTouches({Touch{0, {}, {}, TouchPhase::Stationary}});
    x = orbit->x;
    fov = cam->fieldOfView;
    orbit->PhysicsStep();
    EXPECT_EQ(orbit->x, x);
    EXPECT_EQ(cam->fieldOfView, fov);
    // Touches are set through a static call and not on the rig, so they are cleared before the
    // test ends.
    Input::SetTouches({});
}

}  // namespace
}  // namespace gameplay_test
