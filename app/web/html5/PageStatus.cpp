/*
 * Gathers the status it is handed, the save record and the preferences into one JSON object and
 * passes it as text to a small script, which parses it into window.trundlo and sets the page's
 * title. Each call puts a new object there, so a page script has to read window.trundlo afresh
 * instead of keeping an earlier one.
 */
#include "app/web/html5/PageStatus.h"

#include <emscripten/emscripten.h>

#include "game/core/DataManager.h"
#include "platform/engine/Json.h"
#include "platform/engine/Prefs.h"

namespace web {

namespace {

// clang-format off
EM_JS(void, WriteStatus, (const char* json, const char* title), {
    window.trundlo = JSON.parse(UTF8ToString(json));
    document.title = UTF8ToString(title);
});
// clang-format on

}  // namespace

void ShowStatusOnPage(const PageStatus& s) {
    engine::Json prefs = engine::TryParseJson(engine::Prefs::Dump()).value_or(engine::Json());
    engine::Json j{
        {"scene", s.scene},
        {"sceneIndex", s.sceneIndex},
        {"frames", s.frames},
        {"firstFrameMs", s.firstFrameMs},
        {"firstMenuFrameMs", s.firstMenuFrameMs},
        {"webgl2", s.webgl2},
        {"focused", s.focused},
        {"canvas", {s.pixelWidth, s.pixelHeight}},
        {"tilt", s.tilt},
        {"driving", s.driving},
        {"storage",
         {{"copies", s.storageCopies},
          {"failures", s.storageFailures},
          {"settled", s.storageSettled}}},
        {"autoplay", s.autoplay},
        {"autoplayOutput", s.autoplayOutput},
        {"record", _Scripts::DataManager::Instance().gameData.ToJson()},
        {"prefs", prefs.is_discarded() ? engine::Json::object() : prefs},
    };
    // Autoplay's state takes the scene's place: with "passed" the title is "TRUNDLO - autoplay
    // passed" whatever the scene, and with both empty it is the bare name.
    std::string title = "TRUNDLO";
    if (!s.autoplay.empty())
        title += " - autoplay " + s.autoplay;
    else if (!s.scene.empty())
        title += " - " + s.scene;
    // A typed name need not be valid UTF-8; the page gets it with replacement characters.
    WriteStatus(j.dump(-1, ' ', false, engine::Json::error_handler_t::replace).c_str(),
                title.c_str());
}

double PageTimeMs() {
    return emscripten_get_now();
}

}  // namespace web
