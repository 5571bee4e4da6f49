#pragma once
// The ad gate: decides per placement key whether an advert may be requested now.
// (Interface settled; behaviour being built.)
#include <string_view>

#include "platform/engine/Engine.h"

namespace trundlo {

class RemoteHandlingAds : public engine::Component {
  public:
    static engine::Ref<RemoteHandlingAds> instance;

    bool CanShowAd(std::string_view adKey);
    void AdNotShow();
};

}  // namespace trundlo
