// The dungeon idle scene's frame side by side with a plain component doing the same engine work
// by hand, in the same player.
//
// The scene: one layout of 30 units, each with its attack and death effect and a sprite-sheet
// body. Fifteen patrol around their start points (uids 1 to 15); fifteen (uids 101 to 115)
// walk toward an end point past them, notice their patrolling target, pursue it, fight it for
// one second and finish; the bench restarts a finished unit at once, as the scripts do on the
// finish event, so walking, pursuing and fighting go on for ever.
//
// BM_IdleFrameRatio: the units' frame (player.Step) against a plain component looping over the
// same units' transforms and the same state: the same distance checks, moves, patrol draws,
// turns and timers. "ratio" is the idle units' frame time over the plain one's (goal: at most
// 1.5).
//
// BM_IdleFrameAllocations: heap allocations of the units' frames once warm, counted apart for
// the frames where a fight ends or starts (effects shown or hidden, the layout's attacker lists
// touched, a unit restarted): "allocs_per_quiet_frame" (goal: 0) and "allocs_per_event_frame".

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "battle/DungeonEditData.h"
#include "battle/DungeonEditHelper.h"
#include "battle/DungeonHangupHelper.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "formations/TexSheetUnitDefine.h"
#include "marches/TroopsRunningHelper.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/time/Time.h"
#include "support/AllocationCounter.h"
#include "support/CacheBenchWorld.h"
#include "support/FrameRuns.h"

namespace {

using engine::Vector3;

constexpr int kPairs = 15;
constexpr size_t kUnits = 2 * static_cast<size_t>(kPairs);
constexpr float kWalkSpeed = 200.0f;
constexpr float kPatrolSpeed = 60.0f;
constexpr float kBattleTime = 1.0f;
constexpr float kPatrolRange = 40.0f;

// The plain form of the units' frame: the same engine work, by hand, over the same units.
class PlainIdleFrame : public engine::Behaviour {
  ENGINE_COMPONENT(PlainIdleFrame)

 public:
  struct Unit {
    engine::Transform* trans = nullptr;
    orvessa::TexSheetAnimBehaviour* body = nullptr;
    engine::Transform* target = nullptr;
    Vector3 home;
    Vector3 sp;
    Vector3 ep;
    float speed = 0.0f;
    float timer = 0.0f;
    bool patrol = false;
    bool pursuing = false;
    bool fighting = false;
    bool over = false;
  };
  std::array<Unit, kUnits> units{};

  static void Face(Unit& unit, const Vector3& from, const Vector3& to) {
    unit.body->DoTurnTo(90.0f);
    const float heading = orvessa::TroopsRunningHelper::GetAngleByVec3(from, to);
    unit.trans->SetLocalRotation(engine::Quaternion::AngleAxis(heading - 90.0f, Vector3::Up()));
  }

 protected:
  void OnTick() override {
    const float delta = engine::Time::DeltaTime();
    for (Unit& unit : units) {
      if (unit.over) continue;
      const Vector3 at = unit.trans->Position();
      if (unit.pursuing) {
        unit.ep = unit.target->Position();
        Face(unit, unit.sp, unit.ep);
      } else if (!unit.patrol && !unit.fighting && unit.target &&
                 Vector3::Distance(at, unit.target->Position()) <= 500.0f) {
        unit.pursuing = true;
        unit.ep = unit.target->Position();
        Face(unit, unit.sp, unit.ep);
      }
      const float distance = Vector3::Distance(at, unit.ep);
      if (unit.pursuing && distance < 300.0f) {
        unit.pursuing = false;
        unit.fighting = true;
        unit.timer = 0.0f;
      } else if (!unit.fighting && distance >= 0.1f) {
        unit.trans->SetPosition(Vector3::MoveTowards(at, unit.ep, unit.speed * delta));
      } else if (unit.patrol && !unit.fighting) {
        const int32_t offset = engine::Random::Range(1, static_cast<int32_t>(kPatrolRange));
        const bool right = engine::Random::Range(0, 10) % 2 == 1;
        unit.sp = at;
        unit.ep = Vector3(unit.home.x + static_cast<float>(right ? offset : -offset), unit.home.y,
                          unit.home.z);
        Face(unit, unit.sp, unit.ep);
      } else if (!unit.patrol) {
        unit.timer += delta;
        if (unit.timer >= kBattleTime) unit.over = true;
      }
    }
  }
};

const engine::TypeInfo& PlainIdleFrame::StaticType() {
  static const engine::TypeInfo type("PlainIdleFrame", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainIdleFrame>(); });
  return type;
}

engine::SceneObject* Child(const std::string& name, engine::SceneObject* parent) {
  engine::SceneObject* child = engine::SceneObject::Create(name);
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  return child;
}

