/*
 * Turns SDL input into calls on core_ and draws what core_ holds. SetScreen comes first in a
 * frame, because HandleEvent and BeforeStep scale positions by the sizes it stores. HandleEvent
 * passes on pointers, keys and focus as they arrive, while controller axes are polled in
 * BeforeStep, so a stick held still keeps steering without new events. AfterStep and Render then
 * follow the world's step. The controller is optional: with none open, pad_ is left alone and tilt
 * comes from the mouse.
 */
#include "app/desktop/sdl/DesktopFrontend.h"

#include <SDL.h>

#include <cmath>

#include "app/desktop/sdl/SdlKeys.h"
#include "platform/engine/Log.h"

namespace desktop {

using namespace engine;

namespace {

// Applies to the steering stick only; the triggers pass unfiltered. A raw 3277 is about 0.1 and
// steers 0, while a raw 8192 is about 0.25 and is kept as it is, not rescaled from the zone's
// edge.
constexpr float kStickDeadZone = 0.15f;

// SDL's axes run from -32768 to 32767, so the lowest value divides to just under -1 and the clamp
// brings it back to -1.
float AxisValue(int raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

// A failure to start the controller subsystem is not fatal: controller_ stays null and the game is
// played with keys, mouse and touch.
DesktopFrontend::DesktopFrontend(std::unique_ptr<frontend::TextRasterizer> text,
                                 frontend::AudioSink* audio)
    : text_(std::move(text)), core_(audio) {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) || SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        OpenController();
}

// The handle must be closed while SDL is still running, so this object has to be destroyed before
// SDL_Quit is called.
DesktopFrontend::~DesktopFrontend() {
    if (controller_) SDL_GameControllerClose(controller_);
}

// Takes the first device that SDL knows as a game controller and that opens. One already open is
// kept, so plugging in a second does not take over the driving.
void DesktopFrontend::OpenController() {
    if (controller_) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i) && (controller_ = SDL_GameControllerOpen(i))) {
            Log::Info(std::string("Game controller: ") + SDL_GameControllerName(controller_));
            return;
        }
}

// Sizes are raised to at least 1 because ToPixels, BeforeStep and the scale below divide by them.
// The scale is pixels per window unit: a window 720 high with 1440 pixels gives 2.
void DesktopFrontend::SetScreen(int windowW, int windowH, int pixelW, int pixelH) {
    windowW_ = std::max(1, windowW);
    windowH_ = std::max(1, windowH);
    pixelW_ = std::max(1, pixelW);
    pixelH_ = std::max(1, pixelH);
    core_.SetScreen(pixelW_, pixelH_, static_cast<float>(pixelH_) / static_cast<float>(windowH_));
}

// Mouse positions come in window coordinates. With a window 1280 wide over 2560 pixels, x = 640
// becomes 1280.
Vector2 DesktopFrontend::ToPixels(float x, float y) const {
    return {x * static_cast<float>(pixelW_) / static_cast<float>(windowW_),
            y * static_cast<float>(pixelH_) / static_cast<float>(windowH_)};
}

// Returns false for SDL_QUIT alone; events it has no use for still return true, so the caller's
// loop goes on.
bool DesktopFrontend::HandleEvent(const SDL_Event& e) {
    using Phase = frontend::FrontEnd::Phase;
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) core_.SetFocus(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) core_.SetFocus(false);
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) mouseInside_ = false;
            if (e.window.event == SDL_WINDOWEVENT_ENTER) mouseInside_ = true;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // fingers come as finger events
            // Left is 0 and right is 1; the middle and side buttons all become 2.
            int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                         : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                               : 2;
            core_.Mouse(e.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                        ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                        button);
            return true;
        }
        case SDL_MOUSEMOTION:
            // Skipping touch-made motion also leaves mouseInside_ alone, so a finger on the screen
            // does not switch on tilt by mouse.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            // Motion proves the pointer is over the window even when no enter event came before
            // it.
            mouseInside_ = true;
            core_.Mouse(Phase::Move,
                        ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // pixel size directly instead of going through ToPixels: 0.5 across 2560 pixels is
            // 1280.
            core_.Touch(e.type == SDL_FINGERDOWN     ? Phase::Down
                        : e.type == SDL_FINGERMOTION ? Phase::Move
                                                     : Phase::Up,
                        e.tfinger.fingerId,
                        {e.tfinger.x * static_cast<float>(pixelW_),
                         e.tfinger.y * static_cast<float>(pixelH_)});
            return true;
        case SDL_TEXTINPUT:
            if (core_.editing()) core_.router().TypeText(e.text.text);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            // Only key presses are held back during an edit. Releases fall through to core_.Key,
            // so a key held down when the edit began does not stay pressed. Repeats are let in
            // here, before the check below drops them, so holding Backspace goes on deleting.
            if (down && core_.editing()) {
                frontend::PointerRouter& router = core_.router();
                if (e.key.keysym.sym == SDLK_BACKSPACE) router.Backspace();
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                    router.CommitEdit();
                if (e.key.keysym.sym == SDLK_ESCAPE) router.CancelEdit();
                return true;  // typing is not driving
            }
            // The system's auto-repeat would otherwise look like the key being pressed again and
            // again while it is held.
            if (e.key.repeat) return true;
            core_.Key(EngineKeyName(e.key.keysym.sym), down);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            OpenController();
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // The removed device may be another one, so the open controller is asked whether it is
            // still attached. BeforeStep refreshes pad_ only while a controller is open, so
            // without the reset a throttle held at the moment of unplugging would stay on. Another
            // connected controller is then taken if there is one.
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
    // A stick inside the dead zone has steer 0 and so leaves tilt to the mouse. The mouse maps the
    // width to -1..1: x = 960 of 1280 is 0.75, which gives 0.5. With the mouse outside the window,
    // tilt stays 0.
    if (pad_.steer != 0)
        tilt = pad_.steer;
    else if (mouseInside_)
        tilt = (core_.mouse().x / static_cast<float>(pixelW_)) * 2 - 1;
    core_.BeforeStep(realDt, tilt, pad_);
}

void DesktopFrontend::AfterStep() {
    core_.AfterStep();
}

const frontend::UiLayout& DesktopFrontend::Render() {
    // Needs a current GL context, which may not exist yet at construction. Until the first call
    // renderer() returns null. text_ is declared before renderer_, so it is destroyed after it.
    if (!renderer_) {
        renderer_ = std::make_unique<frontend::FrameRenderer>(*text_);
        core_.ShowLayersOn(*renderer_);
    }
    return renderer_->Render(core_.screen(), core_.Feedback());
}

}  // namespace desktop
