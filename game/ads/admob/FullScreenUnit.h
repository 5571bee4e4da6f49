#pragma once
// The one design the interstitial, rewarded and rewarded-interstitial units share: request
// and load, the loaded ad's events, show and destroy. Each format gives its arrays and log
// texts through a traits struct (see AdmobFullScreen.cpp).
#include <memory>
#include <string>

#include "game/ads/admob/AdmobManager.h"

namespace trundlo::fullscreen {

template <class Format>
void Destroy(AdmobManager& m, int index) {
    auto& ad = Format::Ads(m)[static_cast<std::size_t>(index)];
    if (!ad) return;
    ad->Destroy();
    ad.reset();
}

template <class Format>
void RequestAndLoad(AdmobManager& m, int index);

template <class Format>
void SubscribeToEvents(AdmobManager& m, int index, typename Format::Ad& ad) {
    engine::Ref<AdmobManager> self(&m);
    // Closing and failing to open end the same way: the unit is free again, app-open
    // adverts may show again, the next ad loads, and the facade hears of it.
    auto finish = [self, index] {
        AdmobManager* m = self.get();
        if (!m) return static_cast<AdmobManager*>(nullptr);
        Format::Busy(*m)[static_cast<std::size_t>(index)] = false;
        m->CanShowAppOpen = true;
        RequestAndLoad<Format>(*m, index);
        m->FullScreenAd_Closed.Invoke();
        return m;
    };
    ad.OnAdFullScreenContentOpened.Subscribe([self, index] {
        if (AdmobManager* m = self.get()) m->PrintStatus(Format::OpenedText(index));
    });
    ad.OnAdFullScreenContentClosed.Subscribe([finish, index] {
        if (AdmobManager* m = finish()) m->PrintStatus(Format::ClosedText(index));
    });
    ad.OnAdFullScreenContentFailed.Subscribe([finish, index](std::optional<ads::AdError> error) {
        if (AdmobManager* m = finish())
            m->PrintStatus(Format::FailedToOpenText(index) + (error ? error->ToString() : ""));
    });
    ad.OnAdPaid.Subscribe([self, index](std::optional<ads::AdValue> value) {
        if (AdmobManager* m = self.get())
            m->SendPaidEvent(value, Format::kPaidFormat,
                             Format::Ids(*m)[static_cast<std::size_t>(index)]);
    });
}

template <class Format>
void RequestAndLoad(AdmobManager& m, int index) {
    auto slot = static_cast<std::size_t>(index);
    if (m.lowRam) {
        m.PrintStatus("LowRAM so returning without destroy banner");
        return;
    }
    if (Format::Busy(m)[slot]) {
        m.PrintStatus(Format::kBusyText);
        return;
    }
    Format::Busy(m)[slot] = true;
    if (Format::Ads(m)[slot]) Format::DestroyOp(m, index);

    engine::Ref<AdmobManager> self(&m);
    Format::Ad::Load(Format::Ids(m)[slot], ads::AdRequest{},
                     [self, index, slot](std::shared_ptr<typename Format::Ad> ad,
                                         std::optional<ads::AdError> error) {
                         AdmobManager* m = self.get();
                         if (!m || slot >= Format::Busy(*m).size()) return;
                         if (error) {
                             Format::Busy(*m)[slot] = false;
                             m->PrintStatus(Format::LoadErrorText(index, *error));
                             m->LogExtraLoadError(*error);
                             return;
                         }
                         if (!ad) {
                             Format::Busy(*m)[slot] = false;
                             m->PrintStatus(Format::NoAdText(index));
                             return;
                         }
                         Format::Ads(*m)[slot] = ad;
                         if (Format::kSetsBusyOnLoad) Format::Busy(*m)[slot] = true;
                         SubscribeToEvents<Format>(*m, index, *ad);
                     });
}

// Shows the held ad when the SDK can; otherwise runs `failed` (the rewarded formats) and
// asks for a load.
template <class Format, class ShowCall>
void Show(AdmobManager& m, int index, const AdmobManager::Callback& failed, ShowCall show) {
    if (m.lowRam) {
        m.PrintStatus("LowRAM so returning without destroy banner");
        return;
    }
    std::shared_ptr<typename Format::Ad> ad = Format::Ads(m)[static_cast<std::size_t>(index)];
    if (ad && ad->CanShowAd()) {
        m.CanShowAppOpen = false;
        m.FullScreenAd_Shown.Invoke();
        show(*ad);
        m.PrintStatus(Format::ShownText(index));
        return;
    }
    if (failed) failed();
    RequestAndLoad<Format>(m, index);
    m.PrintStatus(Format::NotReadyText(index));
}

}  // namespace trundlo::fullscreen
