// Cost of instantiating a 100-object template (ten branches of ten objects, each with a
// component carrying a few fields and a reference inside the tree), from a loaded template
// asset and by cloning a live copy.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/engine/time/ClockSource.h"

namespace {

// Times engine::Instantiate on one tree of objects from two sources: a template asset loaded from
// JSON, and a live copy made from that asset. The JSON is built in memory, and World registers the
// component type and loads the asset once per benchmark run, outside the timed loop. Both
// benchmarks time the copy alone and destroy it with the timer paused.
class Marker : public engine::Behaviour {
  ENGINE_COMPONENT(Marker)

 public:
  float speed = 0.0f;
  int kind = 0;
  std::string label;
  engine::Ref<engine::SceneObject> target;
};

const engine::TypeInfo& Marker::StaticType() {
  // A lambda fills the fields because the finished type is const; as a local static it is built
  // once, on the first call.
  static const engine::TypeInfo type = [] {
    // This name and the field names below must match the "type" and "fields" keys in the template
    // JSON.
    engine::TypeInfo info("BenchMarker", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Marker>(); });
    info.AddField(engine::MakeField("speed", &Marker::speed));
    info.AddField(engine::MakeField("kind", &Marker::kind));
    info.AddField(engine::MakeField("label", &Marker::label));
    info.AddField(engine::MakeField("target", &Marker::target));
    return info;
  }();
  return type;
}

// The tree holds 1 root + 10 branches + 10 × 9 leaves = 101 objects, and the 90 leaves carry one
// component each.
std::string HundredObjectTemplate() {
  using nlohmann::json;
  json root = {{"name", "Root"}, {"children", json::array()}};
  for (int branch = 0; branch < 10; ++branch) {
    json node = {{"name", "Branch" + std::to_string(branch)}, {"children", json::array()}};
    for (int leaf = 0; leaf < 9; ++leaf) {
      // Each leaf's target names its own parent branch, so every reference stays inside the copied
      // tree.
      node["children"].push_back(
          {{"name", "Leaf" + std::to_string(leaf)},
           {"transform", {{"position", {leaf, 0, branch}}}},
           {"components",
            {{{"type", "BenchMarker"},
              {"fields",
               {{"speed", 1.5},
                {"kind", leaf},
                {"label", "leaf"},
                {"target", {{"ref", "Branch" + std::to_string(branch)}}}}}}}}});
    }
    root["children"].push_back(node);
  }
  return json{{"format", 1}, {"root", root}}.dump();
}

struct World {
  World() : player(engine::PlayerOptions{std::make_shared<engine::ManualClockSource>(), 0.02}) {
    // Registered before the load because the template refers to the component by its type name.
    engine::TypeRegistry::Add(Marker::StaticType());
    asset =
        engine::TemplateAsset::Load("Bench", "bench template", HundredObjectTemplate(), nullptr);
  }
  engine::Player player;
  engine::SceneObject* asset = nullptr;
};

void BM_InstantiateTemplateAsset(benchmark::State& state) {
  World world;
  if (!world.asset) {
    state.SkipWithError("template did not load");
    return;
  }
  for (auto _ : state) {
    engine::SceneObject* copy = engine::Instantiate(world.asset);
    benchmark::DoNotOptimize(copy);
    // Teardown stays out of the measured time, and copies do not pile up across iterations.
    state.PauseTiming();
    engine::DestroyImmediate(copy);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateTemplateAsset)->Unit(benchmark::kMicrosecond);

void BM_CloneLiveTree(benchmark::State& state) {
  World world;
  // A failed load also leaves this null, so one check covers both steps.
  engine::SceneObject* live = world.asset ? engine::Instantiate(world.asset) : nullptr;
  if (!live) {
    state.SkipWithError("template did not load");
    return;
  }
  for (auto _ : state) {
    engine::SceneObject* copy = engine::Instantiate(live);
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    engine::DestroyImmediate(copy);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CloneLiveTree)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
