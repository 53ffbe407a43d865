// Cost of the camera update of one frame during a slide: the rig's, the pivot mover's and the
// zoom's tick and late tick (slide step, move area, pivot and distance glides, placement) and
// the zoom-level manager's update with 20 distance listeners. The player steps whole frames;
// the clock is read right before and after its tick pass and its late-tick pass, so only the
// ticks' own work is timed. The reference is three plain components on a rig of their own, in
// the same player, doing the same engine work in the same passes: the same tick dispatch, the
// same slide step, glides and transform writes (pivot and camera), the same signals fired
// (view centre, and distance to 20 listeners) and the same level search. Frames alternate
// between the two rigs (the other one's components are disabled), each timed with the same
// four clock reads. The "ratio" counter is camera update time / reference time (goal: at most
// 1.5); "allocations" counts the heap allocations of the measured frames in which the camera
// keeps moving or keeps still (goal: 0). A frame in which it starts or stops raises
// "EVT.Map.OnDragStart" or "EVT.Map.OnDragEnd" for the scripts, whose delivery allocates; those
// frames are counted as "motionFrames" and their allocations as "motionAllocations".

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Subsystems.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraZoom.h"
#include "camera/SightManager.h"
#include "camera/ZoomCurveDefine.h"
#include "camera/ZoomCurveType.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Signal.h"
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

// The reference rig's manager: per frame it checks its control mode and its camera states, as
// the rig does when neither changed.
class PlainRig : public engine::Behaviour {
  ENGINE_COMPONENT(PlainRig)

 public:
  int mode = 0;
  int lastMode = 0;
  bool statesChanged = false;

 protected:
  void OnTick() override {
    if (mode != lastMode) lastMode = mode;
  }
  void OnLateTick() override {
    if (statesChanged) statesChanged = false;
  }
};

// The reference zoom: smoothing is off, so its tick returns at once.
class PlainZoom : public engine::Behaviour {
  ENGINE_COMPONENT(PlainZoom)

 public:
  bool smooth = false;
  float zoom = 0.0f;

 protected:
  void OnTick() override {
    if (!smooth) return;
    zoom += 1.0f;
  }
};

// The reference mover and level search, written out: the tick moves the target by the slide
// step; the late tick glides the pivot and the distance, writes the pivot's and the camera's
// positions, fires the view centre and (when it changed) the distance to its listeners, and
// finds the level.
class PlainMover : public engine::Behaviour {
  ENGINE_COMPONENT(PlainMover)

 public:
  engine::Transform* pivot = nullptr;
  engine::Camera* camera = nullptr;
  engine::Signal<float, float> positionChanged;
  engine::Signal<> distanceChanged;
  float slideX = 60, slideZ = 30, factor = 1;
  float targetX = 0, targetZ = 0;
  float distance = 1800, distanceIdeal = 1875;
  float lastCentreX = 0, lastCentreY = 0, previous = 0;
  int level = 0;

 protected:
  void OnTick() override {
    const float dt = static_cast<float>(kFrame);
    const float stepX = slideX * factor;
    const float stepZ = slideZ * factor;
    factor = engine::Mathf::Lerp(factor, 0.0f, engine::Mathf::Clamp01(0.95f * dt));
    if (factor <= 0.01f) factor = 1.0f;
    targetX += stepX;
    targetZ += stepZ;
  }
  void OnLateTick() override {
    const float dt = static_cast<float>(kFrame);
    const float glide = engine::Mathf::Clamp01(20.0f * dt);
    engine::Vector3 at = pivot->LocalPosition();
    at = engine::Vector3::Lerp(at, engine::Vector3(targetX, 0.0f, targetZ), glide);
    distance = engine::Mathf::Lerp(distance, distanceIdeal, glide);
    pivot->SetLocalPosition(at);
    engine::Transform& placed = *GetTransform();
    placed.SetLocalPosition(at - placed.Forward() * distance);

    const engine::Vector3& p = placed.LocalPosition();
    const float centreX = p.x;
    const float centreY = p.z + p.y + 1.1547f;
    if (centreX != lastCentreX || centreY != lastCentreY) {
      lastCentreX = centreX;
      lastCentreY = centreY;
      positionChanged.Fire(centreX, centreY);
    }
    const float sight = distance * camera->FieldOfView() / orvessa::SightManager::DFRate;
    if (sight == previous) return;
    distanceChanged.Fire();
    static constexpr float kRows[] = {1.6f, 56, 130, 300, 900, 1800, 4000};
    int found = 5;
    for (int i = 1; i < 7; ++i) {
      if (sight <= kRows[i]) {
        found = i - 1;
        break;
      }
    }
    level = found;
    previous = sight;
  }
};

