#pragma once
// Boots the advertising objects as the splash scene builds them (facade, manager, countdown
// panel, banner cover) on the stepped clock, with an empty main menu to load into.
#include <optional>
#include <string>

#include "platform/ads_sdk/AdDisplay.h"
#include "platform/ads_sdk/SimulatedNetwork.h"

#include "game/ads/AdsController.h"
#include "tests/support/EngineTest.h"

namespace facade_test {

using ads::AdFormat;
using ads::FillMode;
using ads::SimulatedAdNetwork;

class FacadeTest : public testing_support::EngineTest {
  protected:
    void SetUp() override;
    // Builds scene 0 with the advertising objects and steps its first frame.
    void Boot();
    // Boots, then runs until the SDK has started and the manager has preloaded one advert of
    // every full-screen format (as far as the network fills).
    void BootAndPreload();
    // The banner view of unit `index` is on screen.
    bool BannerVisible(int index) const;
    // The full-screen advert on screen, if any.
    std::optional<ads::AdFormat> ShownFormat() const;

    trundlo::AdsController& ads() const { return *trundlo::AdsController::Instance; }
    trundlo::AdmobManager& manager() const { return *ads()._admobManager; }
    trundlo::AdsController::_loadingAdStuff& panel() const { return ads()._LoadingAdStuff; }
    bool PanelUp() const { return panel()._Timer_Panel->isActive(); }
    bool CoverUp() const { return panel().BlackBackgroundImageForBanners->isActive(); }
    std::string Digits() const { return panel()._CountdownDisplay->text; }
};

}  // namespace facade_test
