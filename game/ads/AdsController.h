#pragma once
// The ad facade every screen asks for adverts. It owns no advert: it forwards to the AdMob
// manager and adds the game's rules around it (remove-ads switch, rewarded fallback, banner
// cover, countdown panel before full-screen adverts, network priority list).
#include <functional>
#include <vector>

#include "game/ads/admob/AdmobManager.h"
#include "platform/engine/Engine.h"

namespace trundlo {

enum class AdNetwork { AdMob = 0 };

class AdsController : public engine::Component {
  public:
    using Callback = std::function<void()>;

    // The current loading settings and the objects of the countdown panel.
    struct _loadingAdStuff {
        bool ShowLoadingBar = false;
        bool ShowWhenLoaded = false;
        bool ShowBackground = true;
        bool PauseTimeScale = true;
        int _CountdownTime = 3;
        engine::Ref<engine::Node> _Timer_Panel;
        engine::Ref<engine::Node> _FullScreenBackGround;
        engine::Ref<engine::Text> _CountdownDisplay;
        engine::Ref<engine::Node> LoadingType_Integer;
        engine::Ref<engine::Node> LoadingType_Bar;
        engine::Ref<engine::Slider> Loading_Bar;
        // The banner cover, up while a full-screen advert is.
        engine::Ref<engine::Node> BlackBackgroundImageForBanners;
    };

    static engine::Ref<AdsController> Instance;

    bool TestMode = true;
    bool DebugMode = false;
    engine::Ref<AdmobManager> _admobManager;
    std::vector<AdNetwork> adPriority;
    _loadingAdStuff _LoadingAdStuff;
    bool _adsRemoved = false;
    bool ShowLoadingBar_Defualt = false;
    bool ShowWhenLoaded_Defualt = false;
    bool ShowBackground_Defualt = true;
    bool PauseTimeScale_Defualt = true;

    void Init() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Start() override;

    // --- shared -------------------------------------------------------------
    void PrintStatus(std::string_view _string, bool errorLog = false) const;
    void showAppOpenFun();
    void RemoveAds();
    void HideAllBanners_ALL();
    void HideActiveBanners_All();
    void ShowActiveBanners_All();
    void scenechange();
    void SetDefaultLoadingValues();

    // --- AdMob --------------------------------------------------------------
    void ShowBannerAd_Admob(int index);
    void HideBannerAd_Admob(int index);
    void HideAllBanners_Admob();
    void DestroyBannerAd_Admob(int index);
    void ShowInterstitialAd_Admob();
    void ShowInterstitialAd_Loading_Admob();
    void ShowInterstitialAd_Loading_Admob_Custom(int index, bool showloadingbar,
                                                 bool showwhenloaded, bool showbackground,
                                                 bool pausetimescale);
    void ShowRewardedAd_Admob(Callback _reward);
    void ShowRewardedAd_Admob(Callback _reward, Callback _failed);
    void ShowRewardedAd_Loading_Admob(Callback _reward);
    void ShowRewardedAd_Loading_Admob(Callback _reward, Callback _failed);
    void ShowRewardedAd_Loading_Admob_Custom(int index, bool showloadingbar, bool showwhenloaded,
                                             bool showbackground, bool pausetimescale,
                                             Callback _reward);
    void ShowRewardedAd_Loading_Admob_Custom(int index, bool showloadingbar, bool showwhenloaded,
                                             bool showbackground, bool pausetimescale,
                                             Callback _reward, Callback _failed);
    void ShowRewardedInterstitialAd_Admob(Callback _reward);
    void ShowRewardedInterstitialAd_Admob(Callback _reward, Callback _failed);
    void ShowRewardedInterstitial_Loading_Admob(Callback _reward);
    void ShowRewardedInterstitial_Loading_Admob(Callback _reward, Callback _failed);
    void ShowRewardedInterstitialAd_Loading_Admob_Custom(int index, bool showloadingbar,
                                                         bool showwhenloaded, bool showbackground,
                                                         bool pausetimescale, Callback _reward);
    void ShowRewardedInterstitialAd_Loading_Admob_Custom(int index, bool showloadingbar,
                                                         bool showwhenloaded, bool showbackground,
                                                         bool pausetimescale, Callback _reward,
                                                         Callback _failed);

    // --- All (network priority list) ------------------------------------------
    void ShowInterstitialAd_All();
    void ShowInterstitialAd_Loading_All();
    void ShowInterstitialAd_Loading_All_Custom(bool showloadingbar, bool showwhenloaded,
                                               bool showbackground, bool pausetimescale);
    void ShowRewardedAd_All(Callback reward);
    void ShowRewardedAd_All(Callback reward, Callback failed);
    void ShowRewardedAd_Loading_All(Callback _reward);
    void ShowRewardedAd_Loading_All(Callback _reward, Callback _failed);
    void ShowRewardedAd_Loading_All_Custom(bool showloadingbar, bool showwhenloaded,
                                           bool showbackground, bool pausetimescale,
                                           Callback _reward);
    void ShowRewardedAd_Loading_All_Custom(bool showloadingbar, bool showwhenloaded,
                                           bool showbackground, bool pausetimescale,
                                           Callback _reward, Callback _failed);

