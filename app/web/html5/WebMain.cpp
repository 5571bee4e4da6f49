// trundlo in a browser: the page mounted the data folder on IndexedDB and read it back before
// this runs. The game boots there, an animation-frame loop steps it from the real clock, and
// `?autoplay` first plays the bot's session, as `trundlo --autoplay` does. Trucks run on Bullet
// unless `?physics=kinematic` (or the autoplay) asks for the kinematic model.
#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Session.h"
#include "app/autoplay/Autoplay.h"
#include "app/frontend/LevelInPlay.h"
#include "app/scenario/Scenario.h"
#include "app/web/PageOptions.h"
#include "app/web/html5/PageFont.h"
#include "app/web/html5/PageFrontend.h"
#include "app/web/html5/PageStatus.h"
#include "app/web/html5/PageStorage.h"
#include "app/web/html5/TreesBench.h"
#include "app/web/html5/WebAudio.h"
#include "app/web/html5/WebGlCanvas.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/vehicle/RealPhysics.h"

namespace {

constexpr float kLongestFrame = 0.1f;  // after a stall the game slows down rather than jumps
constexpr long kFramesBetweenStatus = 30;

// clang-format off
EM_JS(char*, PageQuery, (), { return stringToNewUTF8(location.search); });

EM_JS(int, BrowserOnline, (), { return navigator.onLine ? 1 : 0; });

// The game has checked the address is http or https; a new tab, cut off from this page.
EM_JS(void, OpenInNewTab, (const char* url), {
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
});
// clang-format on

// What a phone tells from its radios, a browser tells as online or not.
engine::NetworkLink BrowserNetwork() {
    return BrowserOnline() ? engine::NetworkLink::LocalNetwork : engine::NetworkLink::None;
}

struct Page {
    app::Session session;
    web::PageStorage storage;
    std::unique_ptr<web::PageFrontend> frontend;
    web::PageStatus status;
    double lastMs = -1;
    bool ended = false;
    bool handedOver = false;  // another tab plays: this one neither steps nor writes
    // For the web benchmark: each frame's step and draw, timed to the end of the GPU's work.
    bool timingFrames = false;
    std::vector<double> frameMs;
};

Page* page = nullptr;

void UpdateStatus(Page& p, bool force) {
    auto& world = engine::World::Get();
    int index = world.ActiveSceneIndex();
    bool driving = frontend::LevelInPlay();
    bool changed = index != p.status.sceneIndex ||
                   p.storage.sync().copies() != p.status.storageCopies ||
                   p.storage.sync().failures() != p.status.storageFailures ||
                   p.storage.sync().settled() != p.status.storageSettled ||
                   world.hasFocus() != p.status.focused || driving != p.status.driving;
    p.status.sceneIndex = index;
    p.status.scene = world.ActiveSceneName();
    p.status.focused = world.hasFocus();
    p.status.driving = driving;
    p.status.storageCopies = p.storage.sync().copies();
    p.status.storageFailures = p.storage.sync().failures();
    p.status.storageSettled = p.storage.sync().settled();
    p.status.pixelWidth = p.frontend->pixelWidth();
    p.status.pixelHeight = p.frontend->pixelHeight();
    p.status.tilt = p.frontend->tilt();
    if (force || changed || p.status.frames % kFramesBetweenStatus == 0)
        web::ShowStatusOnPage(p.status);
}

EM_BOOL Frame(double nowMs, void*) {
    Page& p = *page;
    if (p.handedOver) return EM_FALSE;
    float dt = p.lastMs < 0 ? 0 : static_cast<float>((nowMs - p.lastMs) / 1000.0);
    p.lastMs = nowMs;
    dt = std::clamp(dt, 0.0f, kLongestFrame);
    if (!p.ended) {
        double start = emscripten_get_now();
        p.frontend->BeforeStep(dt);
        engine::World::Get().Step(dt);
        p.frontend->AfterStep();
        p.frontend->Draw();
        if (p.timingFrames && p.frontend->hasRenderer()) {
            unsigned char pixel[4];
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);  // waits for the GPU
            p.frameMs.push_back(emscripten_get_now() - start);
        }
        ++p.status.frames;
        if (p.status.firstFrameMs < 0) p.status.firstFrameMs = web::PageTimeMs();
        if (p.status.firstMenuFrameMs < 0 && engine::World::Get().ActiveSceneIndex() == 1)
            p.status.firstMenuFrameMs = web::PageTimeMs();
    }
    p.storage.Flush();
    if (!p.ended && p.session.quit()) {
        p.ended = true;  // a page cannot close itself: it stops stepping and says so
        engine::Log::Info("The game has ended; reload the page to play again");
    }
    UpdateStatus(p, p.status.frames == 1);
    return EM_TRUE;  // the storage copy may still have to run after the game ended
}

