// The unit monsters' frame: 100 map monsters of 6 drawn units each, made from their script
// tables as the world registry makes them (SetMonsterData, their generation routine), their
// models and units arriving through the asset cache from packed templates (the model with a
// box collider, a six-unit layout and its three effects; each unit with its sprite-sheet
// animator and its UnitMove), in one player. Half of them walk their server paths (ARMY_MOVE,
// the walk animation and the move effect; legs of 10 s at speed 100, so every monster passes a
// path point now and then), half fight (ARMY_STAY, then ARMY_STAY_BATTLE from the scripts'
// status change: stopped, the attack animation and the battle effect).
//
// BM_UnitMonsterFrameRatio: blocks of 20 frames alternate between the monsters and plain
// components doing the same by hand on the same objects (the other side is disabled), each a
// whole engine frame timed the same way. A monster frame runs every mover's tick (real-time
// delta, its flags; for a walker the arrival test, the walker step in map coordinates, the world
// point, the chase and the moving report to the monster, which takes the step's map cell, world
// position and tile and puts its model there), every unit's animator tick (no turn, fade or
// death running) and every unit's UnitMove tick (standing). The plain frame has one component
// where each mover is, doing the same delta, walk, chase and report over an array of records
// with the same transform writes, and one where each animator and each UnitMove is, making the
// same tests on plain records. "ratio" is the monsters' frame time over the plain frame's (goal:
// at most 1.5). "walking" and "plain_walking" are the walkers that moved in a block of each
// side, on average: the two sides walk as much.
//
// BM_UnitMonsterFrameAllocations: the monsters' frame once warm, over 2,000 frames (40 s: every
// walker passes three or four path points, "points_passed" in all); "allocs_per_frame" counts
// its heap allocations (goal: 0).

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/lua/KEGUITools.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "marches/MapBiologyOperation.h"
#include "marches/ProceduralMonster.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "marches/UnitMove.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "support/AllocationCounter.h"
#include "support/BenchFolders.h"
#include "support/CacheBenchWorld.h"
#include "support/FrameBlocks.h"
#include "support/PlainMapWalker.h"
#include "world/World.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMonsters = 100;
constexpr int kUnits = 6;
// Every unit of every monster.
constexpr std::size_t kAllUnits = static_cast<std::size_t>(kMonsters) * kUnits;
constexpr int kPoints = 40;
constexpr int32_t kLeg = 1000;
constexpr float kSpeed = 100.0f;
constexpr int32_t kSoldierId = 101;
constexpr int32_t kStay = 1;
constexpr int32_t kMove = 4;
constexpr int32_t kStayBattle = 1025;
constexpr const char* kModel = "prefabs/benchmonster.prefab";
constexpr const char* kUnit = "prefabs/troop/benchmonsterunit.prefab";

// Monster i walks when i is even, fights when odd.
bool Walks(int i) {
  return i % 2 == 0;
}

// Walker i's server path in map coordinates: a zigzag along x from its own row, each leg going
// 1,000 along x and 1,000 across, as a script table's "path"."postions".
std::string PathTableOf(int i) {
  std::string positions;
  const int32_t row = 100000 + i * 4000;
  for (int p = 0; p < kPoints; ++p) {
    positions += "{x = " + std::to_string(100000 + p * kLeg) +
                 ", y = " + std::to_string(row + (p % 2) * kLeg) + "},";
  }
  return "{postions = {" + positions + "}}";
}

// ---------------------------------------------------------------------------------------------
// The plain form
// ---------------------------------------------------------------------------------------------

using PlainWalker = bench_support::PlainMapWalker<kPoints>;

// A plain monster: its walk, and what the moving report keeps (map cell, world position, tile).
struct PlainMonster {
  bool walking = false;
  PlainWalker walker;
  int32_t x = 0;
  int32_t z = 0;
  engine::Vector3 world;
  orvessa::TileXZ tile;
  engine::Transform* model = nullptr;
};

// A plain unit: what its animator tests each frame (a turn, a fade, a death running) and what
// its UnitMove tests (a move running).
struct PlainUnit {
  bool turning = false;
  float fadeTarget = -1.0f;
  bool dying = false;
  bool moving = false;
};

// Counts the work each plain component did, so that none of it can be left out.
struct PlainCounts {
  int64_t steps = 0;
  int64_t unitTests = 0;
};

