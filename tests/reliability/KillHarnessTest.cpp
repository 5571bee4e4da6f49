// The game as a child process, claiming daily rewards, buying trucks and winning levels, killed
// with SIGKILL at random instants. After every kill the files on disk must be whole and agree:
// a claim is either wholly recorded (perhaps with its payment still noted as owed) or not made;
// a purchase has taken its price and given its truck, or neither; a win has advanced the level
// and paid its coins, or neither. The next start must keep the coins, pay what is owed once,
// and keep nothing aside as unreadable. These tests wait on real time: the kills must land
// inside real writes. TRUNDLO_KILL_TRIALS sets the kills of each (bench/kill_harness.sh runs a
// thousand).
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <numeric>
#include <sstream>

#include "game/menu/ClaimTime.h"
#include "tests/reliability/KillRun.h"

namespace {

using namespace std::chrono;
using engine::Json;
using kill_harness::ChainState;
using kill_harness::ReadJson;
using kill_harness::fs::path;

// Years before the machine's clock, however many claims a chain makes: the settling start runs
// on that clock, and a claim stored more than a day ahead of it would count as made there.
const auto kFirstClaim = sys_days{year{2012} / January / 1} + hours{10};
constexpr int kClaimsPerRun = 12;

Json ContentFile(const std::string& name) {
    return *ReadJson(std::string(TRUNDLO_CONTENT_DIR) + "/" + name);
}

// The save as a whole record, or nothing.
std::optional<Json> Save(const path& dir) {
    auto save = ReadJson(dir / "GameData.json");
    if (!save || !save->is_object() || save->size() != 19) return std::nullopt;
    return save;
}

void Report(const kill_harness::Totals& t, const char* what, int cutShortAtLeast) {
    for (const auto& f : t.faults) ADD_FAILURE() << f;
    std::cout << t.trials << " trials, " << t.killed << " killed mid-run, " << t.progress << " "
              << what << "\n";
    EXPECT_GT(t.killed, cutShortAtLeast) << "the runs must be cut short";
    EXPECT_GT(t.progress, 0) << "and some of them get their work done";
}

// Claims: a run boots to the menu, then claims day after day with a save of the profile
// between claims.
kill_harness::Workload Claims() {
    std::vector<int> amounts;
    const Json rewards = ContentFile("data/menu/daily_rewards.json");
    for (const Json& day : rewards["days"]) amounts.push_back(day["coins"].get<int>());
    const int days = static_cast<int>(amounts.size());
    // Claims recorded in the preferences, or -1 when LastClaim cannot be read.
    auto claimsOf = [](const Json& prefs) {
        if (!prefs.contains("LastClaim")) return 0;
        auto t = trundlo::ParseClaimTime(prefs["LastClaim"].get<std::string>());
        if (!t) return -1;
        return static_cast<int>(duration_cast<hours>(*t - kFirstClaim).count() / 24) + 1;
    };
    kill_harness::Workload w;
    w.name = "claims";
    w.fresh = [](const path&) {};
    w.finished = [](const path&) { return false; };
    w.script = [=](const path& dir) {
        int claims = std::max(0, claimsOf(ReadJson(dir / "prefs.json").value_or(Json::object())));
        std::ostringstream s;
        s << "clock at " << trundlo::FormatClaimTime(kFirstClaim + hours{24} * claims) << "\n";
        s << "wait 19.5\n";
        for (int j = claims; j < claims + kClaimsPerRun; ++j) {
            if (j > claims) s << "clock +24h\nwait 1.1\n";
            s << "click MenuCanvas/DailyRewardPanel/Day" << j % days + 1 << "\n";
            s << "slide MenuCanvas/ProfilePanel/AgeSlider " << 20 + j % 30 << "\n";
        }
        return s.str();
    };
    w.check = [=](const path& dir, ChainState& state, bool settled) -> std::string {
        auto save = Save(dir);
        if (!save)
            return kill_harness::fs::exists(dir / "GameData.json")
                       ? "GameData.json is not a whole record"
                       : std::string();  // killed before the first save
        auto prefs = ReadJson(dir / "prefs.json").value_or(Json::object());
        if (!prefs.is_object()) return "prefs.json does not parse";
        int claims = claimsOf(prefs);
        if (claims < 0) return "LastClaim unreadable";
        int index = prefs.contains("RewardIndex") ? prefs["RewardIndex"].get<int>() : 0;
        if (index != claims % days)
            return "torn claim: " + std::to_string(claims) + " claims but RewardIndex " +
                   std::to_string(index);
        if (claims < state.last) return "claims went back from " + std::to_string(state.last);
        state.progress += claims - state.last;
        state.last = claims;
        int expected = 100;
        for (int j = 0; j < claims; ++j) expected += amounts[static_cast<std::size_t>(j % days)];
        int last = claims > 0 ? amounts[static_cast<std::size_t>((claims - 1) % days)] : 0;
        int coins = (*save)["_Coins"].get<int>();
        bool owed = prefs.contains("PendingPayment");
        if (owed && settled) return "the next start left a payment owed";
        if (coins == expected) return {};
        if (owed && coins == expected - last &&
            prefs["PendingPayment"] == std::to_string(coins) + "+" + std::to_string(last))
            return {};
        return "coins " + std::to_string(coins) + " after " + std::to_string(claims) +
               " claims, expected " + std::to_string(expected) +
               (owed ? " (a payment is noted)" : "");
    };
    return w;
}

// Purchases: a run goes through the profile to the garage and buys the trucks not yet bought,
// in order; a chain that has bought them all starts again.
kill_harness::Workload Purchases() {
    std::vector<int> prices;
    const Json garage = ContentFile("data/menu/trucks.json");
    for (const Json& truck : garage["trucks"]) prices.push_back(truck["price"].get<int>());
    const int trucks = static_cast<int>(prices.size());
    constexpr int kStart = 100000;
    auto bought = [](const Json& save) { return static_cast<int>(save["unlockedCars"].size()); };
    kill_harness::Workload w;
    w.name = "purchases";
    w.fresh = [](const path& dir) { kill_harness::ProfiledStart(dir, kStart); };
    w.finished = [=](const path& dir) {
        auto save = Save(dir);
        return save && bought(*save) == trucks - 1;
    };
    w.script = [=](const path& dir) {
        auto save = Save(dir);
        int k = save ? bought(*save) : 0;
        std::ostringstream s;
        s << kill_harness::ToTheGarageScript();
        for (int j = 0; j <= k; ++j) s << "click MenuCanvas/GaragePanel/NextBtn\n";
        for (int j = k + 1; j < trucks; ++j) {
            s << "click MenuCanvas/GaragePanel/BuyBtn\n";
            if (j + 1 < trucks) s << "click MenuCanvas/GaragePanel/NextBtn\n";
        }
        return s.str();
    };
    w.check = [=](const path& dir, ChainState& state, bool) -> std::string {
        auto save = Save(dir);
        if (!save) return "GameData.json is not a whole record";
        const Json& cars = (*save)["unlockedCars"];
        int k = bought(*save);
        for (int j = 0; j < k; ++j)
            if (cars[static_cast<std::size_t>(j)] != j + 1)
                return "unlocked out of order: " + cars.dump();
        if (k < state.last) return "a bought truck was lost";
        state.progress += k - state.last;
        state.last = k;
        int expected = kStart - std::accumulate(prices.begin() + 1, prices.begin() + 1 + k, 0);
        int coins = (*save)["_Coins"].get<int>();
        if (coins == expected) return {};
        return "coins " + std::to_string(coins) + " with " + std::to_string(k) +
               " trucks bought, expected " + std::to_string(expected);
    };
    return w;
}

// Wins: a run plays level 0 of mode 1 through its checkpoints into the goal and stays on the
// win panel; the run after sets level 0 again.
kill_harness::Workload Wins() {
    const int coin = ContentFile("levels/mode1/level_00.json")["coin"].get<int>();
    constexpr int kStart = 500;
    kill_harness::Workload w;
    w.name = "wins";
    w.fresh = [](const path& dir) { kill_harness::ProfiledStart(dir, kStart); };
    w.finished = [](const path&) { return false; };
    w.script = [](const path&) { return kill_harness::WinLevelZeroScript(); };
    w.killWithinTypicalRun = true;
    // `last`: the wins paid (the coins above the start) times two, plus the stored level.
    w.check = [=](const path& dir, ChainState& state, bool) -> std::string {
        auto save = Save(dir);
        if (!save) return "GameData.json is not a whole record";
        int level = (*save)["currentLevel"].get<int>();
        int coins = (*save)["_Coins"].get<int>();
        int paid = (coins - kStart) / coin, before = state.last / 2, levelBefore = state.last % 2;
        std::string now = std::to_string(coins) + " coins at level " + std::to_string(level) +
                          " after " + std::to_string(before) + " wins";
        if ((coins - kStart) % coin != 0 || (level != 0 && level != 1)) return now;
        // A run sets level 0, then wins: the coins and the advance come together or not at all.
        bool same = paid == before && (level == levelBefore || level == 0);
        bool won = paid == before + 1 && level == 1;
        if (!same && !won) return "torn: " + now;
        state.progress += paid - before;
        state.last = paid * 2 + level;
        return {};
    };
    return w;
}

}  // namespace

TEST(KillHarness, NoKillTearsAClaimLosesCoinsOrLeavesAnUnreadableFile) {
    int trials = kill_harness::Trials(256);
    Report(kill_harness::RunChains(Claims(), trials), "claims made", trials / 2);
}

TEST(KillHarness, NoKillTakesAPurchasesCoinsWithoutItsTruck) {
    int trials = kill_harness::Trials(200);
    Report(kill_harness::RunChains(Purchases(), trials), "trucks bought", trials / 2);
}

TEST(KillHarness, NoKillAdvancesAWonLevelWithoutItsCoins) {
    int trials = kill_harness::Trials(200);
    Report(kill_harness::RunChains(Wins(), trials), "levels won", trials / 4);
}
