/*
 * Passes the host's events to the router, the driving input and Input, and surrounds the world's
 * step with BeforeStep and AfterStep. Each pointer event is routed against a layout built at that
 * moment, so presses meet the widgets as they are now. Layout and the flip of y for Input both
 * rest on the size last given to SetScreen. The latest instance made also tells the game how much
 * room its canvases have.
 */
#include "app/frontend/FrontEnd.h"

#include <algorithm>
#include <cmath>

#include "app/frontend/AdvertSpace.h"
#include "app/frontend/BackKey.h"
#include "app/frontend/LevelInPlay.h"
#include "app/frontend/UiHitTest.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/CanvasArea.h"
#include "platform/engine/ui/PointerReceivers.h"
#include "platform/engine/ui/Widgets.h"
#include "platform/vehicle/VehicleSettings.h"

namespace frontend {

using namespace engine;

namespace {
// The front end whose screen the game's canvases are laid out on: the latest made.
const FrontEnd* canvasAreaOwner = nullptr;
}  // namespace

FrontEnd::FrontEnd(AudioSink* audio) : audio_(audio) {
    router_.SetLayers({&adverts_}, {&walk_});
    canvasAreaOwner = this;
    SetCanvasAreaSource([this] {
        Rect safe = SafeArea(screen_);
        return Vector2{safe.width, safe.height};
    });
}

FrontEnd::~FrontEnd() {
    // The area source captures `this`, so its owner must withdraw it before going away. An older
    // instance destroyed later must leave the newer one's source in place.
    if (canvasAreaOwner != this) return;
    canvasAreaOwner = nullptr;
    SetCanvasAreaSource({});
}

void FrontEnd::SetScreen(int pixelW, int pixelH, float density, ScreenInsets insets) {
    // A host may report a size of 0 by 0, for instance for a minimised window; the lower bounds
    // keep zeros out of the scale arithmetic.
    screen_ = {std::max(1, pixelW), std::max(1, pixelH), std::max(0.25f, density), insets};
    adverts_.SetScreen(screen_);
    walk_.SetScreen(screen_);
}

void FrontEnd::Mouse(Phase phase, Vector2 pos, int button) {
    mouse_ = pos;
    Input::SetPointerPosition(ToInput(pos));
    // Input hears of each button, while only button 0 goes on to the widgets. Moves go on whatever
    // the button argument says.
    if (phase != Phase::Move) Input::SetPointerButton(button, phase == Phase::Down);
    if (phase == Phase::Move || button == 0) Pointer(phase, PointerRouter::kMouse, pos);
}

void FrontEnd::Pointer(Phase phase, int id, Vector2 pos) {
    switch (phase) {
        case Phase::Down:
            router_.PointerDown(id, pos, Layout());
            break;
        case Phase::Move:
            router_.PointerMove(id, pos, Layout());
            break;
        case Phase::Up:
            router_.PointerUp(id, pos, Layout());
            break;
    }
}

void FrontEnd::Touch(Phase phase, int64_t finger, Vector2 pos) {
    Vector2 input = ToInput(pos);
    // The touch table gets the position measured from the bottom and gives the id under which the
    // router follows this finger, still in top-left pixels.
    int id = phase == Phase::Down   ? touches_.Down(finger, input)
             : phase == Phase::Move ? touches_.Move(finger, input)
                                    : touches_.Up(finger, input);
    Pointer(phase, id, pos);
}

void FrontEnd::Key(const std::string& name, bool down) {
    if (name.empty()) return;
    drive_.SetKey(name, down);
    // Only the press steps back; acting on the release too would step back twice.
    if (name == "escape" && down) Back();
}

void FrontEnd::Back() {
    PressBack(Layout());
}

void FrontEnd::SetFocus(bool focused) {
    if (!focused) {
        // The releases of held keys and fingers may never arrive once focus is gone, so they are
        // let go here, before the world learns of the loss.
        drive_.ReleaseKeys();
        router_.CancelAll(Layout());
        touches_.Clear();
        Input::SetPointerButton(0, false);
    }
    World::Get().SetFocused(focused);
}

void FrontEnd::BeforeStep(float realDt, float tilt, const PadState& pad) {
    // The on-foot controls step first because Apply reads their output.
    walk_.Step(realDt);
    bool playing = LevelInPlay();
    // Outside a level this is false, which makes Apply put the acceleration back to upright once
    // after tilt play.
    bool tiltMode =
        playing && vehicle::VehicleSettings::mobileController == vehicle::MobileController::Gyro;
    drive_.Apply(pad, walk_.output(), tiltMode, tilt);
    touches_.Publish();
}

void FrontEnd::AfterStep() {
    if (audio_) tracker_.Sync(*audio_);
}

std::vector<FrontEnd::Pressable> FrontEnd::Pressables() const {
    std::vector<Pressable> out;
    for (const UiNode& n : Layout().nodes) {
        Node* o = n.object;
        bool widget = o->Get<Button>() || o->Get<InputField>() || o->Get<Slider>() ||
                      HandlerOn<PressReceiver>(o);
        if (widget && n.interactable && n.alpha > 0.01f && n.screen.width > 0)
            out.push_back({o->name, n.screen});
    }
    if (walk_.visible()) {
        out.push_back({"WalkStick", walk_.RectOf(WalkControls::Part::Stick)});
        if (walk_.door()) out.push_back({"GetIn", walk_.RectOf(WalkControls::Part::GetIn)});
    }
    return out;
}

std::vector<Rect> FrontEnd::Banners() const {
    std::vector<Rect> out;
    // Unlike SafeArea, which keeps room for a banner that is still loading, this lists only loaded
    // ones.
    for (const ads::BannerState& b : ads::AdDisplay::Banners())
        if (b.loaded && b.visible) out.push_back(BannerRect(b.size, b.position, screen_));
    return out;
}

UiFeedback FrontEnd::Feedback() const {
    UiFeedback feedback = router_.Feedback();
    // The caret is on for the first half of each second: on at 12.3, off at 12.7.
    feedback.caretOn = std::fmod(Time::RealTime(), 1.0) < 0.5;
    return feedback;
}

}  // namespace frontend
