// The game as a child process, saving and claiming daily rewards, killed with SIGKILL at
// random instants. After every kill the files on disk must be whole: the save parses with all
// its keys, and the claim is either wholly recorded (perhaps with its payment still noted as
// owed) or not made. The next start must keep the coins, pay what is owed once, and keep
// nothing aside as unreadable. This test waits on real time: the kills must land inside real
// writes. TRUNDLO_KILL_TRIALS sets the number of kills (bench/kill_harness.sh runs a thousand).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "game/menu/ClaimTime.h"
#include "platform/engine/Json.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using engine::Json;

const auto kFirstClaim = sys_days{year{2026} / January / 1} + hours{10};
constexpr int kClaimsPerRun = 12;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<int> RewardAmounts() {
    Json file = engine::ParseJson(Read(TRUNDLO_CONTENT_DIR "/data/menu/daily_rewards.json"));
    std::vector<int> amounts;
    for (const Json& day : file["days"]) amounts.push_back(day["coins"].get<int>());
    return amounts;
}

// What the files on disk say, and what is wrong with them.
struct DiskState {
    int claims = 0;  // claims recorded in the preferences
    int coins = 0;
    bool owed = false;  // a recorded claim whose payment the save does not hold yet
    std::string fault;
};

DiskState ReadDisk(const fs::path& dir, const std::vector<int>& amounts) {
    DiskState s;
    auto fail = [&](std::string what) {
        s.fault = what;
        return s;
    };
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".bad") != std::string::npos)
            return fail("kept aside as unreadable: " + e.path().filename().string());
    if (!fs::exists(dir / "GameData.json")) return s;  // killed before the first save
    auto save = engine::TryParseJson(Read(dir / "GameData.json"));
    if (!save || !save->is_object() || save->size() != 19)
        return fail("GameData.json is not a whole record");
    s.coins = (*save)["_Coins"].get<int>();
    Json prefs = Json::object();
    if (fs::exists(dir / "prefs.json")) {
        auto p = engine::TryParseJson(Read(dir / "prefs.json"));
        if (!p || !p->is_object()) return fail("prefs.json does not parse");
        prefs = *p;
    }
    if (prefs.contains("LastClaim")) {
        auto t = trundlo::ParseClaimTime(prefs["LastClaim"].get<std::string>());
        if (!t) return fail("LastClaim unreadable");
        s.claims = static_cast<int>(duration_cast<hours>(*t - kFirstClaim).count() / 24) + 1;
    }
    int index = prefs.contains("RewardIndex") ? prefs["RewardIndex"].get<int>() : 0;
    int days = static_cast<int>(amounts.size());
    if (index != s.claims % days)
        return fail("torn claim: " + std::to_string(s.claims) + " claims but RewardIndex " +
                    std::to_string(index));
    int expected = 100;
    for (int j = 0; j < s.claims; ++j) expected += amounts[static_cast<std::size_t>(j % days)];
    int last = s.claims > 0 ? amounts[static_cast<std::size_t>((s.claims - 1) % days)] : 0;
    s.owed = prefs.contains("PendingPayment");
    if (s.coins == expected) return s;
    if (s.owed && s.coins == expected - last &&
        prefs["PendingPayment"] == std::to_string(s.coins) + "+" + std::to_string(last))
        return s;
    return fail("coins " + std::to_string(s.coins) + " after " + std::to_string(s.claims) +
                " claims, expected " + std::to_string(expected) +
                (s.owed ? " (a payment is noted)" : ""));
}

// A run that picks up after `claims` claims: boot to the menu, then claim day after day, with
// a save of the profile between claims.
std::string Scenario(int claims, int days) {
    std::ostringstream s;
    s << "clock at " << trundlo::FormatClaimTime(kFirstClaim + hours{24} * claims) << "\n";
    s << "wait 19.5\n";
    for (int j = claims; j < claims + kClaimsPerRun; ++j) {
        if (j > claims) s << "clock +24h\nwait 1.1\n";
        s << "click MenuCanvas/DailyRewardPanel/Day" << j % days + 1 << "\n";
        s << "slide MenuCanvas/ProfilePanel/AgeSlider " << 20 + j % 30 << "\n";
    }
    return s.str();
}