    // --- MAX: its SDK is not part of the game; every operation only says so ----
    void ShowBannerAd_Max(int index);
    void HideBannerAd_Max(int index);
    void HideAllBanners_Max();
    void ShowInterstitialAd_Max();
    void ShowInterstitialAd_Loading_Max();
    void ShowRewardedAd_Max(Callback _reward);
    void ShowRewardedAd_Max(Callback _reward, Callback _failed);
    void ShowRewardedAd_Loading_Max(Callback _reward);
    void ShowRewardedAd_Loading_Max(Callback _reward, Callback _failed);
    void ShowRewardedAd_Loading_Max_Custom(bool showloadingbar, bool showwhenloaded,
                                           bool showbackground, bool pausetimescale,
                                           Callback _reward);
    void ShowRewardedAd_Loading_Max_Custom(bool showloadingbar, bool showwhenloaded,
                                           bool showbackground, bool pausetimescale,
                                           Callback _reward, Callback _failed);
    void Test_ShowReward_Max();
    void Test_ShowRewardedAd_Loading_Max();
    void ShowDebugger_Max();

    // --- for the editor and the test panel --------------------------------------
    void Test_ShowReward_Admob();
    void Test_ShowRewardLoading_Admob();
    void Test_ShowRewardInter_Admob();
    void Test_ShowRewardInterLoading_Admob();
    void Test_ShowReward_All(int index);
    void Test_ShowRewardedAd_Loading_All(int index);

  private:
    // Refuses while adverts are removed; says so in the debug log.
    bool RefusedByRemoveAds() const;
    void SetLoadingValues(bool showloadingbar, bool showwhenloaded, bool showbackground,
                          bool pausetimescale);
    void SetBannerCover(bool on);
    void MaxIsAbsent() const;

    // Unit checks for what the facade reads itself (the manager checks the indices it is
    // given). The Configured ones log one warning when the unit is missing.
    bool InterstitialConfigured(int index) const;
    bool RewardedConfigured(int index) const;
    bool RewardedInterstitialConfigured(int index) const;
    // A rewarded or a rewarded-interstitial unit (either serves a rewarded request).
    bool RewardedFamilyConfigured(int index) const;
    bool HasRewardedUnit(int index) const;
    bool HasRewardedInterstitialUnit(int index) const;
    // Loaded reads; a unit that is not configured reads as not loaded.
    bool InterstitialLoaded(int index) const;
    bool RewardedLoaded(int index) const;
    bool RewardedInterstitialLoaded(int index) const;

    void ShowInterstitial_Admob(int index);
    void ShowInterstitial_Loading_Admob(int index);
    void ShowInterstitial_Loading_Admob_Custom(int index, bool showloadingbar, bool showwhenloaded,
                                               bool showbackground, bool pausetimescale);
    void ShowRewardedAd_Admob(int index, Callback _reward, Callback _failed);
    void ShowRewarded_Loading_Admob(int index, Callback _reward, Callback _failed);
    void ShowRewarded_Loading_Admob_Custom(int index, bool showloadingbar, bool showwhenloaded,
                                           bool showbackground, bool pausetimescale,
                                           Callback _reward, Callback _failed);
    void ShowRewardedInterstitialAd_Admob(int index, Callback _reward, Callback _failed);
    void ShowRewardedInterstitial_Loading_Admob(int index, Callback _reward, Callback _failed);
    void RewardedSelection(Callback reward, Callback failed, bool reportFailure);

    void Test_Reward() const;
    void Test_Reward_All() const;
    void Test_Reward_Max() const;

    // --- the countdown panel ------------------------------------------------------
    void LoadingType();
    engine::Task UpdateLoadingBar();
    // Steps 1 to 6 of every countdown. The game stands still under the panel through the hold
    // it returns; letting go of it gives back whatever time scale the game has chosen
    // meanwhile (a pause made as the countdown began stays a pause).
    engine::GameTimeHold OpenCountdownPanel();
    // Step 9 of every countdown: counts down from `count` in real seconds, ending early once
    // ShowWhenLoaded holds and `loaded` says so (`sampleBeforeWait`: as sampled before the wait).
    float StartCount(const std::function<bool()>& loaded) const;
    engine::Task CountDown(float count, std::function<bool()> loaded, bool sampleBeforeWait);
    // Step 10 up to the final call: lets go of the countdown's hold on the game.
    void CloseCountdownPanel(engine::GameTimeHold& hold, bool coverOff);
    void MaxRewardedIsAbsent();
    engine::Task Countdown_Admob(int index);
    engine::Task Countdown_Admob(int index, Callback _reward, Callback _failed);
    engine::Task Countdown_Admob_RewardedInterstitial(int index, Callback _reward,
                                                      Callback _failed);
    engine::Task CountdownInterstitial_All(int index);
    engine::Task CountdownRewarded_All(Callback _reward, Callback _failed);

    engine::Event<>::Id shownSubscription_ = 0;
    engine::Event<>::Id closedSubscription_ = 0;
};

}  // namespace trundlo
