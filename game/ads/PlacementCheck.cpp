/*
 * Answers whether an advert may be requested now; while no gate instance exists, even a listed key
 * gets false.
 */
#include "game/ads/PlacementCheck.h"

#include "game/ads/AdKeys.h"
#include "game/ads/RemoteHandlingAds.h"

namespace trundlo {

bool PlacementCheck(std::string_view key) {
    if (!RemoteHandlingAds::IsPlacementKey(key)) return false;
    RemoteHandlingAds* gate = RemoteHandlingAds::instance.get();
    return gate && gate->CanShowAd(key) && gate->CanShowAd(AdKeys::AllAdsOff);
}

}  // namespace trundlo