// Starts the game on `dir`; kills it after `delay` unless it ends first. True when killed.
bool RunAndKill(const fs::path& dir, const fs::path& script, microseconds delay) {
    pid_t pid = fork();
    if (pid == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(TRUNDLO_EXE, TRUNDLO_EXE, "--headless", "--fps", "10", "--script", script.c_str(),
                "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    bool ended = false;
    if (pidfd >= 0) {
        pollfd p{pidfd, POLLIN, 0};
        ended = ::poll(&p, 1, static_cast<int>(delay.count() / 1000)) > 0;
        ::close(pidfd);
    }
    if (!ended) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status);
}

}  // namespace

TEST(KillHarness, NoKillTearsAClaimLosesCoinsOrLeavesAnUnreadableFile) {
    const std::vector<int> amounts = RewardAmounts();
    const int days = static_cast<int>(amounts.size());
    int trials = 256;
    if (const char* env = std::getenv("TRUNDLO_KILL_TRIALS")) trials = std::atoi(env);
    const int chains = 8;
    fs::path root = fs::temp_directory_path() / ("trundlo-kill-" + std::to_string(::getpid()));
    fs::remove_all(root);
    std::mutex lock;
    std::vector<std::string> faults;
    int killed = 0, claimsSeen = 0, owedSeen = 0;

    auto chain = [&](int c) {
        fs::path dir = root / std::to_string(c);
        fs::create_directories(dir);
        fs::path script = root / ("script" + std::to_string(c) + ".txt");
        std::mt19937 random(static_cast<unsigned>(1234 + c));
        // A whole run, unkilled, sets the window the kills are drawn from.
        std::ofstream(script) << Scenario(0, days);
        auto start = steady_clock::now();
        RunAndKill(dir, script, seconds{30});
        auto window = duration_cast<microseconds>(steady_clock::now() - start);
        DiskState state = ReadDisk(dir, amounts);
        auto report = [&](const std::string& what) {
            std::lock_guard g(lock);
            faults.push_back("chain " + std::to_string(c) + ": " + what);
        };
        if (!state.fault.empty()) report("unkilled run: " + state.fault);
        int myKills = 0, myOwed = 0;
        for (int t = c; t < trials && state.fault.empty(); t += chains) {
            int before = state.claims;
            std::ofstream(script) << Scenario(state.claims, days);
            std::uniform_int_distribution<long> at(0, window.count());
            auto began = steady_clock::now();
            bool wasKilled = RunAndKill(dir, script, microseconds{at(random)});
            myKills += wasKilled;
            // A run that ended before its kill was shorter than the window (fewer claims left,
            // a quieter machine): draw the next kills from what the runs take now.
            if (!wasKilled)
                window = std::min(window, duration_cast<microseconds>(steady_clock::now() - began));
            state = ReadDisk(dir, amounts);
            myOwed += state.owed;
            if (!state.fault.empty()) report("trial " + std::to_string(t) + ": " + state.fault);
            if (state.claims < before) report("claims went back from " + std::to_string(before));
        }
        // The next start settles what is owed and keeps everything.
        std::ofstream(script) << "wait 8\n";
        RunAndKill(dir, script, seconds{30});
        DiskState settled = ReadDisk(dir, amounts);
        if (!settled.fault.empty()) report("next start: " + settled.fault);
        if (settled.owed) report("next start left a payment owed");
        if (settled.coins < state.coins) report("next start lowered the coins");
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string()[0] == '.')
                report("temporary left after the next start: " + e.path().string());
        std::lock_guard g(lock);
        killed += myKills;
        owedSeen += myOwed;
        claimsSeen += settled.claims;
    };
    std::vector<std::thread> threads;
    for (int c = 0; c < chains; ++c) threads.emplace_back(chain, c);
    for (auto& t : threads) t.join();
    fs::remove_all(root);
    for (const auto& f : faults) ADD_FAILURE() << f;
    std::cout << trials << " trials, " << killed << " killed mid-run, " << owedSeen
              << " of them between a claim's two writes, " << claimsSeen << " claims made\n";
    EXPECT_GT(killed, trials / 2) << "most runs must be cut short";
}
