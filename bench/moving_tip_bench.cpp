// Moving mode's drag step with 100 map elements and 50 marches in the camera's view, each with
// its tip circle, in a world scene with the zoom-level manager, the streaming manager and the
// march manager.
//
// BM_MovingTipDragRatio: drag steps between two positions of the moved object (the mover's
// UpdateElement then UpdateMovingTip, as the dragger's callback does) side by side with a plain
// loop over arrays of the same 150 positions and diameters doing the same work (PlainTips):
// the moved object's move and its script look-up, the circles' clean-up test, the objects'
// flags, the camera rectangle, the distance against half the summed diameters, the map cell
// within GridCheckMinDistacne, the colours written. "ratio" is the drag step's time over the
// plain loop's (goal: at most 2).
//
// BM_MovingTipDragAllocations: drag steps once the circles exist; "allocs_per_step" counts their
// heap allocations (goal: 0).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "core/lua/KEGUITools.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "support/AllocationCounter.h"
#include "support/CacheBenchWorld.h"
#include "support/InstantiateText.h"
#include "support/SideBySide.h"
#include "support/WorldCameraRig.h"
#include "world/MapBuildingMover.h"
#include "world/World.h"
#include "world/objects/ProceduralDict.h"

namespace orvessa {

// Registers a march with the manager as its creation would.
struct TroopsMgrSettingsAccess {
  static void Register(TroopsMgr& manager, int64_t id, std::shared_ptr<TroopsItem> march) {
    manager.m_troopsItemDict[id] = std::move(march);
  }
};

}  // namespace orvessa

namespace {

constexpr int kElements = 100;
constexpr int kMarches = 50;
constexpr int kObjects = kElements + kMarches;
// The view centre: ground tile (5, 5)'s centre.
constexpr int kCentre = 165000;

// A march standing at map coordinates, without looks.
class StandingMarch : public orvessa::TroopsItem {
 public:
  StandingMarch(int64_t id, int32_t x, int32_t z) {
    _id = id;
    ElementType = orvessa::ElementTagType::Troop;
    SetUnitType(orvessa::UnitType::Troop);
    SetPos(x, z);
  }
};

// The plain form of the drag step, over arrays, doing the engine work the mover's step does: the
// moved object takes the map coordinates of the drag position and, when they changed, its
// world position and the look-up (and call, when there is one) of the scripts' "OnCityMoving"
// through the binding layer; its circle goes there; every circle is tested against the
// camera rectangle as the step's clean-up does; then each object not left out by its flags
// and in the camera rectangle is tested (distance against half the summed diameters, the map
// cell within GridCheckMinDistacne) and its colour written; last the verdict and the moved
// circle's colour.
struct PlainTips {
  static constexpr uint32_t kLeftOut = 1u | 2u;  // no tip, or a moving-box range

  std::array<engine::Vector3, kObjects> positions{};
  std::array<float, kObjects> diameters{};
  std::array<uint32_t, kObjects> flags{};
  std::array<engine::Color, kObjects> colors{};
  engine::Vector4 rect;  // x min, z min, x max, z max
  lua::LuaTable script;
  std::vector<lua::Value> args;
  const std::string onMoving = "OnCityMoving";
  int32_t movedX = 0;
  int32_t movedZ = 0;
  engine::Vector3 movedAt;
  engine::Color movedColor;
  bool verdict = false;

  static int32_t Coord(float world) { return static_cast<int32_t>(world * 1000.0f / 6.0f); }
  bool InView(const engine::Vector3& p) const {
    return rect.x <= p.x && p.x < rect.z && rect.y <= p.z && p.z < rect.w;
  }

