/*
 * Looks up the tag of a touched volume in one static table and runs the action stored there, which
 * mostly passes the event on to the GameManagar instance. Tags missing from the table are ignored,
 * and leaving a volume matters only for camerenter. Separately, between activation and
 * deactivation, it listens to OnActivateCharacter and shows the nodes for the character and driver
 * that DataManager currently holds.
 */
#include "game/gameplay/PlayerHendle.h"

#include <functional>
#include <map>

#include "game/core/DataManager.h"
#include "game/core/SceneRefs.h"
#include "game/gameplay/GameManagar.h"

namespace trundlo {

using namespace engine;

namespace {

// An index outside the list shows nothing: with three entries, both -1 and 3 are skipped. Other
// entries are not hidden, so one shown earlier stays visible.
void ShowAt(const std::vector<Ref<Node>>& list, int index) {
    if (index >= 0 && index < static_cast<int>(list.size())) Show(list[index]);
}

using TriggerAction =
    std::function<void(PlayerHendle& self, GameManagar* controller, Collider& other)>;

// What touching a trigger of each tag does (exact, case-sensitive tags).
const std::map<std::string, TriggerAction, std::less<>>& DispatchTable() {
    // Built on the first call and shared by all handlers, so an action receives its handler as an
    // argument instead of capturing one.
    static const std::map<std::string, TriggerAction, std::less<>> table{
        {"camerenter",
         [](PlayerHendle&, GameManagar* gm, Collider&) {
             if (gm) gm->ChangeCameraValuesForstay();
         }},
        {"rightSide",
         [](PlayerHendle&, GameManagar* gm, Collider& other) {
             if (gm) gm->Description(1);
             other.node()->Activate(false);
         }},
        {"leftSide",
         [](PlayerHendle&, GameManagar* gm, Collider& other) {
             if (gm) gm->Description(2);
             other.node()->Activate(false);
         }},
        {"CheckPoint",
         [](PlayerHendle&, GameManagar* gm, Collider&) {
             if (gm) gm->CheckPoint();
         }},
        {"PlayerChange",
         [](PlayerHendle& self, GameManagar* gm, Collider& other) {
             if (self.node()->HasTag("PlayerChracter") && gm) gm->HandleTPSPlayer(other);
         }},
        {"ATT",
         [](PlayerHendle& self, GameManagar* gm, Collider& other) {
             if (gm) gm->AttachmentContianer(other);
             // containerObject appears after a wait of 0.8, while ContainerON shows the container
             // type straight away. Without a game manager the wait still starts, but ContainerON
             // shows nothing.
             self.StartSequence(self.ContainerOn(self.containerObject, 0.8f));
             self.ContainerON();
         }},
        {"AttachTools",
         [](PlayerHendle&, GameManagar* gm, Collider& other) {
             if (gm) gm->HandleTruckPosition(other);
         }},
        {"CompleteLevel",
         [](PlayerHendle&, GameManagar* gm, Collider& other) {
             if (gm) gm->LevelComplete(other);
             other.node()->Activate(false);
         }},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& PlayerHendle::KnownTags() {
    // Taken from the table's keys, so a tag added there is listed here too, in the map's sorted
    // order.
    static const std::vector<std::string> tags = [] {
        std::vector<std::string> out;
        for (auto& [tag, action] : DispatchTable()) out.push_back(tag);
        return out;
    }();
    return tags;
}

void PlayerHendle::OnActivated() {
    listener_ = GameManagar::OnActivateCharacter.Subscribe([self = Ref<PlayerHendle>(this)] {
        if (self) self->actiavtecharacterHandle();
    });
}

void PlayerHendle::OnDeactivated() {
    GameManagar::OnActivateCharacter.Unsubscribe(listener_);
    // The id is valid for one activation only; the next OnActivated stores a new one.
    listener_ = 0;
}

void PlayerHendle::actiavtecharacterHandle() {
    auto& data = _Scripts::DataManager::Instance();
    ShowAt(character, data.CurrentCharacter());
    ShowAt(drivercharacter, data.CurrentDriver());
}

void PlayerHendle::OnVolumeEnter(Collider& other) {
    auto& table = DispatchTable();
    auto it = table.find(other.node()->tag);
    // The instance can be null here, which is why the actions test gm before using it.
    if (it != table.end()) it->second(*this, GameManagar::Instance.get(), other);
}

void PlayerHendle::OnVolumeLeave(Collider& other) {
    if (other.node()->HasTag("camerenter"))
        if (GameManagar* gm = GameManagar::Instance.get()) gm->ChangeCameraValuesForTrailer();
}

// The node reference is taken by value because the coroutine outlives the call that starts it, and
// a C++ reference could dangle across the wait.
Task PlayerHendle::ContainerOn(Ref<Node> objects, float timer) {
    co_await WaitGame{timer};
    Show(objects);
}

void PlayerHendle::ContainerON() {
    if (GameManagar* gm = GameManagar::Instance.get()) ShowAt(containerType, gm->ContainerIndex());
}

}  // namespace trundlo
