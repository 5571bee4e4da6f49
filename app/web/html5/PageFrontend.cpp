#include "app/web/html5/PageFrontend.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <span>

#include "app/frontend/UiHitTest.h"
#include "app/web/DeviceTilt.h"
#include "app/web/GamepadMap.h"
#include "app/web/KeyNames.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace web {

using namespace engine;

namespace {

constexpr const char* kCanvas = "#canvas";

PageFrontend* FrontendOf(void* user) {
    return static_cast<PageFrontend*>(user);
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    int kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? 0 : type == EMSCRIPTEN_EVENT_MOUSEUP ? 2 : 1;
    if (kind != 1 && e->button != 0) return EM_FALSE;  // only the main button presses
    // The canvas fills the page from its top-left corner, so the page's coordinates are the
    // canvas's, also for moves and releases over other elements.
    FrontendOf(user)->Mouse(kind, static_cast<float>(e->clientX), static_cast<float>(e->clientY));
    return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    int kind = type == EMSCRIPTEN_EVENT_TOUCHSTART ? 0 : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? 1 : 2;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        FrontendOf(user)->Touch(kind, t.identifier, static_cast<float>(t.targetX),
                                static_cast<float>(t.targetY));
    }
    return EM_TRUE;  // no mouse events made up from the touches, no scrolling or zooming
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
    // With a modifier held the key is the browser's (reload, copy, find...), not the game's.
    if (e->ctrlKey || e->metaKey || e->altKey) return EM_FALSE;
    return FrontendOf(user)->Key(type == EMSCRIPTEN_EVENT_KEYDOWN, e->repeat != 0, e->key, e->code)
               ? EM_TRUE
               : EM_FALSE;
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* user) {
    FrontendOf(user)->FocusChanged(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    FrontendOf(user)->FocusChanged(
        !e->hidden);  // a hidden page has lost the player as a lost focus has
    return EM_FALSE;
}

EM_BOOL OnMotion(int, const EmscriptenDeviceMotionEvent* e, void* user) {
    // Not e->supportedFields: the event library never writes it (it holds whatever the heap
    // held), so the values themselves say whether a sensor spoke.
    if (IsGravityReading(e->accelerationIncludingGravityX, e->accelerationIncludingGravityY,
                         e->accelerationIncludingGravityZ))
        FrontendOf(user)->Motion(e->accelerationIncludingGravityX,
                                 e->accelerationIncludingGravityY);
    return EM_FALSE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* user) {
    FrontendOf(user)->FitCanvas();
    return EM_FALSE;
}

// clang-format off
EM_JS(int, ScreenAngle, (), {
    var angle = screen.orientation ? screen.orientation.angle : window.orientation;
    return typeof angle === 'number' ? angle : 0;
});
// clang-format on

// The insets (CSS pixels) the page's #safe-area holds: a notch's, a rounded corner's.
// clang-format off
EM_JS(void, SafeInsets, (double* out), {
    var box = document.getElementById('safe-area');
    var style = box ? getComputedStyle(box) : null;
    ['paddingLeft', 'paddingTop', 'paddingRight', 'paddingBottom'].forEach(function(side, i) {
        var v = style ? parseFloat(style[side]) : 0;
        HEAPF64[(out >> 3) + i] = isFinite(v) ? v : 0;
    });
});
// clang-format on

// The page's hidden text box brings up a phone's keyboard while a field is being typed into.
// clang-format off
EM_JS(void, ShowTextEntry, (int on), {
    if (typeof trundloTextEntry === 'function') trundloTextEntry(!!on);
});
// clang-format on

}  // namespace

PageFrontend::PageFrontend(std::unique_ptr<CanvasRenderer> renderer,
                           std::unique_ptr<frontend::AudioSink> audio)
    : renderer_(std::move(renderer)), audio_(std::move(audio)), core_(audio_.get()) {
    if (renderer_) core_.ShowLayersOn(*renderer_);
}

void PageFrontend::Listen() {
    // Each registration keeps this bare pointer as its user data, so the object must outlive the
    // callbacks.
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
    // Moves and releases outside the canvas still belong to a press that began on it.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnFocus);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnFocus);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnResize);
    emscripten_set_devicemotion_callback(this, EM_TRUE, OnMotion);
    // The first fit is made here, without waiting for a resize event.
    FitCanvas();
}

void PageFrontend::FitCanvas() {
    double w = 0, h = 0;
    if (emscripten_get_element_css_size(kCanvas, &w, &h) != EMSCRIPTEN_RESULT_SUCCESS || w < 1 ||
        h < 1)
        return;
    double ratio = emscripten_get_device_pixel_ratio();
    if (ratio <= 0) ratio = 1;
    cssW_ = w;
    cssH_ = h;
    double inset[4] = {};
    SafeInsets(inset);
    auto px = [&](double css) { return static_cast<float>(css * ratio); };
    core_.SetScreen(static_cast<int>(w * ratio + 0.5), static_cast<int>(h * ratio + 0.5),
                    static_cast<float>(ratio),
                    {px(inset[0]), px(inset[1]), px(inset[2]), px(inset[3])});
    emscripten_set_canvas_element_size(kCanvas, core_.pixelWidth(), core_.pixelHeight());
}

Vector2 PageFrontend::ToPixels(float cssX, float cssY) const {
    return {cssX * static_cast<float>(core_.pixelWidth() / cssW_),
            cssY * static_cast<float>(core_.pixelHeight() / cssH_)};
}