// Where a mover is: the real-time delta; for a walker the walk, the chase and the moving report
// (the step's map cell, its world point and tile, the model put there).
class PlainMonsterTick : public engine::Behaviour {
  ENGINE_COMPONENT(PlainMonsterTick)

 public:
  PlainMonster* monster = nullptr;
  PlainCounts* counts = nullptr;
  float lastRealtime = 0.0f;

 protected:
  void OnTick() override {
    const float dt = bench_support::MoverFrameDelta(lastRealtime);
    PlainMonster& m = *monster;
    if (!m.walking) return;
    const engine::Vector3 moved = m.walker.Step(dt, kSpeed);
    const orvessa::MapCoord coord = orvessa::World::Pos2Coord(moved);
    m.x = coord.x;
    m.z = coord.y;
    m.world = orvessa::World::Coord2Pos(coord.x, coord.y, 0);
    m.tile = orvessa::World::Pos2TileXZ(m.world.x, m.world.z);
    m.model->SetLocalPosition(m.world);
    ++counts->steps;
  }
};

const engine::TypeInfo& PlainMonsterTick::StaticType() {
  static const engine::TypeInfo type("PlainMonsterTick", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainMonsterTick>(); });
  return type;
}

// Where a unit's animator is: nothing turns, fades or dies, so nothing more is done.
class PlainAnimatorTick : public engine::Behaviour {
  ENGINE_COMPONENT(PlainAnimatorTick)

 public:
  PlainUnit* unit = nullptr;
  PlainCounts* counts = nullptr;

 protected:
  void OnTick() override {
    const PlainUnit& u = *unit;
    if (!u.turning && u.fadeTarget < 0.0f && !u.dying) return;
    ++counts->unitTests;
  }
};

const engine::TypeInfo& PlainAnimatorTick::StaticType() {
  static const engine::TypeInfo type("PlainAnimatorTick", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainAnimatorTick>(); });
  return type;
}

// Where a unit's UnitMove is: the unit stands.
class PlainUnitMoveTick : public engine::Behaviour {
  ENGINE_COMPONENT(PlainUnitMoveTick)

 public:
  PlainUnit* unit = nullptr;
  PlainCounts* counts = nullptr;

 protected:
  void OnTick() override {
    if (!unit->moving) return;
    ++counts->unitTests;
  }
};

const engine::TypeInfo& PlainUnitMoveTick::StaticType() {
  static const engine::TypeInfo type("PlainUnitMoveTick", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainUnitMoveTick>(); });
  return type;
}

// ---------------------------------------------------------------------------------------------
// The scene
// ---------------------------------------------------------------------------------------------

struct MonsterScene : bench_support::CacheBenchWorld {
  MonsterScene() : CacheBenchWorld("unit-monsters-bench") {
    packed = Pack();
    AddCache();
    orvessa::TroopsMgr::ResetStatics();
    auto* manager = engine::SceneObject::Create("WorldScene")->AddComponent<orvessa::TroopsMgr>();
    manager->TroopsRoot =
        engine::Ref<engine::Transform>(engine::SceneObject::Create("TroopsRoot")->GetTransform());
    manager->monsterUnitPrefabPathDict[kSoldierId] = "benchmonsterunit";
    // The player's own id: the monsters (whose data has none) show the others' battle effect.
    manager->PID = "p1";
    if (!packed) return;
    // The units are built only for a script table with "data"."cfg".
    const lua::LuaTable script = lua.DoString("return {data = {cfg = {}}}")[0].AsTable();
    const int64_t now = orvessa::KEGUITools::GetServerTime();
    for (int i = 0; i < kMonsters; ++i) {
      const std::string keys =
          Walks(i) ? "status = " + std::to_string(kMove) + ", speed = " + std::to_string(kSpeed) +
                         ", startTime = " + std::to_string(now) + ", path = " + PathTableOf(i)
                   : "status = " + std::to_string(kStay) + ", direction = 90";
      const lua::LuaTable param = lua.DoString("return {info = {x = " + std::to_string(100000) +
                                               ", y = " + std::to_string(100000 + i * 4000) +
                                               "}, model = 'BenchMonster', " + keys + "}")[0]
                                      .AsTable();
      auto monster = std::make_shared<orvessa::ProceduralMonster>();
      monster->SetMonsterData(i + 1, param, script);
      engine::Routine routine = monster->Generate();
      routine.RunToEnd(3);
      monsters.push_back(monster);
    }
    for (int frame = 0; frame < 200 && Ready() < kMonsters; ++frame) Step();
    // The fighters' status from the scripts: they stop and attack.
    for (int i = 0; i < kMonsters; ++i) {
      if (!Walks(i)) monsters[static_cast<size_t>(i)]->ChangedStatus(kStayBattle, false);
    }
    // The units' fade-in and first turns end.
    for (int frame = 0; frame < 50; ++frame) Step();
    plainMonsters = std::make_unique<std::array<PlainMonster, kMonsters>>();
    plainUnits = std::make_unique<std::array<PlainUnit, kAllUnits>>();
    for (int i = 0; i < kMonsters && Ready() == kMonsters; ++i) AddPlainSide(i);
  }
  ~MonsterScene() {
    for (const std::shared_ptr<orvessa::ProceduralMonster>& monster : monsters) monster->Destroy();
    orvessa::TroopsMgr::ResetStatics();
  }

