// The game's save of its record against a durable write of the same bytes done by hand
// (write, flush, rename, flush the folder). The two alternate in one loop, so disk noise
// falls on both alike (target: the save within 1.1x of the hand-made write).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/core/DataManager.h"
#include "platform/engine/Engine.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string BenchFolder() {
    auto dir =
        std::filesystem::temp_directory_path() / ("trundlo-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

void DurableWrite(const std::string& dir, const std::string& bytes) {
    std::string tmp = dir + "/raw.tmp", target = dir + "/raw.json";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
    ::rename(tmp.c_str(), target.c_str());
    int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(folder);
    ::close(folder);
}

_Scripts::DataManager& RecordWithSixTrucks(const std::string& dir) {
    engine::Log::SetStdout(false);
    engine::DataFolder::Set(dir);
    engine::Prefs::Reload();
    _Scripts::DataManager::ResetInstance();
    auto& data = _Scripts::DataManager::Instance();
    for (int i = 0; i < 6; ++i) data.UnlockCar(i);
    return data;
}

void BM_SaveGameData(benchmark::State& state) {
    std::string dir = BenchFolder();
    auto& data = RecordWithSixTrucks(dir);
    for (auto _ : state) data.SaveGameData();
    _Scripts::DataManager::ResetInstance();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveGameData)->Unit(benchmark::kMicrosecond);

// Each iteration is one save and one hand-made write, in turns which goes first; the time
// shown is the pair's, the counters split it.
void BM_SaveAgainstDurableWrite(benchmark::State& state) {
    std::string dir = BenchFolder();
    auto& data = RecordWithSixTrucks(dir);
    const std::string bytes = engine::PrettyJson(data.gameData.ToJson());
    Clock::duration save{}, raw{};
    bool saveFirst = true;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            auto start = Clock::now();
            if ((turn == 0) == saveFirst) {
                data.SaveGameData();
                save += Clock::now() - start;
            } else {
                DurableWrite(dir, bytes);
                raw += Clock::now() - start;
            }
        }
        saveFirst = !saveFirst;
    }
    auto us = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["save_us"] = us(save);
    state.counters["durable_write_us"] = us(raw);
    state.counters["ratio"] = raw.count() > 0 ? us(save) / us(raw) : 0;
    _Scripts::DataManager::ResetInstance();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAgainstDurableWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
