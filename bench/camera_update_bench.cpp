// Cost of the camera update of one frame during a slide: the pivot mover's tick and late tick
// (slide step, move area, pivot and distance glides, placement) and the zoom-level manager's
// update with 20 distance listeners. The player steps whole frames; the clock is read right
// before and after its tick pass and its late-tick pass, so only the camera components' own
// work is timed. Next to it one plain function computes the same slide step, glides, placement
// and level in the same two halves, timed with the same four clock reads. The "ratio" counter is
// camera update time / plain function time (goal: at most 1.5); "allocations" counts the heap
// allocations of the measured frames in which the camera keeps moving or keeps still (goal: 0).
// A frame in which it starts or stops raises "EVT.Map.OnDragStart" or "EVT.Map.OnDragEnd" for
// the scripts, whose delivery allocates; those frames are counted as "motionFrames" and their
// allocations as "motionAllocations".

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/Subsystems.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "camera/ZoomCurveDefine.h"
#include "camera/ZoomCurveType.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/engine/time/ClockSource.h"
#include "support/AllocationCounter.h"
#include "support/InstantiateText.h"

namespace {

constexpr double kFrame = 0.02;
constexpr int kListeners = 20;

struct World {
  World()
      : clock(std::make_shared<engine::ManualClockSource>()),
        player(engine::PlayerOptions{clock, kFrame}) {
    orvessa::app::RegisterSubsystems();
    orvessa::SightManager::GetLodDefine(0);  // the built-in table
    bench_support::InstantiateText("CameraRig", R"({"format": 1, "root": {"name": "CameraRig",
      "components": [{"type": "CameraManager",
        "fields": {"_mainCamera": {"ref": "Main", "component": "Camera"}}}],
      "children": [{"name": "Pivot"},
        {"name": "Main", "transform": {"rotation": {"euler": [60, 0, 0]}}, "components": [
          {"type": "Camera"},
          {"type": "CameraMoveXY", "fields": {"_lookAt": {"ref": "Pivot"},
            "_moveAreaXMin": 0, "_moveAreaXMax": 0, "_moveAreaYMin": 0, "_moveAreaYMax": 0}},
          {"type": "CameraZoom", "fields": {"_enableSmooth": false, "_minZoomAmount": 0,
            "_maxZoomAmount": 100000, "_minImmZoomAmount": 0, "_maxImmZoomAmount": 100000}}]}]}})");
    bench_support::InstantiateText("World", R"({"format": 1, "root": {"name": "World",
      "components": [{"type": "SightManager"}, {"type": "ZoomCurveDefine"}]}})");
    auto curve = orvessa::ZoomCurveDefine::Get(
        static_cast<int32_t>(orvessa::ZoomCurveType::FingerSlideScaleCurve));
    curve->AddKey(0.0f, 3.0f);
    curve->AddKey(100000.0f, 3.0f);
    for (int i = 0; i < kListeners; ++i) {
      orvessa::SightManager::Instance()->OnDistanceChanged().Add([this] { ++heard; });
    }
    rig = orvessa::CameraManager::Instance();
    mover = rig->MoveController();
    rig->SetDF(7500);
    for (int i = 0; i < 300; ++i) player.Step();  // settled, start-up slide factor gone
  }

  // Keeps a slide running (outside the measured stretch).
  void KeepSliding() {
    if (mover->IsSliding()) mover->UpdateSlide({20000, 0, 10000});
  }

  // What the mover and the zoom-level manager do in one frame, written out: the tick moves
  // the target by the slide step, the late tick glides, places and finds the level.
  void PlainTick() {
    const float dt = static_cast<float>(kFrame);
    const float stepX = plainSlideX * plainFactor;
    const float stepZ = plainSlideZ * plainFactor;
    plainFactor = engine::Mathf::Lerp(plainFactor, 0.0f, engine::Mathf::Clamp01(0.95f * dt));
    if (plainFactor <= 0.01f) plainFactor = 1.0f;
    plainTargetX += stepX;
    plainTargetZ += stepZ;
  }
  void PlainLateTick() {
    const float dt = static_cast<float>(kFrame);
    const float glide = engine::Mathf::Clamp01(20.0f * dt);
    plainPivotX += (plainTargetX - plainPivotX) * glide;
    plainPivotZ += (plainTargetZ - plainPivotZ) * glide;
    plainDistance += (plainDistanceIdeal - plainDistance) * glide;
    plainCameraX = plainPivotX;
    plainCameraY = plainDistance * 0.8660254f;
    plainCameraZ = plainPivotZ - plainDistance * 0.5f;
    const float sight = plainDistance * 4.0f / 25.0f;
    static constexpr float kRows[] = {1.6f, 56, 130, 300, 900, 1800, 4000};
    int level = 5;
    for (int i = 1; i < 7; ++i) {
      if (sight <= kRows[i]) {
        level = i - 1;
        break;
      }
    }
    if (sight != plainPrevious) {
      for (int i = 0; i < kListeners; ++i) ++plainHeard;
      plainPrevious = sight;
    }
    plainLevel = level;
  }

  std::shared_ptr<engine::ManualClockSource> clock;
  engine::Player player;
  orvessa::CameraManager* rig = nullptr;
  orvessa::CameraMoveXY* mover = nullptr;
  int64_t heard = 0;

  float plainSlideX = 60, plainSlideZ = 30, plainFactor = 1;
  float plainTargetX = 0, plainTargetZ = 0, plainPivotX = 0, plainPivotZ = 0;
  float plainDistance = 1800, plainDistanceIdeal = 1875;
  float plainCameraX = 0, plainCameraY = 0, plainCameraZ = 0, plainPrevious = 0;
  int plainLevel = 0;
  int64_t plainHeard = 0;
};