std::string PageFrontend::Locate(const std::string& path) const {
    frontend::UiLayout layout = core_.Layout();
    double toCss = cssW_ / core_.pixelWidth();
    const Node* object = World::Get().FindByPath(path);
    Json j{{"live", object && object->isLive()}, {"hit", ""}};
    for (const frontend::UiNode& n : layout.nodes) {
        if (n.object != object) continue;
        Vector2 centre{n.screen.x + n.screen.width / 2, n.screen.y + n.screen.height / 2};
        j["x"] = centre.x * toCss;
        j["y"] = centre.y * cssH_ / core_.pixelHeight();
        j["width"] = n.screen.width * toCss;
        j["height"] = n.screen.height * cssH_ / core_.pixelHeight();
        if (const frontend::UiNode* hit = frontend::HitTest(layout, centre).node)
            j["hit"] = hit->object->name;
        break;
    }
    return j.dump();
}

namespace {

frontend::FrontEnd::Phase PhaseOf(int kind) {
    using Phase = frontend::FrontEnd::Phase;
    return kind == 0 ? Phase::Down : kind == 1 ? Phase::Move : Phase::Up;
}

}  // namespace

std::string PageFrontend::Pressables() const {
    double toCss = cssW_ / core_.pixelWidth();
    auto box = [&](const Rect& r) {
        return Json{{"x", r.x * toCss},
                    {"y", r.y * toCss},
                    {"width", r.width * toCss},
                    {"height", r.height * toCss}};
    };
    Json controls = Json::array(), banners = Json::array();
    for (const frontend::FrontEnd::Pressable& p : core_.Pressables()) {
        Json j = box(p.rect);
        j["name"] = p.name;
        controls.push_back(j);
    }
    for (const Rect& r : core_.Banners()) banners.push_back(box(r));
    return CompactJson(Json{{"controls", controls}, {"banners", banners}});
}

void PageFrontend::Mouse(int kind, float cssX, float cssY) {
    mouseSeen_ = true;
    core_.Mouse(PhaseOf(kind), ToPixels(cssX, cssY));
    if (kind != 1) SyncTextEntry();
}

void PageFrontend::Touch(int kind, int64_t touchId, float cssX, float cssY) {
    core_.Touch(PhaseOf(kind), touchId, ToPixels(cssX, cssY));
    if (kind != 1) SyncTextEntry();
}

bool PageFrontend::Key(bool down, bool repeat, const std::string& key, const std::string& code) {
    if (core_.editing()) {
        // Text itself comes from the page's text box; only these keys end or cancel it.
        if (down && (code == "Enter" || code == "NumpadEnter")) core_.router().CommitEdit();
        if (down && code == "Escape") core_.router().CancelEdit();
        return code == "Enter" || code == "NumpadEnter" || code == "Escape";
    }
    std::string name = EngineKeyName(key, code);
    if (name.empty()) return false;  // the browser's own keys (reload, zoom, ...) stay its own
    if (!repeat) core_.Key(name, down);
    return true;
}

void PageFrontend::TypeText(const std::string& utf8) {
    if (core_.editing()) core_.router().TypeText(utf8);
}

void PageFrontend::Back() {
    if (core_.editing())
        core_.router().CancelEdit();
    else
        core_.Back();
    SyncTextEntry();
}

void PageFrontend::EraseText() {
    if (core_.editing()) core_.router().Backspace();
}

void PageFrontend::Motion(double gx, double gy) {
    // The sensor's axes are fixed to the device while the picture turns with the screen, so the
    // screen's angle is read again for each reading.
    deviceTilt_ = TiltFromGravity(gx, gy, ScreenAngle());
    hasMotion_ = true;
}

void PageFrontend::FocusChanged(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    core_.SetFocus(focused);
}

void PageFrontend::SyncTextEntry() {
    if (core_.editing() == typing_) return;
    typing_ = core_.editing();
    ShowTextEntry(typing_ ? 1 : 0);
}

void PageFrontend::BeforeStep(float realDt) {
    SyncTextEntry();  // a field the game closed or opened itself
    frontend::PadState pad = SampleGamepad();
    // Tilt follows a controller's stick when it is moved, else the phone's own tilt, else the
    // pointer across the canvas.
    tilt_ = 0;
    if (pad.steer != 0)
        tilt_ = pad.steer;
    else if (hasMotion_)
        tilt_ = deviceTilt_;
    else if (mouseSeen_)
        tilt_ = (core_.mouse().x / static_cast<float>(core_.pixelWidth())) * 2 - 1;
    core_.BeforeStep(realDt, tilt_, pad);
}

frontend::PadState PageFrontend::SampleGamepad() {
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return {};
    int count = emscripten_get_num_gamepads();
    for (int i = 0; i < count; ++i) {
        EmscriptenGamepadEvent pad;
        if (emscripten_get_gamepad_status(i, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected)
            continue;
        if (std::string(pad.mapping) != "standard") continue;  // buttons in no known places
        if (!gamepadNamed_) {
            gamepadNamed_ = true;
            Log::Info(std::string("Game controller: ") + pad.id);
        }
        auto axes = std::span<const double>(
            pad.axis, static_cast<std::size_t>(std::clamp(pad.numAxes, 0, 64)));
        auto buttons = std::span<const double>(
            pad.analogButton, static_cast<std::size_t>(std::clamp(pad.numButtons, 0, 64)));
        return PadFromStandardGamepad(axes, buttons);
    }
    return {};
}

void PageFrontend::AfterStep() {
    core_.AfterStep();
}

void PageFrontend::Draw() {
    if (!renderer_) return;
    renderer_->Draw(core_.screen(), core_.Feedback());
}

}  // namespace web
