#pragma once
// Runs a script of tests/scenarios/ on a fresh headless session, as the trundlo runner does.
#include <iosfwd>
#include <string>

namespace testing_support {

// `relativePath` is below tests/scenarios/, for example "ads/failed_open.txt". Returns the
// runner's exit code (0: every line held) and writes its report to `out`.
int RunScenarioScript(const std::string& dataDir, const std::string& relativePath,
                      std::ostream& out);

// A test's name from a script's file name: its part before the dot.
std::string ScriptTestName(const std::string& fileName);

}  // namespace testing_support
