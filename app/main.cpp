// trundlo: the game. --headless runs it on a stepped clock with no window.
#include <iostream>

#include "app/Options.h"
#include "app/Session.h"
#include "app/autoplay/Autoplay.h"
#include "app/scenario/Scenario.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"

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
    if (!options->headless) {
        std::cout << "trundlo: this build has no window yet; running headless.\n";
    }

    app::Session session;
    session.Boot(engine::DataFolder::Resolve(options->dataDir), options->fps);

    if (options->autoplay) return app::RunAutoplay(session, std::cout);
    if (!options->script.empty()) return app::RunScenarioFile(options->script, session, std::cout);
    session.Run(options->seconds >= 0 ? options->seconds : 1e12);
    return 0;
}