const engine::TypeInfo& PlainRig::StaticType() {
  static const engine::TypeInfo type("PlainRig", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainRig>(); });
  return type;
}
const engine::TypeInfo& PlainZoom::StaticType() {
  static const engine::TypeInfo type("PlainZoom", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainZoom>(); });
  return type;
}
const engine::TypeInfo& PlainMover::StaticType() {
  static const engine::TypeInfo type("PlainMover", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainMover>(); });
  return type;
}

struct World {
  World()
      : clock(std::make_shared<engine::ManualClockSource>()),
        player(engine::PlayerOptions{clock, kFrame}) {
    orvessa::app::RegisterSubsystems();
    orvessa::SightManager::GetLodDefine(0);  // the built-in table
    engine::SceneObject* rigObject =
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
    engine::SceneObject* main = rigObject->GetTransform()->Find("Main")->GetSceneObject();
    ours = {rig, mover, main->GetComponent<orvessa::CameraZoom>()};

    // The reference rig: the same objects, its own plain components.
    engine::SceneObject* plainRig = engine::SceneObject::Create("PlainRig");
    engine::SceneObject* plainPivot = engine::SceneObject::Create("Pivot");
    plainPivot->GetTransform()->SetParent(plainRig->GetTransform());
    engine::SceneObject* plainMain = engine::SceneObject::Create("Main");
    plainMain->GetTransform()->SetParent(plainRig->GetTransform());
    plainMain->GetTransform()->SetLocalEulerAngles({60.0f, 0.0f, 0.0f});
    auto* plainCamera = plainMain->AddComponent<engine::Camera>();
    auto* rigPart = plainRig->AddComponent<PlainRig>();
    plain = plainMain->AddComponent<PlainMover>();
    auto* zoomPart = plainMain->AddComponent<PlainZoom>();
    plain->pivot = plainPivot->GetTransform();
    plain->camera = plainCamera;
    for (int i = 0; i < kListeners; ++i) plain->distanceChanged.Add([this] { ++plainHeard; });
    reference = {rigPart, plain, zoomPart};

    for (int i = 0; i < 300; ++i) player.Step();  // settled, start-up slide factor gone
  }

  // Keeps a slide running (outside the measured stretch).
  void KeepSliding() {
    if (mover->IsSliding()) mover->UpdateSlide({20000, 0, 10000});
  }

  // The next frame runs the camera rig's components (true) or the reference's (false).
  void RunOurs(bool yes) {
    for (engine::Behaviour* each : ours) each->SetEnabled(yes);
    for (engine::Behaviour* each : reference) each->SetEnabled(!yes);
  }

  std::shared_ptr<engine::ManualClockSource> clock;
  engine::Player player;
  orvessa::CameraManager* rig = nullptr;
  orvessa::CameraMoveXY* mover = nullptr;
  PlainMover* plain = nullptr;
  std::vector<engine::Behaviour*> ours;
  std::vector<engine::Behaviour*> reference;
  int64_t heard = 0;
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
  auto passes = [&] {
    return std::chrono::duration<double>(afterTick - beforeTick).count() +
           std::chrono::duration<double>(afterLate - beforeLate).count();
  };
  double cameraSeconds = 0.0;
  double plainSeconds = 0.0;
  int64_t allocations = 0;
  int64_t motionAllocations = 0;
  int64_t motionFrames = 0;
  for (auto _ : state) {
    world.RunOurs(true);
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
    cameraSeconds += passes();

    world.RunOurs(false);
    world.player.Step();
    plainSeconds += passes();
  }
  world.RunOurs(true);
  benchmark::DoNotOptimize(world.heard);
  benchmark::DoNotOptimize(world.plainHeard);
  benchmark::DoNotOptimize(world.plain->level);
  state.counters["ratio"] = plainSeconds > 0.0 ? cameraSeconds / plainSeconds : 0.0;
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["motionFrames"] = static_cast<double>(motionFrames);
  state.counters["motionAllocations"] = static_cast<double>(motionAllocations);
}
BENCHMARK(BM_CameraUpdateRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
