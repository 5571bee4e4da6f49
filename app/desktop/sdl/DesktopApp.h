#pragma once
// The desktop modes of trundlo: the window, screenshots and the frame benchmark.
#include <iosfwd>

namespace app {
class Session;
struct Options;
}  // namespace app

namespace desktop {

// Plays in a window until it is closed or the game quits. With no display it says so in one
// line and runs headless instead.
int RunWindow(app::Session& session, const app::Options& options, std::ostream& out);
// Runs the script (or --seconds of game clock), then renders one frame with OpenGL ES through
// EGL, with no display, into a PNG file. Without GL ES it says so and returns non-zero.
int TakeScreenshot(app::Session& session, const app::Options& options, std::ostream& out);
// Renders frames at 1280x720 through EGL and prints their time percentiles beside the GL
// renderer's name, the triangles drawn and the peak memory.
int BenchFrames(app::Session& session, const app::Options& options, std::ostream& out);

}  // namespace desktop
