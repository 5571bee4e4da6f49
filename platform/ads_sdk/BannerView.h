#pragma once
// A banner view: created with a unit id, a size and an anchor; loaded with a request;
// shown, hidden and destroyed. Its events arrive through the engine's main-thread queue.
#include <memory>
#include <optional>
#include <string>

#include "platform/ads_sdk/AdTypes.h"
#include "platform/engine/Event.h"

namespace ads {

class BannerView : public std::enable_shared_from_this<BannerView> {
  public:
    // Registers the view with the SDK's screen; it is visible until hidden.
    static std::shared_ptr<BannerView> Create(const std::string& adUnitId, AdSize size,
                                              AdPosition position);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    engine::Event<> OnBannerAdLoaded;
    engine::Event<AdError> OnBannerAdLoadFailed;
    engine::Event<std::optional<AdValue>> OnAdPaid;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Takes the view off the screen for good.
    void Destroy();

    const std::string& adUnitId() const { return adUnitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    bool destroyed() const { return destroyed_; }

    BannerView(std::string adUnitId, AdSize size, AdPosition position)
        : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

  private:
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool visible_ = true;
    bool destroyed_ = false;
    bool loading_ = false;
};

}  // namespace ads
