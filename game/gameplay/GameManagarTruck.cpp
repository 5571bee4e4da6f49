// Getting into the truck, placing it before a trailer, reversing onto it and hooking up.
#include "game/ads/AdKeys.h"
#include "game/core/SceneRefs.h"
#include "game/gameplay/GameManagar.h"
#include "game/gameplay/GameplayAdverts.h"
#include "game/gameplay/TruckPosition.h"

namespace trundlo {

using namespace engine;

namespace {

// Gives null when the trigger has gone or carries no TruckPosition. The sequences below call it
// afresh after a wait instead of keeping the pointer across it.
TruckPosition* TruckPositionOf(const Ref<Node>& trigger) {
    return trigger ? trigger->Get<TruckPosition>() : nullptr;
}

}  // namespace

void GameManagar::HandleTPSPlayer(Collider& other) {
    StartSequence(HandleTPS(other.node()));
}

Task GameManagar::HandleTPS(Ref<Node> other) {
    StartSequence(FadeOn(1));
    TruckPosition* place = TruckPositionOf(other);
    if (!place) co_return;
    ShowEach(place->objectOn);
    co_await WaitGame{0.5f};
    Hide(TPSPlayer);
    StartSequence(FadeOn(0.5f));
    if (drive_Camera) drive_Camera->node()->Activate(true);
    Show(drive_Canvas);
    Show(startBtn);
    OnActivateCharacter.Invoke();
    Hide(other);
}

void GameManagar::HandleTruckPosition(Collider& other) {
    StartSequence(HandleModeSwitch(other.node()));
}

Task GameManagar::HandleModeSwitch(Ref<Node> other) {
    StartSequence(FadeOn(1));
    if (!TruckPositionOf(other)) co_return;
    Hide(playertruck);
    // The truck is hidden during the wait and moved before it is shown again, so the jump to the
    // new spot is not seen.
    co_await WaitGame{0.5f};
    TruckPosition* place = TruckPositionOf(other);
    if (!place) co_return;
    // A trigger without a truckposition leaves the truck where it stood, and the manoeuvre still
    // begins.
    if (playertruck && place->truckposition) {
        Transform& spot = place->truckposition->transform();
        playertruck->transform().SetPositionAndRotation(spot.position(), spot.rotation());
    }
    Show(playertruck);
    AttachToTralier();
    ShowEach(place->objectOn);
    Hide(other);
}

// Sets up the manoeuvre: normal controls faded and locked, hint and race pedal shown, looping
// sound on, wheel camera in use. ChangeUISetting takes all of this back, so a change to one method
// usually needs its match in the other.
void GameManagar::AttachToTralier() {
    if (buttonToOff) buttonToOff->alpha = 0;
    Show(handobject);
    if (buttonToOff) buttonToOff->interactable = false;
    if (raceBtnAnimator) {
        // The race pedal stands in for the faded gas pedal, on its spot.
        Show(raceBtnAnimator->node());
        raceBtnAnimator->SetEnabled(true);
    }
    MultiAudio(0, true);
    if (drive_UIDashboardButton) drive_UIDashboardButton->ChangeGear(2);
    if (drive_Camera) drive_Camera->ChangeCamera(vehicle::CameraMode::WHEEL);
}

void GameManagar::AttachmentContianer(Collider& other) {
    StartSequence(AttachContainer(other.node()));
}

// Physics is off from the start so that the truck stands still while the trigger's objects are
// swapped at 0.3. ChangeUISetting turns it on again at 0.8, shortly before the fade ends at 1.
Task GameManagar::AttachContainer(Ref<Node> other) {
    if (rb) rb->followsPhysics = false;
    StartSequence(FadeOn(1));
    co_await WaitGame{0.3f};
    TruckPosition* place = TruckPositionOf(other);
    if (!place) co_return;
    ShowEach(place->objectOn);
    HideEach(place->objectoff);
    co_await WaitGame{0.5f};
    // The distances are set before ChangeUISetting switches the camera to the TPS view that uses
    // them.
    ChangeCameraValuesForTrailer();
    ChangeUISetting();
    Hide(other);
}

void GameManagar::ChangeUISetting() {
    if (drive_Camera) drive_Camera->ChangeCamera(vehicle::CameraMode::TPS);
    if (drive_UIDashboardButton) drive_UIDashboardButton->ChangeGear(0);
    if (raceBtnAnimator) {
        raceBtnAnimator->SetEnabled(false);
        // Switching the animator off can leave the pedal at the size of the moment, so the scale
        // is put back by hand.
        raceBtnAnimator->transform().SetLocalScale(Vector3::One());
        Hide(raceBtnAnimator->node());
    }
    if (buttonToOff) {
        buttonToOff->alpha = 1;
        buttonToOff->interactable = true;
    }
    Hide(handobject);  // the hint belongs to the manoeuvre that just ended
    if (multiAudio) multiAudio->Stop();
    if (rb) rb->followsPhysics = true;
    Show(trafficSpawner);
    // The flag is set even when the placement does not pass, so the question is asked once and
    // later trailers bring no advert.
    if (!hasAdShown) {
        auto& ads = GameplayAdverts::Current();
        if (ads.PlacementPasses(AdKeys::ContainerAttach)) ads.ShowInterstitial();
        hasAdShown = true;
    }
}

// Falls back to 0 while there is no level.
int GameManagar::ContainerIndex() const {
    return Level ? Level->cintainerindex : 0;
}

void GameManagar::ChangeCameraValuesForTrailer() {
    if (!drive_Camera) return;
    drive_Camera->TPSPitch = 16.2f;
    drive_Camera->TPSDistance = 33;
    drive_Camera->TPSHeight = 8;
    drive_Camera->TPSMinimumFOV = 40;
}

// A closer and lower view than the trailer one: distance 26 against 33, height 4 against 8.
void GameManagar::ChangeCameraValuesForstay() {
    if (!drive_Camera) return;
    drive_Camera->TPSPitch = 16.2f;
    drive_Camera->TPSDistance = 26;
    drive_Camera->TPSHeight = 4;
}

}  // namespace trundlo
