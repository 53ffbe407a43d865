// Cost of the world-point followers' placement in one frame: 500 interface elements, each
// following a scene object in the world camera's view, placed in the late-tick pass (the world
// camera projects the point, the interface camera un-projects it, the local position is rounded).
// The player steps whole frames; the clock is read at the beginning and end of the late-tick
// pass, so only that pass's work is timed.
//
// BM_FollowPlacementRatio: frames alternate between the 500 followers and one plain component
// (the followers disabled meanwhile, and the plain one while they run) whose late tick loops over
// the same 500 followed objects and elements doing the same engine work by hand: the followed
// position plus the offset, the world camera's projection, the on-screen test, the interface
// camera's un-projection written as the element's world position, and the local position
// rounded half to even with z 0. "ratio" is the followers' pass time over the plain loop's
// (goal: at most 1.5); "allocs_per_frame" counts the heap allocations of the followers' frames
// (goal: 0).

#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/time/ClockSource.h"
#include "support/AllocationCounter.h"
#include "ui/components/UIFollowObject.h"

namespace {

constexpr double kFrame = 0.02;
constexpr int kFollowers = 500;
const engine::Vector3 kOffset(0.0f, 2.0f, 0.0f);

// The reference: one loop over the same followed objects and elements.
class PlainFollowLoop : public engine::Behaviour {
  ENGINE_COMPONENT(PlainFollowLoop)

 public:
  struct Pair {
    engine::Transform* followed;
    engine::Transform* element;
  };
  std::vector<Pair> pairs;
  engine::Camera* world = nullptr;
  engine::Camera* ui = nullptr;
  int onScreen = 0;

 protected:
  void OnLateTick() override {
    for (const Pair& pair : pairs) {
      const engine::Vector3 viewport =
          world->WorldToViewportPoint(pair.followed->Position() + kOffset);
      if (!(viewport.z > 0.0f && viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f &&
            viewport.y < 1.0f)) {
        continue;
      }
      ++onScreen;
      pair.element->SetPosition(ui->ViewportToWorldPoint(viewport));
      const engine::Vector3 local = pair.element->LocalPosition();
      pair.element->SetLocalPosition(
          engine::Vector3(engine::Mathf::Round(local.x), engine::Mathf::Round(local.y), 0.0f));
    }
  }
};

const engine::TypeInfo& PlainFollowLoop::StaticType() {
  static const engine::TypeInfo type("PlainFollowLoop", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainFollowLoop>(); });
  return type;
}

struct World {
  World()
      : clock(std::make_shared<engine::ManualClockSource>()),
        player(engine::PlayerOptions{clock, kFrame}) {
    engine::Screen::Configure({});
    engine::SceneObject* eye = engine::SceneObject::Create("Main");
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition({0.0f, 40.0f, -40.0f});
    eye->GetTransform()->SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
    auto* worldCamera = eye->AddComponent<engine::Camera>();
    engine::SceneObject* uiEye = engine::SceneObject::Create("UiCamera");
    uiEye->SetTag("UIBaseCamera");
    auto* uiCamera = uiEye->AddComponent<engine::Camera>();
    uiCamera->SetOrthographic(true);
    uiCamera->SetOrthographicSize(360.0f);
    uiEye->GetTransform()->SetPosition({0.0f, 0.0f, -100.0f});

    engine::SceneObject* hudRoot = engine::SceneObject::Create("HudRoot");
    hudRoot->GetTransform()->SetPosition({3.0f, -2.0f, 0.0f});
    engine::SceneObject* plainRoot = engine::SceneObject::Create("PlainRoot");
    plainRoot->GetTransform()->SetPosition({3.0f, -2.0f, 0.0f});
    plain = engine::SceneObject::Create("PlainLoop")->AddComponent<PlainFollowLoop>();
    plain->world = worldCamera;
    plain->ui = uiCamera;
    for (int i = 0; i < kFollowers; ++i) {
      // A 25 x 20 grid of markers on the ground in front of the camera.
      const int column = i % 25;
      const int row = i / 25;
      engine::SceneObject* marker = engine::SceneObject::Create("Marker");
      marker->GetTransform()->SetPosition(
          {static_cast<float>(column) * 2.0f - 24.0f, 0.0f, static_cast<float>(row) * 2.0f});
      engine::SceneObject* hud = engine::SceneObject::Create("Hud");
      hud->GetTransform()->SetParent(hudRoot->GetTransform(), false);
      auto* follower = hud->AddComponent<orvessa::UIFollowObject>();
      follower->target = marker->GetTransform();
      follower->SetOffset(kOffset);
      follower->SetCamera(worldCamera, uiCamera);
      followers.push_back(follower);
      engine::SceneObject* plainHud = engine::SceneObject::Create("PlainHud");
      plainHud->GetTransform()->SetParent(plainRoot->GetTransform(), false);
      plain->pairs.push_back({marker->GetTransform(), plainHud->GetTransform()});
    }
    for (int i = 0; i < 5; ++i) player.Step();
  }
  ~World() { engine::Screen::Reset(); }

  // The next frame runs the followers (true) or the plain loop (false).
  void RunOurs(bool yes) {
    for (orvessa::UIFollowObject* follower : followers) follower->SetEnabled(yes);
    plain->SetEnabled(!yes);
  }

  std::shared_ptr<engine::ManualClockSource> clock;
  engine::Player player;
  std::vector<orvessa::UIFollowObject*> followers;
  PlainFollowLoop* plain = nullptr;
};

void BM_FollowPlacementRatio(benchmark::State& state) {
  World world;
  using Clock = std::chrono::steady_clock;
  Clock::time_point beforeLate;
  Clock::time_point afterLate;
  // Hooks run after their phase's own pass: Tweens' end is the late-tick pass's beginning.
  world.player.AddPhaseHook(engine::FramePhase::Tweens, [&] { beforeLate = Clock::now(); });
  world.player.AddPhaseHook(engine::FramePhase::LateTick, [&] { afterLate = Clock::now(); });
  const auto pass = [&] { return std::chrono::duration<double>(afterLate - beforeLate).count(); };
  double followSeconds = 0.0;
  double plainSeconds = 0.0;
  int64_t allocations = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    world.RunOurs(true);
    const int64_t before = bench_support::Allocations();
    world.player.Step();
    allocations += bench_support::Allocations() - before;
    ++frames;
    followSeconds += pass();

    world.RunOurs(false);
    world.player.Step();
    plainSeconds += pass();
  }
  world.RunOurs(true);
  benchmark::DoNotOptimize(world.plain->onScreen);
  int visible = 0;
  for (const orvessa::UIFollowObject* follower : world.followers) visible += follower->IsVisibled();
  state.counters["ratio"] = plainSeconds > 0.0 ? followSeconds / plainSeconds : 0.0;
  state.counters["allocs_per_frame"] = bench_support::PerUnit(allocations, frames);
  state.counters["on_screen"] = visible;
}
BENCHMARK(BM_FollowPlacementRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
