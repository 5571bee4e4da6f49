// Banner units: one SDK view per unit, loaded on first show, hidden and restored around
// full-screen adverts.
#include "game/ads/admob/AdmobManager.h"

#include <algorithm>

namespace trundlo {

namespace {

// Runs each banner unit through parallel arrays that share one index: its view, whether it has
// loaded, whether it is wanted on screen, and whether a full-screen advert has suspended it.
// Showing a unit sets the wanted mark and then shows its view or creates one, and the load
// callback reads that mark to decide whether the view must be hidden. Suspending moves the mark
// from _bannerShowing to _bannerShowingForAllADs, and ShowActiveBanners moves it back.
// Start_Banner must have sized the arrays first; until then they are empty and each index is
// refused.
std::string TrueFalse(bool b) {
    return b ? "True" : "False";
}

bool TopAnchored(ads::AdPosition p) {
    return p == ads::AdPosition::Top || p == ads::AdPosition::TopLeft ||
           p == ads::AdPosition::TopRight;
}

}  // namespace

// CreateBannerView calls this for each new view, so the adaptive sizes follow the orientation at
// that moment. A value outside the enum matches no case and returns the size kept from before.
ads::AdSize AdmobManager::_bannerAd::_AdSize() {
    switch (adSize) {
        case BannerAdSize::Banner:
        case BannerAdSize::collapsible:
            _adsize = ads::AdSize::Banner();
            break;
        case BannerAdSize::MediumRectangle:
            _adsize = ads::AdSize::MediumRectangle();
            break;
        case BannerAdSize::IABBanner:
            _adsize = ads::AdSize::IABBanner();
            break;
        case BannerAdSize::Leaderboard:
            _adsize = ads::AdSize::Leaderboard();
            break;
        case BannerAdSize::adaptiveSize:
            _adsize = ads::AdSize::CurrentOrientationAnchoredAdaptive(ads::AdSize::FullWidth);
            break;
        case BannerAdSize::adaptiveCustomSize_500:
            _adsize = ads::AdSize::CurrentOrientationAnchoredAdaptive(500);
            break;
    }
    return _adsize;
}

void AdmobManager::Show_BannerAd(int index) {
    if (!UnitConfigured("Show_BannerAd", "banner", index, _bannerShowing.size())) return;
    auto i = static_cast<std::size_t>(index);
    PrintStatus("Show_BannerAd [" + std::to_string(index) + "] Called");
    // Tested before the mark is set, so a refused call leaves the unit's state as it was.
    if (lowRam) return;
    if (_bannerShowing[i]) {
        PrintStatus("Already bannerShowing [" + std::to_string(index) +
                    "] because _bannerShowing[" + std::to_string(index) + "]==true");
        return;
    }
    // Set before a view is created, because the load callback hides a view whose mark is false.
    _bannerShowing[i] = true;
    PrintStatus("_bannerLoaded[index] at index " + std::to_string(index) + " is " +
                TrueFalse(_bannerLoaded[i]));
    if (_bannerViews[i]) {
        // Shown whether or not it has loaded: the SDK draws it once it has.
        _bannerViews[i]->Show();
        PrintStatus("Banner showb at index " + std::to_string(index));
    } else if (_bannerLoaded[i]) {
        return;
    } else {
        LoadAndShow_BannerAd(index);
        PrintStatus("Banner Not Loaded at index " + std::to_string(index) + " so loading to Show");
    }
}

void AdmobManager::LoadAndShow_BannerAd(int index) {
    if (!UnitConfigured("LoadAndShow_BannerAd", "banner", index, BannerSlots())) return;
    PrintStatus("_Banner LoadAndShow called ");
    if (lowRam) {
        PrintStatus("LowRAM");
        return;
    }
    // Destroy_BannerAd also clears the showing mark. A call from Show_BannerAd finds no view here,
    // so the mark it has just set survives.
    if (_bannerViews[static_cast<std::size_t>(index)]) Destroy_BannerAd(index);
    CreateBannerView(index);
}

// Unlike LoadAndShow_BannerAd, this keeps the showing mark, so a unit that was wanted on screen
// stays wanted when the new view loads.
void AdmobManager::LoadAndShow_BannerAd_UPDATED(int index) {
    if (!UnitConfigured("LoadAndShow_BannerAd_UPDATED", "banner", index, BannerSlots())) return;
    PrintStatus("_Banner LoadAndShow called ");
    if (lowRam) {
        PrintStatus("LowRAM");
        return;
    }
    // The old view is not destroyed: the new one simply takes the slot.
    CreateBannerView(index);
}

// With 3 views, 3 records and 2 ids the result is 2, so index 2 is refused.
std::size_t AdmobManager::BannerSlots() const {
    // A view is made from the unit's record and its resolved id, so both must be there.
    return std::min({_bannerViews.size(), _BannerAdUnit.size(), _BannerAdId.size()});
}

// Does no range check of its own: callers must have tested index against BannerSlots.
void AdmobManager::CreateBannerView(int index) {
    auto i = static_cast<std::size_t>(index);
    auto view = ads::BannerView::Create(_BannerAdId[i], _BannerAdUnit[i]._AdSize(),
                                        _BannerAdUnit[i]._AdPosition);
    // Stored before LoadAd, since the load callback may call Hide_BannerAd, which works on the
    // view in this slot.
    _bannerViews[i] = view;

    engine::Ref<AdmobManager> self(this);
    view->OnBannerAdLoaded.Subscribe([self, i, index] {
        AdmobManager* m = self.get();
        if (!m) return;
        m->_bannerLoaded[i] = true;
        if (!m->_bannerShowing[i]) {
            // The game hid the banner while it loaded.
            m->Hide_BannerAd(index);
            m->PrintStatus("OnBannerAdLoaded Called Hide Because _bannerShowing[index] == false");
        }
        m->PrintStatus("OnBannerAdLoaded");
    });
    view->OnBannerAdLoadFailed.Subscribe([self, i, index](ads::AdError error) {
        AdmobManager* m = self.get();
        if (!m) return;
        m->_bannerLoaded[i] = false;
        m->PrintStatus("_bannerViews " + std::to_string(index) +
                       " Banner ad failed to load with error: " + error.ToString());
        m->LogExtraLoadError(error);
    });
    view->OnAdPaid.Subscribe([self, i](std::optional<ads::AdValue> value) {
        if (AdmobManager* m = self.get()) m->SendPaidEvent(value, "Banner", m->_BannerAdId[i]);
    });
    view->LoadAd(ads::AdRequest{});
}

// The view and its loaded mark are kept, so the next Show_BannerAd needs no new load. Without a
// view only the marks change.
void AdmobManager::Hide_BannerAd(int index) {
    if (!UnitConfigured("Hide_BannerAd", "banner", index, _bannerShowing.size())) return;
    auto i = static_cast<std::size_t>(index);
    PrintStatus("Hide_BannerAd [" + std::to_string(index) + "] Called");
    _bannerShowing[i] = false;
    // Unwanted while a full-screen advert has it suspended: it must not come back when the
    // advert closes (adverts removed meanwhile, or its panel closed).
    _bannerShowingForAllADs[i] = false;
    if (_bannerViews[i]) {
        _bannerViews[i]->Hide();
        PrintStatus("Banner Hidden at index " + std::to_string(index));
    }
}

void AdmobManager::Destroy_BannerAd(int index) {
    if (!UnitConfigured("Destroy_BannerAd", "banner", index, _bannerShowing.size())) return;
    auto i = static_cast<std::size_t>(index);
    PrintStatus("Destroy_BannerAd [" + std::to_string(index) + "] Called");
    if (_bannerViews[i]) {
        _bannerViews[i]->Destroy();
        _bannerViews[i].reset();
    }
    // Must be cleared together with the view: Show_BannerAd returns without loading when a unit
    // has no view but is marked as loaded.
    _bannerLoaded[i] = false;
    _bannerShowing[i] = false;
    _bannerShowingForAllADs[i] = false;
}

void AdmobManager::HideActiveBanners() {
    PrintStatus("HideActiveBanners Called");
    // This setting wins over the other one. With both off, banners stay up during full-screen
    // adverts.
    if (Advanced.HideAllBannersWhenFullScreenAdShown) {
        SuspendBanners([](std::size_t) { return true; });
    } else if (Advanced.OnlyHideTopBannersWhenAppOpenShown && isShowingAppopen) {
        HideActiveBannersForAppOpen();
    }
}

// Repeats the tests on the settings because it can also be called directly; it does not look at
// isShowingAppopen itself.
void AdmobManager::HideActiveBannersForAppOpen() {
    if (Advanced.HideAllBannersWhenFullScreenAdShown) return;
    if (!Advanced.OnlyHideTopBannersWhenAppOpenShown) return;
    // Banners at the bottom or the centre stay visible.
    SuspendBanners([this](std::size_t i) {
        // The loop in SuspendBanners runs over the views, so the index is checked against the
        // records too; a unit without a record is left showing.
        return i < _BannerAdUnit.size() && TopAnchored(_BannerAdUnit[i]._AdPosition);
    });
}

// If units 0 and 2 are showing and all are picked, both are hidden and marked as suspended, while
// unit 1 stays unmarked and is not brought back later. A second call finds nothing showing and
// keeps those marks.
void AdmobManager::SuspendBanners(const std::function<bool(std::size_t unit)>& which) {
    for (std::size_t i = 0; i < _bannerViews.size(); ++i) {
        if (!_bannerViews[i] || !_bannerShowing[i] || !which(i)) continue;
        // Hides the view directly, because Hide_BannerAd would also clear the suspended mark.
        _bannerViews[i]->Hide();
        _bannerShowing[i] = false;
        _bannerShowingForAllADs[i] = true;
    }
}

// Restores just the suspended units and clears their marks, so a repeated call changes nothing. A
// unit hidden or destroyed in the meantime has lost its mark and stays off.
void AdmobManager::ShowActiveBanners() {
    PrintStatus("ShowActiveBanners Called");
    for (std::size_t i = 0; i < _bannerViews.size(); ++i) {
        if (!_bannerViews[i] || !_bannerShowingForAllADs[i]) continue;
        _bannerViews[i]->Show();
        _bannerShowing[i] = true;
        _bannerShowingForAllADs[i] = false;
    }
}

}  // namespace trundlo
