#pragma once
// Scenarios for the headless runner: one command a line, words split on spaces, with
// "double quotes" around words that hold spaces. Blank lines and lines starting with #
// are skipped. Each part of the game adds its own commands to the registry.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "app/Session.h"
#include "platform/engine/Log.h"

namespace app {

struct ScenarioContext {
    Session& session;
    std::ostream& out;
    bool quit = false;
    engine::LogCapture log;  // the lines of this launch, for expect-log
};

// Returns true when the command succeeded; otherwise sets `error`.
using CommandFn =
    std::function<bool(ScenarioContext&, const std::vector<std::string>& args, std::string& error)>;

class ScenarioCommands {
  public:
    void Add(const std::string& name, const std::string& usage, CommandFn fn);
    const CommandFn* Find(const std::string& name) const;
    std::string Help() const;

  private:
    std::map<std::string, std::pair<std::string, CommandFn>> commands_;
};

// Every command the runner knows.
ScenarioCommands& AllCommands();

// Splits a line into words; returns false on an unclosed quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words);
// Runs the scenario; returns the process exit code (0 when every line succeeded).
int RunScenario(std::istream& in, Session& session, std::ostream& out);
int RunScenarioFile(const std::string& path, Session& session, std::ostream& out);

// Helpers for commands: finite numbers only, whole numbers in the range of int, and seconds
// from 0 to the longest run.
bool ParseFloat(const std::string& text, float& out);
bool ParseInt(const std::string& text, int& out);
bool ParseSeconds(const std::string& text, float& out);

}  // namespace app