  bool Pack() {
    const fs::path source = root / "source";
    fs::create_directories(source / "prefabs" / "troop");
    std::string layout;
    for (int u = 0; u < kUnits; ++u) {
      const int row = u / 3;
      const int column = u % 3;
      layout += (u ? ", " : "") + std::string(R"({"id": )") + std::to_string(kSoldierId) +
                R"(, "lod1_row": )" + std::to_string(row) + R"(, "lod1_column": )" +
                std::to_string(column) + R"(, "lod1_localPosition": [)" +
                std::to_string(column - 1) + ", 0, " + std::to_string(-row) + "]}";
    }
    std::ofstream(source / kModel)
        << R"({"format": 1, "root": {"name": "BenchMonster", "components": [)"
        << R"({"type": "BoxCollider"}, {"type": "MonsterFormation", "fields": {)"
        << R"("monsterFormationConfig": {"monsterUnitPositionConfigs": [)" << layout
        << R"(]}}}], "children": [{"name": "Effects", "children": [)"
        << R"({"name": "Move", "active": false}, {"name": "Battle1", "active": false},)"
        << R"( {"name": "Battle2", "active": false}]}, {"name": "Body", "active": false}]}})";
    std::ofstream(source / kUnit)
        << R"({"format": 1, "root": {"name": "Unit", "components": [)"
        << R"({"type": "TexSheetAnimBehaviour"}, {"type": "UnitMove"}], "children": [)"
        << R"({"name": "Body", "components": [{"type": "SpriteRenderer"},)"
        << R"( {"type": "TexSheetUnitDefine", "fields": {"spritesNomal": [null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null],)"
        << R"( "animationDefine": [[0, 0], [1, 1], [2, 2], [3, 3]]}}]}]}})";
    std::ofstream(source / "pack.json")
        << R"({"bundles": [{"name": ")" << kModel << R"(", "files": [")" << kModel
        << R"("]}, {"name": ")" << kUnit << R"(", "files": [")" << kUnit << R"("]}]})";
    return bench_support::PackIntoStreaming(source, root);
  }

  // Monster i's plain records and components, beside its mover, animators and UnitMoves.
  void AddPlainSide(int i) {
    const orvessa::ProceduralMonster& monster = *monsters[static_cast<size_t>(i)];
    orvessa::MapBiologyOperation* mover = monster.mboScript.Get();
    engine::SceneObject* model = monster.ItemObj();
    if (!mover || !model) return;
    movers.push_back(mover);
    PlainMonster& plain = (*plainMonsters)[static_cast<size_t>(i)];
    plain.model = model->GetTransform();
    plain.walking = mover->IsMove && mover->Points && mover->Points->size() == kPoints;
    if (plain.walking) {
      PlainWalker& walker = plain.walker;
      walker.transform = plain.model;
      for (size_t p = 0; p < kPoints; ++p) walker.points[p] = (*mover->Points)[p];
      const engine::Vector3 here = walker.transform->Position();
      walker.index = 1;
      while (walker.index + 1 < kPoints &&
             (here - walker.points[static_cast<size_t>(walker.index - 1)]).SqrMagnitude() >=
                 (walker.points[static_cast<size_t>(walker.index)] -
                  walker.points[static_cast<size_t>(walker.index - 1)])
                     .SqrMagnitude()) {
        ++walker.index;
      }
      walker.coord = bench_support::CoordOf(here);
      walker.goal = bench_support::CoordOf(walker.points[static_cast<size_t>(walker.index)]);
    }
    auto* tick = model->AddComponent<PlainMonsterTick>();
    tick->monster = &plain;
    tick->counts = &counts;
    tick->SetEnabled(false);
    plainMonsterTicks.push_back(tick);
    const std::vector<engine::Ref<orvessa::TroopsUnit>>& units = monster.GetTroopsUnits();
    for (size_t u = 0; u < units.size() && u < kUnits; ++u) {
      orvessa::TroopsUnit* unit = units[u].Get();
      if (!unit) continue;
      PlainUnit& plainUnit = (*plainUnits)[static_cast<size_t>(i * kUnits) + u];
      engine::SceneObject* object = unit->GetSceneObject();
      if (orvessa::TexSheetAnimBehaviour* animator = unit->tsAnimBehaviour.Get()) {
        animators.push_back(animator);
        auto* animatorTick = object->AddComponent<PlainAnimatorTick>();
        animatorTick->unit = &plainUnit;
        animatorTick->counts = &counts;
        animatorTick->SetEnabled(false);
        plainAnimatorTicks.push_back(animatorTick);
      }
      if (orvessa::UnitMove* move = unit->unitMove.Get()) {
        unitMoves.push_back(move);
        auto* moveTick = object->AddComponent<PlainUnitMoveTick>();
        moveTick->unit = &plainUnit;
        moveTick->counts = &counts;
        moveTick->SetEnabled(false);
        plainUnitMoveTicks.push_back(moveTick);
      }
    }
  }

  int Ready() const {
    int ready = 0;
    for (const auto& monster : monsters) ready += monster->ReadyState();
    return ready;
  }
  int Walking() const {
    int walking = 0;
    for (const orvessa::MapBiologyOperation* mover : movers) walking += mover->IsMove;
    return walking;
  }
  int Fighting() const {
    int fighting = 0;
    for (const auto& monster : monsters) {
      fighting += monster->ReadyState() && monster->troopsData() &&
                  monster->troopsData()->status == kStayBattle;
    }
    return fighting;
  }
  // Where the walkers' models stand, to tell which of them moved.
  std::vector<engine::Vector3> WalkerPlaces() const {
    std::vector<engine::Vector3> places;
    for (const PlainMonster& plain : *plainMonsters) {
      if (plain.walking) places.push_back(plain.model->Position());
    }
    return places;
  }
  static int Moved(const std::vector<engine::Vector3>& before,
                   const std::vector<engine::Vector3>& after) {
    int moved = 0;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
      moved += (after[i] - before[i]).SqrMagnitude() > 0.0f;
    }
    return moved;
  }
  // The units playing their status's animation (walk for the walkers, attack for the fighters)
  // under a monster showing the status's effect.
  int AnimatedUnits() const {
    int animated = 0;
    for (size_t i = 0; i < monsters.size(); ++i) {
      const orvessa::ProceduralMonster& monster = *monsters[i];
      const bool walks = Walks(static_cast<int>(i));
      const engine::SceneObject* effect =
          walks ? monster.moveEffect.Get() : monster.battleEffect2.Get();
      if (!effect || !effect->ActiveSelf()) continue;
      const auto wanted =
          walks ? orvessa::EnumTexSheetAnimType::Walk : orvessa::EnumTexSheetAnimType::Attack;
      for (const engine::Ref<orvessa::TroopsUnit>& unit : monster.GetTroopsUnits()) {
        const orvessa::TexSheetAnimBehaviour* animator =
            unit ? unit->tsAnimBehaviour.Get() : nullptr;
        animated += animator && animator->CurAnimType() == wanted;
      }
    }
    return animated;
  }
  bool Complete() const {
    return packed && movers.size() == kMonsters && animators.size() == kAllUnits &&
           unitMoves.size() == kAllUnits && Walking() == kMonsters / 2 &&
           Fighting() == kMonsters / 2 && AnimatedUnits() == kMonsters * kUnits;
  }

  void UseMonsters(bool on) {
    for (orvessa::MapBiologyOperation* mover : movers) mover->SetEnabled(on);
    for (orvessa::TexSheetAnimBehaviour* animator : animators) animator->SetEnabled(on);
    for (orvessa::UnitMove* move : unitMoves) move->SetEnabled(on);
    for (PlainMonsterTick* tick : plainMonsterTicks) tick->SetEnabled(!on);
    for (PlainAnimatorTick* tick : plainAnimatorTicks) tick->SetEnabled(!on);
    for (PlainUnitMoveTick* tick : plainUnitMoveTicks) tick->SetEnabled(!on);
  }

  bool packed = false;
  lua::LuaState lua;
  std::vector<std::shared_ptr<orvessa::ProceduralMonster>> monsters;
  std::vector<orvessa::MapBiologyOperation*> movers;
  std::vector<orvessa::TexSheetAnimBehaviour*> animators;
  std::vector<orvessa::UnitMove*> unitMoves;
  std::unique_ptr<std::array<PlainMonster, kMonsters>> plainMonsters;
  std::unique_ptr<std::array<PlainUnit, kAllUnits>> plainUnits;
  std::vector<PlainMonsterTick*> plainMonsterTicks;
  std::vector<PlainAnimatorTick*> plainAnimatorTicks;
  std::vector<PlainUnitMoveTick*> plainUnitMoveTicks;
  PlainCounts counts;
};

