#include "app/desktop/sdl/DesktopFrontend.h"

#include <SDL.h>

#include <cmath>

#include "app/desktop/sdl/SdlKeys.h"
#include "app/frontend/PlayControls.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace desktop {

using namespace engine;

namespace {

constexpr float kStickDeadZone = 0.15f;

float AxisValue(int raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

DesktopFrontend::DesktopFrontend(std::unique_ptr<frontend::TextRasterizer> text,
                                 frontend::AudioSink* audio)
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

bool DesktopFrontend::HandleEvent(const SDL_Event& e) {
    auto layout = [&] { return frontend::UiLayout::Build(pixelW_, pixelH_); };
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
                touches_.Clear();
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
            Input::SetPointerPosition(toInput(p));
            Input::SetPointerButton(button, down);
            if (button == 0) {
                if (down)
                    router_.PointerDown(frontend::PointerRouter::kMouse, p, layout());
                else
                    router_.PointerUp(frontend::PointerRouter::kMouse, p, layout());
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            Vector2 p = ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            mouse_ = p;
            mouseInside_ = true;
            Input::SetPointerPosition(toInput(p));
            router_.PointerMove(frontend::PointerRouter::kMouse, p, layout());
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Vector2 p{e.tfinger.x * static_cast<float>(pixelW_),
                      e.tfinger.y * static_cast<float>(pixelH_)};
            if (e.type == SDL_FINGERDOWN)
                router_.PointerDown(touches_.Down(e.tfinger.fingerId, toInput(p)), p, layout());
            else if (e.type == SDL_FINGERMOTION)
                router_.PointerMove(touches_.Move(e.tfinger.fingerId, toInput(p)), p, layout());
            else
                router_.PointerUp(touches_.Up(e.tfinger.fingerId, toInput(p)), p, layout());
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
    // Tilt follows a controller's stick when it is moved, else the mouse across the window.
    float tilt = 0;
    if (pad_.steer != 0)
        tilt = pad_.steer;
    else if (mouseInside_)
        tilt = (mouse_.x / static_cast<float>(pixelW_)) * 2 - 1;
    drive_.Apply(frontend::StepPlayControls(controls_, realDt, tilt), pad_);
    touches_.Publish();
}

void DesktopFrontend::AfterStep() {
    if (audio_) tracker_.Sync(*audio_);
}

const frontend::UiLayout& DesktopFrontend::Render() {
    if (!renderer_) {
        renderer_ = std::make_unique<frontend::FrameRenderer>(*text_);
        renderer_->SetLayers({&adverts_}, {&controls_});
    }
    frontend::UiFeedback feedback = router_.Feedback();
    feedback.caretOn = std::fmod(Time::RealTime(), 1.0) < 0.5;
    return renderer_->Render(pixelW_, pixelH_, feedback);
}

}  // namespace desktop
