#pragma once
// The ad facade every screen asks for adverts. (Interface settled; behaviour being built.)
#include <functional>

#include "game/ads/admob/AdmobManager.h"
#include "platform/engine/Engine.h"

namespace trundlo {

class AdsController : public engine::Component {
  public:
    using Callback = std::function<void()>;
    static engine::Ref<AdsController> Instance;

    bool TestMode = true;
    bool DebugMode = false;
    bool _adsRemoved = false;
    engine::Ref<AdmobManager> _admobManager;

    void ShowBannerAd_Admob(int index);
    void HideBannerAd_Admob(int index);
    void ShowInterstitialAd_Admob();
    void ShowInterstitialAd_Loading_Admob();
    void ShowRewardedAd_Admob(Callback _reward, Callback _failed);
    void ShowRewardedAd_Loading_Admob(Callback _reward);
    void showAppOpenFun();
};

}  // namespace trundlo
