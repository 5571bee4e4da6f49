#pragma once
// Behind the advert test panel: each button asks the facade for one kind of advert, with no
// placement check, and a label says whether the facade runs in test mode.
#include "platform/engine/Engine.h"

namespace trundlo {

class Testingads : public engine::Component {
  public:
    engine::Ref<engine::Text> adstext;

    void Start() override;

    void ShowBanner_Admob(int index);
    void HideBanner_Admob(int index);
    void HideBanner_All();
    void DestroyBanner_Admob(int index);
    void ShowInterStitial_Admob();
    void ShowInterStitialLoading_Admob();
    void ShowRewarded_Admob();
    void ShowRewardedLoading_Admob();
    void ShowRewardedInterstitial_Admob();
    void ShowRewardedInterstitialLoading_Admob();
    void ShowInterStitial_All();
    void ShowInterStitial_Loading_All();
    void ShowRewarded_All();
    void ShowRewardedAd_Loading_All();
    void ShowBanner_MAX(int index);
    void HideBanner_MAX(int index);
    void ShowInterStitial_MAX();
    void ShowInterStitial_Loading_MAX();
    void ShowRewarded_MAX();
    void ShowRewardedLoading_Max();
    void ShowDebugger_Max();

    // The reward of every rewarded test request.
    static void REWARD();

  private:
    engine::Task ShowTestModeLabel();
};

}  // namespace trundlo
