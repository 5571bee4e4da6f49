#pragma once
// Everything a pass needs of GL's state, its program and target included, as one record, and
// the one place that sets it. A pass says what it wants in whole; `GlState::Apply` remembers
// what GL holds and changes only what differs, so no pass depends on what the one before it
// left behind. Nothing else in the renderer binds a framebuffer or a program.
#include "app/frontend/render/Gl.h"

namespace frontend {

enum class Blend : unsigned char { Off, Over };  // over: by source alpha, coverage summed
enum class Cull : unsigned char { Off, Back, Front };

struct PassState {
    GLuint target = 0;          // framebuffer
    GLuint program = 0;         // what draws and takes the uniforms set after Apply
    int width = 0, height = 0;  // viewport, from the corner
    bool depthTest = false;
    bool depthWrite = true;
    Blend blend = Blend::Off;
    Cull cull = Cull::Off;
    float offsetFactor = 0, offsetUnits = 0;  // both 0: no polygon offset
    bool operator==(const PassState&) const = default;
};

class GlState {
  public:
    // Needs a current GL context. The framebuffer bound when it is made (the window's, or an
    // offscreen one) is the one its frames are drawn into: asked of GL once, here, rather than
    // every frame, which would stall a driver that runs ahead.
    GlState();
    // Sets what differs from what it last set. The first call after construction or Forget()
    // sets everything.
    void Apply(const PassState& state);
    // Something else may have changed GL's state (another library, a new frame from a host
    // that draws too): the next Apply sets everything again.
    void Forget() { known_ = false; }
    const PassState& current() const { return now_; }
    GLuint frameTarget() const { return frameTarget_; }
    // How many GL state calls Apply has made since construction.
    long changes() const { return changes_; }

  private:
    PassState now_;
    GLuint frameTarget_ = 0;
    bool known_ = false;
    long changes_ = 0;
};

}  // namespace frontend
