// Cost of the camera update of one frame during a slide: the pivot mover's tick and late tick
// (slide step, move area, pivot and distance glides, placement) and the zoom-level manager's
// update with 20 distance listeners, stepped by the player. Next to it one plain function
// computes the same slide step, glides, placement and level. The "ratio" counter is frame time /
// plain function time (goal: at most 1.5; the frame also carries the player's own phases);
// "allocations" counts the heap allocations of all measured frames (goal: 0).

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

namespace {

constexpr double kFrame = 0.02;
constexpr int kListeners = 20;

engine::SceneObject* Instantiate(const std::string& name, const std::string& text) {
  engine::SceneObject* source = engine::TemplateAsset::Load(name, name, text, {});
  return source ? engine::Instantiate(source) : nullptr;
}

struct World {
  World()
      : clock(std::make_shared<engine::ManualClockSource>()),
        player(engine::PlayerOptions{clock, kFrame}) {
    orvessa::app::RegisterSubsystems();
    orvessa::SightManager::GetLodDefine(0);  // the built-in table
    Instantiate("CameraRig", R"({"format": 1, "root": {"name": "CameraRig",
      "components": [{"type": "CameraManager",
        "fields": {"_mainCamera": {"ref": "Main", "component": "Camera"}}}],
      "children": [{"name": "Pivot"},
        {"name": "Main", "transform": {"rotation": {"euler": [60, 0, 0]}}, "components": [
          {"type": "Camera"},
          {"type": "CameraMoveXY", "fields": {"_lookAt": {"ref": "Pivot"},
            "_moveAreaXMin": 0, "_moveAreaXMax": 0, "_moveAreaYMin": 0, "_moveAreaYMax": 0}},
          {"type": "CameraZoom", "fields": {"_enableSmooth": false, "_minZoomAmount": 0,
            "_maxZoomAmount": 100000, "_minImmZoomAmount": 0, "_maxImmZoomAmount": 100000}}]}]}})");
    Instantiate("World", R"({"format": 1, "root": {"name": "World",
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

  // What the mover and the zoom-level manager do in one frame, written out.
  void PlainFrame() {
    const float dt = static_cast<float>(kFrame);
    const float stepX = plainSlideX * plainFactor;
    const float stepZ = plainSlideZ * plainFactor;
    plainFactor = engine::Mathf::Lerp(plainFactor, 0.0f, engine::Mathf::Clamp01(0.95f * dt));
    if (plainFactor <= 0.01f) plainFactor = 1.0f;
    plainTargetX += stepX;
    plainTargetZ += stepZ;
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
  double frameSeconds = 0.0;
  double plainSeconds = 0.0;
  int64_t allocations = 0;
  for (auto _ : state) {
    world.KeepSliding();
    const int64_t before = bench_support::Allocations();
    auto t0 = Clock::now();
    world.player.Step();
    auto t1 = Clock::now();
    allocations += bench_support::Allocations() - before;
    world.PlainFrame();
    auto t2 = Clock::now();
    frameSeconds += std::chrono::duration<double>(t1 - t0).count();
    plainSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  benchmark::DoNotOptimize(world.heard);
  benchmark::DoNotOptimize(world.plainHeard);
  benchmark::DoNotOptimize(world.plainCameraY);
  benchmark::DoNotOptimize(world.plainLevel);
  state.counters["ratio"] = plainSeconds > 0.0 ? frameSeconds / plainSeconds : 0.0;
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_CameraUpdateRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
