// The asset cache's slack instantiation of a 20-object pooled template from a packed bundle,
// on a player stepped frame by frame:
//  - cold: 5,000 slack requests with an empty pool; "cold_frames" counts the frames until the
//    last instance arrived (the cache clones at most 20 per frame, so about 250), of which
//    "load_frames" went by before the first one (the template's queued load);
//  - warm: the 5,000 instances go back through DestroyObj and are asked for again, now served
//    by the pool inside the call. "ratio" is a warm hand-out's time over a plain instantiation
//    of the same template measured in the same run (goal: at most 0.2); "allocs_per_handout"
//    counts heap allocations per warm hand-out (goal: 0).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Subsystems.h"
#include "core/entry/EngineConfigKeys.h"
#include "core/entry/EngineConfigs.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/time/ClockSource.h"
#include "resources/cache/AssetBundleDict.h"
#include "resources/cache/KBehaviour.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "support/AllocationCounter.h"
#include "support/BenchFolders.h"
#include "support/CacheBenchWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::SceneObject;
using orvessa::PrefabPool;
using orvessa::ResourceMgr;
using Clock = std::chrono::steady_clock;

constexpr int kInstances = 5000;
constexpr int kParts = 19;
constexpr const char* kPath = "prefabs/unit.prefab.json";

// A player over temp folders whose streaming copy holds the template's own bundle, made by
// the packer, with the asset cache's component on an object of the scene.
struct World : bench_support::CacheBenchWorld {
  World() : CacheBenchWorld("cache-bench") {
    packed = Pack();
    cache = AddCache();
  }

  // The template: a root carrying the pool's component and 19 children.
  bool Pack() {
    const fs::path source = root / "source";
    fs::create_directories((source / kPath).parent_path());
    std::string children;
    for (int i = 0; i < kParts; ++i) {
      children += (i ? "," : "") + std::string(R"({"name": "Part)") + std::to_string(i) + R"("})";
    }
    std::ofstream(source / kPath) << R"({"format": 1, "root": {"name": "Unit", "components": [)"
                                  << R"({"type": "PrefabPoolItem"}], "children": [)" << children
                                  << "]}}";
    std::ofstream(source / "pack.json")
        << R"({"bundles": [{"name": ")" << kPath << R"(", "files": [")" << kPath << R"("]}]})";
    return bench_support::PackIntoStreaming(source, root);
  }

  bool packed = false;
  ResourceMgr* cache = nullptr;
};

void BM_SlackInstantiation(benchmark::State& state) {
  World world;
  if (!world.packed) {
    state.SkipWithError("the packer failed");
    return;
  }
  std::vector<engine::Object*> got;
  got.reserve(kInstances);
  const ResourceMgr::LoadCallback keep = [&got](engine::Object* obj) { got.push_back(obj); };
  const std::string path = kPath;
  std::vector<SceneObject*> fresh;
  fresh.reserve(kInstances);
  int64_t coldFrames = 0;
  int64_t loadFrames = 0;
  int64_t colds = 0;
  double pooledSeconds = 0.0;
  double freshSeconds = 0.0;
  int64_t handOutAllocations = 0;
  int64_t handOuts = 0;
  int64_t missing = 0;
  for (auto _ : state) {
    // Cold: an empty pool, so every instance is a clone the late tick makes.
    state.PauseTiming();
    PrefabPool::ForceCleanPool();
    got.clear();
    for (int i = 0; i < kInstances; ++i) world.cache->InstantiateAsyncSlack(path, keep);
    const auto giveUp = Clock::now() + std::chrono::seconds(60);
    int frames = 0;
    while (got.size() < static_cast<size_t>(kInstances) && Clock::now() < giveUp) {
      world.Step();
      ++frames;
      // The template's load may finish on a worker thread: give it time, as a real frame would.
      if (got.empty()) {
        ++loadFrames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    coldFrames += frames;
    ++colds;
    for (engine::Object* obj : got) {
      if (obj == nullptr) ++missing;
    }
    if (got.size() < static_cast<size_t>(kInstances) || missing > 0) break;
    auto* prefab = dynamic_cast<SceneObject*>(world.cache->LoadObj(path));
    if (prefab == nullptr) {
      ++missing;
      break;
    }
    for (engine::Object* obj : got) world.cache->DestroyObj(obj);
    got.clear();
    state.ResumeTiming();

    // Warm: every request is served by the pool inside the call.
    const int64_t before = bench_support::Allocations();
    const auto t0 = Clock::now();
    for (int i = 0; i < kInstances; ++i) world.cache->InstantiateAsyncSlack(path, keep);
    const auto t1 = Clock::now();
    handOutAllocations += bench_support::Allocations() - before;
    handOuts += kInstances;
    const auto t2 = Clock::now();
    for (int i = 0; i < kInstances; ++i) fresh.push_back(engine::Instantiate(prefab));
    const auto t3 = Clock::now();
    pooledSeconds += std::chrono::duration<double>(t1 - t0).count();
    freshSeconds += std::chrono::duration<double>(t3 - t2).count();

    state.PauseTiming();
    if (got.size() < static_cast<size_t>(kInstances)) ++missing;
    for (engine::Object* obj : got) world.cache->DestroyObj(obj);
    got.clear();
    for (SceneObject* copy : fresh) engine::DestroyImmediate(copy);
    fresh.clear();
    state.ResumeTiming();
  }
  if (missing > 0 || colds == 0) state.SkipWithError("an instance did not arrive");
  state.counters["cold_frames"] =
      colds > 0 ? static_cast<double>(coldFrames) / static_cast<double>(colds) : 0.0;
  state.counters["load_frames"] =
      colds > 0 ? static_cast<double>(loadFrames) / static_cast<double>(colds) : 0.0;
  state.counters["ratio"] = freshSeconds > 0.0 ? pooledSeconds / freshSeconds : 0.0;
  state.counters["allocs_per_handout"] =
      handOuts > 0 ? static_cast<double>(handOutAllocations) / static_cast<double>(handOuts) : 0.0;
}
BENCHMARK(BM_SlackInstantiation)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
