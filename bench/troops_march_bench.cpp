// The marches' frame: 200 own marches of 20 drawn units each, walking their server paths in one
// player. Each march is the real march class made ready the way its generation makes it: a root
// object with a box collider, the mover and the node component set up by the march's own root
// step, then one unit object per formation record (each with its UnitMove) made into a drawn
// unit by the march's own unit step, and the march's completion, which walks the rest of its
// path from its server-time position. The marches are registered with the march manager, whose
// per-frame tick runs its pacing queue. A path is a zigzag of 30 points (segments of about 14 s
// at speed 100, turning 90 degrees at each point); every march turns toward each point it
// starts to walk to (AutoCalculateDirection), so its units walk to their turned formation
// places through their UnitMoves for some seconds after every point. The marches start at
// different places along their paths, so turns are spread over the frames.
//
// BM_MarchFrameRatio: blocks of 20 frames alternate between the marches and plain components
// doing the same work by hand over arrays, in the same player and on the same transforms (the
// other side is disabled), each a whole engine frame timed the same way. A march frame runs
// every mover's step (real-time delta, arrival test, walker step in map coordinates, world
// point, chase, the moving report to the march, which takes the step's map coordinates and
// tile), every unit's UnitMove (a moving one reads its speed, steps toward its place and, on
// arrival, reports to the march, whose farthest-moving unit plays the status animation again on
// every unit), the turn at each path point (heading, tolerance, each unit's turned place, its
// walk animation and the farthest-unit record), and the manager's tick (queue size, queue test,
// the primary-pointer test). The plain frame has one component where each mover is, one where
// each UnitMove is and one where the manager is, and does the same arithmetic over arrays of
// marches and units with the same transform writes. "ratio" is the march frame's time over the
// plain frame's (goal: at most 2). "moving_units" and "plain_moving_units" are the units moving
// at the end of a block, on average, on each side: the two sides walk as much.
//
// BM_MarchFrameAllocations: the march frame once warm, over 2,000 frames (40 s, every march
// turning two or three times); "allocs_per_frame" counts its heap allocations per frame over
// all of them, "allocs_per_walking_frame" over the frames in which no march turned, and
// "allocs_per_turn" what the frames with turns made, per march turn (goal: 0 for all three).

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/lua/KEGUITools.h"
#include "marches/MapBiologyNodeHelper.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsData.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "marches/TroopsUnitData.h"
#include "marches/UnitMove.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/engine/time/Time.h"
#include "support/AllocationCounter.h"
#include "support/FrameBlocks.h"
#include "support/PlainMapWalker.h"
#include "world/World.h"

namespace orvessa {

// The bench's way to the registry: a ready march is registered under its id as a creation
// registers it.
struct TroopsMgrSettingsAccess {
  static void Register(TroopsMgr& manager, int64_t id, std::shared_ptr<TroopsItem> march) {
    manager.m_troopsItemDict[id] = std::move(march);
  }
};

}  // namespace orvessa

