// One save of the record against a raw write, flush and rename of the same bytes
// (target: within 1.3x).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/core/DataManager.h"
#include "platform/engine/Engine.h"

namespace {

std::string BenchFolder() {
    auto dir =
        std::filesystem::temp_directory_path() / ("trundlo-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

void BM_SaveGameData(benchmark::State& state) {
    engine::Log::SetStdout(false);
    engine::DataFolder::Set(BenchFolder());
    engine::Prefs::Reload();
    _Scripts::DataManager::ResetInstance();
    auto& data = _Scripts::DataManager::Instance();
    for (int i = 0; i < 6; ++i) data.UnlockCar(i);
    for (auto _ : state) data.SaveGameData();
    _Scripts::DataManager::ResetInstance();
}
BENCHMARK(BM_SaveGameData)->Unit(benchmark::kMicrosecond);

void BM_RawWriteFlushRename(benchmark::State& state) {
    std::string dir = BenchFolder();
    engine::DataFolder::Set(dir);
    engine::Prefs::Reload();
    _Scripts::DataManager::ResetInstance();
    auto& data = _Scripts::DataManager::Instance();
    for (int i = 0; i < 6; ++i) data.UnlockCar(i);
    std::string bytes = engine::PrettyJson(data.gameData.ToJson());
    std::string tmp = dir + "/raw.tmp", target = dir + "/raw.json";
    for (auto _ : state) {
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
        ::rename(tmp.c_str(), target.c_str());
    }
    _Scripts::DataManager::ResetInstance();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RawWriteFlushRename)->Unit(benchmark::kMicrosecond);

}  // namespace
