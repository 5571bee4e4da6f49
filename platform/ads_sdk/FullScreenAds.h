#pragma once
// Full-screen adverts: interstitial, rewarded, rewarded interstitial and app open.
// Load with a completion that gets the ad or an error; then can-show, show, destroy.
// Every completion and event arrives through the engine's main-thread queue.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads_sdk/AdTypes.h"
#include "platform/engine/Event.h"

namespace ads {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
  public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    // The error may be absent.
    engine::Event<std::optional<AdError>> OnAdFullScreenContentFailed;
    // The value may be absent.
    engine::Event<std::optional<AdValue>> OnAdPaid;

    // Loaded, not shown yet, not destroyed, and no other full-screen advert is up.
    bool CanShowAd() const;
    void Destroy();

    AdFormat format() const { return format_; }
    const std::string& adUnitId() const { return adUnitId_; }
    bool destroyed() const { return destroyed_; }
    bool shown() const { return shown_; }

  protected:
    FullScreenAd(AdFormat format, std::string adUnitId)
        : format_(format), adUnitId_(std::move(adUnitId)) {}
    void Present(std::function<void(Reward)> onReward);

  private:
    friend class AdDisplay;
    AdFormat format_;
    std::string adUnitId_;
    bool destroyed_ = false;
    bool shown_ = false;
};

template <class Ad>
using LoadCompletion = std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)>;

class InterstitialAd : public FullScreenAd {
  public:
    static void Load(const std::string& adUnitId, const AdRequest& request,
                     LoadCompletion<InterstitialAd> onLoaded);
    void Show();
    explicit InterstitialAd(std::string adUnitId)
        : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId)) {}
};

class RewardedAd : public FullScreenAd {
  public:
    static void Load(const std::string& adUnitId, const AdRequest& request,
                     LoadCompletion<RewardedAd> onLoaded);
    // `onReward` runs when the user has earned the reward, while the advert is still up.
    void Show(std::function<void(Reward)> onReward);
    explicit RewardedAd(std::string adUnitId)
        : FullScreenAd(AdFormat::Rewarded, std::move(adUnitId)) {}
};

class RewardedInterstitialAd : public FullScreenAd {
  public:
    static void Load(const std::string& adUnitId, const AdRequest& request,
                     LoadCompletion<RewardedInterstitialAd> onLoaded);
    void Show(std::function<void(Reward)> onReward);
    explicit RewardedInterstitialAd(std::string adUnitId)
        : FullScreenAd(AdFormat::RewardedInterstitial, std::move(adUnitId)) {}
};

class AppOpenAd : public FullScreenAd {
  public:
    static void Load(const std::string& adUnitId, const AdRequest& request,
                     LoadCompletion<AppOpenAd> onLoaded);
    void Show();
    explicit AppOpenAd(std::string adUnitId)
        : FullScreenAd(AdFormat::AppOpen, std::move(adUnitId)) {}
};

}  // namespace ads
