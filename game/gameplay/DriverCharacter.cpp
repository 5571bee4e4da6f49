#include "game/gameplay/DriverCharacter.h"

#include "game/core/DataManager.h"
#include "game/core/SceneRefs.h"

namespace trundlo {

void DriverCharacter::DriverCharacterONEnable() {
    int driver = _Scripts::DataManager::Instance().CurrentDriver();
    if (driver < 0) return;
    auto index = static_cast<std::size_t>(driver);
    // The engine's animator takes the skeleton description as the state it plays.
    if (_driver_Animator && index < _driver_Avatar.size())
        _driver_Animator->Play(_driver_Avatar[index]);
    if (index < _driver_Character.size()) Show(_driver_Character[index]);
}

}  // namespace trundlo
