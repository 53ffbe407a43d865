// Cost of one drag frame on the map: the input script moves a finger, the gesture library
// follows it, the drag recognizer raises the drag, the scene input dispatcher projects it onto
// the ground, hands it to 20 registered handlers and the pivot mover, and the player runs the
// rest of its frame. Next to it, in the same run, a frame without touch input that calls the 20
// handlers' OnDragInProgress and the mover's drag directly before the same player step. The
// "ratio" counter is the drag frame's time over the direct frame's (goal: at most 1.5);
// "allocations" counts the heap allocations of all measured drag frames (goal: 0).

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
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/engine/time/Time.h"
#include "support/AllocationCounter.h"
#include "support/InstantiateText.h"

namespace {

constexpr double kFrame = 0.02;
constexpr int kHandlers = 20;
constexpr int kIterations = 20000;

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

struct World {
  World()
      : clock(std::make_shared<engine::ManualClockSource>()),
        player(engine::PlayerOptions{clock, kFrame}) {
    orvessa::app::RegisterSubsystems();
    player.Inputs().SetTouchSupported(true);
    engine::SceneObject* scene =
        bench_support::InstantiateText("SceneManager", R"({"format": 1, "root": {
      "name": "SceneManager",
      "components": [{"type": "GestureLibrary"}, {"type": "TapRecognizer"},
        {"type": "DragRecognizer"}, {"type": "PinchRecognizer"}, {"type": "SwipeRecognizer"},
        {"type": "ScreenRaycaster"}, {"type": "FingerDownDetector"}, {"type": "FingerUpDetector"},
        {"type": "CameraManager", "fields": {"_mainCamera": {"ref": "Main", "component": "Camera"}}},
        {"type": "SceneManager", "fields": {"mapCollider": {"ref": "MapCollider"},
          "cameraMain": {"ref": "Main", "component": "Camera"},
          "cameraMove": {"ref": "Main", "component": "CameraMoveXY"}}}],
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
          "fields": {"size": [100000, 100000]}}]}]}})");
    dispatcher = scene->GetComponent<orvessa::SceneManager>();
    mover = scene->GetTransform()
                ->Find("Main")
                ->GetSceneObject()
                ->GetComponent<orvessa::CameraMoveXY>();
    for (int i = 0; i < kHandlers; ++i) {
      auto* handler = engine::SceneObject::Create("Handler")->AddComponent<SumHandler>();
      handlers.push_back(handler);
      dispatcher->AddUserHandler(handler);
    }
    // The finger goes down and starts its drag; afterwards it moves 3 px back or forth in every
    // other frame, so that the frames between are free of touch input.
    const int base = engine::Time::FrameCount() + 1;
    std::string text = std::to_string(base) + " touch-began 0 640 300\n" +
                       std::to_string(base + 2) + " touch-moved 0 660 300\n";
    const int first = base + 10;
    for (int i = 0; i < kIterations + 200; ++i) {
      const int x = 660 + ((i % 2 == 0) ? 3 : 0);
      text += std::to_string(first + 2 * i) + " touch-moved 0 " + std::to_string(x) + " 300\n";
    }
    script = std::filesystem::temp_directory_path() /
             ("scene_drag_bench_" + std::to_string(::getpid()) + ".input");
    std::ofstream(script) << text;
    player.Inputs().LoadScript(script.string());
    while (engine::Time::FrameCount() < first) player.Step();
  }
  ~World() { std::filesystem::remove(script); }

  std::shared_ptr<engine::ManualClockSource> clock;
  engine::Player player;
  orvessa::SceneManager* dispatcher = nullptr;
  orvessa::CameraMoveXY* mover = nullptr;
  std::vector<SumHandler*> handlers;
  std::filesystem::path script;
};

void BM_SceneDragFrameRatio(benchmark::State& state) {
  World world;
  using Clock = std::chrono::steady_clock;
  double dragSeconds = 0.0;
  double directSeconds = 0.0;
  int64_t allocations = 0;
  engine::Vector3 point(1.0f, 0.0f, 2.0f);
  const engine::Vector3 step(0.05f, 0.0f, 0.0f);
  for (auto _ : state) {
    const int64_t before = bench_support::Allocations();
    const auto t0 = Clock::now();
    world.player.Step();  // the script's move: the whole input path
    const auto t1 = Clock::now();
    allocations += bench_support::Allocations() - before;
    for (SumHandler* handler : world.handlers) {
      static_cast<orvessa::IUserHandlerBase*>(handler)->OnDragInProgress(point, nullptr);
    }
    world.mover->UpdateMovement(step, orvessa::CameraMoveXY::CameraMovePhase::Move);
    world.player.Step();  // no touch input in this frame
    const auto t2 = Clock::now();
    point.x = -point.x;
    dragSeconds += std::chrono::duration<double>(t1 - t0).count();
    directSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  float sum = 0.0f;
  for (SumHandler* handler : world.handlers) sum += handler->sum;
  benchmark::DoNotOptimize(sum);
  state.counters["ratio"] = directSeconds > 0.0 ? dragSeconds / directSeconds : 0.0;
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_SceneDragFrameRatio)->Unit(benchmark::kMicrosecond)->Iterations(kIterations);

}  // namespace

BENCHMARK_MAIN();
