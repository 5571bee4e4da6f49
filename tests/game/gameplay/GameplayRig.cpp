/*
 * Assembles by hand the scene that the gameplay tests play in, and offers the moves they make
 * there. Level and truck templates wrap lambdas that create node trees, while Build creates
 * everything else directly and wires it into the controller's fields. SetUp installs the recording
 * adverts and TearDown takes them out again. In between, a test stores its choices with Choose,
 * calls Build or Run, and then drives events by putting bodies into triggers with Touch. Choose
 * has to come before the step on which the controller starts, because the stored mode, level and
 * truck decide what it loads.
 */
#include "tests/game/gameplay/GameplayRig.h"

#include <algorithm>

#include "game/core/LevelChoice.h"
#include "game/gameplay/CP_Manager.h"
#include "game/gameplay/LevelDetail.h"
#include "game/gameplay/PlayerHendle.h"
#include "platform/vehicle/Walker.h"

namespace gameplay_test {

using namespace engine;

// Compares whole strings, so "interstitial" does not count "interstitial with countdown", and a
// banner has to be asked for with its index, as in "banner 1".
int RecordingAdverts::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

bool RecordingAdverts::Logged(const std::string& event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
}

namespace {

// Hands back the node it was given, so a node can be created, switched off and assigned in one
// expression.
Node* Hidden(Node* o) {
    o->Activate(false);
    return o;
}

// The lambda captures the shape by value because it outlives the vectors given to Build: those are
// gone when Build returns, and the controller starts on a later step.
TemplateRef LevelTemplate(const std::string& name, const LevelShape& shape) {
    return std::make_shared<Template>(name, [shape] {
        Node* root = Node::Create("Level");
        auto* detail = root->Add<trundlo::LevelDetail>();
        detail->coin = shape.coin;
        detail->levelno = shape.levelno;
        detail->musicIndex = shape.musicIndex;
        detail->characterSpwaner = Node::Create("CharacterSpawn", root);
        detail->characterSpwaner->transform().SetLocalPosition(shape.characterSpawn);
        detail->truckSpwaner = Node::Create("TruckSpawn", root);
        detail->truckSpwaner->transform().SetLocalPosition(shape.truckSpawn);
        // Tests whether a length is present, not its value: an intro of 0 seconds would still get
        // a cutscene node, while an unset one leaves startCutScene untouched.
        if (shape.intro) {
            detail->startCutScene = Hidden(Node::Create("Intro", root));
            detail->startCutscneTimer = *shape.intro;
        }
        if (shape.outro) {
            detail->endCutScene = Hidden(Node::Create("Outro", root));
            detail->endCutscneTimer = *shape.outro;
        }
        Node* content = Node::Create("Content", root);
        // With 0 checkpoints there is no chain node and cp_manager keeps its default, so a test
        // that needs checkpoints must ask for at least one.
        if (shape.checkpoints > 0) {
            Node* chain = Node::Create("Checkpoints", content);
            auto* cp = chain->Add<trundlo::CP_Manager>();
            for (int i = 0; i < shape.checkpoints; ++i)
                cp->checkPoints.emplace_back(Node::Create("CP" + std::to_string(i), chain));
            detail->cp_manager = cp;
        }
        // Starts switched off, so a test that finds levelData active knows the controller did it.
        detail->levelData = Hidden(content);
        return root;
    });
}

TemplateRef TruckTemplate() {
    return std::make_shared<Template>("Truck", [] {
        Node* truck = Node::Create("Truck");
        truck->tag = "Player";
        truck->Add<MovingBody>();
        truck->Add<BoxCollider>()->size = {2, 2, 4};
        truck->Add<vehicle::CarController>();
        auto* handler = truck->Add<trundlo::PlayerHendle>();
        for (int i = 0; i < 3; ++i) {
            handler->drivercharacter.emplace_back(
                Hidden(Node::Create("Driver" + std::to_string(i), truck)));
            handler->character.emplace_back(
                Hidden(Node::Create("Character" + std::to_string(i), truck)));
            handler->containerType.emplace_back(
                Hidden(Node::Create("ContainerType" + std::to_string(i), truck)));
        }
        handler->containerObject = Hidden(Node::Create("Container", truck));
        return truck;
    });
}

// The name is what tests compare, through clip->name, to learn which entry of a clip list was put
// on a source.
AudioClipRef Clip(const std::string& name) {
    return std::make_shared<AudioClip>(AudioClip{name, 5});
}

}  // namespace

void GameplayTest::SetUp() {
    EngineTest::SetUp();
    trundlo::GameplayAdverts::Install(&adverts);
}

// Uninstalls in the reverse order of SetUp, and before the fixture and its adverts member are
// destroyed, so the gameplay code is not left with a dangling pointer.
void GameplayTest::TearDown() {
    trundlo::GameplayAdverts::Install(nullptr);
    EngineTest::TearDown();
}

// The mode is passed along with the level because each mode has its own stored level: CurrentLevel
// for mode 1, SecCurrentLevel for mode 2. Tests use mode 0 for a run without a level.
void GameplayTest::Choose(int mode, int level, int truck) {
    auto& data = _Scripts::DataManager::Instance();
    _Scripts::ChooseLevel(data, mode, level);
    data.CurrentPlayer(truck);
}

// Takes no step, which leaves a gap where a test can still change the controller's fields before
// it starts, for example set IsdemoLevel or append a null level template.
trundlo::GameManagar& GameplayTest::Build(std::vector<LevelShape> modeOne,
                                          std::vector<LevelShape> modeTwo) {
    Node* host = Node::Create("GameManager");
    gm = host->Add<trundlo::GameManagar>();
    for (std::size_t i = 0; i < modeOne.size(); ++i)
        gm->_levelData.push_back(LevelTemplate("Level1_" + std::to_string(i), modeOne[i]));
    for (std::size_t i = 0; i < modeTwo.size(); ++i)
        gm->_secondLevelData.push_back(LevelTemplate("Level2_" + std::to_string(i), modeTwo[i]));
    // With a single truck, 0 is the one stored truck index that exists; a test that stores 9
    // exercises the fallback.
    gm->PlayerTruck = {TruckTemplate()};

    walker = Hidden(Node::Create("Walker"));
    walker->tag = "PlayerChracter";
    walker->Add<MovingBody>();
    walker->Add<BoxCollider>();
    walker->Add<vehicle::Walker>();
    walker->Add<trundlo::PlayerHendle>();
    gm->TPSPlayer = walker;

    Node* camera = Hidden(Node::Create("DriveCamera"));
    camera->Add<Camera>();
    gm->drive_Camera = camera->Add<vehicle::ChaseCamera>();

    gm->multiAudio = Node::Create("MultiAudio")->Add<AudioSource>();
    gm->gameAudioSource = Node::Create("GameAudio")->Add<AudioSource>();
    for (const char* name : {"reverse", "engine", "checkpoint", "right", "left", "complete"})
        gm->audioClip.push_back(Clip(name));
    // A level's musicIndex counts from 0 in this list: musicIndex 2 plays "track2", and the
    // default of 1 plays "track1".
    for (const char* name : {"track0", "track1", "track2"})
        gm->gameplayaudioClip.push_back(Clip(name));
    auto* particle = Node::Create("Particle")->Add<ParticleSystem>();
    particle->playOnInit = false;
    gm->CheckPointParticle = particle;

    Node* canvas = Node::Create("Canvas");
    gm->winPanel = Hidden(Node::Create("Win", canvas));
    gm->pausePanel = Hidden(Node::Create("Pause", canvas));
    gm->blackPanel = Hidden(Node::Create("Black", canvas));
    gm->drive_Canvas = Hidden(Node::Create("DriveCanvas", canvas));
    gm->startBtn = Hidden(Node::Create("Start", canvas));
    gm->drive_controlbtn = Hidden(Node::Create("Controls", canvas));
    gm->buttonToOff = gm->drive_controlbtn->Add<ControlGroup>();
    gm->drive_UIDashboardButton = Node::Create("Gear", canvas)->Add<vehicle::DashboardGearButton>();
    gm->raceBtnAnimator = Node::Create("Race", canvas)->Add<Animator>();
    gm->raceBtnAnimator->SetEnabled(false);
    gm->handobject = Hidden(Node::Create("Hand", canvas));
    gm->Skipbtn = Hidden(Node::Create("Skip", canvas));
    gm->MidTimeSkipbtn = Hidden(Node::Create("MidSkip", canvas))->Add<Button>();
    gm->levelnoText = Node::Create("LevelNo", canvas)->Add<Text>();
    gm->leveltextcom = Node::Create("LevelCoins", canvas)->Add<Text>();
    // Also kept in the fixture, so tests can read the label and hand it to StartCount themselves.
    totalCoins = Node::Create("TotalCoins", canvas)->Add<Text>();
    gm->totalcointextcom = totalCoins;
    gm->turnleftmove = Hidden(Node::Create("TurnLeft", canvas));
    gm->turnrightmove = Hidden(Node::Create("TurnRight", canvas));
    gm->trafficSpawner = Hidden(Node::Create("Traffic"));
    return *gm;
}

trundlo::GameManagar& GameplayTest::Run(std::vector<LevelShape> modeOne,
                                        std::vector<LevelShape> modeTwo) {
    Build(std::move(modeOne), std::move(modeTwo));
    Step();
    return *gm;
}

// The node is named after its tag, which is how a test finds "CompleteLevelTrigger" by path. An
// empty tag gives plain "Trigger".
Node* GameplayTest::Trigger(const std::string& tag, Vector3 at, Vector3 size) {
    Node* o = Node::Create(tag + "Trigger");
    o->tag = tag;
    o->transform().SetPosition(at);
    auto* box = o->Add<BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    return o;
}

// Places the body at the trigger's centre without passing through the space between, then steps
// once so that the contact is handled before the caller checks anything.
void GameplayTest::Touch(Node* body, Node* trigger) {
    body->transform().SetPosition(trigger->transform().position());
    Step();
}

int GameplayTest::CountObjects(const std::string& namePrefix) const {
    int n = 0;
    // Searching backwards from position 0 can match nowhere but at the start, so this is a prefix
    // test. Since just the roots are visited, "Truck" finds the truck itself but not the level's
    // "TruckSpawn" child. Nodes already marked for destruction are left out.
    for (Node* root : World::Get().Roots())
        if (root->name.rfind(namePrefix, 0) == 0 && !root->destroyRequested()) n++;
    return n;
}

}  // namespace gameplay_test
