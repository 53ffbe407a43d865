// The bosses' attack controllers' frame: 20 bosses whose models arrived through the asset cache
// from a packed template (mover, animator with a controller, a box collider), set up as the
// world registry sets them up from their script tables, in one player. Half of them fight (their
// battle rotation completed, so they strike every 5 seconds), half stay (a turning idle every 10
// to 20 seconds, the engine's generator seeded).
//
// BM_BossControlFrameRatio: blocks of 20 frames alternate between the controllers and plain
// components doing the same by hand on the same models (the other side is disabled), each a
// whole engine frame timed the same way. A plain tick adds the frame's scaled delta to its timer
// and, when the wait has passed, plays the same state and "Action" on the same animator after
// the same readiness and animator checks. "ratio" is the controllers' frame time over the plain
// frame's (goal: at most 1.5).
//
// BM_BossControlFrameAllocations: the controllers' frame once warm; "allocs_per_frame" counts its
// heap allocations (goal: 0).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "marches/Map3DBossControl.h"
#include "marches/ProceduralMonsterBoss.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "support/BenchFolders.h"
#include "support/CacheBenchWorld.h"
#include "support/FrameRuns.h"

namespace {

constexpr int kBosses = 20;
constexpr const char* kTemplate = "prefabs/benchboss.prefab";

// The plain form of one controller: the same timer and the same animator action by hand, one on
// every model as there is one controller.
class PlainBossTick : public engine::Behaviour {
  ENGINE_COMPONENT(PlainBossTick)

 public:
  orvessa::ProceduralMonsterBoss* boss = nullptr;
  engine::Animator* animator = nullptr;
  bool fighting = false;
  float wait = 0.0f;
  float timer = 0.0f;
  int64_t* plays = nullptr;

 protected:
  void OnLateTick() override {
    timer += engine::Time::DeltaTime();
    if (timer < wait) return;
    timer = 0.0f;
    if (!boss->ReadyState() || !animator->IsActiveAndEnabled()) return;
    animator->Play(fighting ? "Attack" : "Idle", 0, 0.0f);
    animator->SetInteger("Action", fighting ? 3 : 2);
    ++*plays;
  }
};

const engine::TypeInfo& PlainBossTick::StaticType() {
  static const engine::TypeInfo type("PlainBossTick", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainBossTick>(); });
  return type;
}

struct BossScene : bench_support::CacheBenchWorld {
  BossScene() : CacheBenchWorld("bosses-bench") {
    packed = Pack();
    AddCache();
    orvessa::TroopsMgr::ResetStatics();
    engine::Random::InitState(41);
    auto* manager = engine::SceneObject::Create("WorldScene")->AddComponent<orvessa::TroopsMgr>();
    manager->TroopsRoot =
        engine::Ref<engine::Transform>(engine::SceneObject::Create("TroopsRoot")->GetTransform());
    if (!packed) return;
    const lua::LuaTable script = lua.NewTable();
    for (int i = 0; i < kBosses; ++i) {
      const bool fight = i % 2 == 0;
      const lua::LuaTable param =
          lua.DoString("return {info = {x = " + std::to_string(100000 + i * 3000) +
                       ", y = 100000}, model = 'BenchBoss', direction = 90, status = " +
                       (fight ? "1025" : "1") + "}")[0]
              .AsTable();
      auto boss = std::make_shared<orvessa::ProceduralMonsterBoss>();
      boss->SetMonsterData(i + 1, param, script);
      engine::Routine routine = boss->Generate();
      routine.RunToEnd(3);
      bosses.push_back(boss);
    }
    for (int frame = 0; frame < 200 && Ready() < kBosses; ++frame) Step();
    // The fighters turn to their fight; attacks play once the rotation completed.
    for (int i = 0; i < kBosses; i += 2) bosses[static_cast<size_t>(i)]->ChangedStatus(1028, false);
    for (int frame = 0; frame < 1000 && Armed() < kBosses / 2; ++frame) Step();
    for (const std::shared_ptr<orvessa::ProceduralMonsterBoss>& boss : bosses) {
      orvessa::Map3DBossControl* control = boss->map3DBossControl.Get();
      if (!control) continue;
      controls.push_back(control);
      auto* tick = boss->ItemObj()->AddComponent<PlainBossTick>();
      tick->boss = boss.get();
      tick->animator = boss->modeAnimator.Get();
      tick->fighting = control->atkFlag;
      tick->wait = control->atkFlag ? control->atkIntervalTime : control->randomTime;
      tick->plays = &plainPlays;
      tick->SetEnabled(false);
      plain.push_back(tick);
    }
  }
  ~BossScene() {
    for (const std::shared_ptr<orvessa::ProceduralMonsterBoss>& boss : bosses) boss->Destroy();
    orvessa::TroopsMgr::ResetStatics();
  }

  bool Pack() {
    return bench_support::PackTemplate(
        root, kTemplate,
        R"({"format": 1, "root": {"name": "BenchBoss", "components": [)"
        R"({"type": "MapBiologyOperation", "fields": {"isBoxCollider": false}},)"
        R"( {"type": "Animator", "fields": {)"
        R"("controller": "Boss", "clips": [{"name": "Attack", "events": [)"
        R"({"function": "OnHit", "time": 0.2}]}]}}], "children": [)"
        R"({"name": "Body", "components": [{"type": "BoxCollider"}]}]}})");
  }

  int Ready() const {
    int ready = 0;
    for (const auto& boss : bosses) ready += boss->ReadyState() && boss->map3DBossControl;
    return ready;
  }
  int Armed() const {
    int armed = 0;
    for (const auto& boss : bosses)
      armed += boss->map3DBossControl && boss->map3DBossControl->atkFlag;
    return armed;
  }
  void UseControls(bool on) {
    for (orvessa::Map3DBossControl* control : controls) control->SetEnabled(on);
    for (PlainBossTick* tick : plain) tick->SetEnabled(!on);
  }

  bool packed = false;
  lua::LuaState lua;
  std::vector<std::shared_ptr<orvessa::ProceduralMonsterBoss>> bosses;
  std::vector<orvessa::Map3DBossControl*> controls;
  std::vector<PlainBossTick*> plain;
  int64_t plainPlays = 0;
};

void BM_BossControlFrameRatio(benchmark::State& state) {
  BossScene scene;
  if (!scene.packed || scene.controls.size() != kBosses || scene.Armed() != kBosses / 2) {
    state.SkipWithError("the bosses did not arrive or did not turn to their fights");
    return;
  }
  bench_support::RunFrameBlocks(
      state, [&scene](bool ours) { scene.UseControls(ours); }, [&scene] { scene.Step(); });
  state.counters["armed"] = scene.Armed();
  benchmark::DoNotOptimize(scene.plainPlays);
}
BENCHMARK(BM_BossControlFrameRatio)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_BossControlFrameAllocations(benchmark::State& state) {
  BossScene scene;
  if (!scene.packed || scene.controls.size() != kBosses) {
    state.SkipWithError("the bosses did not arrive");
    return;
  }
  bench_support::CountFrameAllocations(state, [&scene] { scene.Step(); });
}
BENCHMARK(BM_BossControlFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
