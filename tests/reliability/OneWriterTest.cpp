// Two games on one data folder. The first is fed its commands through a pipe, so it holds the
// folder, idle, while the second starts: the second must say so in one line and leave every
// file alone, temporaries of the first's writes included; the first then plays on and keeps
// what it earns.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "tests/reliability/KillRun.h"

namespace {

using kill_harness::fs::path;

struct Ended {
    int exitCode = -1;
    std::string output;  // what it wrote on its error stream
};

pid_t Start(const path& dir, const path& script, int errorTo) {
    pid_t pid = ::fork();
    if (pid == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(errorTo >= 0 ? errorTo : null, 2);
        ::execl(TRUNDLO_EXE, TRUNDLO_EXE, "--headless", "--fps", "10", "--script", script.c_str(),
                "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

int ExitCode(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Ended RunToEnd(const path& dir, const path& script) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    pid_t pid = Start(dir, script, pipeFds[1]);
    ::close(pipeFds[1]);
    Ended ended;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        ended.output.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    ended.exitCode = ExitCode(pid);
    return ended;
}

std::string BuyTruckOneScript() {
    return kill_harness::ToTheGarageScript() +
           "click MenuCanvas/GaragePanel/NextBtn\n"
           "click MenuCanvas/GaragePanel/BuyBtn\n";
}

TEST(OneWriter, ASecondGameOnAHeldFolderIsTurnedAwayAndTouchesNothing) {
    const path root = kill_harness::fs::temp_directory_path() /
                      ("trundlo-one-writer-" + std::to_string(::getpid()));
    kill_harness::fs::remove_all(root);
    const path dir = root / "data";
    kill_harness::fs::create_directories(dir);
    kill_harness::ProfiledStart(dir, 1000);
    const path feed = root / "feed", buy = root / "buy.txt";
    ASSERT_EQ(::mkfifo(feed.c_str(), 0600), 0);
    std::ofstream(buy) << BuyTruckOneScript();

    pid_t first = Start(dir, feed, -1);
    // The first opens its script once it has booted on the folder: from then on it holds it.
    int commands = ::open(feed.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(commands, 0);
    const path writing = dir / ".GameData.json.Ab12Yz";  // as if the first were mid-write
    std::ofstream(writing) << "half a save";

    Ended second = RunToEnd(dir, buy);
    EXPECT_EQ(second.exitCode, 3);
    EXPECT_NE(second.output.find("is in use by another running game"), std::string::npos)
        << second.output;
    EXPECT_EQ(std::count(second.output.begin(), second.output.end(), '\n'), 1) << second.output;
    EXPECT_TRUE(kill_harness::fs::exists(writing)) << "the first game's temporary was deleted";
    auto save = kill_harness::ReadJson(dir / "GameData.json");
    ASSERT_TRUE(save);
    EXPECT_EQ((*save)["_Coins"], 1000) << "the second game bought a truck on the first's save";
    EXPECT_TRUE((*save)["unlockedCars"].empty());

    const std::string win = kill_harness::WinLevelZeroScript();
    ASSERT_EQ(::write(commands, win.data(), win.size()), static_cast<ssize_t>(win.size()));
    ::close(commands);
    EXPECT_EQ(ExitCode(first), 0);
    save = kill_harness::ReadJson(dir / "GameData.json");
    ASSERT_TRUE(save);
    EXPECT_EQ((*save)["currentLevel"], 1) << "the first game's win is kept";
    const int afterWin = (*save)["_Coins"].get<int>();
    EXPECT_GT(afterWin, 1000);

    // With the first gone, the folder is free: the next start takes it, clears the leftover
    // temporary and buys on top of the win.
    Ended next = RunToEnd(dir, buy);
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_FALSE(kill_harness::fs::exists(writing));
    save = kill_harness::ReadJson(dir / "GameData.json");
    ASSERT_TRUE(save);
    EXPECT_EQ((*save)["currentLevel"], 1);
    EXPECT_LT((*save)["_Coins"].get<int>(), afterWin);
    EXPECT_EQ((*save)["unlockedCars"], engine::Json::array({1}));
    kill_harness::fs::remove_all(root);
}

}  // namespace
