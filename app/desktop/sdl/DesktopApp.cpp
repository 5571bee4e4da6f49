#include "app/desktop/sdl/DesktopApp.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>

#include "app/Options.h"
#include "app/Session.h"
#include "app/desktop/FrameStats.h"
#include "app/desktop/PngFile.h"
#include "app/desktop/egl/HeadlessGl.h"
#include "app/desktop/sdl/DesktopFrontend.h"
#include "app/desktop/sdl/MixerAudio.h"
#include "app/desktop/sdl/SdlWindow.h"
#include "app/desktop/sdl/TtfTextRasterizer.h"
#include "app/frontend/render/Gl.h"
#include "app/frontend/render/OffscreenTarget.h"
#include "app/scenario/Scenario.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace desktop {

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kLongestFrame = 0.1f;  // after a stall the game slows down rather than jumps
// One sixtieth of a second.
constexpr auto kFrameBudget = std::chrono::microseconds(16667);

// Declared first in each mode, so SDL stops after everything that used it is gone.
struct SdlSession {
    ~SdlSession() {
        // TTF goes before SDL, which it is built on, and just if it was started: a mode can end
        // before any font is opened.
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }
};

// Runs the script, if any; otherwise the --seconds of game clock. Returns the exit code.
int Prepare(app::Session& session, const app::Options& options, std::ostream& out) {
    // A script takes the place of --seconds; the two are not added together.
    if (!options.script.empty()) return app::RunScenarioFile(options.script, session, out);
    if (options.seconds > 0) session.Run(options.seconds);
    return 0;
}

// Window units and pixels differ on high-density displays, and mouse events come in window units,
// so the frontend needs both sizes.
void SyncScreen(DesktopFrontend& fe, SdlWindow& window) {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window.handle(), &ww, &wh);
    window.Size(pw, ph);
    fe.SetScreen(ww, wh, pw, ph);
}

// A GL ES 3 context with no window and a frame-sized target bound, or nothing with one line
// saying why.
struct Offscreen {
    std::unique_ptr<HeadlessGl> gl;
    std::unique_ptr<frontend::OffscreenTarget> target;

    static std::optional<Offscreen> Open(std::ostream& out, const char* what, int width = kWidth,
                                         int height = kHeight) {
        std::string error;
        Offscreen o;
        o.gl = HeadlessGl::Open(error);
        if (o.gl) {
            o.target = std::make_unique<frontend::OffscreenTarget>(width, height);
            if (!o.target->ok()) error = "the GL driver cannot make a frame to render into";
        }
        if (!o.gl || !o.target->ok()) {
            out << "trundlo: no OpenGL ES 3 to render with (" << error << "); " << what << "\n";
            return std::nullopt;
        }
        o.target->Bind();
        return o;
    }
};

// CPU time of this thread, or of every thread of the process (the driver's own), in ms.
double CpuMillis(clockid_t clock) {
    // For example, 2 s and 500,000,000 ns give 2000 + 500 = 2500 ms.
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The highest resident size since the process began, so loading and the script count as well.
// Linux gives it in kilobytes.
long PeakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

}  // namespace

