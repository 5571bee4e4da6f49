/*
 * Sets up one run of the game on its data folder and then advances the engine's shared World by
 * fixed steps. Boot has to succeed before frames are stepped, since it sets the frame rate and
 * loads the first scene.
 */
#include "app/Session.h"

#include <cmath>
#include <utility>

#include "content/scenes/Scenes.h"
#include "game/core/DataManager.h"
#include "platform/app_services/Analytics.h"
#include "platform/engine/Engine.h"

namespace app {

bool Session::Boot(const std::string& dataDir, int fps,
                   std::function<engine::NetworkLink()> probe) {
    fps_ = fps;
    // Comes before the file work below, so a refused folder has none of its logs shortened.
    if (!engine::DataFolder::Set(dataDir)) return false;
    // The log and the analytics lines of earlier runs are kept short before this run adds to
    // them; nothing this run writes is cut.
    engine::Log::SetLogFile("");
    for (const char* file : {"player.log", app_services::Analytics::kFileName}) {
        std::string error;
        if (!engine::DataFolder::KeepNewestLines(engine::DataFolder::PathOf(file), kMostLogBytes,
                                                 &error))
            engine::Log::Warning("Could not shorten " + std::string(file) + ": " + error);
    }
    engine::Log::SetLogFile(engine::DataFolder::PathOf("player.log"));
    engine::Prefs::Reload();
    engine::Device::SetNetworkProbe(std::move(probe));
    _Scripts::DataManager::ResetInstance();
    content::RegisterScenes();
    engine::World::Get().SetFocused(true);
    engine::World::Get().LoadSceneNow(0);
    return true;
}

void Session::StepFrame() {
    engine::World::Get().Step(frameSeconds());
}

bool Session::quit() const {
    return engine::World::Get().quitRequested();
}

long Session::Run(double seconds) {
    // Rounded to the nearest frame: 2.5 s at 60 fps is 150 frames, and 0.008 s is none. A negative
    // length also steps nothing.
    long frames = std::lround(seconds * fps_);
    long n = 0;
    for (; n < frames && !quit(); ++n) StepFrame();
    return n;
}

int SayFolderInUse(const std::string& dataDir, std::ostream& err) {
    err << "trundlo: the data folder " << dataDir
        << " is in use by another running game; only one may run on it at a time\n";
    // Differs from the 2 that OptionsToRun sets for bad options.
    return 3;
}

}  // namespace app
