#include "game/ads/admob/AdmobManager.h"

namespace trundlo {

bool AdmobManager::DictUpdated = false;

}  // namespace trundlo
