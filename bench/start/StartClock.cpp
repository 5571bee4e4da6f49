// Runs a command N times and prints the median whole-process wall time and peak resident
// memory of one run: `trundlo_start_clock RUNS COMMAND ARGS...`, where an argument
// "@FRESH_DIR@" becomes a new empty folder for each run (removed after it).
// Kept small (no game code): the script prints its figures for /bin/true beside the game's,
// so the share of the clock itself is seen.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS COMMAND [ARGS...]\n", argv[0]);
        return 2;
    }
    int runs = std::atoi(argv[1]);
    if (runs < 1) {
        std::fprintf(stderr, "RUNS must be at least 1\n");
        return 2;
    }
    std::vector<double> wallMs, peakMiB;
    for (int r = 0; r < runs; ++r) {
        std::string tmpl = std::filesystem::temp_directory_path() / "trundlo-start-XXXXXX";
        if (!mkdtemp(tmpl.data())) {
            std::perror("mkdtemp");
            return 1;
        }
        std::vector<std::string> args(argv + 2, argv + argc);
        for (auto& a : args)
            if (a == "@FRESH_DIR@") a = tmpl;
        std::vector<char*> cargs;
        for (auto& a : args) cargs.push_back(a.data());
        cargs.push_back(nullptr);

        double start = NowMs();
        pid_t pid = fork();
        if (pid < 0) {
            std::perror("fork");
            return 1;
        }
        if (pid == 0) {
            std::FILE* devnull = std::fopen("/dev/null", "w");
            if (devnull) {
                dup2(fileno(devnull), 1);
                dup2(fileno(devnull), 2);
            }
            execv(cargs[0], cargs.data());
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        double elapsed = NowMs() - start;
        std::error_code ec;
        std::filesystem::remove_all(tmpl, ec);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "run %d of %s failed (status %d)\n", r + 1, cargs[0], status);
            return 1;
        }
        wallMs.push_back(elapsed);
        peakMiB.push_back(static_cast<double>(usage.ru_maxrss) / 1024.0);  // Linux: kilobytes
    }
    std::printf(
        "runs=%d wall_ms_median=%.2f wall_ms_min=%.2f wall_ms_max=%.2f peak_mib_median=%.2f\n",
        runs, Median(wallMs), *std::min_element(wallMs.begin(), wallMs.end()),
        *std::max_element(wallMs.begin(), wallMs.end()), Median(peakMiB));
    return 0;
}