namespace {

constexpr int kMarches = 200;
constexpr int kUnits = 20;
constexpr int kColumns = 5;
constexpr int kPoints = 30;
constexpr int32_t kLeg = 1000;
constexpr float kSpeed = 100.0f;
constexpr double kFrame = 0.02;
constexpr float kUnitSpacing = 0.8f;
constexpr const char* kOwner = "p1";

// The march base's rule for a turn that is too small to make, and its normalising of a heading.
bool DiffersByADegree(float a, float b) {
  return std::fabs(a - b) >= 1.0f;
}

// The heading from one world point to another, as the marches compute it.
float HeadingOf(const engine::Vector3& from, const engine::Vector3& to) {
  const engine::Vector3 direction = to - from;
  if (!std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(direction.z)) {
    return 0.0f;
  }
  const float angle = engine::Vector3::Angle(engine::Vector3::Forward(), direction);
  if (angle == 0.0f) return 0.0f;
  float heading = direction.x >= 0.0f ? angle : -angle;
  if (heading < 0.0f) heading += 360.0f;
  if (heading == 360.0f) heading = 0.0f;
  return heading;
}

// A formation offset turned by a heading in degrees, as the drawn units turn their places.
engine::Vector3 TurnedOffset(float direction, const engine::Vector3& offset) {
  const float radians = direction * 3.1415927f / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(-radians);
  return {c * offset.x - s * offset.z, 0.0f, s * offset.x + c * offset.z};
}

using bench_support::CoordOf;

// March i's server path in map coordinates: a zigzag along x from its own row, each leg going
// 1,000 along x and 1,000 across.
std::shared_ptr<orvessa::MapBiologyData::Path> ServerPathOf(int i) {
  auto path = std::make_shared<orvessa::MapBiologyData::Path>();
  const float row = static_cast<float>(100000 + i * 4000);
  for (int p = 0; p < kPoints; ++p) {
    path->emplace_back(static_cast<float>(100000 + p * kLeg),
                       row + static_cast<float>((p % 2) * kLeg));
  }
  return path;
}

// Unit u's formation record: the hero at row 0, then rows of five soldiers behind it.
std::shared_ptr<orvessa::TroopsUnitData> RecordOf(int u) {
  auto record = std::make_shared<orvessa::TroopsUnitData>();
  record->row = u == 0 ? 0 : 1 + (u - 1) / kColumns;
  record->column = u == 0 ? 0 : (u - 1) % kColumns;
  record->index = u == 0 ? 0 : record->column;
  record->soldierNum = u == 0 ? 0 : 10;
  const float x = u == 0 ? 0.0f : (static_cast<float>(record->column) - 2.0f) * kUnitSpacing;
  record->position =
      record->initPosition = {x, 0.0f, -static_cast<float>(record->row) * kUnitSpacing};
  return record;
}

// The real march with the steps of its generation reachable, so that a bench can make it ready
// from objects it builds itself instead of templates from the asset cache.
class BenchMarch : public orvessa::TroopsItem {
 public:
  using MapBiology::troopsUnits;
  using TroopsItem::DoCreateTroopObj;
  using TroopsItem::DoCreateTroopUnit;
  using TroopsItem::OnTroopUnitCreateOver;
  void SetId(int64_t id) { _id = id; }
};

// ---------------------------------------------------------------------------------------------
// The plain form
// ---------------------------------------------------------------------------------------------

struct PlainUnit {
  engine::Transform* transform = nullptr;
  engine::Vector3 home;
  engine::Vector3 place;
  engine::Vector3 target;
  int32_t formationIndex = 0;
  int32_t anim = 0;
  bool moving = false;
};

struct PlainMarch {
  engine::Transform* transform = nullptr;
  std::array<engine::Vector3, kPoints> points{};
  int32_t index = 1;
  engine::Vector2 coord;
  engine::Vector2 goal;
  float direction = 0.0f;
  float lastTurn = 0.0f;
  int32_t x = 0;
  int32_t z = 0;
  engine::Vector3 world;
  orvessa::TileXZ tile;
  float farthestDistance = 0.0f;
  int32_t farthestIndex = -1;
  std::array<PlainUnit, kUnits> units{};
};

// What every plain component reads: the unit speed (read per step, as a UnitMove reads its
// march manager's) and the count of steps, so that no side's work can be left out.
struct PlainShared {
  float unitSpeed = 1.0f;
  int64_t steps = 0;
};

constexpr int32_t kWalkAnim = 2;

// The plain form of a march's turn: the heading rule, each unit's turned place, its walk
// animation and the farthest-unit record.
void PlainTurn(PlainMarch& march, const engine::Vector3& from, const engine::Vector3& to) {
  float heading = HeadingOf(from, to);
  if (heading <= 0.0f) {
    heading = 0.0f;
  } else if (heading >= 360.0f) {
    heading = std::fmod(heading, 360.0f);
  }
  if (!DiffersByADegree(heading, march.direction) || !DiffersByADegree(heading, march.lastTurn)) {
    return;
  }
  march.lastTurn = heading;
  march.direction = heading;
  for (PlainUnit& unit : march.units) {
    unit.target = TurnedOffset(heading, unit.home);
    unit.place = unit.target;
    unit.anim = kWalkAnim;
    const float distance = engine::Vector3::Distance(unit.transform->LocalPosition(), unit.target);
    if (distance >= march.farthestDistance) {
      march.farthestDistance = distance;
      march.farthestIndex = unit.formationIndex;
    }
    unit.moving = true;
  }
}

// Where a mover is: the march's walk, its turns at the path points and its moving report.
class PlainMarchTick : public engine::Behaviour {
  ENGINE_COMPONENT(PlainMarchTick)