  void Step(const engine::Vector3& dragged, float movedDiameter) {
    const int32_t x = Coord(dragged.x);
    const int32_t z = Coord(dragged.z);
    if (x != movedX || z != movedZ) {
      movedX = x;
      movedZ = z;
      movedAt = engine::Vector3(static_cast<float>(x) / 1000.0f * 6.0f, 0.0f,
                                static_cast<float>(z) / 1000.0f * 6.0f);
      const lua::Value found = script.Get(onMoving);
      if (found.GetKind() == lua::Value::Kind::Function) {
        args.assign({lua::Value(script), lua::Value(x), lua::Value(z)});
        found.AsFunction().Call(args);
      }
    }
    int stays = 0;
    for (int i = 0; i < kObjects; ++i) stays += InView(positions[static_cast<size_t>(i)]) ? 1 : 0;
    benchmark::DoNotOptimize(stays);

    bool ok = true;
    const int32_t movedCellX = movedX / 1000;
    const int32_t movedCellZ = movedZ / 1000;
    for (int i = 0; i < kObjects; ++i) {
      const auto at = static_cast<size_t>(i);
      if ((flags[at] & kLeftOut) != 0) continue;
      const engine::Vector3& p = positions[at];
      if (!InView(p)) continue;
      const float d = engine::Vector3::Distance(movedAt, p);
      bool red = d < (diameters[at] + movedDiameter) * 0.5f;
      if (!red && d <= orvessa::World::GridCheckMinDistacne) {
        red = Coord(p.x) / 1000 == movedCellX && Coord(p.z) / 1000 == movedCellZ;
      }
      ok = ok && !red;
      colors[at] = red ? engine::Color::Red() : engine::Color::White();
    }
    verdict = ok;
    movedColor = ok ? engine::Color::Green() : engine::Color::Red();
    benchmark::DoNotOptimize(colors);
    benchmark::DoNotOptimize(movedColor);
  }
};

struct MovingScene {
  explicit MovingScene(const char* name) : world(name) {
    world.AddCache();
    orvessa::SetToolkitLuaState(&lua);
    lua.DoString("function printd(m) end function warning(m) end");
    bench_support::InstantiateWorldCameraRig();
    bench_support::InstantiateText("World", R"({"format": 1, "root": {"name": "World",
      "components": [{"type": "SightManager"}, {"type": "ProceduralMgr"},
        {"type": "TroopsMgr"}]}})");
    world.Step();
    orvessa::CameraManager::ChangeCameraDistance(60.0f);
    orvessa::CameraManager::Instance()->MoveController()->SetIdealPos(
        orvessa::World::Coord2Pos(kCentre, kCentre), false);
    for (int i = 0; i < 10; ++i) world.Step();
    // Ground tile (5, 5) streamed in and the camera's test rectangle made, as streaming does
    // once the view settles over a map.
    orvessa::World::Instance()->GenerateTile(5, 5, false);
    orvessa::CameraManager::Instance()->MakeCameraTestRect(0.0f);
    // A 10 × 10 grid of elements and a 10 × 5 grid of marches, 2 units apart, around the centre.
    for (int i = 0; i < kElements; ++i) {
      const int x = kCentre + (i % 10 - 5) * 333;
      const int z = kCentre + (i / 10 - 5) * 333;
      orvessa::World::AddElement(
          1000 + i,
          Table("return {info = {x = " + std::to_string(x) + ", y = " + std::to_string(z) + "}}"),
          lua.NewTable());
      Remember(i, x, z, orvessa::World::ElementSize);
    }
    auto* marches = orvessa::TroopsMgr::Instance();
    for (int i = 0; i < kMarches; ++i) {
      const int x = kCentre + (i % 10 - 5) * 333 + 166;
      const int z = kCentre + (i / 10 - 2) * 333 + 166;
      orvessa::TroopsMgrSettingsAccess::Register(*marches, 5000 + i,
                                                 std::make_shared<StandingMarch>(5000 + i, x, z));
      Remember(kElements + i, x, z, orvessa::World::MonsterSize);
    }
    for (int i = 0; i < 20; ++i) world.Step();
    const lua::LuaTable moving =
        Table("return {_id = 1, _data = {info = {x = 165000, y = 165000}}}");
    orvessa::World::EnableMovingMode(true, moving, 1);
    plain.script = moving;
    orvessa::World::ShowMovingTipCircle(true, Table("return {elemSizeType = 1}"));
    mover = orvessa::World::MapMover();
    const engine::Vector4 cameraRect = orvessa::CameraManager::Instance()->GetCameraRect();
    plain.rect = cameraRect;
    for (int i = 0; i < 4; ++i) DragStep();
  }
  ~MovingScene() {
    orvessa::World::EnableMovingMode(false, lua::LuaTable(), 0);
    orvessa::World::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
    orvessa::SetToolkitLuaState(nullptr);
  }

  lua::LuaTable Table(const std::string& chunk) { return lua.DoString(chunk).at(0).AsTable(); }
  void Remember(int i, int x, int z, float diameter) {
    plain.positions[static_cast<size_t>(i)] = orvessa::World::Coord2Pos(x, z);
    plain.diameters[static_cast<size_t>(i)] = diameter;
  }

  // The moved object goes back and forth between two spots 3 units apart.
  engine::Vector3 NextSpot() {
    flip = !flip;
    return orvessa::World::Coord2Pos(kCentre + (flip ? 500 : 0), kCentre);
  }
  void DragStep() {
    mover->UpdateElement(NextSpot());
    mover->UpdateMovingTip(*orvessa::World::Instance());
  }
  void PlainStep() { plain.Step(NextSpot(), orvessa::World::CitySize); }

  lua::LuaState lua;
  bench_support::CacheBenchWorld world;
  std::shared_ptr<orvessa::MapBuildingMover> mover;
  PlainTips plain;
  bool flip = false;
};

void BM_MovingTipDragRatio(benchmark::State& state) {
  MovingScene scene("moving_tip_bench");
  constexpr int kBatch = 50;
  bench_support::SideBySide timing;
  for (auto _ : state) {
    timing.Measure(
        kBatch,
        [&scene] {
          for (int i = 0; i < kBatch; ++i) scene.PlainStep();
        },
        [&scene] {
          for (int i = 0; i < kBatch; ++i) scene.DragStep();
        });
  }
  timing.Report(state);
  const auto circles =
      orvessa::World::Instance()->GetCreatureGroup(orvessa::MapBuildingMover::MovingTipKey, false);
  state.counters["circles"] = circles ? static_cast<double>(circles->Children().size()) : 0.0;
  state.counters["verdict"] = scene.mover->GetElementCheckResult() ? 1.0 : 0.0;
  state.counters["plain_verdict"] = scene.plain.verdict ? 1.0 : 0.0;
}
BENCHMARK(BM_MovingTipDragRatio)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_MovingTipDragAllocations(benchmark::State& state) {
  MovingScene scene("moving_tip_bench_allocs");
  const int64_t before = bench_support::Allocations();
  for (auto _ : state) scene.DragStep();
  state.counters["allocs_per_step"] = static_cast<double>(bench_support::Allocations() - before) /
                                      static_cast<double>(state.iterations());
}
BENCHMARK(BM_MovingTipDragAllocations)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
