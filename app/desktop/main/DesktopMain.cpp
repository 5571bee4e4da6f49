// trundlo-desktop: the front end. trundlo hands it every run that needs a window or a
// picture: the window (the default), --screenshot and --bench-frames.
#include <iostream>

#include "app/Options.h"
#include "app/Session.h"
#include "app/desktop/egl/DriverMemory.h"
#include "app/desktop/sdl/DesktopApp.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Device.h"
#include "platform/vehicle/RealPhysics.h"

int main(int argc, char** argv) {
    desktop::KeepDriverMemory();
    int exitCode = 0;
    auto options = app::OptionsToRun(argc, argv, exitCode);
    if (!options) return exitCode;

    if (app::UsesRealPhysics(*options)) vehicle::UseRealPhysics();
    // A picture or a benchmark has no one at the machine to open a browser for.
    if (!options->screenshot.empty() || options->benchFrames > 0)
        engine::Device::SetLinksOnlyLogged(true);
    app::Session session;
    const std::string dataDir = engine::DataFolder::Resolve(options->dataDir);
    if (!session.Boot(dataDir, options->fps)) return app::SayFolderInUse(dataDir, std::cerr);

    if (!options->screenshot.empty()) return desktop::TakeScreenshot(session, *options, std::cout);
    if (options->benchFrames > 0) return desktop::BenchFrames(session, *options, std::cout);
    return desktop::RunWindow(session, *options, std::cout);
}
