/*
 * Collects keys, pointer, touches and acceleration as they are fed in, and turns presses and
 * releases into edges that last one frame. The setters change the held state at once and note each
 * change as pending; BeginFrame makes the pending changes the frame's edges and starts collecting
 * anew. A press fed during a frame therefore shows in KeyPressed only after the next BeginFrame,
 * which must run once per frame. The shared state has no lock, so feeding and reading belong on
 * one thread.
 */
#include "platform/engine/Input.h"

#include <set>

#include "platform/engine/Assert.h"

namespace engine {
namespace {

struct InputState {
    // std::less<> lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> held, downEdge, upEdge;  // as seen by this frame
    std::set<std::string, std::less<>> pendingDown, pendingUp;  // fed since the last frame
    bool mouse[3] = {false, false, false};
    bool mouseDown[3] = {false, false, false}, mouseUp[3] = {false, false, false};
    bool pendingMouseDown[3] = {false, false, false}, pendingMouseUp[3] = {false, false, false};
    Vector2 mouse_position;
    std::vector<Touch> touches;
    Vector3 acceleration{0, -1, 0};
};

// Kept outside InputState so that Reset, which replaces the whole state, cannot turn the count
// back.
uint64_t latches = 0;

InputState& S() {
    static InputState s;
    return s;
}

bool ValidButton(int b) {
    return b >= 0 && b < 3;
}

}  // namespace

bool Input::KeyHeld(std::string_view key) {
    return S().held.count(key) > 0;
}
bool Input::KeyPressed(std::string_view key) {
    return S().downEdge.count(key) > 0;
}
bool Input::KeyReleased(std::string_view key) {
    return S().upEdge.count(key) > 0;
}

bool Input::PointerHeld(int b) {
    return ValidButton(b) && S().mouse[b];
}
bool Input::PointerPressed(int b) {
    return ValidButton(b) && S().mouseDown[b];
}
bool Input::PointerReleased(int b) {
    return ValidButton(b) && S().mouseUp[b];
}
Vector2 Input::pointerPosition() {
    return S().mouse_position;
}
int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

Touch Input::TouchAt(int index) {
    ENGINE_ASSERT(index >= 0 && index < touchCount());
    // Where the assert does not stop the program, a bad index gives a default Touch.
    if (index < 0 || index >= touchCount()) return {};
    return S().touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return S().touches;
}
Vector3 Input::acceleration() {
    return S().acceleration;
}

void Input::SetKey(std::string_view key, bool down) {
    InputState& s = S();
    std::string k(key);
    bool held = s.held.count(k) > 0;
    // Only a change makes an edge, so a keyboard's auto-repeat adds no presses. A tap that goes
    // down and up between two frames leaves the key not held but sets both edges, so it is not
    // lost.
    if (down && !held) {
        s.held.insert(k);
        s.pendingDown.insert(k);
    } else if (!down && held) {
        s.held.erase(k);
        s.pendingUp.insert(k);
    }
}

void Input::SetPointerButton(int b, bool down) {
    if (!ValidButton(b)) return;
    InputState& s = S();
    // Both tests compare with the old state, so they must come before it is overwritten.
    if (down && !s.mouse[b]) s.pendingMouseDown[b] = true;
    if (!down && s.mouse[b]) s.pendingMouseUp[b] = true;
    s.mouse[b] = down;
}

void Input::SetPointerPosition(Vector2 p) {
    S().mouse_position = p;
}
void Input::SetTouches(std::vector<Touch> touches) {
    S().touches = std::move(touches);
}
void Input::SetAcceleration(Vector3 a) {
    S().acceleration = a;
}

void Input::BeginFrame() {
    ++latches;
    InputState& s = S();
    s.downEdge = std::move(s.pendingDown);
    s.upEdge = std::move(s.pendingUp);
    // A moved-from set has no guaranteed content, so it is emptied explicitly.
    s.pendingDown.clear();
    s.pendingUp.clear();
    for (int b = 0; b < 3; ++b) {
        s.mouseDown[b] = s.pendingMouseDown[b];
        s.mouseUp[b] = s.pendingMouseUp[b];
        s.pendingMouseDown[b] = s.pendingMouseUp[b] = false;
    }
}

void Input::Reset() {
    S() = InputState{};
    // FrameLatched keeps a value when the count has grown by exactly one. Written at 5, it would
    // survive at 6; Reset makes the count 7, so it is dropped.
    latches += 2;  // what was written before is neither this frame's nor the next one's
}

uint64_t Input::latchCount() {
    return latches;
}

}  // namespace engine
