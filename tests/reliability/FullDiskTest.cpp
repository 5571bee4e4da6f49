// A daily claim, a truck purchase and a level win on a data folder that is full, then read-only,
// then writable again: on the full or read-only folder nothing is paid, bought or advanced and
// the files stay as they were; once space is back each is paid exactly once, and the next start
// pays nothing more. The folder is a small tmpfs, so this needs root to mount it.
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/reliability/KillRun.h"

namespace {

using engine::Json;
using kill_harness::ReadJson;
using kill_harness::fs::path;
namespace fs = std::filesystem;

constexpr int kStart = 500;

const char* kMenuPart = R"(network wifi
wait 19.5
click MenuCanvas/DailyRewardPanel/Day1
click MenuCanvas/AlertMessage/AlertPanel/DialogueBox/OkayButton
click MenuCanvas/DailyRewardPanel/CloseBtn
type MenuCanvas/ProfilePanel/NameInput "Kim"
click MenuCanvas/ProfilePanel/MaleBtn
click MenuCanvas/ProfilePanel/SaveBtn
click MenuCanvas/AvatarPanel/SaveBtn
click MenuCanvas/FlagPanel/SaveBtn
click MenuCanvas/PlayerInfoPanel/ContinueBtn
click MenuCanvas/PrivacyPanel/AcceptBtn
click MenuCanvas/MainPanel/PlayBtn
click MenuCanvas/GaragePanel/NextBtn
click MenuCanvas/GaragePanel/BuyBtn
click MenuCanvas/AlertMessage/AlertPanel/DialogueBox/OkayButton
)";

// A claim, a purchase and a win, closing the alert each failed write shows.
const std::string kEverything = kMenuPart + kill_harness::WinLevelZeroScript();

// The same when the writes succeed: no alert to close.
std::string Unalerted() {
    std::string text = kEverything;
    const std::string close = "click MenuCanvas/AlertMessage/AlertPanel/DialogueBox/OkayButton\n";
    for (auto at = text.find(close); at != std::string::npos; at = text.find(close))
        text.erase(at, close.size());
    return text;
}

class FullDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("trundlo-full-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        if (::geteuid() != 0 || ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=256k") != 0) {
            std::string why = ::geteuid() != 0 ? "not root" : std::strerror(errno);
            fs::remove_all(dir);
            GTEST_SKIP() << "full and read-only folder test skipped: mounting a small tmpfs "
                            "needs root ("
                         << why << ")";
        }
        mounted = true;
        script = dir.parent_path() / ("trundlo-full-" + std::to_string(::getpid()) + ".txt");
        std::ofstream(script) << kEverything;
    }
    void TearDown() override {
        if (!mounted) return;
        ::umount2(dir.c_str(), MNT_DETACH);
        fs::remove_all(dir);
        fs::remove(script);
    }
    void Fresh() { kill_harness::ProfiledStart(dir, kStart); }
    // Runs the game through `text`, every line of which must pass.
    void Run(const std::string& text) {
        std::ofstream(script) << text;
        int exitCode = -1;
        kill_harness::RunAndKill(dir, script, std::chrono::seconds{60}, &exitCode);
        EXPECT_EQ(exitCode, 0) << "the run stopped on a line of its script";
    }
    std::string Files() {
        return kill_harness::Read(dir / "GameData.json") + kill_harness::Read(dir / "prefs.json");
    }
    // Fills the folder to its last byte.
    void Fill() {
        std::ofstream filler(dir / "filler", std::ios::binary);
        std::string block(4096, '\0');
        for (int i = 0; i < 1024 && filler.write(block.data(), block.size()); ++i) filler.flush();
    }
    void ReadOnly(bool on) {
        ASSERT_EQ(
            ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | (on ? MS_RDONLY : 0), "size=256k"),
            0)
            << std::strerror(errno);
    }
    // Once space is back: the claim, the purchase and the win each paid once, and again not at
    // the next start.
    void ExpectEachPaidOnce() {
        Run(Unalerted());
        Run("wait 8\n");
        Json save = ReadJson(dir / "GameData.json").value_or(Json::object());
        Json prefs = ReadJson(dir / "prefs.json").value_or(Json::object());
        Json rewards =
            *ReadJson(std::string(TRUNDLO_CONTENT_DIR) + "/data/menu/daily_rewards.json");
        Json trucks = *ReadJson(std::string(TRUNDLO_CONTENT_DIR) + "/data/menu/trucks.json");
        Json level = *ReadJson(std::string(TRUNDLO_CONTENT_DIR) + "/levels/mode1/level_00.json");
        int expected = kStart + rewards["days"][0]["coins"].get<int>() -
                       trucks["trucks"][1]["price"].get<int>() + level["coin"].get<int>();
        EXPECT_EQ(save["_Coins"], expected);
        EXPECT_EQ(save["unlockedCars"], Json::array({1}));
        EXPECT_EQ(save["currentLevel"], 1);
        EXPECT_EQ(prefs["RewardIndex"], 1);
        EXPECT_FALSE(prefs.contains("PendingPayment"));
    }

    path dir, script;
    bool mounted = false;
};

TEST_F(FullDisk, OnAFullFolderNothingIsPaidAndOnceSpaceIsBackEachIsPaidOnce) {
    Fresh();
    std::string before = Files();
    Fill();
    Run(kEverything);
    EXPECT_EQ(Files(), before) << "a claim, a purchase and a win that could not be written";
    fs::remove(dir / "filler");
    ExpectEachPaidOnce();
}

TEST_F(FullDisk, OnAReadOnlyFolderNothingIsPaidAndOnceWritableEachIsPaidOnce) {
    Fresh();
    std::string before = Files();
    ReadOnly(true);
    Run(kEverything);
    EXPECT_EQ(Files(), before);
    ReadOnly(false);
    ExpectEachPaidOnce();
}

}  // namespace
