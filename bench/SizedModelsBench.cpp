// The worst level file the budgets accept for each model whose detail grows with its size
// (container stacks, trailers, reversing guides, placed buildings): as many of them, as large,
// as the triangle budget lets through, each of its own size so none shares a mesh; read, checked
// and built into nodes (target: at most 0.5 s and 256 MiB). Counted: the triangles built and the
// bytes their meshes hold. The peak is the process's; run one benchmark alone
// (--benchmark_filter=BM_WorstSizedModels/0) for a figure of its own.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <functional>

#include "content/gameplay/LevelBudgets.h"
#include "content/gameplay/LevelCatalog.h"
#include "content/gameplay/LevelTemplate.h"
#include "content/models/MarkerModels.h"
#include "content/models/StreetModels.h"
#include "platform/engine/Engine.h"

namespace {

using engine::Json;
using engine::Vector3;

struct Kind {
    const char* name;
    Vector3 size;  // of the first; each next is a little longer
    std::function<std::size_t(Vector3)> triangles;
    std::function<Json(int i, Vector3 size)> entry;
    bool scenery = false;
};

Json Sized(Vector3 s) {
    return Json::array({s.x, s.y, s.z});
}

// An object named `prefix` and its number, side by side with the others.
std::function<Json(int, Vector3)> Object(const std::string& prefix, const std::string& shape) {
    return [=](int i, Vector3 s) {
        return Json{{"name", prefix + std::to_string(i)},
                    {"shape", shape},
                    {"position", Json::array({15 * i, 0, 0})},
                    {"size", Sized(s)}};
    };
}

const Kind kKinds[] = {
    {"container stacks", {12, 8, 24}, models::ContainerStackTriangles, Object("Containers", "box")},
    {"trailers", {2.5f, 4, 990}, models::TrailerTriangles, Object("Trailer", "box")},
    {"reversing guides", {3, 1, 990}, models::ReversingGuideTriangles, Object("Guide", "plane")},
    {"buildings",
     {40, 300, 40},
     models::BuildingTriangles,
     [](int i, Vector3 s) {
         return Json{{"kind", "building"},
                     {"position", Json::array({60 * (i + 1), 0, 60 * (i + 1)})},
                     {"size", Sized(s)}};
     },
     true},
};

// The kind's worst accepted file: copies, each 0.1 m longer than the last, until the next
// would pass the triangle budget or the count budget of its list.
std::string WorstFile(const Kind& kind, std::size_t* reckoned) {
    const content::LevelBudgets& b = content::kLevelBudgets;
    Json list = Json::array();
    std::size_t total = 0;
    const std::size_t most = kind.scenery ? b.sceneryItems : b.objects;
    for (int i = 0; static_cast<std::size_t>(i) < most; ++i) {
        Vector3 size = kind.size + Vector3{0, 0, 0.1f * static_cast<float>(i)};
        if (size.z > 1000) size = kind.size + Vector3{0.1f * static_cast<float>(i), 0, 0};
        std::size_t t = kind.triangles(size);
        if (total + t > b.modelTriangles) break;
        total += t;
        list.push_back(kind.entry(i, size));
    }
    *reckoned = total;
    Json level = {{"levelno", 1},
                  {"coin", 10},
                  {"musicIndex", 0},
                  {"cintainerindex", 0},
                  {"characterSpwaner", {{"position", Json::array({1, 0, -5})}}},
                  {"truckSpwaner", {{"position", Json::array({0, 0, -5})}}},
                  // Scenery stands only where a road is.
                  {"roads", Json::array({{{"name", "Main"},
                                          {"points", Json::array({Json::array({0, 0, -60}),
                                                                  Json::array({0, 0, 10})})}}})},
                  {"triggers", Json::array({{{"name", "Goal"},
                                             {"tag", "CompleteLevel"},
                                             {"position", Json::array({0, 0, -50})}}})},
                  {kind.scenery ? "scenery" : "objects", list}};
    return level.dump();
}

struct Built {
    std::size_t triangles = 0, bytes = 0;
};

void Measure(const engine::Node* node, Built& built) {
    if (const auto* shape = node->Get<engine::MeshShape>(); shape && shape->mesh) {
        const engine::MeshData& m = *shape->mesh;
        built.triangles += m.triangleCount();
        built.bytes += m.positions.size() * sizeof(Vector3) + m.normals.size() * sizeof(Vector3) +
                       m.colors.size() * sizeof(engine::Color) +
                       m.indices.size() * sizeof(uint32_t);
    }
    for (const engine::Node* child : node->children()) Measure(child, built);
}

void BM_WorstSizedModels(benchmark::State& state) {
    engine::Log::SetStdout(false);
    const Kind& kind = kKinds[state.range(0)];
    state.SetLabel(kind.name);
    std::size_t reckoned = 0;
    const std::string text = WorstFile(kind, &reckoned);
    const content::LevelLimits limits = content::GameplayLevelLimits();
    Built built;
    bool taken = true;
    for (auto _ : state) {
        auto file = content::ReadLevelText("worst.json", text, limits);
        if (!file.level) {
            taken = false;
            for (auto& p : file.problems) state.SetLabel(p);
            break;
        }
        engine::Node* level = engine::Copy(content::MakeLevelTemplate("Worst", *file.level));
        built = {};
        Measure(level, built);
        engine::World::Reset();
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["triangles"] = static_cast<double>(built.triangles);
    state.counters["reckoned"] = static_cast<double>(reckoned);
    state.counters["mesh_MiB"] = static_cast<double>(built.bytes) / (1024.0 * 1024.0);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!taken) state.SkipWithError("the worst accepted file was refused");
}
BENCHMARK(BM_WorstSizedModels)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
