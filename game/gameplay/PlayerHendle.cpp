#include "game/gameplay/PlayerHendle.h"

#include <functional>
#include <map>

#include "game/core/DataManager.h"
#include "game/gameplay/GameManagar.h"
#include "game/core/SceneRefs.h"

namespace trundlo {

using namespace engine;

namespace {

void ShowAt(const std::vector<Ref<GameObject>>& list, int index) {
    if (index >= 0 && index < static_cast<int>(list.size())) Show(list[index]);
}

using TriggerAction =
    std::function<void(PlayerHendle& self, GameManagar* controller, Collider& other)>;

// What touching a trigger of each tag does (exact, case-sensitive tags).
const std::map<std::string, TriggerAction, std::less<>>& DispatchTable() {
    static const std::map<std::string, TriggerAction, std::less<>> table{
        {"camerenter",
         [](PlayerHendle&, GameManagar* gm, Collider&) {
             if (gm) gm->ChangeCameraValuesForstay();
         }},
        {"rightSide",
         [](PlayerHendle&, GameManagar* gm, Collider& other) {
             if (gm) gm->Description(1);
             other.gameObject()->SetActive(false);
         }},
        {"leftSide",
         [](PlayerHendle&, GameManagar* gm, Collider& other) {
             if (gm) gm->Description(2);
             other.gameObject()->SetActive(false);
         }},
        {"CheckPoint",
         [](PlayerHendle&, GameManagar* gm, Collider&) {
             if (gm) gm->CheckPoint();
         }},
        {"PlayerChange",
         [](PlayerHendle& self, GameManagar* gm, Collider& other) {
             if (self.gameObject()->CompareTag("PlayerChracter") && gm) gm->HandleTPSPlayer(other);
         }},
        {"ATT",
         [](PlayerHendle& self, GameManagar* gm, Collider& other) {
             if (gm) gm->AttachmentContianer(other);
             self.StartCoroutine(self.ContainerOn(self.containerObject, 0.8f));
             self.ContainerON();
         }},
        {"AttachTools",
         [](PlayerHendle&, GameManagar* gm, Collider& other) {
             if (gm) gm->HandleTruckPosition(other);
         }},
        {"CompleteLevel",
         [](PlayerHendle&, GameManagar* gm, Collider& other) {
             if (gm) gm->LevelComplete(other);
             other.gameObject()->SetActive(false);
         }},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& PlayerHendle::KnownTags() {
    static const std::vector<std::string> tags = [] {
        std::vector<std::string> out;
        for (auto& [tag, action] : DispatchTable()) out.push_back(tag);
        return out;
    }();
    return tags;
}

void PlayerHendle::OnEnable() {
    listener_ = GameManagar::OnActivateCharacter.AddListener([self = Ref<PlayerHendle>(this)] {
        if (self) self->actiavtecharacterHandle();
    });
}

void PlayerHendle::OnDisable() {
    GameManagar::OnActivateCharacter.RemoveListener(listener_);
    listener_ = 0;
}

void PlayerHendle::actiavtecharacterHandle() {
    auto& data = _Scripts::DataManager::Instance();
    ShowAt(character, data.CurrentCharacter());
    ShowAt(drivercharacter, data.CurrentDriver());
}

void PlayerHendle::OnTriggerEnter(Collider& other) {
    auto& table = DispatchTable();
    auto it = table.find(other.gameObject()->tag);
    if (it != table.end()) it->second(*this, GameManagar::Instance.get(), other);
}

void PlayerHendle::OnTriggerExit(Collider& other) {
    if (other.gameObject()->CompareTag("camerenter"))
        if (GameManagar* gm = GameManagar::Instance.get()) gm->ChangeCameraValuesForTrailer();
}

Task PlayerHendle::ContainerOn(Ref<GameObject> objects, float timer) {
    co_await WaitForSeconds{timer};
    Show(objects);
}

void PlayerHendle::ContainerON() {
    if (GameManagar* gm = GameManagar::Instance.get()) ShowAt(containerType, gm->ContainerIndex());
}

}  // namespace trundlo
