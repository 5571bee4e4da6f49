#include "game/ads/RemoteHandlingAds.h"

namespace trundlo {

engine::Ref<RemoteHandlingAds> RemoteHandlingAds::instance;

bool RemoteHandlingAds::CanShowAd(std::string_view) {
    return false;
}
void RemoteHandlingAds::AdNotShow() {}

}  // namespace trundlo
