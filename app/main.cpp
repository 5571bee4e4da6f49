// trundlo: the game. By default it plays in a window; --headless runs it on a stepped clock
// with no window; --screenshot and --bench-frames render without a display.
#include <iostream>

#include "app/Options.h"
#include "app/Session.h"
#include "app/autoplay/Autoplay.h"
#include "app/desktop/sdl/DesktopApp.h"
#include "app/scenario/Scenario.h"
#include "platform/engine/DataFolder.h"
#include "platform/vehicle/RealPhysics.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "trundlo: " << error << "\n" << app::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << app::Usage();
        return 0;
    }

    if (app::UsesRealPhysics(*options)) vehicle::UseRealPhysics();
    app::Session session;
    session.Boot(engine::DataFolder::Resolve(options->dataDir), options->fps);

    if (options->autoplay) return app::RunAutoplay(session, std::cout);
    if (!options->screenshot.empty()) return desktop::TakeScreenshot(session, *options, std::cout);
    if (options->benchFrames > 0) return desktop::BenchFrames(session, *options, std::cout);
    if (!options->headless) return desktop::RunWindow(session, *options, std::cout);

    if (!options->script.empty()) return app::RunScenarioFile(options->script, session, std::cout);
    session.Run(options->seconds >= 0 ? options->seconds : 1e12);
    return 0;
}