 public:
  PlainMarch* march = nullptr;
  PlainShared* shared = nullptr;
  float lastRealtime = 0.0f;

 protected:
  void OnTick() override {
    const float dt = bench_support::MoverFrameDelta(lastRealtime);
    PlainMarch& m = *march;
    engine::Vector3 position = m.transform->Position();
    const engine::Vector3& next = m.points[static_cast<size_t>(m.index)];
    const engine::Vector3& before = m.points[static_cast<size_t>(m.index - 1)];
    if ((position - next).SqrMagnitude() <= 0.01f ||
        (position - before).SqrMagnitude() >= (next - before).SqrMagnitude()) {
      if (m.index + 1 < kPoints) {
        ++m.index;
        m.coord = CoordOf(position);
        m.goal = CoordOf(m.points[static_cast<size_t>(m.index)]);
        PlainTurn(m, position, m.points[static_cast<size_t>(m.index)]);
      }
    }
    m.coord += (m.goal - m.coord).Normalized() * (dt * kSpeed);
    const engine::Vector3 target = orvessa::World::Coord2Pos(static_cast<int32_t>(m.coord.x),
                                                             static_cast<int32_t>(m.coord.y), 0);
    const float gap = engine::Vector3::Distance(position, target);
    float chase = gap > 0.1f ? 3.0f * gap : kSpeed;
    if (chase <= 1.5f) chase = kSpeed;
    position = engine::Vector3::MoveTowards(position, target, dt * chase);
    m.transform->SetPosition(position);
    // The moving report: the step's map coordinates, their world point and tile.
    const orvessa::MapCoord coord = orvessa::World::Pos2Coord(position);
    m.x = coord.x;
    m.z = coord.y;
    m.world = orvessa::World::Coord2Pos(coord.x, coord.y, 0);
    m.tile = orvessa::World::Pos2TileXZ(m.world.x, m.world.z);
    ++shared->steps;
  }
};

const engine::TypeInfo& PlainMarchTick::StaticType() {
  static const engine::TypeInfo type("PlainMarchTick", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainMarchTick>(); });
  return type;
}

// Where a UnitMove is: the unit's step toward its place and the farthest-unit rule on arrival.
class PlainUnitTick : public engine::Behaviour {
  ENGINE_COMPONENT(PlainUnitTick)

 public:
  PlainMarch* march = nullptr;
  PlainUnit* unit = nullptr;
  PlainShared* shared = nullptr;

 protected:
  void OnTick() override {
    PlainUnit& u = *unit;
    if (!u.moving) return;
    const float step = shared->unitSpeed * engine::Time::DeltaTime();
    const engine::Vector3 moved =
        engine::Vector3::MoveTowards(u.transform->LocalPosition(), u.target, step);
    u.transform->SetLocalPosition(moved);
    ++shared->steps;
    if (moved.x != u.target.x || moved.z != u.target.z) return;
    u.moving = false;
    u.place = moved;
    u.transform->SetLocalPosition(moved);
    PlainMarch& m = *march;
    if (u.formationIndex != m.farthestIndex) return;
    m.farthestDistance = 0.0f;
    m.farthestIndex = -1;
    for (PlainUnit& other : m.units) other.anim = kWalkAnim;
  }
};