void BM_CameraUpdateRatio(benchmark::State& state) {
  World world;
  using Clock = std::chrono::steady_clock;
  Clock::time_point beforeTick, afterTick, beforeLate, afterLate;
  // Hooks run after their phase's own pass: Start's end is the tick pass's beginning and
  // Tweens' end the late-tick pass's beginning.
  world.player.AddPhaseHook(engine::FramePhase::Start, [&] { beforeTick = Clock::now(); });
  world.player.AddPhaseHook(engine::FramePhase::Tick, [&] { afterTick = Clock::now(); });
  world.player.AddPhaseHook(engine::FramePhase::Tweens, [&] { beforeLate = Clock::now(); });
  world.player.AddPhaseHook(engine::FramePhase::LateTick, [&] { afterLate = Clock::now(); });
  double cameraSeconds = 0.0;
  double plainSeconds = 0.0;
  int64_t allocations = 0;
  int64_t motionAllocations = 0;
  int64_t motionFrames = 0;
  for (auto _ : state) {
    const bool wasMoving = world.mover->IsMoving();
    world.KeepSliding();
    const int64_t before = bench_support::Allocations();
    world.player.Step();
    const int64_t made = bench_support::Allocations() - before;
    if (world.mover->IsMoving() != wasMoving) {
      ++motionFrames;
      motionAllocations += made;
    } else {
      allocations += made;
    }
    cameraSeconds += std::chrono::duration<double>(afterTick - beforeTick).count() +
                     std::chrono::duration<double>(afterLate - beforeLate).count();

    const auto t0 = Clock::now();
    world.PlainTick();
    const auto t1 = Clock::now();
    const auto t2 = Clock::now();
    world.PlainLateTick();
    const auto t3 = Clock::now();
    plainSeconds += std::chrono::duration<double>(t1 - t0).count() +
                    std::chrono::duration<double>(t3 - t2).count();
  }
  benchmark::DoNotOptimize(world.heard);
  benchmark::DoNotOptimize(world.plainHeard);
  benchmark::DoNotOptimize(world.plainCameraY);
  benchmark::DoNotOptimize(world.plainLevel);
  state.counters["ratio"] = plainSeconds > 0.0 ? cameraSeconds / plainSeconds : 0.0;
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["motionFrames"] = static_cast<double>(motionFrames);
  state.counters["motionAllocations"] = static_cast<double>(motionAllocations);
}
BENCHMARK(BM_CameraUpdateRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
