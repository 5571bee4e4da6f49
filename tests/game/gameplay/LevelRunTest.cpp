// The run from the scene's first frame to the truck standing ready, and the engine start.
#include "game/gameplay/LevelDetail.h"
#include "tests/game/gameplay/GameplayRig.h"

namespace gameplay_test {
namespace {

using namespace engine;

class LevelRunTest : public GameplayTest {};

TEST_F(LevelRunTest, LevelWithoutIntroIsReadyOnTheFirstFrame) {
    Choose(1, 0);
    // Both spawn points differ from the defaults, {0, 0, 0} and {5, 0, 6}, so the positions
    // checked below can come from nowhere but this level.
    Run({LevelShape{
        .levelno = 7, .musicIndex = 2, .characterSpawn = {1, 0, 2}, .truckSpawn = {5, 0, 9}}});

    ASSERT_TRUE(gm->Level);
    EXPECT_TRUE(gm->Level->levelData->isActive());
    EXPECT_EQ(gm->levelnoText->text, "7");
    EXPECT_TRUE(walker->isActive());
    EXPECT_EQ(walker->transform().position(), (Vector3{1, 0, 2}));
    ASSERT_NE(Truck(), nullptr);
    EXPECT_EQ(Truck()->transform().position(), (Vector3{5, 0, 9}));
    EXPECT_FALSE(gm->DrivecarController->engineRunning);
    EXPECT_FALSE(gm->drive_Camera->node()->isActive());
    EXPECT_EQ(gm->gameAudioSource->clip->name, "track2");
    EXPECT_TRUE(gm->gameAudioSource->isPlaying());
    EXPECT_TRUE(gm->blackPanel->isActive());  // the 0.5 s flash
    // Long enough to pass both the end of the flash and the 0.8 s at which an intro would bring up
    // the skip button, so a button shown without an intro would be noticed.
    StepSeconds(2);
    EXPECT_FALSE(gm->Skipbtn->isActive());
    EXPECT_FALSE(gm->blackPanel->isActive());
}

TEST_F(LevelRunTest, IntroPlaysItsLengthWithTheSkipButtonFromPointEight) {
    Choose(1, 0);
    Run({LevelShape{.intro = 3.0f}});
    Node* intro = gm->Level->startCutScene.get();
    EXPECT_TRUE(intro->isActive());
    EXPECT_FALSE(walker->isActive());
    // The checks straddle each moment: 0.7 s is before the button's 0.8 s, 0.9 s is after it, and
    // 3.1 s is just past the intro's 3 s.
    StepSeconds(0.7);
    EXPECT_FALSE(gm->Skipbtn->isActive());
    StepSeconds(0.2);
    EXPECT_TRUE(gm->Skipbtn->isActive());
    StepSeconds(2.2);
    EXPECT_FALSE(intro->isActive());
    EXPECT_FALSE(gm->Skipbtn->isActive());
    EXPECT_TRUE(walker->isActive());
    EXPECT_EQ(CountObjects("Truck"), 1);
}

TEST_F(LevelRunTest, SkipRewardEndsTheIntroOnceAndForAll) {
    Choose(1, 0);
    adverts.allowed = {"level_startSkipBtn"};
    Run({LevelShape{.intro = 5.0f}});
    // By 1 s the skip button is up and 4 s of the intro remain, so an end seen right after the
    // reward is not the intro's own.
    StepSeconds(1);
    gm->SkipBtn();
    ASSERT_EQ(adverts.Count("rewarded"), 1);
    // The recording adverts just store the callbacks, so calling this one stands for an advert
    // watched to its end. Until then the intro goes on.
    adverts.reward();
    EXPECT_FALSE(gm->Level->startCutScene->isActive());
    EXPECT_FALSE(gm->Skipbtn->isActive());
    EXPECT_TRUE(walker->isActive());
    StepSeconds(6);  // past the intro's own end: the activation sequence must not resume
    // If the sequence resumed at its own end, 5 s, a second truck would be created. The count at 7
    // s shows that it was not.
    EXPECT_EQ(CountObjects("Truck"), 1);
    adverts.reward();  // a late second reward changes nothing either
    Step();
    EXPECT_EQ(CountObjects("Truck"), 1);
}

TEST_F(LevelRunTest, SkipWithoutAnAllowedAdvertShowsTheNoticeAndTheIntroGoesOn) {
    Choose(1, 0);
    Run({LevelShape{.intro = 2.0f}});
    StepSeconds(1);
    // No key is allowed yet, so the request ends in a notice and no advert is asked for. The
    // second attempt gets an advert that then fails, which must end in a notice as well.
    gm->SkipBtn();
    EXPECT_EQ(adverts.notices, 1);
    EXPECT_TRUE(adverts.calls.empty());
    adverts.allowed = {"level_startSkipBtn"};
    gm->SkipBtn();
    adverts.failed();
    EXPECT_EQ(adverts.notices, 2);
    EXPECT_TRUE(gm->Level->startCutScene->isActive());
    // Brings the total to 2.1 s, past the intro's 2 s, to show that the failed attempts neither
    // stopped nor stretched it.
    StepSeconds(1.1);
    EXPECT_TRUE(walker->isActive());
}

TEST_F(LevelRunTest, StoredChoicesPickTheLevelOfTheMode) {
    struct Case {
        int mode, stored;
        bool demo;
        int demoLevel;
        int expectedLevelno;  // 0: no level
    };
    // Mode 1 with stored level 1 gives the second entry, levelno 2. With the demo flag the
    // controller's own levelno is used as an index instead of the stored level, so 2 gives the
    // third entry, levelno 3. Mode 0 gives no level and no truck, even with the flag set.
    for (Case c : {Case{1, 1, false, 0, 2}, Case{2, 0, false, 0, 20}, Case{1, 0, true, 2, 3},
                   Case{0, 0, false, 0, 0}, Case{0, 0, true, 1, 0}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " stored " + std::to_string(c.stored));
        World::Reset();
        Choose(c.mode, c.stored);
        // Build is used instead of Run because the demo fields must be set before the step on
        // which the controller starts.
        Build({LevelShape{.levelno = 1}, LevelShape{.levelno = 2}, LevelShape{.levelno = 3}},
              {LevelShape{.levelno = 20}});
        gm->IsdemoLevel = c.demo;
        gm->levelno = c.demoLevel;
        Step();
        EXPECT_EQ(gm->Level ? gm->Level->levelno : 0, c.expectedLevelno);
        EXPECT_EQ(Truck() != nullptr, c.expectedLevelno != 0);
    }
}

TEST_F(LevelRunTest, BannersAreAskedForEvenWithoutALevel) {
    Choose(0, 0);
    adverts.allowed = {"right_banner"};
    Run({LevelShape{}});
    // Both placements are asked about, left first, and a refusal of the left one does not stop the
    // right one. The right banner is index 1.
    EXPECT_EQ(adverts.checks, (std::vector<std::string>{"left_banner", "right_banner"}));
    EXPECT_EQ(adverts.calls, (std::vector<std::string>{"banner 1"}));
}

TEST_F(LevelRunTest, UnplayableStoredLevelOrTruckFallsBackToTheFirst) {
    // Both choices are out of range: the lists hold three level entries and one truck.
    Choose(1, 5, 9);
    Build({LevelShape{.levelno = 1}, LevelShape{.levelno = 2}});
    gm->_levelData.push_back(nullptr);  // a level whose file was refused
    Step();
    EXPECT_EQ(gm->Level->levelno, 1);
    EXPECT_NE(Truck(), nullptr);
    EXPECT_TRUE(log.Contains("Level 5 of mode 1 cannot be played; playing level 0 instead"));
    EXPECT_TRUE(log.Contains("Stored truck 9"));

    World::Reset();
    // Index 2 lies inside the list this time, but its entry is null. A range check alone would
    // accept it, so the fallback must look at the entry too.
    Choose(1, 2);
    Build({LevelShape{.levelno = 1}, LevelShape{.levelno = 2}});
    gm->_levelData.push_back(nullptr);
    Step();
    EXPECT_EQ(gm->Level->levelno, 1);
}

TEST_F(LevelRunTest, SceneStartedWhilePausedRunsAtFullSpeed) {
    Choose(1, 0);
    // Leaving through the pause panel leaves the speed at 0, so a new run must set it to 1 itself
    // or it would start frozen.
    Time::SetGameSpeed(0);
    Run({LevelShape{}});
    EXPECT_EQ(Time::gameSpeed(), 1);
}

TEST_F(LevelRunTest, SecondControllerRemovesItself) {
    Choose(1, 0);
    Run({LevelShape{}});
    trundlo::GameManagar* first = gm;
    Node* other = Node::Create("Second");
    other->Add<trundlo::GameManagar>();
    Step(2);
    // Instance must still point to the first controller: the later one removes itself without
    // taking over the run.
    EXPECT_EQ(trundlo::GameManagar::Instance.get(), first);
    EXPECT_EQ(World::Get().FindByPath("Second"), nullptr);
}

TEST_F(LevelRunTest, StartingTheEngine) {
    Choose(1, 0);
    Run({LevelShape{}});
    // Shown by hand, so that its state after each SetEngine call means something: false must leave
    // it alone, true must hide it.
    gm->startBtn->Activate(true);
    gm->SetEngine(false);
    EXPECT_TRUE(gm->startBtn->isActive());
    EXPECT_FALSE(gm->DrivecarController->engineRunning);

    gm->SetEngine(true);
    EXPECT_TRUE(gm->DrivecarController->engineRunning);
    EXPECT_FALSE(gm->startBtn->isActive());
    EXPECT_TRUE(gm->drive_controlbtn->isActive());
    EXPECT_EQ(gm->multiAudio->clip->name, "engine");
    EXPECT_TRUE(gm->multiAudio->isPlaying());
    EXPECT_TRUE(adverts.Logged("ClickStartbtn"));
    StepSeconds(2.9);
    EXPECT_TRUE(gm->multiAudio->isPlaying());
    // The engine sound is cut off between 2.9 and 3.1 s after the start.
    StepSeconds(0.2);
    EXPECT_FALSE(gm->multiAudio->isPlaying());
}

TEST_F(LevelRunTest, FadesOverlapAndEachHidesThePanelAtItsOwnEnd) {
    Choose(0, 0);
    Run({});
    // Two fades of 1 s start at 0 and 0.5 s. At 1.1 s the first has hidden the panel although the
    // second is still due to run until 1.5 s. The panel is then shown by hand, and at 1.6 s it is
    // hidden again, which can only be the second fade's end.
    gm->FadeScreen(1);
    StepSeconds(0.5);
    gm->FadeScreen(1);
    StepSeconds(0.6);
    EXPECT_FALSE(gm->blackPanel->isActive());  // the first ended
    gm->blackPanel->Activate(true);
    StepSeconds(0.5);
    EXPECT_FALSE(gm->blackPanel->isActive());
}

}  // namespace
}  // namespace gameplay_test