void BM_UnitMonsterFrameRatio(benchmark::State& state) {
  MonsterScene scene;
  if (!scene.Complete()) {
    state.SkipWithError("the monsters did not arrive, walk or fight");
    return;
  }
  bench_support::FrameBlocks blocks;
  // The walkers that moved in a block of each side: a side's places at the end of a block
  // against those at the end of its block before (both sides walk the same paths at the same
  // speed, so the other side's places would hide a walk). A side switch ends the other side's
  // block; each side's first block only gives its starting places.
  struct SideWalks {
    std::vector<engine::Vector3> lastEnd;
    int64_t walked = 0;
    int64_t blocks = 0;
    double PerBlock() const {
      return blocks > 0 ? static_cast<double>(walked) / static_cast<double>(blocks) : 0.0;
    }
  };
  SideWalks our;
  SideWalks plain;
  bool anySide = false;
  const auto useSide = [&](bool ours) {
    std::vector<engine::Vector3> now = scene.WalkerPlaces();
    if (anySide) {
      SideWalks& ended = ours ? plain : our;
      if (!ended.lastEnd.empty()) {
        ended.walked += MonsterScene::Moved(ended.lastEnd, now);
        ++ended.blocks;
      }
      ended.lastEnd = std::move(now);
    }
    anySide = true;
    scene.UseMonsters(ours);
  };
  const auto step = [&scene] { scene.Step(); };
  for (auto _ : state) blocks.Round(useSide, step, step);
  useSide(false);
  blocks.Report(state);
  state.counters["walking"] = our.PerBlock();
  state.counters["plain_walking"] = plain.PerBlock();
  state.counters["fighting"] = scene.Fighting();
  state.counters["animated_units"] = scene.AnimatedUnits();
  benchmark::DoNotOptimize(scene.counts.steps);
  benchmark::DoNotOptimize(scene.counts.unitTests);
}
BENCHMARK(BM_UnitMonsterFrameRatio)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_UnitMonsterFrameAllocations(benchmark::State& state) {
  MonsterScene scene;
  if (!scene.Complete()) {
    state.SkipWithError("the monsters did not arrive, walk or fight");
    return;
  }
  for (int i = 0; i < 100; ++i) scene.Step();
  // The walkers' next path points after the last frame: a frame that changed one passed a point.
  std::vector<engine::Vector3> nextPoints(scene.movers.size());
  auto countPassed = [&scene, &nextPoints] {
    int passed = 0;
    for (size_t i = 0; i < nextPoints.size(); ++i) {
      const engine::Vector3 next = scene.movers[i]->GetNextMovePoint();
      passed += !(next == nextPoints[i]);
      nextPoints[i] = next;
    }
    return passed;
  };
  countPassed();
  int64_t allocations = 0;
  int64_t passed = 0;
  for (auto _ : state) {
    const int64_t before = bench_support::Allocations();
    scene.Step();
    allocations += bench_support::Allocations() - before;
    passed += countPassed();
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["points_passed"] = static_cast<double>(passed);
  state.counters["walking"] = scene.Walking();
}
BENCHMARK(BM_UnitMonsterFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
