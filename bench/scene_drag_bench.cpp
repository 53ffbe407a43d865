// Cost of one drag frame on the map: the input script moves a finger, the gesture library
// follows it, the drag recognizer raises the drag, the scene input dispatcher projects it onto
// the ground, hands it to 20 registered handlers and the pivot mover, and the player runs the
// rest of its frame. The reference is the same scene with a plain listener on the drag
// recognizer in place of the dispatcher: the same input, gesture library, recognizers, ray
// caster, camera rig and frame loop, and a listener that projects the same two points onto the
// same ground plane by the camera's ray, calls the 20 handlers' OnDragInProgress and moves the
// mover by the same difference. One player exists at a time, so the two scenes take turns in
// rounds of 1,000 drag frames each, every round in a fresh player. The "ratio" counter is the
// drag frame's time over the reference frame's (goal: at most 1.5); "allocations" counts the
// heap allocations of all measured drag frames and "referenceAllocations" those of the
// reference's frames, which are the engine's own (goal: no more than the reference's).

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "app/Subsystems.h"
#include "camera/CameraMoveXY.h"
#include "camera/IUserHandlerBase.h"
#include "camera/SceneManager.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/engine/time/Time.h"
#include "platform/gestures/DragRecognizer.h"
#include "platform/gestures/Gesture.h"
#include "support/AllocationCounter.h"
#include "support/InstantiateText.h"

namespace {

constexpr double kFrame = 0.02;
constexpr int kHandlers = 20;

// A gesture handler that keeps a running sum of the drag points it is given.
class SumHandler : public engine::Behaviour, public orvessa::IUserHandlerBase {
  ENGINE_COMPONENT(SumHandler)

 public:
  float sum = 0.0f;
  void OnTap(const engine::Vector3&, engine::SceneObject*) override {}
  void OnDragStart(const engine::Vector3& p, const orvessa::RaycastHitList*) override {
    sum += p.x;
  }
  void OnDragInProgress(const engine::Vector3& p, const orvessa::RaycastHitList*) override {
    sum += p.x;
  }
  void OnDragEnd(const engine::Vector3& p, const orvessa::RaycastHitList*) override { sum += p.x; }
  void OnPinch(float, const engine::Vector3&, int) override {}
  void OnPreDragStart(const engine::Vector3&, const orvessa::RaycastHitList*) override {}
};

const engine::TypeInfo& SumHandler::StaticType() {
  static const engine::TypeInfo type("SumHandler", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<SumHandler>(); });
  return type;
}

constexpr int kRoundFrames = 1000;
constexpr int kWarmFrames = 10;

// The scene of both sides: input components, the camera rig, the ground; `withDispatcher` adds
// the scene input dispatcher.
std::string SceneText(bool withDispatcher) {
  const std::string dispatcher = withDispatcher ? R"(,
        {"type": "SceneManager", "fields": {"mapCollider": {"ref": "MapCollider"},
          "cameraMain": {"ref": "Main", "component": "Camera"},
          "cameraMove": {"ref": "Main", "component": "CameraMoveXY"}}})"
                                                : "";
  return R"({"format": 1, "root": {
      "name": "SceneManager",
      "components": [{"type": "GestureLibrary"}, {"type": "TapRecognizer"},
        {"type": "DragRecognizer"}, {"type": "PinchRecognizer"}, {"type": "SwipeRecognizer"},
        {"type": "ScreenRaycaster"}, {"type": "FingerDownDetector"}, {"type": "FingerUpDetector"},
        {"type": "CameraManager", "fields": {"_mainCamera": {"ref": "Main", "component": "Camera"}}})" +
         dispatcher + R"(],
      "children": [{"name": "Pivot"},
        {"name": "Main", "tag": "MainCamera", "transform": {"rotation": {"euler": [60, 0, 0]}},
         "components": [
          {"type": "Camera"},
          {"type": "CameraMoveXY", "fields": {"_lookAt": {"ref": "Pivot"}, "_distance": 40,
            "_distanceIdeal": 40}},
          {"type": "CameraZoom", "fields": {"_enableSmooth": false, "_minZoomAmount": 0,
            "_maxZoomAmount": 100000, "_minImmZoomAmount": 0, "_maxImmZoomAmount": 100000,
            "_zoomAmount": 40, "_idealZoomAmount": 40}}]},
        {"name": "MapCollider", "components": [{"type": "PlaneCollider",
          "fields": {"size": [100000, 100000]}}]}]}})";
}

// The reference's drag listener: both points onto the ground by the camera's ray, the handlers
// called in order, the mover moved by the difference.
struct PlainDragListener {
  engine::Camera* camera = nullptr;
  orvessa::CameraMoveXY* mover = nullptr;
  std::vector<orvessa::IUserHandlerBase*> handlers;
  engine::Plane ground{engine::Vector3::Up(), engine::Vector3(0.0f, -0.1f, 0.0f)};

  engine::Vector3 Ground(const engine::Vector2& screen) const {
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    float enter = 0.0f;
    if (ground.Raycast(ray, enter)) return ray.GetPoint(enter);
    return {0.0f, -10000.0f, 0.0f};
  }

