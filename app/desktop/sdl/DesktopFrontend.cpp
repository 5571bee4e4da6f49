#include "app/desktop/sdl/DesktopFrontend.h"

#include <SDL.h>

#include <cmath>
#include <set>

#include "app/desktop/sdl/SdlKeys.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/vehicle/MobileSteeringControls.h"
#include "platform/vehicle/VehicleSettings.h"

namespace desktop {

using namespace engine;

namespace {

constexpr float kStickDeadZone = 0.15f;

float AxisValue(int raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

DesktopFrontend::DesktopFrontend(std::unique_ptr<TextRasterizer> text, AudioSink* audio)
    : text_(std::move(text)), audio_(audio) {
    router_.SetLayers({&adverts_}, {&controls_});
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) || SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        OpenController();
}

DesktopFrontend::~DesktopFrontend() {
    if (controller_) SDL_GameControllerClose(controller_);
}

void DesktopFrontend::OpenController() {
    if (controller_) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i) && (controller_ = SDL_GameControllerOpen(i))) {
            Log::Info(std::string("Game controller: ") + SDL_GameControllerName(controller_));
            return;
        }
}

void DesktopFrontend::SetScreen(int windowW, int windowH, int pixelW, int pixelH) {
    windowW_ = std::max(1, windowW);
    windowH_ = std::max(1, windowH);
    pixelW_ = std::max(1, pixelW);
    pixelH_ = std::max(1, pixelH);
    controls_.SetScreen(pixelW_, pixelH_);
}

Vector2 DesktopFrontend::ToPixels(float x, float y) const {
    return {x * static_cast<float>(pixelW_) / static_cast<float>(windowW_),
            y * static_cast<float>(pixelH_) / static_cast<float>(windowH_)};
}

int DesktopFrontend::FingerPointer(int64_t fingerId) {
    if (auto it = fingerIds_.find(fingerId); it != fingerIds_.end()) return it->second;
    // The lowest number no finger down holds, as phones number touches.
    std::set<int> used;
    for (auto& [f, id] : fingerIds_) used.insert(id);
    int id = 0;
    while (used.count(id)) ++id;
    fingerIds_[fingerId] = id;
    return id;
}

bool DesktopFrontend::HandleEvent(const SDL_Event& e) {
    auto layout = [&] { return UiLayout::Build(pixelW_, pixelH_); };
    // Input's pointer positions are pixels from the bottom-left, as an engine's screen space is.
    auto toInput = [&](Vector2 p) { return Vector2{p.x, static_cast<float>(pixelH_) - p.y}; };
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                World::Get().SetApplicationFocus(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                drive_.ReleaseKeys();
                router_.CancelAll(layout());
                touches_.clear();
                fingerIds_.clear();
                World::Get().SetApplicationFocus(false);
            }
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) mouseInside_ = false;
            if (e.window.event == SDL_WINDOWEVENT_ENTER) mouseInside_ = true;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // fingers come as finger events
            Vector2 p = ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                         : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                               : 2;
            mouse_ = p;
            Input::SetMousePosition(toInput(p));
            Input::SetMouseButton(button, down);
            if (button == 0) {
                if (down)
                    router_.PointerDown(PointerRouter::kMouse, p, layout());
                else
                    router_.PointerUp(PointerRouter::kMouse, p, layout());
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            Vector2 p = ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            mouse_ = p;
            mouseInside_ = true;
            Input::SetMousePosition(toInput(p));
            router_.PointerMove(PointerRouter::kMouse, p, layout());
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Vector2 p{e.tfinger.x * static_cast<float>(pixelW_),
                      e.tfinger.y * static_cast<float>(pixelH_)};
            int id = FingerPointer(e.tfinger.fingerId);
            Touch& t = touches_[e.tfinger.fingerId];
            Vector2 old = t.position;
            t.fingerId = id;
            t.position = toInput(p);
            if (e.type == SDL_FINGERDOWN) {
                t.phase = TouchPhase::Began;
                t.deltaPosition = {};
                router_.PointerDown(id, p, layout());
            } else if (e.type == SDL_FINGERMOTION) {
                if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
                t.deltaPosition = t.position - old;
                router_.PointerMove(id, p, layout());
            } else {
                t.phase = TouchPhase::Ended;
                router_.PointerUp(id, p, layout());
                fingerIds_.erase(e.tfinger.fingerId);
            }
            return true;
        }
        case SDL_TEXTINPUT:
            if (router_.editing()) router_.TypeText(e.text.text);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            if (down && router_.editing()) {
                if (e.key.keysym.sym == SDLK_BACKSPACE) router_.Backspace();
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                    router_.CommitEdit();
                if (e.key.keysym.sym == SDLK_ESCAPE) router_.CancelEdit();
                return true;  // typing is not driving
            }
            if (e.key.repeat) return true;
            drive_.SetKey(EngineKeyName(e.key.keysym.sym), down);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            OpenController();
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
                SDL_GameControllerClose(controller_);
                controller_ = nullptr;
                pad_ = {};
                OpenController();
            }
            return true;
        default:
            return true;
    }
}

void DesktopFrontend::BeforeStep(float realDt) {
    if (controller_) {
        float x = AxisValue(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX));
        pad_.steer = std::fabs(x) < kStickDeadZone ? 0 : x;
        pad_.throttle =
            AxisValue(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
        pad_.brake =
            AxisValue(SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
        pad_.handbrake = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_A) != 0;
    }
    bool playing = World::Get().ActiveSceneIndex() == kGameplayScene && Time::timeScale() > 0;
    // A scene that brings the kit's own control widgets shows those (the router gives them
    // the pointer), also while the game has them hidden (before the engine starts, on the result
    // panels); ours stand in only where there are none.
    bool kitControls = World::Get().FindFirst<vehicle::MobileSteeringControls>(true) != nullptr;
    controls_.SetVisible(playing && !kitControls);
    // Tilt follows a controller's stick when it is moved, else the mouse across the window.
    float tilt = 0;
    if (pad_.steer != 0)
        tilt = pad_.steer;
    else if (mouseInside_)
        tilt = (mouse_.x / static_cast<float>(pixelW_)) * 2 - 1;
    controls_.Update(vehicle::VehicleSettings::mobileController, realDt, tilt);
    ControlOutput out = controls_.output();
    if (playing && kitControls &&
        vehicle::VehicleSettings::mobileController == vehicle::MobileController::Gyro) {
        out.tiltMode = true;  // the kit's controls steer from the tilt themselves
        out.tilt = tilt;
    }
    drive_.Apply(out, pad_);

    std::vector<Touch> list;
    for (auto& [f, t] : touches_) list.push_back(t);
    Input::SetTouches(std::move(list));
    // What this frame saw has settled by the next: begun touches rest, ended ones go.
    for (auto it = touches_.begin(); it != touches_.end();) {
        if (it->second.phase == TouchPhase::Ended) {
            it = touches_.erase(it);
            continue;
        }
        it->second.phase = TouchPhase::Stationary;
        it->second.deltaPosition = {};
        ++it;
    }
}

void DesktopFrontend::AfterStep() {
    if (audio_) tracker_.Sync(*audio_);
}

const UiLayout& DesktopFrontend::Render() {
    if (!renderer_) {
        renderer_ = std::make_unique<FrameRenderer>(*text_);
        renderer_->SetLayers({&adverts_}, {&controls_});
    }
    UiFeedback feedback = router_.Feedback();
    feedback.caretOn = std::fmod(Time::RealTime(), 1.0) < 0.5;
    return renderer_->Render(pixelW_, pixelH_, feedback);
}

}  // namespace desktop
