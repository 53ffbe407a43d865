// The streaming manager's frame in the world scene: a camera rig looking at ground tile (5, 5),
// the zoom-level manager and the streaming manager with a level-A range of 2 (a 5 × 5 square).
//
// BM_StreamingViewChangeRatio: each frame forgets every key (as a camera-level refresh does),
// so the view key and tile levels A, B and C all change and the square is walked again, and
// queues 30 objects whose routines take 3 steps each (an element's), the generation routine's
// pass of the frame. Beside it, in the same run, a plain loop over arrays does the same key
// arithmetic, the square's bound tests, rectangle tests of 40 members on each of the 25 tiles
// and 30 × 3 routine-like steps. "ratio" is the frame's time over the plain loop's (goal: at
// most 2); the frame is a whole engine frame (camera rig, zoom-level manager, routine passes),
// so "ratio_tick" also gives the streaming tick alone (every key forgotten, run at once) over
// the same plain loop. The world's side of the frame (the groups' sight re-test) is whatever
// the world does with its groups in this build.
//
// BM_StreamingUnchangedFrame: a frame whose view did not change; "allocs_per_frame" counts the
// heap allocations of such a frame once warm (goal: 0).

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "platform/engine/routine/Yield.h"
#include "support/AllocationCounter.h"
#include "support/CacheBenchWorld.h"
#include "support/InstantiateText.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/objects/ProceduralBase.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kObjectsPerPass = 30;
constexpr int kSquareTiles = 25;
constexpr int kMembersPerGroup = 40;

// A streamed object whose generation takes three steps, as an element's does.
class BenchObject : public orvessa::ProceduralBase {
 public:
  engine::Routine Generate() override { return Steps(); }
  int64_t steps = 0;

 private:
  engine::Routine Steps() {
    ++steps;
    engine::Yield first = engine::Yield::NextFrame();
    co_yield std::move(first);
    ++steps;
    engine::Yield second = engine::Yield::NextFrame();
    co_yield std::move(second);
    ++steps;
  }
};

struct StreamingScene {
  explicit StreamingScene(const char* name) : world(name) {
    bench_support::InstantiateText("CameraRig", R"({"format": 1, "root": {"name": "CameraRig",
      "components": [{"type": "CameraManager",
        "fields": {"_mainCamera": {"ref": "Main", "component": "Camera"}}}],
      "children": [
        {"name": "Pivot", "transform": {"position": [0, 0, 0]}},
        {"name": "Main", "tag": "MainCamera", "transform": {"rotation": {"euler": [60, 0, 0]}},
         "components": [
          {"type": "Camera", "fields": {"fieldOfView": 25}},
          {"type": "CameraMoveXY", "fields": {"_lookAt": {"ref": "Pivot"}}},
          {"type": "CameraZoom", "fields": {"_enableSmooth": false, "_minZoomAmount": 0,
            "_maxZoomAmount": 100000, "_minImmZoomAmount": 0,
            "_maxImmZoomAmount": 100000}}]}]}})");
    bench_support::InstantiateText("World", R"({"format": 1, "root": {"name": "World",
      "components": [{"type": "SightManager"}, {"type": "ProceduralMgr",
        "fields": {"_range": 2}}]}})");
    world.Step();
    orvessa::CameraManager::ChangeCameraDistance(20.0f);
    orvessa::CameraManager::Instance()->MoveController()->SetMoveArea(
        engine::Rect(-100000.0f, -100000.0f, 200000.0f, 200000.0f));
    orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({990.0f, 0.0f, 900.0f},
                                                                      false);
    for (int i = 0; i < 10; ++i) world.Step();
    streaming = orvessa::ProceduralMgr::Instance();
    streaming->EnableViewUpdate(true);
    world.Step();
    for (auto& object : objects) object = std::make_shared<BenchObject>();
  }
  ~StreamingScene() { orvessa::World::ResetStatics(); }

  // One frame with every key changed and a pass of 30 objects.
  void ViewChangeFrame() {
    streaming->RefreshCenterPos();
    for (const auto& object : objects) streaming->GenerateSimple(object, false);
    world.Step();
  }

  bench_support::CacheBenchWorld world;
  orvessa::ProceduralMgr* streaming = nullptr;
  std::vector<std::shared_ptr<BenchObject>> objects{kObjectsPerPass};
};

