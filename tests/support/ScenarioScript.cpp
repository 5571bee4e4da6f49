/*
 * Boots a session on the caller's data folder at 60, runs one script from the scenarios folder on
 * it and returns the runner's exit code.
 */
#include "tests/support/ScenarioScript.h"

#include "app/Session.h"
#include "app/scenario/Scenario.h"
#include "platform/engine/Log.h"

namespace testing_support {

int RunScenarioScript(const std::string& dataDir, const std::string& relativePath,
                      std::ostream& out) {
    app::Session session;
    session.Boot(dataDir, 60);
    int code = app::RunScenarioFile(
        std::string(TRUNDLO_CONTENT_DIR "/../tests/scenarios/") + relativePath, session, out);
    engine::Log::SetLogFile("");  // the session's log file lives in the test's data folder
    return code;
}

std::string ScriptTestName(const std::string& fileName) {
    // Without a dot, find returns npos and the whole name is kept.
    return fileName.substr(0, fileName.find('.'));
}

}  // namespace testing_support
