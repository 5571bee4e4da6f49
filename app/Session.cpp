#include "app/Session.h"

#include <cmath>
#include <utility>

#include "content/scenes/Scenes.h"
#include "game/core/DataManager.h"
#include "platform/engine/Engine.h"

namespace app {

void Session::Boot(const std::string& dataDir, int fps,
                   std::function<engine::NetworkLink()> probe) {
    fps_ = fps;
    engine::DataFolder::Set(dataDir);
    engine::Log::SetLogFile(engine::DataFolder::PathOf("player.log"));
    engine::Prefs::Reload();
    engine::Device::SetNetworkProbe(std::move(probe));
    _Scripts::DataManager::ResetInstance();
    content::RegisterScenes();
    engine::World::Get().SetApplicationFocus(true);
    engine::World::Get().LoadSceneNow(0);
}

void Session::StepFrame() {
    engine::World::Get().Step(frameSeconds());
}

bool Session::quit() const {
    return engine::World::Get().quitRequested();
}

long Session::Run(double seconds) {
    long frames = std::lround(seconds * fps_);
    long n = 0;
    for (; n < frames && !quit(); ++n) StepFrame();
    return n;
}

}  // namespace app
