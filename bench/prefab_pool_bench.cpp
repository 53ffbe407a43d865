// Hand-outs of a 20-object pooled template from a warm pool against plain instantiation of the
// same template, in the same run. "ratio" is the pooled hand-out's time over a fresh
// instantiate's (goal: at most 0.2); "allocs_per_handout" counts heap allocations per warm
// hand-out (goal: 0).

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/settings/LayerUtil.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/time/ClockSource.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/PrefabPoolItem.h"
#include "resources/cache/SpawnBehaviour.h"
#include "support/AllocationCounter.h"

namespace {

using engine::SceneObject;
using orvessa::PrefabPool;
using orvessa::PrefabPoolItem;
using Clock = std::chrono::steady_clock;

// Sizes the warm-up and both timed batches alike, so a timed batch asks for no more instances than
// the warm-up left idle.
constexpr int kHandOuts = 5000;
constexpr const char* kPath = "bench/unit";

// A component that wants the pool's notices, as pooled objects usually carry one.
class Resetter : public orvessa::SpawnBehaviour {
 public:
  static const engine::TypeInfo& StaticType() {
    static const engine::TypeInfo type("BenchResetter", &orvessa::SpawnBehaviour::StaticType(),
                                       [] { return std::make_unique<Resetter>(); });
    return type;
  }
  const engine::TypeInfo& GetType() const override { return StaticType(); }
  void OnSpawn() override { ++spawns; }
  void OnUnSpawn() override { ++returns; }
  int spawns = 0;
  int returns = 0;
};

// Builds the template and points the pool's loader at it. The player is a member, so it exists
// before the constructor body creates objects and is destroyed only after the destructor body has
// reset the pool.
struct World {
  World() : player(engine::PlayerOptions{std::make_shared<engine::ManualClockSource>(), 0.02}) {
    orvessa::RegisterResourcesSubsystem();
    engine::LayerMask::SetLayerName(8, "Cached No Draw");
    orvessa::LayerUtil::Init();
    engine::TypeRegistry::Add(Resetter::StaticType());
    PrefabPool::ResetStatics();
    prefab = SceneObject::CreateDetached("Unit");
    // The pool item carries the same path that the benchmark passes to Spawn.
    prefab->AddComponent<PrefabPoolItem>()->_poolName = kPath;
    prefab->AddComponent<Resetter>();
    // 19 children plus the root give the 20 objects of the template.
    for (int i = 0; i < 19; ++i) {
      SceneObject* part = SceneObject::CreateDetached("Part" + std::to_string(i));
      part->GetTransform()->SetParent(prefab->GetTransform(), false);
    }
    // Whatever path is asked for, the loader yields this one template. It captures this, so it
    // must not outlive the World; the destructor clears it.
    orvessa::PrefabTemplateSource::Load = [this](const std::string&) { return prefab; };
  }
  ~World() {
    orvessa::PrefabTemplateSource::Load = nullptr;
    PrefabPool::ResetStatics();
  }
  engine::Player player;
  SceneObject* prefab = nullptr;
};

// Gives every instance back through its pool item's Disable. Clearing the vector keeps its
// capacity, so the next batch of push_back calls does not allocate.
void ReturnAll(std::vector<SceneObject*>& out) {
  for (SceneObject* obj : out) obj->GetComponent<PrefabPoolItem>()->Disable();
  out.clear();
}

void BM_WarmHandOutRatio(benchmark::State& state) {
  World world;
  std::vector<SceneObject*> out;
  // Reserved up front because push_back runs inside the counted window, where a growing vector
  // would show up as hand-out allocations.
  out.reserve(kHandOuts);
  // Warm: every instance the run hands out exists already, idle.
  for (int i = 0; i < kHandOuts; ++i) out.push_back(PrefabPool::Spawn(kPath));
  // Returned only once the whole batch is out; giving each back at once would let the next Spawn
  // reuse it and leave fewer idle instances.
  ReturnAll(out);
  double pooledSeconds = 0.0;
  double freshSeconds = 0.0;
  int64_t handOutAllocations = 0;
  int64_t handOuts = 0;
  std::vector<SceneObject*> fresh;
  fresh.reserve(kHandOuts);
  for (auto _ : state) {
    const int64_t before = bench_support::Allocations();
    const auto t0 = Clock::now();
    for (int i = 0; i < kHandOuts; ++i) out.push_back(PrefabPool::Spawn(kPath));
    const auto t1 = Clock::now();
    // Read before the plain instantiations start, so their allocations stay out of the count.
    handOutAllocations += bench_support::Allocations() - before;
    handOuts += kHandOuts;
    const auto t2 = Clock::now();
    for (int i = 0; i < kHandOuts; ++i) fresh.push_back(engine::Instantiate(world.prefab));
    const auto t3 = Clock::now();
    pooledSeconds += std::chrono::duration<double>(t1 - t0).count();
    freshSeconds += std::chrono::duration<double>(t3 - t2).count();
    // Pausing affects only the library's own time; the ratio comes from the clock readings above.
    // The cleanup refills the pool for the next iteration.
    state.PauseTiming();
    ReturnAll(out);
    for (SceneObject* copy : fresh) engine::DestroyImmediate(copy);
    fresh.clear();
    state.ResumeTiming();
  }
  // Both sides make equally many objects, so total times compare directly: 2 ms pooled against 10
  // ms fresh gives 0.2.
  state.counters["ratio"] = freshSeconds > 0.0 ? pooledSeconds / freshSeconds : 0.0;
  state.counters["allocs_per_handout"] =
      handOuts > 0 ? static_cast<double>(handOutAllocations) / static_cast<double>(handOuts) : 0.0;
}
// Four fixed iterations make 20,000 hand-outs per side.
BENCHMARK(BM_WarmHandOutRatio)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

BENCHMARK_MAIN();
