#include "game/menu/MainMenuManager.h"

namespace trundlo {

bool MainMenuManager::Isprofile = false;

}  // namespace trundlo