// The plain form of the same work over arrays.
struct PlainFrame {
  struct Member {
    float x, z;
  };
  PlainFrame() {
    for (int t = 0; t < kSquareTiles; ++t) {
      for (int m = 0; m < kMembersPerGroup; ++m) {
        members.push_back({static_cast<float>(t * 180 + m * 4), static_cast<float>(t * 7 + m)});
      }
    }
  }
  static int32_t Nearest(float v) { return static_cast<int32_t>(std::nearbyint(v)); }
  int64_t Run(float cx, float cy, int32_t lod, float distance) {
    int64_t acc = 0;
    acc += static_cast<int32_t>(cx / 3.0f) + static_cast<int32_t>(cy / 3.0f) +
           ((lod + 1) * 10000 + static_cast<int32_t>(distance)) / (3 * (lod + 1));
    const int32_t ax = Nearest((cx - 90.0f) / 180.0f);
    const int32_t ay = Nearest((cy - 90.0f) / 180.0f);
    acc += Nearest((cx - 30.0f) / 60.0f) + Nearest((cy - 30.0f) / 60.0f);
    acc += static_cast<int32_t>(cx / 45.0f) + static_cast<int32_t>(cy / 45.0f);
    for (int32_t tx = ax - 2; tx <= ax + 2; ++tx) {
      for (int32_t ty = ay - 2; ty <= ay + 2; ++ty) {
        if (-1 < tx && tx < 40 && -1 < ty && ty < 40) acc += tx * 1000 + ty;
      }
    }
    const float rect[4] = {cx - 100.0f, cy - 100.0f, cx + 100.0f, cy + 100.0f};
    for (const Member& m : members) {
      acc += (rect[0] <= m.x && m.x < rect[2] && rect[1] <= m.z && m.z < rect[3]) ? 1 : 0;
    }
    for (int i = 0; i < kObjectsPerPass * 3; ++i) {
      benchmark::DoNotOptimize(acc += i);
    }
    return acc;
  }
  std::vector<Member> members;
};

void BM_StreamingViewChangeRatio(benchmark::State& state) {
  StreamingScene scene("streaming_bench");
  PlainFrame plain;
  double frameSeconds = 0.0;
  double tickSeconds = 0.0;
  double plainSeconds = 0.0;
  float cx = 990.0f;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    scene.ViewChangeFrame();
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(plain.Run(cx, 990.0f, 0, 20.0f));
    const auto t2 = Clock::now();
    // The streaming tick alone, at once, with every key forgotten.
    scene.streaming->RefreshCenterPos();
    scene.streaming->UpdateProcedural();
    const auto t3 = Clock::now();
    cx += 0.001f;
    frameSeconds += std::chrono::duration<double>(t1 - t0).count();
    plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    tickSeconds += std::chrono::duration<double>(t3 - t2).count();
  }
  int64_t steps = 0;
  for (const auto& object : scene.objects) steps += object->steps;
  state.counters["ns_frame"] = frameSeconds * 1e9 / static_cast<double>(state.iterations());
  state.counters["ns_plain"] = plainSeconds * 1e9 / static_cast<double>(state.iterations());
  state.counters["ns_tick"] = tickSeconds * 1e9 / static_cast<double>(state.iterations());
  state.counters["ratio"] = plainSeconds > 0.0 ? frameSeconds / plainSeconds : 0.0;
  state.counters["ratio_tick"] = plainSeconds > 0.0 ? tickSeconds / plainSeconds : 0.0;
  state.counters["steps_per_frame"] =
      static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StreamingViewChangeRatio)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_StreamingUnchangedFrame(benchmark::State& state) {
  StreamingScene scene("streaming_bench_idle");
  for (int i = 0; i < 20; ++i) scene.world.Step();
  const int64_t before = bench_support::Allocations();
  for (auto _ : state) scene.world.Step();
  state.counters["allocs_per_frame"] = static_cast<double>(bench_support::Allocations() - before) /
                                       static_cast<double>(state.iterations());
}
BENCHMARK(BM_StreamingUnchangedFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
