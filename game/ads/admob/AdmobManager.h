#pragma once
// The AdMob network manager. (Being built; the fields below are settled.)
#include "platform/engine/Engine.h"

namespace trundlo {

class AdmobManager : public engine::Component {
  public:
    // Set right after the manager has filled the remote-configuration defaults with its unit ids.
    static bool DictUpdated;
    // Take the ad-unit ids from remote configuration.
    bool _UseRemoteConfig = false;
};

}  // namespace trundlo
