// The role models' progress watch in a whole engine frame, side by side with plain components
// doing the same engine work by hand, in the same player.
//
// The scene: 50 role models, each an animator whose controller has one clip per action and a
// role action playing `skill` with two pending progress points (50 % and 100 %) while its state
// stands at 0.3 of its length (the clips have no length, so the frame does not move it): every
// frame each role action reads layer 0's state, finds it is its action's, and finds the next
// point not reached.
//
// BM_RoleActionsRatio: our frame (the 50 role actions ticking) against 50 plain components, one
// on each model as the role actions are, doing the same reads and comparisons on their
// animators: the same frame loop with the same 50 behaviours, so the ratio measures the role
// action's own work. "ratio" is our frame time over the plain one's (goal: at most 1.5).
//
// BM_RoleActionsAllocations: each side's frame once warm; "allocs_per_frame" counts our side's
// heap allocations per frame (goal: 0), "plain_allocs_per_frame" the plain side's and
// "allocs_beyond_plain" the difference. "allocs_per_firing_frame" counts apart the frame in
// which every model passes a point and starts its callback routine, and the frame after, in
// which the callbacks run (averaged over the two).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/KERoleAction.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Animator.h"
#include "support/AllocationCounter.h"
#include "support/CacheBenchWorld.h"
#include "support/FrameRuns.h"

namespace {

using orvessa::KERoleAction;

constexpr int kModels = 50;
constexpr float kStandingTime = 0.3f;
constexpr float kPointMargin = 0.009f;
constexpr int kSkill = static_cast<int>(KERoleAction::Action::skill);

// The plain form of the progress watch on one model: the state of layer 0, whether it is the
// action's state, and whether the next point is reached.
class PlainProgressWatch : public engine::Behaviour {
  ENGINE_COMPONENT(PlainProgressWatch)

 public:
  engine::Animator* animator = nullptr;
  float nextPoint = 0.5f;
  int stateHash = 0;
  int64_t reached = 0;

 protected:
  void OnTick() override {
    if (animator->GetLayerCount() < 1) return;
    const engine::Animator::LayerState state = animator->GetLayerState(0);
    if (state.shortNameHash != stateHash || state.loop) return;
    if (state.normalizedTime + kPointMargin > nextPoint) ++reached;
  }
};

const engine::TypeInfo& PlainProgressWatch::StaticType() {
  static const engine::TypeInfo type("PlainProgressWatch", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainProgressWatch>(); });
  return type;
}

std::vector<engine::Animator::Clip> ActionClips() {
  std::vector<engine::Animator::Clip> clips;
  clips.reserve(orvessa::KERoleAction::kActionCount);
  for (int action = 0; action < KERoleAction::kActionCount; ++action) {
    clips.push_back({KERoleAction::GetRoleActionName(action), {}, 0.0f, false});
  }
  return clips;
}

struct RoleScene {
  RoleScene() : world("role_actions_bench") {
    const std::vector<engine::Animator::Clip> clips = ActionClips();
    for (int i = 0; i < kModels; ++i) {
      engine::SceneObject* model = engine::SceneObject::Create("Role" + std::to_string(i));
      auto* animator = model->AddComponent<engine::Animator>();
      animator->SetControllerName("Hero");
      animator->SetClips(clips);
      roles[static_cast<size_t>(i)] = model->AddComponent<KERoleAction>();
      PlainProgressWatch* watch = model->AddComponent<PlainProgressWatch>();
      watch->animator = animator;
      watch->stateHash = KERoleAction::GetStateHash(kSkill);
      plains[static_cast<size_t>(i)] = watch;
    }
    world.Step();
    Pend();
  }

  // Every model plays skill with its two points, standing before the first.
  void Pend() {
    for (KERoleAction* role : roles) {
      auto list = KERoleAction::CreateActionCallData(Count(), 50);
      KERoleAction::AddActionCallData(list, Count(), 100);
      role->SetActionWithCallback(kSkill, list);
      role->animator()->Play("skill", 0, kStandingTime);
    }
  }

  KERoleAction::ActionCallback Count() {
    return [this](KERoleAction& /*role*/, float /*point*/) { ++called; };
  }

  // Enabling a role action makes idel its current action again: ours sets skill anew.
  void UseOurs(bool ours) {
    for (KERoleAction* role : roles) role->SetEnabled(ours);
    for (PlainProgressWatch* watch : plains) watch->SetEnabled(!ours);
    if (ours) Pend();
  }

  void Step() { world.Step(); }

  bench_support::CacheBenchWorld world;
  std::array<KERoleAction*, kModels> roles{};
  std::array<PlainProgressWatch*, kModels> plains{};
  int64_t called = 0;
};

void BM_RoleActionsRatio(benchmark::State& state) {
  RoleScene scene;
  bench_support::RunFrameBlocks(
      state, [&scene](bool ours) { scene.UseOurs(ours); }, [&scene] { scene.Step(); });
  bool pending = true;
  for (KERoleAction* role : scene.roles) pending = pending && role->InProgressing();
  state.counters["pending_models"] = pending ? kModels : 0;
}
BENCHMARK(BM_RoleActionsRatio)->Unit(benchmark::kMicrosecond);

void BM_RoleActionsAllocations(benchmark::State& state) {
  RoleScene scene;
  bench_support::CountBothSidesAllocations(
      state, [&scene](bool ours) { scene.UseOurs(ours); }, [&scene] { scene.Step(); }, 200);
  // The firing frames, counted apart: every model passes its 50 % point, then the callbacks.
  for (KERoleAction* role : scene.roles) role->animator()->Play("skill", 0, 0.6f);
  const int64_t before = bench_support::Allocations();
  scene.Step();
  scene.Step();
  state.counters["allocs_per_firing_frame"] =
      static_cast<double>(bench_support::Allocations() - before) / 2.0;
  state.counters["callbacks"] = static_cast<double>(scene.called);
}
BENCHMARK(BM_RoleActionsAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
