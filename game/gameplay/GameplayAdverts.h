#pragma once
// How the gameplay scene reaches the advertising layer and analytics: the placement check,
// then the facade call only while the facade exists. Tests install a recording stand-in.
#include <functional>
#include <string>
#include <string_view>

namespace trundlo {

class GameplayAdverts {
  public:
    using Callback = std::function<void()>;
    virtual ~GameplayAdverts() = default;

    virtual bool PlacementPasses(std::string_view key);
    virtual void ShowBanner(int index);
    virtual void ShowInterstitial();
    virtual void ShowInterstitialWithCountdown();
    virtual void ShowRewarded(Callback reward, Callback failed);
    // The gate's notice that no advert is available.
    virtual void NoticeNoAdvert();
    virtual void LogEvent(const std::string& eventName);

    // The route in use: the installed one, else the real layer.
    static GameplayAdverts& Current();
    // Installs a route (nullptr: back to the real layer). The caller keeps ownership.
    static void Install(GameplayAdverts* route);
};

}  // namespace trundlo
