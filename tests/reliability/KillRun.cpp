/*
 * Forks the game on a data folder and kills it at drawn instants, then inspects the files to see
 * whether they survived. Eight threads each own a folder and repeat one cycle: write a script made
 * from the files on disk, run it, check the result. What a run leaves in the folder is what the
 * next one starts from, so trials within a chain depend on their order. The threads share the
 * totals, guarded by one mutex. The remaining functions prepare a folder, supply scripts and read
 * results back.
 */
#include "tests/reliability/KillRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

namespace kill_harness {

using namespace std::chrono;

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<engine::Json> ReadJson(const fs::path& p) {
    if (!fs::exists(p)) return std::nullopt;
    return engine::TryParseJson(Read(p));
}

bool RunAndKill(const fs::path& dir, const fs::path& script, microseconds delay, int* exitCode) {
    pid_t pid = fork();
    // The child must leave through exec or _exit: returning would run a second copy of the test
    // process. 127 reports that exec failed.
    if (pid == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(TRUNDLO_EXE, TRUNDLO_EXE, "--headless", "--fps", "10", "--script", script.c_str(),
                "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // A pidfd turns readable when its process ends, so poll can wait for the end and the deadline
    // together, without reaping the child.
    int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    bool ended = false;
    if (pidfd >= 0) {
        pollfd p{pidfd, POLLIN, 0};
        // poll counts whole milliseconds, so the delay is rounded down: 2,700 microseconds wait 2
        // ms, and anything under 1,000 does not wait at all.
        ended = ::poll(&p, 1, static_cast<int>(delay.count() / 1000)) > 0;
        ::close(pidfd);
    }
    // The child is not reaped until waitpid below, so its pid cannot have passed to another
    // process, even if it ended just after the poll timed out.
    if (!ended) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Taken from the wait status, not from `ended`: a game that exits between the timeout and the
    // signal counts as not killed.
    return WIFSIGNALED(status);
}

// The folder must exist already, as the streams do not create it and would write nothing, without
// an error.
void ProfiledStart(const fs::path& dir, int coins) {
    engine::Json save = engine::Json::object();
    for (const char* key : {"currentLevel", "seccurrentlevel", "unlockLevel", "currentMode",
                            "currentWeather", "currentPlayer", "currentdriver", "currentcharacter"})
        save[key] = 0;
    save["_Coins"] = coins;
    save["_ControlValue"] = 0;
    save["_canShowCutScene"] = false;
    save["playerName"] = "Kim";
    save["playerAge"] = 30;
    save["imageIndex"] = 0;
    save["flagIndex"] = 0;
    save["gander"] = "Male";
    for (const char* key : {"unlockedCars", "unlockdriver", "unlockCharacter"})
        save[key] = engine::Json::array();
    std::ofstream(dir / "GameData.json") << save.dump(4);
    std::ofstream(dir / "prefs.json") << R"({"firstplay": 1})";
    std::ofstream(dir / "remote_config.json")
        << R"({"parameters": {"all_ads_truck": {"defaultValue": {"value": "False"}}}})";
}

std::string ToTheGarageScript() {
    return "wait 19.5\n"
           "click MenuCanvas/DailyRewardPanel/CloseBtn\n"
           "type MenuCanvas/ProfilePanel/NameInput \"Kim\"\n"
           "click MenuCanvas/ProfilePanel/MaleBtn\n"
           "click MenuCanvas/ProfilePanel/SaveBtn\n"
           "click MenuCanvas/AvatarPanel/SaveBtn\n"
           "click MenuCanvas/FlagPanel/SaveBtn\n"
           "click MenuCanvas/PlayerInfoPanel/ContinueBtn\n"
           "click MenuCanvas/PrivacyPanel/AcceptBtn\n"
           "click MenuCanvas/MainPanel/PlayBtn\n";
}

std::string WinLevelZeroScript() {
    return std::string(
        "network wifi\n"
        "wait 7\n"
        "choose mode 1\n"
        "choose level 0\n"
        "choose truck 0\n"
        "load-scene 2\n"
        "wait 0.5\n"
        "walkto PlayerChange 5\n"
        "wait 1\n"
        "click GameplayCanvas/DriveCanvas/StartButton\n"
        "moveto Truck_RoadRunner(Clone) 14.2 0 109.6\n"
        "wait 0.2\n"
        "moveto Truck_RoadRunner(Clone) 69.1 0 229.3\n"
        "wait 0.2\n"
        "moveto Truck_RoadRunner(Clone) 69.1 0 341.4\n"
        "wait 0.2\n"
        "moveto Truck_RoadRunner(Clone) 87.1 0 418.5\n"
        "wait 0.8\n"
        "expect GameplayCanvas/WinPanel active\n"
        "wait 2\n");
}

int Trials(int otherwise) {
    // Text that is not a number gives 0, which leaves just the unkilled first and last runs of
    // each chain.
    if (const char* env = std::getenv("TRUNDLO_KILL_TRIALS")) return std::atoi(env);
    return otherwise;
}

namespace {

// A file kept aside as unreadable, or a temporary a start left behind.
std::string StrayFiles(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (name.find(".bad") != std::string::npos) return "kept aside as unreadable: " + name;
    }
    return {};
}

}  // namespace

Totals RunChains(const Workload& work, int trials) {
    constexpr int kChains = 8;
    fs::path root = fs::temp_directory_path() /
                    ("trundlo-kill-" + work.name + "-" + std::to_string(::getpid()));
    fs::remove_all(root);
    std::mutex lock;
    Totals totals;
    totals.trials = trials;

    auto chain = [&](int c) {
        fs::path dir = root / std::to_string(c);
        // Scripts sit beside the data folders, so neither a restart nor the file checks touch
        // them.
        fs::path script = root / ("script" + std::to_string(c) + ".txt");
        auto report = [&](const std::string& what) {
            // The mutex is not recursive, so report must not be called while it is held; the chain
            // takes it for its sums only after its last report.
            std::lock_guard g(lock);
            totals.faults.push_back(work.name + " chain " + std::to_string(c) + ": " + what);
        };
        ChainState state;
        // Resets `last` along with the files it describes, but keeps `progress`, which adds up
        // over the whole chain.
        auto restart = [&] {
            fs::remove_all(dir);
            fs::create_directories(dir);
            work.fresh(dir);
            state.last = 0;
        };
        auto check = [&](bool settled = false) {
            std::string fault = StrayFiles(dir);
            // With a stray file found, the work's own check is skipped and `state` stays as it
            // was.
            return fault.empty() ? work.check(dir, state, settled) : fault;
        };
        restart();
        // A fixed seed per chain repeats the same random sequence, though the instants still scale
        // with the measured window.
        std::mt19937 random(static_cast<unsigned>(1234 + c));
        int myKills = 0;
        // A whole run, unkilled, sets the window the kills are drawn from.
        std::ofstream(script) << work.script(dir);
        auto start = steady_clock::now();
        RunAndKill(dir, script, seconds{30});
        auto window = duration_cast<microseconds>(steady_clock::now() - start);
        std::string fault = check();
        if (!fault.empty()) report("unkilled run: " + fault);
        // Chains deal the trials out in steps of 8: of 20, chain 3 takes 3, 11 and 19, and chain 4
        // takes 4 and 12. A fault ends the chain, since later runs would build on damaged files.
        for (int t = c; t < trials && fault.empty(); t += kChains) {
            if (work.finished(dir)) restart();
            std::ofstream(script) << work.script(dir);
            std::uniform_int_distribution<long> at(0, window.count());
            auto began = steady_clock::now();
            bool wasKilled = RunAndKill(dir, script, microseconds{at(random)});
            myKills += wasKilled;
            // A run that ended before its kill was shorter than the window (less work left, a
            // quieter machine): draw the next kills from what the runs take now.
            auto took = duration_cast<microseconds>(steady_clock::now() - began);
            // With a window of 20 s and a run that ended after 12 s, the next window is 16 s for a
            // typical-run work and 12 s otherwise.
            if (!wasKilled)
                window = work.killWithinTypicalRun ? (window + took) / 2 : std::min(window, took);
            fault = check();
            if (!fault.empty()) report("trial " + std::to_string(t) + ": " + fault);
        }
        // The next start settles what is owed and keeps everything.
        std::ofstream(script) << "wait 8\n";
        RunAndKill(dir, script, seconds{30});
        // Skipped after an earlier fault, so one fault is not reported twice.
        if (fault.empty() && !(fault = check(true)).empty()) report("next start: " + fault);
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string()[0] == '.')
                report("temporary left after the next start: " + e.path().string());
        std::lock_guard g(lock);
        totals.killed += myKills;
        totals.progress += state.progress;
    };
    std::vector<std::thread> threads;
    for (int c = 0; c < kChains; ++c) threads.emplace_back(chain, c);
    // The threads hold references to locals of this function and use the folders under `root`, so
    // all must finish before the cleanup and the return.
    for (auto& t : threads) t.join();
    fs::remove_all(root);
    return totals;
}

}  // namespace kill_harness
