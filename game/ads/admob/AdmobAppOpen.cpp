// The app-open unit: one held ad, used for at most TIMEOUT, shown on return to the
// foreground and once at start while the splash scene is up.
#include "game/ads/AdsController.h"
#include "game/ads/admob/AdmobManager.h"
#include "game/core/Scenes.h"

namespace trundlo {

namespace {
// Keeps one app-open ad ready and shows it when the app returns to the foreground, or once from
// the start sequence. A load passes a row of guards, and its callback stores the ad with an expiry
// time; after a show, closing or failing loads the next one. Flags carry the state between these
// paths: isLoadingAppopenAd covers a load in flight and also a held ad, while CanShowAppOpen is
// false and isShowingAppopen true from the show until it ends.
constexpr const char* kEmptyIdText = "ADMOB _AppOpenAdId is Empty, Returning";
constexpr const char* kLowRamText = "LowRAM so returning without destroy banner";
}  // namespace

void AdmobManager::AppOPenFun() {
    StartSequence("ShowAppOpenAtStart", ShowAppOpenAtStart());
}

// An ad that arrives after the splash scene has gone stays held for a later return to the
// foreground.
engine::Task AdmobManager::ShowAppOpenAtStart() {
    // 1.-2. game time; polls until an ad is held, with no limit
    co_await engine::WaitGame{1};
    while (!_appOpenAd) co_await engine::WaitGame{1};
    // 3. only while the splash scene is still up
    if (CanShowAppOpenAtStartup && engine::Scenes::ActiveSceneIndex() == kSplashScene)
        ShowAppOpenAdIfAvailable();
    // 4. one attempt per run
    CanShowAppOpenAtStartup = false;
}

// The first call comes from Start_AppOpen, ahead of the memory check that sets lowRam, so a
// low-memory device may still hold an ad; ShowAppOpenAdIfAvailable then refuses it.
void AdmobManager::LoadAppOpenAd() {
    if (_AppOpenAdId.empty()) {
        PrintStatus(kEmptyIdText);
        return;
    }
    PrintStatus("Loading app open ad.");
    if (lowRam) {
        PrintStatus(kLowRamText);
        return;
    }
    if (!CanShowAppOpen) {
        PrintStatus("CanShowAppOpen =false");
        return;
    }
    if (isLoadingAppopenAd) {
        PrintStatus("isLoadingAppopenAd = true");
        return;
    }
    // Both failure exits of the callback must clear this again, or no later load could start.
    isLoadingAppopenAd = true;
    if (_appOpenAd) {
        DestroyAppOpenAd();
        PrintStatus("_appOpenAd is Not Null and you are Loading again, Destroying");
    }

    engine::Ref<AdmobManager> self(this);
    ads::AppOpenAd::Load(
        _AppOpenAdId, ads::AdRequest{},
        [self](std::shared_ptr<ads::AppOpenAd> ad, std::optional<ads::AdError> error) {
            AdmobManager* m = self.get();
            if (!m) return;
            if (error) {
                m->isLoadingAppopenAd = false;
                m->PrintStatus("App open ad failed to load an ad with error : " +
                               error->ToString());
                m->LogExtraLoadError(*error);
                return;
            }
            if (!ad) {
                m->isLoadingAppopenAd = false;
                m->PrintStatus(
                    "Unexpected error: App open ad load event fired with  null ad and null error.");
                return;
            }
            // The busy flag stays set while the ad is held.
            m->_appOpenAd = ad;
            // With the default TIMEOUT of 4 hours, an ad loaded at 10:00 counts as expired after
            // 14:00.
            m->_expireTime = engine::WallClock::Now() + m->TIMEOUT;
            m->SubscribeToAppOpenEvents(*ad);
            m->PrintStatus("App open ad loaded ");
        });
}

void AdmobManager::SubscribeToAppOpenEvents(ads::AppOpenAd& ad) {
    engine::Ref<AdmobManager> self(this);
    // Common ending for a close and a failed show. The flags are reset first because LoadAppOpenAd
    // returns early while CanShowAppOpen is false.
    auto finish = [self] {
        AdmobManager* m = self.get();
        if (!m) return static_cast<AdmobManager*>(nullptr);
        m->isShowingAppopen = false;
        m->isLoadingAppopenAd = false;
        m->CanShowAppOpen = true;
        m->LoadAppOpenAd();
        m->FullScreenAd_Closed.Invoke();
        return m;
    };
    ad.OnAdFullScreenContentOpened.Subscribe([self] {
        if (AdmobManager* m = self.get()) m->PrintStatus("App open ad full screen content Opened.");
    });
    ad.OnAdFullScreenContentClosed.Subscribe([finish] {
        if (AdmobManager* m = finish()) m->PrintStatus("App open ad full screen content Closed.");
    });
    ad.OnAdFullScreenContentFailed.Subscribe([finish](std::optional<ads::AdError> error) {
        if (AdmobManager* m = finish())
            m->PrintStatus("App open ad failed to open full screen content with error : " +
                           (error ? error->ToString() : std::string()));
    });
    ad.OnAdPaid.Subscribe([self](std::optional<ads::AdValue> value) {
        if (AdmobManager* m = self.get()) m->SendPaidEvent(value, "Appopen Ad", m->_AppOpenAdId);
    });
}

void AdmobManager::ShowAppOpenAdIfAvailable() {
    AdsController* facade = AdsController::Instance.get();
    if (_AppOpenAdId.empty()) {
        PrintStatus(kEmptyIdText);
    } else if (facade && facade->_adsRemoved) {
        PrintStatus("Ads Removed Through RemoveAds Function");
    } else if (lowRam) {
        PrintStatus(kLowRamText);
    } else if (!CanShowAppOpen) {
        PrintStatus("CanShowAppOpen = false so returning");
    } else if (engine::WallClock::Now() > _expireTime) {
        // Expired, or nothing loaded yet: a load already in flight keeps its busy flag.
        bool held = _appOpenAd != nullptr;
        DestroyAppOpenAd();
        // With the flag still set, LoadAppOpenAd would refuse to replace the destroyed ad. An ad
        // that expired at 14:00 is replaced on a return at 14:05, and that return shows nothing.
        if (held) isLoadingAppopenAd = false;
        LoadAppOpenAd();
        PrintStatus("DateTime.Now > _expireTime ");
    } else if (std::shared_ptr<ads::AppOpenAd> ad = _appOpenAd; ad && ad->CanShowAd()) {
        // HideActiveBanners reads this flag, so it is set before FullScreenAd_Shown reaches a
        // listener that may hide banners.
        isShowingAppopen = true;
        isLoadingAppopenAd = false;
        CanShowAppOpen = false;
        FullScreenAd_Shown.Invoke();
        ad->Show();
        PrintStatus("Showing AppOpen Ad.");
    } else {
        // Reached, for example, when the reload after a close failed: no ad is held, yet the old
        // expiry time is still ahead.
        LoadAppOpenAd();
        PrintStatus("Cant Showing AppOpen Ad.");
    }
}

// Leaves isLoadingAppopenAd alone, since LoadAppOpenAd has already set it for the new request when
// it calls this.
void AdmobManager::DestroyAppOpenAd() {
    if (_AppOpenAdId.empty()) {
        PrintStatus(kEmptyIdText);
        return;
    }
    if (!_appOpenAd) return;
    _appOpenAd->Destroy();
    _appOpenAd.reset();
    PrintStatus("Destroying app open ad.");
}

void AdmobManager::OnAppStateChanged(ads::AppState state) {
    if (lowRam) {
        PrintStatus(kLowRamText);
        return;
    }
    if (state == ads::AppState::Foreground && !isShowingAppopen) ShowAppOpenAdIfAvailable();
    PrintStatus("App State changed to : " + std::string(ads::AppStateName(state)));
}

}  // namespace trundlo
