// The countdown panel shown before a "loading" full-screen request: it pauses the game,
// counts real seconds (or fills a bar) while the advert loads, then makes the request. The
// sequences run on the facade's object, which is kept across scene loads, and read the loading
// settings afresh at every step.
#include <cmath>
#include <string>

#include "game/ads/AdsController.h"

namespace trundlo {

using namespace engine;

namespace {
// Lets each panel object be left unset: a missing one is skipped and the rest of the panel still
// works.
void Activate(const Ref<Node>& object, bool on) {
    if (object) object->Activate(on);
}
}  // namespace

// Switches between the number and the bar. The number is written by CountDown, while the bar needs
// a sequence of its own that moves it every frame.
void AdsController::LoadingType() {
    if (_LoadingAdStuff.ShowLoadingBar) {
        Activate(_LoadingAdStuff.LoadingType_Integer, false);
        Activate(_LoadingAdStuff.LoadingType_Bar, true);
        StartSequence(UpdateLoadingBar());
    } else {
        Activate(_LoadingAdStuff.LoadingType_Integer, true);
        Activate(_LoadingAdStuff.LoadingType_Bar, false);
    }
}

// Adds up real frame time, because game time may be held at that moment. With _CountdownTime 3 the
// bar stands at 0.5 after 1.5 seconds; a last frame reaching 3.01 would give just over 1, which
// the clamp cuts back.
Task AdsController::UpdateLoadingBar() {
    float elapsed = 0;
    while (elapsed < static_cast<float>(_LoadingAdStuff._CountdownTime)) {
        elapsed += Time::RealDelta();
        if (_LoadingAdStuff.Loading_Bar)
            _LoadingAdStuff.Loading_Bar->SetValue(
                math::Clamp01(elapsed / static_cast<float>(_LoadingAdStuff._CountdownTime)));
        co_await NextFrame{};
    }
    // Also reached directly when _CountdownTime is 0: the loop is then skipped, so there is no
    // division by zero and the bar is simply full.
    if (_LoadingAdStuff.Loading_Bar) _LoadingAdStuff.Loading_Bar->SetValue(1);
    Activate(_LoadingAdStuff._FullScreenBackGround, false);
    if (_LoadingAdStuff.ShowBackground) SetBannerCover(false);
}

// Picks number or bar before the panel appears, so that it opens in the right form. The caller
// must keep the returned hold alive until CloseCountdownPanel releases it.
GameTimeHold AdsController::OpenCountdownPanel() {
    LoadingType();                                                                    // 1
    Activate(_LoadingAdStuff._Timer_Panel, true);                                     // 2
    Activate(_LoadingAdStuff._FullScreenBackGround, _LoadingAdStuff.ShowBackground);  // 3
    if (_LoadingAdStuff.ShowBackground) SetBannerCover(true);                         // 4
    GameTimeHold hold;                                                                // 5, 6
    // Without the pause the game is set to normal speed, and the hold goes back to the caller
    // untaken.
    if (_LoadingAdStuff.PauseTimeScale)
        hold.Take();
    else
        Time::SetGameSpeed(1);
    return hold;
}

// 0 when the awaited advert is loaded already and the countdown is to end as soon as it is.
float AdsController::StartCount(const std::function<bool()>& loaded) const {
    // ShowWhenLoaded is tested first, so without it the full count is used and the loaded check is
    // not made. A result of 0 makes CountDown skip its loop: no number is written and no second is
    // waited.
    return _LoadingAdStuff.ShowWhenLoaded && loaded()
               ? 0.0f
               : static_cast<float>(_LoadingAdStuff._CountdownTime);
}

// With a count of 3 it shows 3, 2, 1 and ends after three real seconds. Suppose ShowWhenLoaded is
// on and the advert loads at 0.5 seconds. Without sampleBeforeWait the check after the first wait
// sees it and the count ends at 1 second; with it, the sample taken at 0 said no, the one at 1
// says yes, and the count ends at 2.
Task AdsController::CountDown(float count, std::function<bool()> loaded, bool sampleBeforeWait) {
    while (count > 0) {
        if (_LoadingAdStuff._CountdownDisplay)
            _LoadingAdStuff._CountdownDisplay->text = std::to_string(std::lround(count));
        const bool sampled = sampleBeforeWait && loaded();
        co_await WaitReal{1};
        const bool isLoaded = sampleBeforeWait ? sampled : loaded();
        if (_LoadingAdStuff.ShowWhenLoaded && isLoaded)
            count = 0;
        else
            count -= 1;
    }
}

void AdsController::CloseCountdownPanel(GameTimeHold& hold, bool coverOff) {
    if (_LoadingAdStuff._CountdownDisplay) _LoadingAdStuff._CountdownDisplay->text = "0";
    Activate(_LoadingAdStuff._Timer_Panel, false);
    Activate(_LoadingAdStuff._FullScreenBackGround, false);
    // Released here and not at the end of the sequence, so the countdown's own hold is gone before
    // the advert is requested.
    hold.Release();
    if (coverOff && _LoadingAdStuff.ShowBackground) SetBannerCover(false);
}

// Relies on its callers having checked the interstitial unit. It asks for a load only when none is
// ready, then waits and shows; the manager is tested again at the end because seconds have passed.
Task AdsController::Countdown_Admob(int index) {
    GameTimeHold hold = OpenCountdownPanel();
    if (!InterstitialLoaded(index)) {
        _admobManager->RequestAndLoadInterstitialAd(index);
        PrintStatus("RequestAndLoadInterstitialAd in loading");
    }
    auto loaded = [this, index] { return InterstitialLoaded(index); };
    co_await CountDown(StartCount(loaded), loaded, false);
    CloseCountdownPanel(hold, true);
    if (_admobManager) _admobManager->ShowInterstitialAd(index);
}

Task AdsController::Countdown_Admob(int index, Callback _reward, Callback _failed) {
    GameTimeHold hold = OpenCountdownPanel();
    // Only one load is requested, with the rewarded unit first; the rewarded interstitial is asked
    // for only where no rewarded unit exists. The check below accepts either, so an interstitial
    // loaded earlier can also end the wait.
    if (HasRewardedUnit(index)) {
        if (!RewardedLoaded(index)) _admobManager->RequestAndLoadRewardedAd(index);
    } else if (HasRewardedInterstitialUnit(index)) {
        if (!RewardedInterstitialLoaded(index))
            _admobManager->RequestAndLoadRewarded_InterstitalAd(index);
    }
    auto loaded = [this, index] {
        return RewardedLoaded(index) || RewardedInterstitialLoaded(index);
    };
    co_await CountDown(StartCount(loaded), loaded, false);
    CloseCountdownPanel(hold, true);
    ShowRewardedAd_Admob(index, std::move(_reward), std::move(_failed));
}

Task AdsController::Countdown_Admob_RewardedInterstitial(int index, Callback _reward,
                                                         Callback _failed) {
    GameTimeHold hold = OpenCountdownPanel();
    if (!RewardedInterstitialLoaded(index))
        _admobManager->RequestAndLoadRewarded_InterstitalAd(index);
    // Never starts at 0, so the panel shows for at least one second.
    co_await CountDown(
        static_cast<float>(_LoadingAdStuff._CountdownTime),
        [this, index] { return RewardedInterstitialLoaded(index); }, false);
    CloseCountdownPanel(hold, true);
    // The rewarded show, which prefers a loaded rewarded advert.
    ShowRewardedAd_Admob(index, std::move(_reward), std::move(_failed));
}

Task AdsController::CountdownInterstitial_All(int index) {
    GameTimeHold hold = OpenCountdownPanel();
    if (!InterstitialLoaded(0)) _admobManager->RequestAndLoadInterstitialAd(index);
    auto loaded = [this, index] { return InterstitialLoaded(index); };
    co_await CountDown(StartCount(loaded), loaded, true);
    CloseCountdownPanel(hold, true);
    // Goes back through the network priority request instead of calling the AdMob manager
    // directly.
    ShowInterstitialAd_All();
}

// Unlike the AdMob countdown, it requests both kinds when both units are configured and neither is
// loaded, so whichever arrives first can end the wait.
Task AdsController::CountdownRewarded_All(Callback _reward, Callback _failed) {
    GameTimeHold hold = OpenCountdownPanel();
    if (HasRewardedUnit(0) && !RewardedLoaded(0)) _admobManager->RequestAndLoadRewardedAd(0);
    if (HasRewardedInterstitialUnit(0) && !RewardedInterstitialLoaded(0))
        _admobManager->RequestAndLoadRewarded_InterstitalAd(0);
    auto loaded = [this] { return RewardedLoaded(0) || RewardedInterstitialLoaded(0); };
    co_await CountDown(StartCount(loaded), loaded, true);
    // The cover stays up for the rewarded advert that follows.
    CloseCountdownPanel(hold, false);
    ShowRewardedAd_All(std::move(_reward), std::move(_failed));
}

}  // namespace trundlo