struct IdleScene {
  IdleScene() : world("dungeon_idle_bench") {
    engine::Random::InitState(53);
    engine::SceneObject* root = engine::SceneObject::Create("Layout");
    layout = root->AddComponent<orvessa::DungeonEditHelper>();
    for (int pair = 0; pair < kPairs; ++pair) {
      const float y = static_cast<float>(pair) * 30.0f;
      AddUnit(root, static_cast<size_t>(pair), pair + 1, 0, Vector3(700.0f, y, 0.0f),
              Vector3(700.0f, y, 0.0f), kPatrolSpeed, true);
      AddUnit(root, static_cast<size_t>(kPairs) + static_cast<size_t>(pair), 101 + pair, pair + 1,
              Vector3(0.0f, y, 0.0f), Vector3(1400.0f, y, 0.0f), kWalkSpeed, false);
    }
    plain = root->AddComponent<PlainIdleFrame>();
    // Its units are filled once the units have started.
    plain->SetEnabled(false);
    world.Step();
    for (size_t i = 0; i < kUnits; ++i) {
      PlainIdleFrame::Unit& unit = plain->units[i];
      unit.trans = helpers[i]->GetTransform();
      unit.body = helpers[i]->texSheetAnimBehaviour.Get();
      unit.target = i >= static_cast<size_t>(kPairs)
                        ? helpers[i - static_cast<size_t>(kPairs)]->GetTransform()
                        : nullptr;
      unit.home = helpers[i]->ded->sp;
      unit.sp = unit.home;
      unit.ep = helpers[i]->ded->ep;
      unit.speed = helpers[i]->speed;
      unit.patrol = helpers[i]->isPatrol;
    }
  }

  void AddUnit(engine::SceneObject* root, size_t index, int32_t uid, int32_t pursuitUid,
               const Vector3& sp, const Vector3& ep, float speed, bool patrol) {
    engine::SceneObject* unit = Child("Unit" + std::to_string(uid), root);
    Child("Attack", unit)->SetActive(false);
    Child("Death", unit)->SetActive(false);
    engine::SceneObject* body = Child("Body", unit);
    body->AddComponent<orvessa::TexSheetAnimBehaviour>();
    body->AddComponent<orvessa::TexSheetUnitDefine>();
    auto* data = unit->AddComponent<orvessa::DungeonEditData>();
    data->uid = uid;
    data->pursuitUid = pursuitUid;
    data->sp = sp;
    data->ep = ep;
    data->speed = speed;
    data->battleTime = kBattleTime;
    data->isPatrol = patrol;
    data->warningRrange = kPatrolRange;
    helpers[index] = unit->AddComponent<orvessa::DungeonHangupHelper>();
  }

  // One frame; finished units start again. True when a fight started or ended in it.
  bool Frame() {
    const int64_t fightsBefore = Fights();
    world.Step();
    bool event = Fights() != fightsBefore;
    for (size_t i = 0; i < kUnits; ++i) {
      if (ours) {
        if (helpers[i]->isOver) {
          helpers[i]->ReoladObj();
          event = true;
        }
      } else if (PlainIdleFrame::Unit& unit = plain->units[i]; unit.over) {
        unit.over = false;
        unit.fighting = false;
        unit.sp = unit.home;
        unit.trans->SetPosition(unit.home);
        event = true;
      }
    }
    return event;
  }

  // How many units fight now, on the side that runs.
  int64_t Fights() const {
    int64_t fights = 0;
    for (size_t i = 0; i < kUnits; ++i) {
      fights += ours ? (helpers[i]->isBattle ? 1 : 0) : (plain->units[i].fighting ? 1 : 0);
    }
    return fights;
  }

  void UseOurs(bool useOurs) {
    ours = useOurs;
    for (orvessa::DungeonHangupHelper* helper : helpers) helper->SetEnabled(useOurs);
    plain->SetEnabled(!useOurs);
  }

  bench_support::CacheBenchWorld world;
  orvessa::DungeonEditHelper* layout = nullptr;
  std::array<orvessa::DungeonHangupHelper*, kUnits> helpers{};
  PlainIdleFrame* plain = nullptr;
  bool ours = true;
};

void BM_IdleFrameRatio(benchmark::State& state) {
  IdleScene scene;
  bench_support::RunFrameBlocks(
      state, [&scene](bool ours) { scene.UseOurs(ours); }, [&scene] { scene.Frame(); });
}
BENCHMARK(BM_IdleFrameRatio)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_IdleFrameAllocations(benchmark::State& state) {
  IdleScene scene;
  constexpr int kWarmFrames = 200;
  for (int i = 0; i < kWarmFrames; ++i) scene.Frame();
  int64_t quietAllocations = 0;
  int64_t eventAllocations = 0;
  int64_t quietFrames = 0;
  int64_t eventFrames = 0;
  for (auto _ : state) {
    const int64_t before = bench_support::Allocations();
    const bool event = scene.Frame();
    const int64_t made = bench_support::Allocations() - before;
    (event ? eventAllocations : quietAllocations) += made;
    ++(event ? eventFrames : quietFrames);
  }
  state.counters["quiet_frames"] = static_cast<double>(quietFrames);
  state.counters["event_frames"] = static_cast<double>(eventFrames);
  state.counters["allocs_per_quiet_frame"] =
      quietFrames ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0.0;
  state.counters["allocs_per_event_frame"] =
      eventFrames ? static_cast<double>(eventAllocations) / static_cast<double>(eventFrames) : 0.0;
}
BENCHMARK(BM_IdleFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