  void OnDrag(engine::gestures::DragGesture& gesture) {
    if (gesture.Phase() != static_cast<int>(engine::gestures::GestureState::InProgress)) return;
    const engine::Vector3 hit = Ground(gesture.Position());
    const engine::Vector3 previous = Ground(gesture.Position() - gesture.DeltaMove());
    mover->UpdateMovement(-(hit - previous), orvessa::CameraMoveXY::CameraMovePhase::Move);
    for (orvessa::IUserHandlerBase* handler : handlers) handler->OnDragInProgress(hit, nullptr);
  }
};

// One side's player and scene, with the finger down and dragging; it moves 3 px back or forth
// in every frame after that.
struct World {
  explicit World(bool withDispatcher)
      : clock(std::make_shared<engine::ManualClockSource>()),
        player(engine::PlayerOptions{clock, kFrame}) {
    orvessa::app::RegisterSubsystems();
    player.Inputs().SetTouchSupported(true);
    engine::SceneObject* scene =
        bench_support::InstantiateText("SceneManager", SceneText(withDispatcher));
    engine::SceneObject* main = scene->GetTransform()->Find("Main")->GetSceneObject();
    mover = main->GetComponent<orvessa::CameraMoveXY>();
    for (int i = 0; i < kHandlers; ++i) {
      handlers.push_back(engine::SceneObject::Create("Handler")->AddComponent<SumHandler>());
    }
    if (withDispatcher) {
      auto* dispatcher = scene->GetComponent<orvessa::SceneManager>();
      for (SumHandler* handler : handlers) dispatcher->AddUserHandler(handler);
    } else {
      plain.camera = main->GetComponent<engine::Camera>();
      plain.mover = mover;
      for (SumHandler* handler : handlers) plain.handlers.push_back(handler);
      scene->GetComponent<engine::gestures::DragRecognizer>()->AddListener(
          [this](engine::gestures::Gesture& g) {
            plain.OnDrag(static_cast<engine::gestures::DragGesture&>(g));
          });
    }
    const int base = engine::Time::FrameCount() + 1;
    std::string text = std::to_string(base) + " touch-began 0 640 300\n" +
                       std::to_string(base + 2) + " touch-moved 0 660 300\n";
    const int first = base + 10;
    for (int i = 0; i < kWarmFrames + kRoundFrames + 20; ++i) {
      const int x = 660 + ((i % 2 == 0) ? 3 : 0);
      text += std::to_string(first + i) + " touch-moved 0 " + std::to_string(x) + " 300\n";
    }
    script = std::filesystem::temp_directory_path() /
             ("scene_drag_bench_" + std::to_string(::getpid()) + ".input");
    std::ofstream(script) << text;
    player.Inputs().LoadScript(script.string());
    // A few drag frames before the measured ones, so that every pool and list has its size.
    while (engine::Time::FrameCount() < first + kWarmFrames) player.Step();
  }
  ~World() { std::filesystem::remove(script); }

  // Steps the round's drag frames; their seconds.
  double RunRound(int64_t& allocations) {
    using Clock = std::chrono::steady_clock;
    double seconds = 0.0;
    for (int i = 0; i < kRoundFrames; ++i) {
      const int64_t before = bench_support::Allocations();
      const auto t0 = Clock::now();
      player.Step();
      const auto t1 = Clock::now();
      allocations += bench_support::Allocations() - before;
      seconds += std::chrono::duration<double>(t1 - t0).count();
    }
    return seconds;
  }

  std::shared_ptr<engine::ManualClockSource> clock;
  engine::Player player;
  orvessa::CameraMoveXY* mover = nullptr;
  std::vector<SumHandler*> handlers;
  PlainDragListener plain;
  std::filesystem::path script;
};

void BM_SceneDragFrameRatio(benchmark::State& state) {
  double dragSeconds = 0.0;
  double plainSeconds = 0.0;
  int64_t allocations = 0;
  int64_t plainAllocations = 0;
  float sum = 0.0f;
  float plainSum = 0.0f;
  for (auto _ : state) {
    state.PauseTiming();
    {
      auto ours = std::make_unique<World>(true);
      state.ResumeTiming();
      dragSeconds += ours->RunRound(allocations);
      state.PauseTiming();
      for (SumHandler* handler : ours->handlers) sum += handler->sum;
    }
    {
      auto reference = std::make_unique<World>(false);
      state.ResumeTiming();
      plainSeconds += reference->RunRound(plainAllocations);
      state.PauseTiming();
      for (SumHandler* handler : reference->handlers) plainSum += handler->sum;
    }
    state.ResumeTiming();
  }
  if (sum == 0.0f || plainSum == 0.0f) state.SkipWithError("a side's handlers saw no drag");
  benchmark::DoNotOptimize(sum);
  benchmark::DoNotOptimize(plainSum);
  state.counters["ratio"] = plainSeconds > 0.0 ? dragSeconds / plainSeconds : 0.0;
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["referenceAllocations"] = static_cast<double>(plainAllocations);
}
BENCHMARK(BM_SceneDragFrameRatio)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