void RunAutoplay(Page& p) {
    p.status.autoplay = "running";
    web::ShowStatusOnPage(p.status);
    std::ostringstream out;
    int rc = app::RunAutoplay(p.session, out);
    engine::Log::SetStdout(true);
    std::cout << out.str() << std::flush;
    p.status.autoplay = rc == 0 ? "passed" : "failed";
    p.status.autoplayOutput = out.str();
}

}  // namespace

// From the page's text box (web/page.js).
extern "C" EMSCRIPTEN_KEEPALIVE void trundlo_type_text(const char* utf8) {
    if (page && page->frontend && utf8) page->frontend->TypeText(utf8);
}
extern "C" EMSCRIPTEN_KEEPALIVE void trundlo_erase_text() {
    if (page && page->frontend) page->frontend->EraseText();
}
// A phone's Back, which the page takes from its history (web/page.js).
extern "C" EMSCRIPTEN_KEEPALIVE void trundlo_back() {
    if (page && page->frontend) page->frontend->Back();
}

// The page's storage script, when another tab takes the game over: nothing more runs here.
extern "C" EMSCRIPTEN_KEEPALIVE void trundlo_hand_over() {
    if (page) page->handedOver = true;
}

// For page scripts (the page tests): where an object is, and scenario commands run on the live
// game as `trundlo --script` runs them. Each answer lasts until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* trundlo_locate(const char* path) {
    static std::string answer;
    answer = page && page->frontend && path ? page->frontend->Locate(path) : "{}";
    return answer.c_str();
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* trundlo_pressables() {
    static std::string answer;
    answer = page && page->frontend ? page->frontend->Pressables() : "{}";
    return answer.c_str();
}
// The web benchmark's frame clock: on, each frame waits for the GPU and is timed; the times
// since the last call, as a JSON list.
extern "C" EMSCRIPTEN_KEEPALIVE const char* trundlo_frame_times(int on) {
    static std::string answer;
    if (!page) return "[]";
    answer = "[";
    for (std::size_t i = 0; i < page->frameMs.size(); ++i)
        answer += (i ? "," : "") + std::to_string(page->frameMs[i]);
    answer += "]";
    page->frameMs.clear();
    page->timingFrames = on != 0;
    return answer.c_str();
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* trundlo_run_commands(const char* commands) {
    static std::string answer;
    if (!page || !commands) return "";
    std::istringstream in(commands);
    std::ostringstream out;
    int rc = app::RunScenario(in, page->session, out);
    answer = (rc == 0 ? "ok\n" : "failed\n") + out.str();
    return answer.c_str();
}

int main() {
    char* query = PageQuery();
    web::PageOptions options = web::ParsePageOptions(query ? query : "");
    free(query);
    if (options.bench == "trees") {
        for (const std::string& w : options.warnings) engine::Log::Warning(w);
        web::RunTreesBench(options.benchCopies, options.multisampling);
        return 0;
    }

    if (web::UsesRealPhysics(options)) vehicle::UseRealPhysics();
    page = new Page;  // lives as long as the page
    page->storage.Attach();
    engine::Device::SetLinkOpener([](const std::string& url) { OpenInNewTab(url.c_str()); });
    page->session.Boot(web::PageStorage::kFolder, 60, BrowserNetwork);
    for (const std::string& w : options.warnings) engine::Log::Warning(w);

    std::unique_ptr<web::WebGlCanvas> canvas =
        web::WebGlCanvas::Open(web::OpenPageFont(), options.multisampling);
    page->status.webgl2 = canvas != nullptr;
    auto audio = std::make_unique<web::WebAudio>();
    if (!audio->open()) audio.reset();
    page->frontend = std::make_unique<web::PageFrontend>(std::move(canvas), std::move(audio));
    page->frontend->Listen();

    if (options.autoplay) RunAutoplay(*page);
    emscripten_request_animation_frame_loop(Frame, nullptr);
    return 0;
}