const engine::TypeInfo& PlainUnitTick::StaticType() {
  static const engine::TypeInfo type("PlainUnitTick", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainUnitTick>(); });
  return type;
}

// Where the march manager is: its pacing queue and the primary-pointer test.
class PlainPacingTick : public engine::Behaviour {
  ENGINE_COMPONENT(PlainPacingTick)

 public:
  std::deque<int64_t> queue;
  int32_t queued = 0;
  float lastTimer = 0.0f;
  int64_t presses = 0;

 protected:
  void OnTick() override {
    queued = static_cast<int32_t>(queue.size());
    if (!queue.empty()) {
      const float now = engine::Time::RealtimeSinceStartup();
      if (now - lastTimer > 0.01f) {
        lastTimer = now;
        queue.pop_front();
      }
    }
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::TouchCount() > 0) ++presses;
  }
};

const engine::TypeInfo& PlainPacingTick::StaticType() {
  static const engine::TypeInfo type("PlainPacingTick", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainPacingTick>(); });
  return type;
}

// ---------------------------------------------------------------------------------------------
// The scene
// ---------------------------------------------------------------------------------------------

engine::SceneObject* MakeChild(const char* name, engine::SceneObject* parent) {
  engine::SceneObject* object = engine::SceneObject::Create(name);
  object->GetTransform()->SetParent(parent->GetTransform(), false);
  return object;
}

struct MarchScene {
  MarchScene()
      : clock(std::make_shared<engine::ManualClockSource>()),
        player(engine::PlayerOptions{clock, kFrame}) {
    orvessa::TroopsMgr::ResetStatics();
    // The march scene's layout: the manager, its second child the parent of the templates.
    engine::SceneObject* root = engine::SceneObject::Create("Marches");
    MakeChild("Zero", root);
    engine::SceneObject* unitRoot = MakeChild("UnitRoot", root);
    MakeChild("unitObj", unitRoot);
    MakeChild("TroopsObj", unitRoot);
    manager = root->AddComponent<orvessa::TroopsMgr>();
    manager->PID = kOwner;
    pacing = root->AddComponent<PlainPacingTick>();
    pacing->SetEnabled(false);
    shared.unitSpeed = manager->UnitMoveSpeed;

    plainMarches = std::make_unique<std::array<PlainMarch, kMarches>>();
    const int64_t now = orvessa::KEGUITools::GetServerTime();
    for (int i = 0; i < kMarches; ++i) AddMarch(i, now);
    Step();  // every mover and UnitMove has started
  }

  ~MarchScene() {
    marches.clear();
    for (engine::SceneObject* object : engine::SceneManager::GetActiveScene().GetRootObjects()) {
      engine::DestroyImmediate(object);
    }
    orvessa::TroopsMgr::ResetStatics();
  }

