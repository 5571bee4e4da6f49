#pragma once
// The game as a child process on a data folder, killed with SIGKILL at a chosen instant, and
// chains of such runs, each picking up where the files on disk say the last one stopped.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/Json.h"

namespace kill_harness {

namespace fs = std::filesystem;

std::string Read(const fs::path& p);
// The file parsed, or nothing when it is missing or does not parse.
std::optional<engine::Json> ReadJson(const fs::path& p);

// Starts the game on `dir` with `script`; kills it after `delay` unless it ends first. True
// when killed; `exitCode` is the game's own when it ended.
bool RunAndKill(const fs::path& dir, const fs::path& script, std::chrono::microseconds delay,
                int* exitCode = nullptr);

// What one kind of work needs from the chains: the script of a run that picks up from the
// files on disk, what is wrong with the files (empty when nothing), and whether a chain is
// done and starts again on fresh files.
// What a chain knows between runs: what the files held after the last run (`last`, a count
// of the work's own) and how much work the chain has seen done.
struct ChainState {
    int last = 0;
    int progress = 0;
};

struct Workload {
    std::string name;
    std::function<void(const fs::path& dir)> fresh;
    std::function<std::string(const fs::path& dir)> script;
    // Checks the files after a run and moves `state` on; `settled`: after a start that must
    // have paid whatever was owed.
    std::function<std::string(const fs::path& dir, ChainState& state, bool settled)> check;
    std::function<bool(const fs::path& dir)> finished;
    // Kills are drawn from the shortest unkilled run seen, so most runs are cut short; a work
    // whose runs vary much in length and whose moment comes at their end draws from the
    // typical run instead.
    bool killWithinTypicalRun = false;
};

struct Totals {
    int trials = 0, killed = 0, progress = 0;
    std::vector<std::string> faults;
};

// Runs `trials` runs over 8 chains in parallel, each killed at a random instant of the time
// an unkilled run takes, then a last unkilled start on every chain.
Totals RunChains(const Workload& work, int trials);
// Files of a player with a profile and `coins`, whose first run was made, adverts off.
void ProfiledStart(const fs::path& dir, int coins);
// From the start of the game through the profile panels to the garage, its first truck shown.
std::string ToTheGarageScript();
// From the start of the game to the win panel of level 0 of mode 1, its checkpoints passed.
std::string WinLevelZeroScript();

// TRUNDLO_KILL_TRIALS, else `otherwise`.
int Trials(int otherwise);

}  // namespace kill_harness
