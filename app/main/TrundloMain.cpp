// trundlo: the game. --headless runs it on a stepped clock with no window; anything that
// needs a window or a picture (the default, --screenshot, --bench-frames) is handed to the
// front end, trundlo-desktop beside this file, so a headless run never loads a window, font,
// sound or GL library.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/Options.h"
#include "app/Session.h"
#include "app/autoplay/Autoplay.h"
#include "app/scenario/Scenario.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Device.h"
#include "platform/vehicle/RealPhysics.h"

namespace {

bool NeedsFrontEnd(const app::Options& o) {
    if (o.autoplay || o.levelMap) return false;
    return !o.screenshot.empty() || o.benchFrames > 0 || !o.headless;
}

// Replaces this process with the front end, same arguments; returns only on failure.
int HandToFrontEnd(char** argv) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv[0], ec);
    std::filesystem::path frontEnd = self.parent_path() / "trundlo-desktop";
    ::execv(frontEnd.c_str(), argv);
    std::cerr << "trundlo: cannot start the front end " << frontEnd << ": " << std::strerror(errno)
              << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = app::OptionsToRun(argc, argv, exitCode);
    if (!options) return exitCode;
    if (NeedsFrontEnd(*options)) return HandToFrontEnd(argv);
    if (options->levelMap)
        return app::levelmap::DrawLevelMap(*options->levelMap, std::cout, std::cerr);

    if (app::UsesRealPhysics(*options)) vehicle::UseRealPhysics();
    engine::Device::SetLinksOnlyLogged(true);  // a headless run: no one to open a browser for
    app::Session session;
    const std::string dataDir = engine::DataFolder::Resolve(options->dataDir);
    if (!session.Boot(dataDir, options->fps)) return app::SayFolderInUse(dataDir, std::cerr);

    if (options->autoplay) return app::RunAutoplay(session, std::cout);
    if (!options->script.empty()) return app::RunScenarioFile(options->script, session, std::cout);
    session.Run(options->seconds >= 0 ? options->seconds : 1e12);
    return 0;
}