  void AddMarch(int i, int64_t now) {
    const int64_t id = 1000 + i;
    auto data = std::make_shared<orvessa::TroopsData>();
    data->id = id;
    data->status = 4;
    data->speed = kSpeed;
    data->pid = kOwner;
    data->luaPath = ServerPathOf(i);
    // Started 3 to 17 s ago: the marches stand at different places along their first legs.
    data->startTime = now - 3000 - (static_cast<int64_t>(i) * 70);
    data->SetAllData(std::make_shared<orvessa::TroopsData::ArmyDict>());

    auto march = std::make_shared<BenchMarch>();
    march->SetId(id);
    march->SetUnitType(orvessa::UnitType::Troop);
    march->SetTroopsData(data);
    march->AutoCalculateDirection = true;
    const engine::Vector2 start = data->luaPath->front();
    march->SetPos(static_cast<int32_t>(start.x), static_cast<int32_t>(start.y));
    for (const engine::Vector2& point : *data->luaPath) {
      march->pathPoints.push_back(orvessa::World::Coord2Pos(static_cast<int32_t>(point.x),
                                                            static_cast<int32_t>(point.y), 0));
    }

    // The root as the march-root template has it.
    engine::SceneObject* rootObject = engine::SceneObject::Create("TroopsRoot");
    rootObject->AddComponent<engine::BoxCollider>();
    auto* mover = rootObject->AddComponent<orvessa::MapBiologyOperation>();
    auto* nodes = rootObject->AddComponent<orvessa::MapBiologyNodeHelper>();
    nodes->nodeChild = engine::Ref<engine::SceneObject>(MakeChild("Units", rootObject));
    nodes->nodeText = engine::Ref<engine::SceneObject>(MakeChild("Name", rootObject));
    MakeChild("Tail", rootObject);
    // The root step without units (as for a kind that makes none), then the units of the
    // records by the march's own unit step, then the completion.
    march->SetUnitType(orvessa::UnitType::None);
    march->DoCreateTroopObj(rootObject, false);
    march->SetUnitType(orvessa::UnitType::Troop);
    auto counter = std::make_shared<int32_t>(0);
    for (int u = 0; u < kUnits; ++u) {
      engine::SceneObject* unitObject = engine::SceneObject::Create("Unit");
      MakeChild("Sprite", unitObject);
      unitMoves.push_back(unitObject->AddComponent<orvessa::UnitMove>());
      march->DoCreateTroopUnit(unitObject, RecordOf(u), engine::Vector3::One(), true, counter);
    }
    march->OnTroopUnitCreateOver(nullptr);
    orvessa::TroopsMgrSettingsAccess::Register(*manager, id, march);
    movers.push_back(mover);

    // The plain march on the same transforms, from where the march stands now.
    PlainMarch& plain = (*plainMarches)[static_cast<size_t>(i)];
    plain.transform = rootObject->GetTransform();
    for (int p = 0; p < kPoints; ++p) {
      plain.points[static_cast<size_t>(p)] = march->pathPoints[static_cast<size_t>(p)];
    }
    const engine::Vector3 here = plain.transform->Position();
    plain.index = 1;
    while (plain.index + 1 < kPoints &&
           (here - plain.points[static_cast<size_t>(plain.index - 1)]).SqrMagnitude() >=
               (plain.points[static_cast<size_t>(plain.index)] -
                plain.points[static_cast<size_t>(plain.index - 1)])
                   .SqrMagnitude()) {
      ++plain.index;
    }
    plain.coord = CoordOf(here);
    plain.goal = CoordOf(plain.points[static_cast<size_t>(plain.index)]);
    plain.direction = plain.lastTurn = data->direction;
    auto* marchTick = rootObject->AddComponent<PlainMarchTick>();
    marchTick->march = &plain;
    marchTick->shared = &shared;
    marchTick->SetEnabled(false);
    plainMarchTicks.push_back(marchTick);
    for (int u = 0; u < kUnits; ++u) {
      orvessa::TroopsUnit* unit = march->troopsUnits[static_cast<size_t>(u)].Get();
      PlainUnit& plainUnit = plain.units[static_cast<size_t>(u)];
      plainUnit.transform = unit->GetTransform();
      plainUnit.home = unit->init_position;
      plainUnit.place = plainUnit.target = unit->src_position;
      plainUnit.formationIndex = unit->troopsUnitData->formationIndex;
      auto* unitTick = unit->GetSceneObject()->AddComponent<PlainUnitTick>();
      unitTick->march = &plain;
      unitTick->unit = &plainUnit;
      unitTick->shared = &shared;
      unitTick->SetEnabled(false);
      plainUnitTicks.push_back(unitTick);
    }
    marches.push_back(std::move(march));
  }

  void Step() {
    clock->AdvanceMonotonic(kFrame);
    player.Step();
  }

  // Which side does the frame's work.
  void UseMarches(bool on) {
    manager->SetEnabled(on);
    pacing->SetEnabled(!on);
    for (orvessa::MapBiologyOperation* mover : movers) mover->SetEnabled(on);
    for (orvessa::UnitMove* move : unitMoves) move->SetEnabled(on);
    for (PlainMarchTick* tick : plainMarchTicks) tick->SetEnabled(!on);
    for (PlainUnitTick* tick : plainUnitTicks) tick->SetEnabled(!on);
  }

