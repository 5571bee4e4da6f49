#pragma once
// The part of a front end that does not depend on where the events come from: the window's and
// the page's front ends turn their own events into these calls. It routes pointers and fingers
// to the layers and widgets, keys to Input, lets everything go when the player looks away,
// writes the player's driving command once a frame, plays the sources' sounds and says what to
// draw. The driving controls are the game's own widgets; the pointers reach them through the
// router.
// Positions are pixels from the screen's top-left corner.
#include <cstdint>
#include <string>
#include <vector>

#include "app/frontend/AdOverlay.h"
#include "app/frontend/AudioTracker.h"
#include "app/frontend/DriveInput.h"
#include "app/frontend/PointerRouter.h"
#include "app/frontend/ScreenTouches.h"
#include "app/frontend/WalkControls.h"
#include "platform/engine/Input.h"

namespace frontend {

class FrontEnd {
  public:
    enum class Phase { Down, Move, Up };

    // `audio` may be null (screenshots, benchmarks, a page without Web Audio): then nothing is
    // played. It outlives this.
    explicit FrontEnd(AudioSink* audio);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // The screen in pixels, its pixels per dp and the notch's insets.
    void SetScreen(int pixelW, int pixelH, float density = 1, ScreenInsets insets = {});
    const ScreenShape& screen() const { return screen_; }
    int pixelWidth() const { return screen_.width; }
    int pixelHeight() const { return screen_.height; }
    UiLayout Layout() const { return UiLayout::Build(screen_); }

    // The mouse moved or its button `button` (0 main, 1 secondary, 2 other) went down or up;
    // only the main button presses widgets.
    void Mouse(Phase phase, engine::Vector2 pos, int button = 0);
    // A finger of the device's own id.
    void Touch(Phase phase, int64_t finger, engine::Vector2 pos);
    // A key under its engine name ("" is ignored); "escape" is also the back key.
    void Key(const std::string& name, bool down);
    // The back key: the panel's back, the menu's exit, the level's pause (BackKey.h).
    void Back();
    // The window or page gained or lost the player; on a loss keys, pointers and fingers are
    // let go.
    void SetFocus(bool focused);
    // Where the mouse was last, and whether it was seen at all.
    engine::Vector2 mouse() const { return mouse_; }

    // Before the world steps: keys, the controller and the on-foot controls into the driving
    // command, `tilt` in -1..1 as the tilt source while a level is played in the tilt mode,
    // then this frame's touches.
    void BeforeStep(float realDt, float tilt, const PadState& pad);
    // After the world stepped: sounds.
    void AfterStep();

    // What the painter shows of the pointers this frame: the held button, the field being typed
    // into and its blinking caret.
    UiFeedback Feedback() const;
    // The layers a renderer draws above and below the game's canvases (they outlive it).
    template <class Renderer>
    void ShowLayersOn(Renderer& renderer) {
        renderer.SetLayers({&adverts_}, {&walk_});
    }

    // What a player can press on the screen now (the canvases' buttons, fields and sliders, and
    // the layers' controls) and the banners drawn, for page scripts and layout checks.
    struct Pressable {
        std::string name;
        engine::Rect rect;  // pixels
    };
    std::vector<Pressable> Pressables() const;
    std::vector<engine::Rect> Banners() const;

    PointerRouter& router() { return router_; }
    WalkControls& walk() { return walk_; }
    bool editing() const { return router_.editing(); }

  private:
    void Pointer(Phase phase, int id, engine::Vector2 pos);
    // Input's pointer positions are pixels from the bottom-left, as an engine's screen space is.
    engine::Vector2 ToInput(engine::Vector2 p) const {
        return {p.x, static_cast<float>(screen_.height) - p.y};
    }

    AudioSink* audio_;
    PointerRouter router_;
    WalkControls walk_;
    AdOverlay adverts_;
    DriveInput drive_;
    AudioTracker tracker_;
    ScreenTouches touches_;
    ScreenShape screen_;
    engine::Vector2 mouse_;
};

}  // namespace frontend