int RunWindow(app::Session& session, const app::Options& options, std::ostream& out) {
    if (!options.script.empty())
        if (int rc = app::RunScenarioFile(options.script, session, out); rc != 0) return rc;
    SdlSession sdl;
    std::string error;
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    auto window = SdlWindow::Open("TRUNDLO", kWidth, kHeight, true, error);
    if (!window) {
        // A scripted run ends with its script (or its --seconds), as a headless one does.
        bool scripted = !options.script.empty();
        engine::Log::Warning("No display (" + error + "): " +
                             (scripted ? "the script has run, ending" : "running headless") +
                             ". Use --screenshot FILE.png to see a frame.");
        engine::Device::SetLinksOnlyLogged(true);
        if (options.seconds >= 0 || !scripted)
            session.Run(options.seconds >= 0 ? options.seconds : 1e12);
        return 0;
    }
    MixerAudio audio;
    DesktopFrontend fe(OpenTextRasterizer(), audio.open() ? &audio : nullptr);
    engine::Log::Info(std::string("Renderer: ") + frontend::RendererName());
    SDL_StopTextInput();
    bool typing = false;
    auto last = std::chrono::steady_clock::now();
    double played = 0;
    for (bool running = true; running && !session.quit();) {
        SDL_Event e;
        SyncScreen(fe, *window);
        while (SDL_PollEvent(&e)) running = fe.HandleEvent(e) && running;
        if (fe.wantsTextInput() != typing) {
            typing = fe.wantsTextInput();
            typing ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        auto now = std::chrono::steady_clock::now();
        float dt = std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
        last = now;
        fe.BeforeStep(dt);
        engine::World::Get().Step(dt);
        fe.AfterStep();
        bool minimized = (SDL_GetWindowFlags(window->handle()) & SDL_WINDOW_MINIMIZED) != 0;
        if (!minimized) {
            fe.Render();
            window->Present();
        }
        // Not every renderer waits for the display's refresh: keep to about 60 frames a second
        // rather than spin a core.
        auto spent = std::chrono::steady_clock::now() - now;
        if (spent < kFrameBudget)
            SDL_Delay(static_cast<Uint32>(
                std::chrono::duration_cast<std::chrono::milliseconds>(kFrameBudget - spent)
                    .count()));
        played += dt;
        if (options.seconds >= 0 && played >= options.seconds) break;
    }
    return 0;
}

int TakeScreenshot(app::Session& session, const app::Options& options, std::ostream& out) {
    SdlSession sdl;
    const int width = static_cast<int>(std::lround(options.screenW * options.screenDensity));
    const int height = static_cast<int>(std::lround(options.screenH * options.screenDensity));
    auto offscreen = Offscreen::Open(out, "no screenshot taken", width, height);
    if (!offscreen) return 1;
    DesktopFrontend fe(OpenTextRasterizer(), nullptr);
    fe.SetScreen(options.screenW, options.screenH, width, height);
    // A frame first, so what the script shows is measured in the font the shot draws it in.
    fe.Render();
    if (int rc = Prepare(session, options, out); rc != 0) {
        out << "trundlo: the script failed; no screenshot taken\n";
        return rc;
    }
    fe.BeforeStep(0);
    fe.Render();
    frontend::PixelImage shot = frontend::ReadFrame(width, height);
    std::string error;
    if (!WritePng(shot, options.screenshot, error)) {
        out << "trundlo: " << error << "\n";
        return 1;
    }
    out << "trundlo: screenshot " << options.screenshot << " (" << shot.width() << "x"
        << shot.height() << ", " << frontend::RendererName() << ")\n";
    return 0;
}

int BenchFrames(app::Session& session, const app::Options& options, std::ostream& out) {
    if (!options.script.empty()) {
        if (int rc = app::RunScenarioFile(options.script, session, out); rc != 0) return rc;
    } else {
        engine::World::Get().LoadSceneNow(DesktopFrontend::kGameplayScene);
        session.Run(options.seconds > 0 ? options.seconds : 1);
    }
    SdlSession sdl;
    const int w = static_cast<int>(std::lround(options.screenW * options.screenDensity));
    const int h = static_cast<int>(std::lround(options.screenH * options.screenDensity));
    auto offscreen = Offscreen::Open(out, "no frames rendered", w, h);
    if (!offscreen) return 1;
    DesktopFrontend fe(OpenTextRasterizer(), nullptr);
    fe.SetScreen(options.screenW, options.screenH, w, h);
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(options.benchFrames));
    long triangles = 0, drawCalls = 0;
    // CPU time says what a frame costs even while other work shares the machine: the
    // thread that renders (a software driver's vertex work runs on it) and all threads.
    double threadCpu = 0, processCpu = 0;
    for (int i = 0; i < options.benchFrames; ++i) {
        fe.BeforeStep(session.frameSeconds());
        session.StepFrame();
        double thread0 = CpuMillis(CLOCK_THREAD_CPUTIME_ID);
        double process0 = CpuMillis(CLOCK_PROCESS_CPUTIME_ID);
        auto t0 = std::chrono::steady_clock::now();
        fe.Render();
        // The frame is done when the GPU is: wait for it, as a swap would.
        glFinish();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
        threadCpu += CpuMillis(CLOCK_THREAD_CPUTIME_ID) - thread0;
        processCpu += CpuMillis(CLOCK_PROCESS_CPUTIME_ID) - process0;
        triangles = fe.renderer()->world().trianglesDrawn();
        drawCalls = fe.renderer()->drawCalls();
    }
    double frames = std::max(1, options.benchFrames);
    out << "trundlo: frame at " << w << "x" << h << " on " << frontend::RendererName()
        << " in scene " << engine::World::Get().ActiveSceneName() << ": "
        << FrameStats::Of(ms).Summary() << "  draw calls " << drawCalls << "  triangles "
        << triangles << "  CPU per frame: rendering thread " << threadCpu / frames
        << " ms, all threads " << processCpu / frames << " ms  peak RSS " << PeakRssKb() / 1024
        << " MB\n";
    return 0;
}

}  // namespace desktop
