// 350 map elements, each showing its model from a packed template, run through their generation
// routine as the streaming manager runs a re-queued element (three steps) when the template
// stays. Beside them, in the same run, a plain loop over 350 records does the same engine work
// by hand: the zoom level, the template choice, the comparison with the shown template after
// the quality substitution, the flags. The elements are held in a plain-object pool made as the
// world's element pool is made (350, one above ready).
// "ratio" is the routines' time over the plain loop's (goal: at most 1.5); "allocs_per_step"
// counts heap allocations per routine step once warm (goal: 0); "allocs_per_routine" counts
// those of making each routine (its frame); "make_share" is the share of the routines' time
// spent making them.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/settings/QualityManager.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/cache/ClassObjectPool.h"
#include "resources/cache/ResourceMgr.h"
#include "support/AllocationCounter.h"
#include "support/BenchFolders.h"
#include "support/CacheBenchWorld.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/StreamedObjectServices.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kElements = 350;
constexpr const char* kModel = "BenchElemModel";
constexpr const char* kIcon = "BenchElemIcon";

// An element as the world registry sets it up.
class BenchElement : public orvessa::ProceduralElememt {
 public:
  void Setup(int64_t id) {
    _id = id;
    _modelPrefab = kModel;
    _iconPrefab = kIcon;
  }
};

// What the plain loop keeps per element.
struct PlainRecord {
  std::string modelPrefab = kModel;
  std::string iconPrefab = kIcon;
  std::string prefab;
  std::string mainPrefab;
  engine::Ref<engine::SceneObject> mainObj;
  int32_t iconHoldLod = 2;
  bool needUpdate = true;
  bool generated = false;
  bool isDestroy = true;
  float destroyTime = 0.0f;
};

// The element routine's work for a template that stays, written out.
void PlainStep(PlainRecord& record) {
  record.destroyTime = 0.0f;
  record.isDestroy = false;
  record.generated = true;
  const int32_t level = orvessa::CurrentZoomLevel();
  static const std::string kNothing;
  const std::string* candidate = &kNothing;
  if (level <= 1) {
    candidate = &record.modelPrefab;
  } else if (record.iconHoldLod >= level) {
    candidate = &record.iconPrefab;
  }
  if (*candidate != record.prefab) {
    record.prefab = *candidate;
    record.needUpdate = true;
  }
  if (!record.prefab.empty() && record.mainObj &&
      record.mainPrefab == orvessa::QualityManager::Instance()->GetEffectPrefab(record.prefab)) {
    benchmark::DoNotOptimize(record.mainObj);
  }
  record.needUpdate = false;
}

struct World : bench_support::CacheBenchWorld {
  World() : CacheBenchWorld("element-bench") {
    packed = Pack();
    AddCache();
    orvessa::QualityManager::SetEffectDetail(1);
  }
  ~World() { orvessa::QualityManager::SetEffectDetail(0); }

  // The model template (a root with a box collider on a child) and a quality list that names
  // another template.
  bool Pack() {
    const fs::path source = root / "source";
    fs::create_directories(source / "prefabs");
    std::ofstream(source / "prefabs/benchelemmodel.prefab")
        << R"({"format": 1, "root": {"name": "Model", "children": [)"
        << R"({"name": "Body", "components": [{"type": "BoxCollider"}]}]}})";
    std::ofstream(source / "aqualityd.txt") << "someothereffect\n";
    std::ofstream(source / "pack.json")
        << R"({"bundles": [{"name": "prefabs/benchelemmodel.prefab", )"
        << R"("files": ["prefabs/benchelemmodel.prefab"]}, )"
        << R"({"name": "aqualityd.txt", "files": ["aqualityd.txt"]}]})";
    return bench_support::PackIntoStreaming(source, root);
  }

  bool packed = false;
};

void BM_ElementRoutineRatio(benchmark::State& state) {
  World world;
  if (!world.packed) {
    state.SkipWithError("the packer failed");
    return;
  }
  orvessa::QualityManager::Instance();  // made and its list read before the measurement
  orvessa::ClassObjectPool<BenchElement> pool(kElements, kElements + 1);
  std::vector<std::shared_ptr<BenchElement>> elements;
  std::vector<PlainRecord> records(kElements);
  for (int i = 0; i < kElements; ++i) {
    std::shared_ptr<BenchElement> element = pool.Spawn(true);
    element->UnRelease();
    element->SetPos(165000 + 1000 * (i % 20), 165000 + 1000 * (i / 20));
    element->Setup(i + 1);
    element->SetAlwasyInSight(true);
    engine::Routine routine = element->Generate();
    routine.RunToEnd(3);
    elements.push_back(std::move(element));
  }
  // Warm: every element shows its model; each record holds the same.
  for (int frame = 0; frame < 200; ++frame) {
    bool all = true;
    for (const auto& element : elements) all = all && element->IsLoaded();
    if (all) break;
    world.Step();
  }
  for (int i = 0; i < kElements; ++i) {
    if (!elements[static_cast<size_t>(i)]->IsLoaded()) {
      state.SkipWithError("the models did not arrive");
      return;
    }
    records[static_cast<size_t>(i)].mainObj =
        engine::Ref<engine::SceneObject>(elements[static_cast<size_t>(i)]->GetMainObject());
    records[static_cast<size_t>(i)].mainPrefab = kModel;
  }

  std::vector<engine::Routine> routines(kElements);
  double routineSeconds = 0.0;
  double plainSeconds = 0.0;
  double makeSeconds = 0.0;
  int64_t stepAllocations = 0;
  int64_t routineAllocations = 0;
  int64_t steps = 0;
  int64_t routinesMade = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const int64_t beforeMake = bench_support::Allocations();
    for (int i = 0; i < kElements; ++i) {
      elements[static_cast<size_t>(i)]->SetIsNeedUpate(true);
      routines[static_cast<size_t>(i)] = elements[static_cast<size_t>(i)]->Generate();
    }
    const auto tm = Clock::now();
    makeSeconds += std::chrono::duration<double>(tm - t0).count();
    const int64_t beforeSteps = bench_support::Allocations();
    for (engine::Routine& routine : routines) {
      for (int s = 0; s < 3; ++s) routine.Step();
    }
    const int64_t afterSteps = bench_support::Allocations();
    for (engine::Routine& routine : routines) routine = engine::Routine();
    const auto t1 = Clock::now();
    for (PlainRecord& record : records) {
      record.needUpdate = true;
      PlainStep(record);
    }
    const auto t2 = Clock::now();
    routineSeconds += std::chrono::duration<double>(t1 - t0).count();
    plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    routineAllocations += beforeSteps - beforeMake;
    stepAllocations += afterSteps - beforeSteps;
    steps += int64_t{3} * kElements;
    routinesMade += kElements;
  }
  for (const auto& element : elements) {
    if (!element->IsLoaded() || element->IsLoading()) state.SkipWithError("a model was reloaded");
  }
  state.counters["make_share"] = makeSeconds / routineSeconds;
  state.counters["ratio"] = plainSeconds > 0.0 ? routineSeconds / plainSeconds : 0.0;
  state.counters["allocs_per_step"] =
      steps > 0 ? static_cast<double>(stepAllocations) / static_cast<double>(steps) : 0.0;
  state.counters["allocs_per_routine"] =
      routinesMade > 0 ? static_cast<double>(routineAllocations) / static_cast<double>(routinesMade)
                       : 0.0;
}
BENCHMARK(BM_ElementRoutineRatio)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