  int Walking() const {
    int walking = 0;
    for (const orvessa::MapBiologyOperation* mover : movers) walking += mover->IsMove;
    return walking;
  }
  int MovingUnits() const {
    int moving = 0;
    for (const orvessa::UnitMove* move : unitMoves) moving += move->isMove;
    return moving;
  }
  int PlainMovingUnits() const {
    int moving = 0;
    for (const PlainMarch& march : *plainMarches) {
      for (const PlainUnit& unit : march.units) moving += unit.moving;
    }
    return moving;
  }

  std::shared_ptr<engine::ManualClockSource> clock;
  engine::Player player;
  orvessa::TroopsMgr* manager = nullptr;
  PlainPacingTick* pacing = nullptr;
  PlainShared shared;
  std::vector<std::shared_ptr<BenchMarch>> marches;
  std::vector<orvessa::MapBiologyOperation*> movers;
  std::vector<orvessa::UnitMove*> unitMoves;
  std::unique_ptr<std::array<PlainMarch, kMarches>> plainMarches;
  std::vector<PlainMarchTick*> plainMarchTicks;
  std::vector<PlainUnitTick*> plainUnitTicks;
};

void BM_MarchFrameRatio(benchmark::State& state) {
  MarchScene scene;
  bench_support::FrameBlocks blocks;
  int64_t movingUnits = 0;
  int64_t plainMovingUnits = 0;
  const auto step = [&scene] { scene.Step(); };
  for (auto _ : state) {
    blocks.Round(
        [&](bool ours) {
          // Switching to our side ends the plain block: count what walked in it.
          if (ours) plainMovingUnits += scene.PlainMovingUnits();
          scene.UseMarches(ours);
        },
        step, step);
    movingUnits += scene.MovingUnits();
  }
  const auto iterations = static_cast<double>(state.iterations());
  blocks.Report(state);
  state.counters["walking"] = scene.Walking();
  state.counters["moving_units"] = static_cast<double>(movingUnits) / iterations;
  state.counters["plain_moving_units"] = static_cast<double>(plainMovingUnits) / iterations;
  benchmark::DoNotOptimize(scene.shared.steps);
}
BENCHMARK(BM_MarchFrameRatio)->Unit(benchmark::kMicrosecond)->Iterations(150);

void BM_MarchFrameAllocations(benchmark::State& state) {
  MarchScene scene;
  for (int i = 0; i < 100; ++i) scene.Step();
  // The marches' headings after the last frame: a frame that changed one had a turn in it.
  std::vector<float> directions(kMarches);
  auto countTurns = [&scene, &directions] {
    int turns = 0;
    for (size_t i = 0; i < directions.size(); ++i) {
      const float direction = scene.marches[i]->troopsData()->direction;
      turns += direction != directions[i];
      directions[i] = direction;
    }
    return turns;
  };
  countTurns();
  int64_t allocations = 0;
  int64_t walkingFrames = 0;
  int64_t walkingFrameAllocations = 0;
  int64_t turns = 0;
  for (auto _ : state) {
    const int64_t before = bench_support::Allocations();
    scene.Step();
    const int64_t made = bench_support::Allocations() - before;
    allocations += made;
    const int turned = countTurns();
    turns += turned;
    if (turned == 0) {
      ++walkingFrames;
      walkingFrameAllocations += made;
    }
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["walking_frames"] = static_cast<double>(walkingFrames);
  state.counters["allocs_per_walking_frame"] =
      walkingFrames > 0
          ? static_cast<double>(walkingFrameAllocations) / static_cast<double>(walkingFrames)
          : 0.0;
  state.counters["turns"] = static_cast<double>(turns);
  state.counters["allocs_per_turn"] =
      turns > 0
          ? static_cast<double>(allocations - walkingFrameAllocations) / static_cast<double>(turns)
          : 0.0;
  state.counters["walking"] = scene.Walking();
}
BENCHMARK(BM_MarchFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
