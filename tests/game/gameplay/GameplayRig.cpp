#include "tests/game/gameplay/GameplayRig.h"

#include <algorithm>

#include "game/gameplay/CP_Manager.h"
#include "game/gameplay/LevelDetail.h"
#include "game/gameplay/PlayerHendle.h"
#include "platform/vehicle/Walker.h"

namespace gameplay_test {

using namespace engine;

int RecordingAdverts::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

bool RecordingAdverts::Logged(const std::string& event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
}

namespace {

GameObject* Hidden(GameObject* o) {
    o->SetActive(false);
    return o;
}

PrefabRef LevelTemplate(const std::string& name, const LevelShape& shape) {
    return std::make_shared<Prefab>(name, [shape] {
        GameObject* root = GameObject::Create("Level");
        auto* detail = root->AddComponent<trundlo::LevelDetail>();
        detail->coin = shape.coin;
        detail->levelno = shape.levelno;
        detail->musicIndex = shape.musicIndex;
        detail->characterSpwaner = GameObject::Create("CharacterSpawn", root);
        detail->characterSpwaner->transform().localPosition = shape.characterSpawn;
        detail->truckSpwaner = GameObject::Create("TruckSpawn", root);
        detail->truckSpwaner->transform().localPosition = shape.truckSpawn;
        if (shape.intro) {
            detail->startCutScene = Hidden(GameObject::Create("Intro", root));
            detail->startCutscneTimer = *shape.intro;
        }
        if (shape.outro) {
            detail->endCutScene = Hidden(GameObject::Create("Outro", root));
            detail->endCutscneTimer = *shape.outro;
        }
        GameObject* content = GameObject::Create("Content", root);
        if (shape.checkpoints > 0) {
            GameObject* chain = GameObject::Create("Checkpoints", content);
            auto* cp = chain->AddComponent<trundlo::CP_Manager>();
            for (int i = 0; i < shape.checkpoints; ++i)
                cp->checkPoints.emplace_back(GameObject::Create("CP" + std::to_string(i), chain));
            detail->cp_manager = cp;
        }
        detail->levelData = Hidden(content);
        return root;
    });
}

PrefabRef TruckTemplate() {
    return std::make_shared<Prefab>("Truck", [] {
        GameObject* truck = GameObject::Create("Truck");
        truck->tag = "Player";
        truck->AddComponent<Rigidbody>();
        truck->AddComponent<BoxCollider>()->size = {2, 2, 4};
        truck->AddComponent<vehicle::CarController>();
        auto* handler = truck->AddComponent<trundlo::PlayerHendle>();
        for (int i = 0; i < 3; ++i) {
            handler->drivercharacter.emplace_back(
                Hidden(GameObject::Create("Driver" + std::to_string(i), truck)));
            handler->character.emplace_back(
                Hidden(GameObject::Create("Character" + std::to_string(i), truck)));
            handler->containerType.emplace_back(
                Hidden(GameObject::Create("ContainerType" + std::to_string(i), truck)));
        }
        handler->containerObject = Hidden(GameObject::Create("Container", truck));
        return truck;
    });
}

AudioClipRef Clip(const std::string& name) {
    return std::make_shared<AudioClip>(AudioClip{name, 5});
}

}  // namespace

void GameplayTest::SetUp() {
    EngineTest::SetUp();
    trundlo::GameplayAdverts::Install(&adverts);
}

void GameplayTest::TearDown() {
    trundlo::GameplayAdverts::Install(nullptr);
    EngineTest::TearDown();
}

void GameplayTest::Choose(int mode, int level, int truck) {
    auto& data = _Scripts::DataManager::Instance();
    data.CurrentMode(mode);
    if (mode == 2)
        data.SecCurrentLevel(level);
    else
        data.CurrentLevel(level);
    data.CurrentPlayer(truck);
}

trundlo::GameManagar& GameplayTest::Build(std::vector<LevelShape> modeOne,
                                          std::vector<LevelShape> modeTwo) {
    GameObject* host = GameObject::Create("GameManager");
    gm = host->AddComponent<trundlo::GameManagar>();
    for (std::size_t i = 0; i < modeOne.size(); ++i)
        gm->_levelData.push_back(LevelTemplate("Level1_" + std::to_string(i), modeOne[i]));
    for (std::size_t i = 0; i < modeTwo.size(); ++i)
        gm->_secondLevelData.push_back(LevelTemplate("Level2_" + std::to_string(i), modeTwo[i]));
    gm->PlayerTruck = {TruckTemplate()};

    walker = Hidden(GameObject::Create("Walker"));
    walker->tag = "PlayerChracter";
    walker->AddComponent<Rigidbody>();
    walker->AddComponent<BoxCollider>();
    walker->AddComponent<vehicle::Walker>();
    walker->AddComponent<trundlo::PlayerHendle>();
    gm->TPSPlayer = walker;

    GameObject* camera = Hidden(GameObject::Create("DriveCamera"));
    camera->AddComponent<Camera>();
    gm->drive_Camera = camera->AddComponent<vehicle::ChaseCamera>();

    gm->multiAudio = GameObject::Create("MultiAudio")->AddComponent<AudioSource>();
    gm->gameAudioSource = GameObject::Create("GameAudio")->AddComponent<AudioSource>();
    for (const char* name : {"reverse", "engine", "checkpoint", "right", "left", "complete"})
        gm->audioClip.push_back(Clip(name));
    for (const char* name : {"track0", "track1", "track2"})
        gm->gameplayaudioClip.push_back(Clip(name));
    auto* particle = GameObject::Create("Particle")->AddComponent<ParticleSystem>();
    particle->playOnAwake = false;
    gm->CheckPointParticle = particle;

    GameObject* canvas = GameObject::Create("Canvas");
    gm->winPanel = Hidden(GameObject::Create("Win", canvas));
    gm->pausePanel = Hidden(GameObject::Create("Pause", canvas));
    gm->blackPanel = Hidden(GameObject::Create("Black", canvas));
    gm->drive_Canvas = Hidden(GameObject::Create("DriveCanvas", canvas));
    gm->startBtn = Hidden(GameObject::Create("Start", canvas));
    gm->drive_controlbtn = Hidden(GameObject::Create("Controls", canvas));
    gm->buttonToOff = gm->drive_controlbtn->AddComponent<CanvasGroup>();
    gm->drive_UIDashboardButton =
        GameObject::Create("Gear", canvas)->AddComponent<vehicle::DashboardGearButton>();
    gm->raceBtnAnimator = GameObject::Create("Race", canvas)->AddComponent<Animator>();
    gm->raceBtnAnimator->SetEnabled(false);
    gm->handobject = Hidden(GameObject::Create("Hand", canvas));
    gm->Skipbtn = Hidden(GameObject::Create("Skip", canvas));
    gm->MidTimeSkipbtn = Hidden(GameObject::Create("MidSkip", canvas))->AddComponent<Button>();
    gm->levelnoText = GameObject::Create("LevelNo", canvas)->AddComponent<Text>();
    gm->leveltextcom = GameObject::Create("LevelCoins", canvas)->AddComponent<Text>();
    totalCoins = GameObject::Create("TotalCoins", canvas)->AddComponent<Text>();
    gm->totalcointextcom = totalCoins;
    gm->turnleftmove = Hidden(GameObject::Create("TurnLeft", canvas));
    gm->turnrightmove = Hidden(GameObject::Create("TurnRight", canvas));
    gm->trafficSpawner = Hidden(GameObject::Create("Traffic"));
    return *gm;
}

trundlo::GameManagar& GameplayTest::Run(std::vector<LevelShape> modeOne,
                                        std::vector<LevelShape> modeTwo) {
    Build(std::move(modeOne), std::move(modeTwo));
    Step();
    return *gm;
}

GameObject* GameplayTest::Trigger(const std::string& tag, Vector3 at, Vector3 size) {
    GameObject* o = GameObject::Create(tag + "Trigger");
    o->tag = tag;
    o->transform().SetPosition(at);
    auto* box = o->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    return o;
}

void GameplayTest::Touch(GameObject* body, GameObject* trigger) {
    body->transform().SetPosition(trigger->transform().position());
    Step();
}

int GameplayTest::CountObjects(const std::string& namePrefix) const {
    int n = 0;
    for (GameObject* root : World::Get().Roots())
        if (root->name.rfind(namePrefix, 0) == 0 && !root->destroyRequested()) n++;
    return n;
}

}  // namespace gameplay_test
