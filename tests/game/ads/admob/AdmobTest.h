#pragma once
// A splash scene with the facade (debug log on) and an AdMob manager holding three banner
// units (top-left, top-right, centre rectangle) and one unit of every full-screen format,
// on the stepped clock over the simulated network.
#include <functional>
#include <string>

#include "game/ads/AdsController.h"
#include "game/ads/admob/AdmobManager.h"
#include "platform/ads_sdk/AdDisplay.h"
#include "platform/ads_sdk/SimulatedNetwork.h"
#include "tests/support/EngineTest.h"

namespace admob_test {

class AdmobTest : public testing_support::EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds scene 0 with the facade and the manager, `configure` run on the manager before
    // its first frame, and steps that frame.
    void Boot();
    // Steps until the SDK has started and every unit has had its preload.
    void StartAndPreload() { StepSeconds(8); }
    // Lets queued SDK events arrive.
    void Settle() { Step(3); }

    trundlo::AdmobManager& m() const { return *manager; }
    trundlo::AdsController& facade() const { return *trundlo::AdsController::Instance; }
    bool Shows(ads::AdFormat format) const;
    bool BannerVisible(int unit) const;

    std::function<void(trundlo::AdmobManager&)> configure;
    bool testMode = true;
    bool withFacade = true;
    trundlo::AdmobManager* manager = nullptr;
};

}  // namespace admob_test
