// The world map and its marches together, at the limits the streaming manager, the object pools
// and the march manager set: one program, one generated world, a fixed seed and a manual clock
// (a fixed frame delta of 0.02 s; real time and the server clock move only as the bench moves
// them), in four phases.
//
//  - Map: a 40 × 40 map generated into its tile map, tile define, extra objects and control map,
//    streamed with level-A ranges 1, 2 and 3 (9, 25 and 49 live tiles): a pan across the whole
//    map in rows, then zoom 0 ↔ 5 five times, which walks every tile ever made and destroys the
//    ones outside the square again.
//  - Objects: 400 elements, 100 monsters, 20 bosses, 20 model monsters, 20 cities, 25 creatures
//    and 25 effects registered in view through the world registry, beside 600 probes (streamed
//    objects of 7 steps that record each step's frame), all queued in one frame (more than 1000
//    wait, so the normal queue compacts); the time until the queue is empty; then every object
//    removed again, so that each pool fills up to its size.
//  - Marches: from 20 marches (where simply mode would start) to 300 of 10 to 40 units each,
//    every unit ticking its UnitMove, while the view pans 1.5 units a frame (the view key changes
//    every 3 units: every march is rectangle-tested); a zoom switch that recomputes every moving
//    march's correction points; a burst of 200 removals paced at one per frame, with some frames
//    moving real time by less than 0.01 s.
//  - Worst cases: the nearest-city search on a map without cities (every tile visited), and an
//    element whose model template never loads, queued again every frame with priority while 600
//    probes wait in the normal queue.
//
// Asserted on every frame (a failure ends the program non-zero, naming phase, frame and value):
// no frame finishes more than 30 probes and no probe advances more than 3 steps in one frame
// (while nothing is added, the normal queue loses at most 31 objects a frame: 30 finished and
// one begun); at most one queued march is destroyed per frame, only after more than 0.01 s of
// real time, in the order removed; no pool keeps more returned objects than its size (elements
// 350, monsters 100, holy springs, bosses, cities, model monsters and creatures 20, forest items
// 110, march units and roots 100, parked roots 200, scouts 5); a steady frame (camera still,
// nothing queued) allocates nothing.
//
// Measured per phase: the frame time as a ratio to a plain data-oriented frame
// (support/PlainScaleFrame.h: walker advance, chase, unit steps, rectangle tests, key
// arithmetic and a pass of 30 × 3 steps over arrays of floats, for the same walkers and members)
// run after each frame in the same run (goal: at most 2); allocations per steady frame (goal 0);
// the frame-time percentiles p50, p95, p99 and the maximum; the time to an empty queue; peak
// counts. The output is one table per phase and the goals met or missed.
//
// `--smoke` runs the objects phase small for a few frames, with every per-frame assertion and
// no timing: the test suite's check that no limit broke.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "camera/ZoomCurveDefine.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/LayerUtil.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Yield.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "resources/cache/ClassObjectPool.h"
#include "support/AllocationCounter.h"
#include "support/BenchFolders.h"
#include "support/CacheBenchWorld.h"
#include "support/InstantiateText.h"
#include "support/PlainScaleFrame.h"
#include "support/ReadyMarch.h"
#include "support/ScaleMapFiles.h"
#include "support/ScalePhaseRecord.h"
#include "support/WorldCameraRig.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"
#include "world/World.h"
#include "world/mapdata/MapDataMgr.h"
#include "world/objects/ProceduralBase.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/WorldObjectPool.h"

namespace orvessa {

// The bench's way into the march manager: a ready march is registered as a creation registers
// it, and the pools and the removal queue are read.
struct TroopsMgrSettingsAccess {
  static void Register(TroopsMgr& manager, int64_t id, std::shared_ptr<TroopsItem> march) {
    manager.m_troopsItemDict[id] = std::move(march);
  }
  static bool Registered(const TroopsMgr& manager, int64_t id) {
    return manager.m_troopsItemDict.count(id) > 0;
  }
  static size_t Marches(const TroopsMgr& manager) { return manager.m_troopsItemDict.size(); }
  static size_t UnitPool(const TroopsMgr& manager) { return manager.m_objPool.size(); }
  static size_t RootPool(const TroopsMgr& manager) { return manager.m_objPool_troopsRoot.size(); }
  static size_t Parked(const TroopsMgr& manager) {
    return manager.m_troopWaitDestroyObjQueue.size();
  }
  static int Scouts(const TroopsMgr& manager) { return manager.m_scoutItemPool.GetPoolCurrCount(); }
  static size_t Waiting(const TroopsMgr& manager) { return manager.waitDelayShiftDestroy.size(); }
};

// The level-A range of the running streaming manager.
struct ProceduralMgrAccess {
  static void SetRange(ProceduralMgr& mgr, int32_t range) { mgr._range = range; }
};

struct WorldObjectPoolAccess {
  static int Pooled(int32_t poolType) { return WorldObjectPool::PooledCount(poolType); }
};

}  // namespace orvessa

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using bench_support::FailScaleFrame;
using bench_support::ScalePhaseRecord;
using orvessa::TroopsMgrSettingsAccess;

constexpr int32_t kSeed = 43;
constexpr float kFrame = 0.02f;
constexpr float kTile = 180.0f;
constexpr int kMaxFinishedPerFrame = 30;
constexpr int kMaxStepsPerFrame = 3;
constexpr int kLongProbeSteps = 7;
// The sight distances of zoom levels 0 to 5 under the default level define.
constexpr float kZoomDistances[] = {40.0f, 100.0f, 200.0f, 600.0f, 1500.0f, 3500.0f};

// ---------------------------------------------------------------------------------------------
// Probes: streamed objects that record, for the frame being run, how far the generation routine
// stepped them and how many it finished.
// ---------------------------------------------------------------------------------------------

struct ProbeFrame {
  int64_t frame = 0;
  int finished = 0;
  int maxSteps = 0;
  int begun = 0;
};
ProbeFrame probeFrame;

// A probe's routine takes `steps` steps: 3 (two report more to come), as an element's, ends
// within a frame; 7 (six report more) runs over three frames (3, 3, then the last), which holds
// the generation routine on it across frames.
class StepProbe : public orvessa::ProceduralBase {
 public:
  explicit StepProbe(int steps) : steps_(steps) {}
  engine::Routine Generate() override { return Steps(); }
  bool running = false;

 private:
  void CountStep() {
    if (lastFrame_ != probeFrame.frame) {
      lastFrame_ = probeFrame.frame;
      stepsThisFrame_ = 0;
    }
    ++stepsThisFrame_;
    if (stepsThisFrame_ > probeFrame.maxSteps) probeFrame.maxSteps = stepsThisFrame_;
  }
  engine::Routine Steps() {
    running = true;
    ++probeFrame.begun;
    for (int s = 1; s < steps_; ++s) {
      CountStep();
      engine::Yield next = engine::Yield::NextFrame();
      co_yield std::move(next);
    }
    CountStep();
    ++probeFrame.finished;
    running = false;
  }
  int steps_;
  int64_t lastFrame_ = -1;
  int stepsThisFrame_ = 0;
};

// Probes of an element's 3 steps, every tenth one of 7.
std::vector<std::shared_ptr<StepProbe>> MakeProbes(int count) {
  std::vector<std::shared_ptr<StepProbe>> probes;
  for (int k = 0; k < count; ++k) {
    probes.push_back(std::make_shared<StepProbe>(k % 10 == 9 ? kLongProbeSteps : 3));
  }
  return probes;
}

// The frames the generation routine needs for `count` such probes beside `others` objects of
// one frame each: 30 short ones a frame, and a frame more for each long one it waits on.
int64_t ProbeDrainFrames(int count, int others) {
  const int longOnes = count / 10;
  return (count - longOnes + others) / (kMaxFinishedPerFrame - 1) + 2 * longOnes + 5;
}

// ---------------------------------------------------------------------------------------------
// The world
// ---------------------------------------------------------------------------------------------

class ScaleWorld : public bench_support::CacheBenchWorld {
 public:
  ScaleWorld() : CacheBenchWorld("world-scale-bench") {
    engine::Random::InitState(kSeed);
    engine::Debug::SetSink([this](engine::LogType type, const std::string& text) {
      if (type == engine::LogType::Error || type == engine::LogType::Exception) {
        if (++errors <= 5) firstErrors += text.substr(0, 200) + "\n";
      }
    });
    orvessa::SetToolkitLuaState(&lua);
    lua.DoString("function printd(m) end function warning(m) end");
    const fs::path source = root / "source";
    map.Write(source, orvessa::World::TileCellCount);
    packed = bench_support::PackIntoStreaming(source, root);
    if (!packed) return;
    AddCache();
    orvessa::World::SetTileCountX(bench_support::ScaleMapFiles::kTiles);
    orvessa::World::SetTileCountY(bench_support::ScaleMapFiles::kTiles);
    orvessa::World::SetServerCount(1);
    orvessa::World::SetHotCityID(0);
    orvessa::World::CurrentMapName = bench_support::ScaleMapFiles::kMapName;
    orvessa::World::CurrentTileDefine = bench_support::ScaleMapFiles::kDefineName;
    engine::LayerMask::SetLayerName(bench_support::ScaleMapFiles::kTreesLayer, "Trees");
    orvessa::LayerUtil::Init();
    orvessa::TroopsMgr::ResetStatics();

    bench_support::InstantiateWorldCameraRig();
    bench_support::InstantiateText("World", R"({"format": 1, "root": {"name": "World",
      "components": [{"type": "SightManager"}, {"type": "ZoomCurveDefine"},
        {"type": "ProceduralMgr", "fields": {"_range": 1,
          "_prefabTileLod12": {"ref": "EmptyNear"}, "_prefabTileLod34": {"ref": "EmptyFar"}}}],
      "children": [{"name": "EmptyNear"}, {"name": "EmptyFar"}]}})");
    // The march scene's layout: the manager, its second child the parent of the pooled objects.
    engine::SceneObject* marchRoot = engine::SceneObject::Create("Marches");
    bench_support::ReadyMarchChild("Zero", marchRoot);
    engine::SceneObject* unitRoot = bench_support::ReadyMarchChild("UnitRoot", marchRoot);
    bench_support::ReadyMarchChild("unitObj", unitRoot);
    engine::SceneObject* rootTemplate = bench_support::ReadyMarchChild("TroopsObj", unitRoot);
    for (const char* part : {"Unit0", "Unit1", "Tail"}) {
      bench_support::ReadyMarchChild(part, rootTemplate);
    }
    marches = marchRoot->AddComponent<orvessa::TroopsMgr>();
    marches->PID = "p1";
    CheckFreshPools();
    Step();
    orvessa::World::SetConfig(
        lua.DoString("return {CameraRange = {-100000, 100000, -100000, 100000}}")[0].AsTable());
    orvessa::CameraManager::Instance()->MoveController()->SetMoveArea(
        engine::Rect(-100000.0f, -100000.0f, 200000.0f, 200000.0f));
    orvessa::MapDataMgr::Instance()->LoadControllArea(bench_support::ScaleMapFiles::kControlMap);
    Zoom(0);
    streaming = orvessa::ProceduralMgr::Instance();
    LookAt(20, 20);
    streaming->EnableViewUpdate(true);
    for (int i = 0; i < 5; ++i) Step();
  }
  ~ScaleWorld() {
    engine::Debug::SetSink(nullptr);
    orvessa::World::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
    orvessa::SetToolkitLuaState(nullptr);
  }

  lua::LuaTable Table(const std::string& chunk) { return lua.DoString(chunk).at(0).AsTable(); }

  // Puts the camera's pivot over the centre of tile (x, z).
  void LookAt(int x, int z) {
    MovePivot(static_cast<float>(x) * kTile + 90.0f, static_cast<float>(z) * kTile + 90.0f);
  }
  void MovePivot(float x, float z) {
    pivotX = x;
    pivotZ = z;
    orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({x, 0.0f, z}, false);
  }
  void Zoom(int level) {
    zoomLevel = level;
    orvessa::CameraManager::ChangeCameraDistance(kZoomDistances[level]);
  }

  // One frame: real time moves by `realSeconds`, game time by the fixed delta.
  void Frame(double realSeconds = kFrame) {
    ++probeFrame.frame;
    probeFrame.finished = 0;
    probeFrame.maxSteps = 0;
    probeFrame.begun = 0;
    clock->AdvanceMonotonic(realSeconds);
    player->Step();
  }

  // The checks of every frame that hold in every phase.
  void CheckFrame(const std::string& phase, int64_t frame) const {
    if (probeFrame.finished > kMaxFinishedPerFrame) {
      FailScaleFrame(phase, frame, "objects finished in one frame", probeFrame.finished);
    }
    if (probeFrame.maxSteps > kMaxStepsPerFrame) {
      FailScaleFrame(phase, frame, "steps of one object in one frame", probeFrame.maxSteps);
    }
    CheckPool(phase, frame, "elements", orvessa::WorldObjectPoolAccess::Pooled(1), 350);
    CheckPool(phase, frame, "monsters", orvessa::WorldObjectPoolAccess::Pooled(2), 100);
    for (int32_t type : {3, 4, 5, 6, 0}) {
      CheckPool(phase, frame, "world pool " + std::to_string(type),
                orvessa::WorldObjectPoolAccess::Pooled(type), 20);
    }
    CheckPool(phase, frame, "forest items", ForestItemsPooled(), 110);
    CheckPool(phase, frame, "march units",
              static_cast<int64_t>(TroopsMgrSettingsAccess::UnitPool(*marches)), 100);
    CheckPool(phase, frame, "march roots",
              static_cast<int64_t>(TroopsMgrSettingsAccess::RootPool(*marches)), 100);
    CheckPool(phase, frame, "parked roots",
              static_cast<int64_t>(TroopsMgrSettingsAccess::Parked(*marches)), 200);
    CheckPool(phase, frame, "scouts", TroopsMgrSettingsAccess::Scouts(*marches), 5);
  }
  // A pool starts with one object above its size and takes a returned object back only while
  // it holds fewer than its size: once it was at or below its size it stays there.
  void CheckPool(const std::string& phase, int64_t frame, const std::string& pool, int64_t pooled,
                 int64_t size) const {
    bool& drawn = poolsDrawn[pool];
    if (pooled > size + 1 || (drawn && pooled > size)) {
      FailScaleFrame(phase, frame, pool + " pool keeps more than its size", pooled);
    }
    drawn = drawn || pooled <= size;
  }
  // The plain-object pools of the world start with one object above their size.
  void CheckFreshPools() const {
    const std::pair<const char*, int64_t> fresh[] = {
        {"elements", orvessa::WorldObjectPoolAccess::Pooled(1) - 351},
        {"monsters", orvessa::WorldObjectPoolAccess::Pooled(2) - 101},
        {"holy springs", orvessa::WorldObjectPoolAccess::Pooled(3) - 21},
        {"bosses", orvessa::WorldObjectPoolAccess::Pooled(4) - 21},
        {"cities", orvessa::WorldObjectPoolAccess::Pooled(5) - 21},
        {"model monsters", orvessa::WorldObjectPoolAccess::Pooled(6) - 21},
        {"creatures", orvessa::WorldObjectPoolAccess::Pooled(0) - 21},
        {"forest items", ForestItemsPooled() - 111}};
    for (const auto& [pool, difference] : fresh) {
      if (difference != 0) {
        FailScaleFrame("start", 0, std::string(pool) + " pool not made with its size + 1",
                       static_cast<double>(difference));
      }
    }
  }
  // The forest items waiting in the ground tiles' pool, from its statistics text.
  static int64_t ForestItemsPooled() {
    const std::string info = orvessa::ProceduralTile::GetObjPoolInfo();
    const size_t at = info.rfind("P:");
    return at == std::string::npos ? 0 : std::strtoll(info.c_str() + at + 2, nullptr, 10);
  }

  int LiveTiles() const {
    int live = 0;
    for (int x = 0; x < bench_support::ScaleMapFiles::kTiles; ++x) {
      for (int z = 0; z < bench_support::ScaleMapFiles::kTiles; ++z) {
        const auto tile = streaming->GetTileObjectChanged(x, z);
        live += tile && !tile->IsDestroyed();
      }
    }
    return live;
  }

  lua::LuaState lua;
  bench_support::ScaleMapFiles map;
  bool packed = false;
  int64_t errors = 0;
  std::string firstErrors;
  orvessa::ProceduralMgr* streaming = nullptr;
  orvessa::TroopsMgr* marches = nullptr;
  float pivotX = 0.0f;
  float pivotZ = 0.0f;
  int zoomLevel = 0;
  mutable std::map<std::string, bool> poolsDrawn;
};

// The running frame of a phase: times one world frame and the plain frame after it, runs the
// checks, and counts allocations of the frames the phase calls steady.
class PhaseRun {
 public:
  PhaseRun(ScaleWorld& world, bench_support::PlainScaleFrame& plain, ScalePhaseRecord& record,
           bool timed)
      : world_(world), plain_(plain), record_(record), timed_(timed), errorsBefore_(world.errors) {}

  // One frame; `steady` asserts it allocates nothing.
  void Frame(bool steady = false, double realSeconds = kFrame) {
    const orvessa::SightManager* sight = orvessa::SightManager::Instance();
    const int64_t before = bench_support::Allocations();
    const auto t0 = Clock::now();
    world_.Frame(realSeconds);
    const auto t1 = Clock::now();
    const int64_t made = bench_support::Allocations() - before;
    ++frame_;
    if (steady) {
      ++record_.steadyFrames;
      record_.steadyAllocations += made;
      if (made > 0) FailScaleFrame(record_.name, frame_, "allocations in a steady frame", made);
    }
    // The plain frame does the same walk and tests for the same view.
    const engine::Vector2 centre = sight->GetViewCenter();
    const bool viewChanged =
        centre.x != lastCentre_.x || centre.y != lastCentre_.y || sight->CurrentLod() != lastLod_;
    lastCentre_ = centre;
    lastLod_ = sight->CurrentLod();
    const engine::Rect view =
        viewChanged ? orvessa::CameraManager::CreateCameraTestRect(0.0f) : lastView_;
    lastView_ = view;
    plain_.Frame(kFrame, plainSpeed, world_.marches->UnitMoveSpeed, centre, sight->CurrentLod(),
                 sight->CurrentDistance(), view, viewChanged);
    const auto t2 = Clock::now();
    if (timed_) {
      record_.AddFrame(std::chrono::duration<double>(t1 - t0).count(),
                       std::chrono::duration<double>(t2 - t1).count());
    }
    world_.CheckFrame(record_.name, frame_);
    record_.errors = world_.errors - errorsBefore_;
    record_.Peak("queued objects", world_.streaming->GenQueueCount());
  }
  int64_t FrameNumber() const { return frame_; }
  float plainSpeed = 100.0f;

 private:
  ScaleWorld& world_;
  bench_support::PlainScaleFrame& plain_;
  ScalePhaseRecord& record_;
  bool timed_;
  int64_t frame_ = 0;
  int64_t errorsBefore_;
  engine::Vector2 lastCentre_{-1.0f, -1.0f};
  int lastLod_ = -1;
  engine::Rect lastView_;
};

// Steps frames until the normal and high-priority queues are empty (at most `limit`); the
// frames it took.
int64_t DrainQueue(ScaleWorld& world, PhaseRun& run, int64_t limit) {
  int64_t frames = 0;
  while (world.streaming->GenQueueCount() > 0 && frames < limit) {
    run.Frame();
    ++frames;
  }
  return frames;
}

// Frames with the camera still and nothing queued: each must allocate nothing. A few frames
// first let the last loads and fades end.
void SteadyFrames(ScaleWorld& world, PhaseRun& run, int frames) {
  DrainQueue(world, run, 2000);
  // The ground tiles' objects come through the asset cache's paced clones: the tiles are
  // complete once the last of them arrived.
  for (int i = 0; i < 2000 && !world.streaming->IsTileLoaded(); ++i) run.Frame();
  for (int i = 0; i < 40; ++i) run.Frame();
  for (int i = 0; i < frames; ++i) run.Frame(true);
}

// ---------------------------------------------------------------------------------------------
// Map
// ---------------------------------------------------------------------------------------------

ScalePhaseRecord RunMapPhase(ScaleWorld& world) {
  ScalePhaseRecord record;
  record.name = "map";
  bench_support::PlainScaleFrame plain;
  PhaseRun run(world, plain, record, true);
  const std::vector<std::shared_ptr<StepProbe>> probes = MakeProbes(20);
  for (int range = 1; range <= 3; ++range) {
    orvessa::ProceduralMgrAccess::SetRange(*world.streaming, range);
    world.Zoom(0);
    world.streaming->RefreshCenterPos();
    // Rows of tiles one square apart, walked back and forth, half a tile a frame.
    const int band = 2 * range + 1;
    int row = 0;
    for (int z = range; z < bench_support::ScaleMapFiles::kTiles; z += band, ++row) {
      for (int step = 0; step <= 2 * (bench_support::ScaleMapFiles::kTiles - 1); ++step) {
        const float along = static_cast<float>(step) * kTile * 0.5f + 90.0f;
        const float x = row % 2 == 0 ? along : bench_support::ScaleMapFiles::kTiles * kTile - along;
        world.MovePivot(x, static_cast<float>(z) * kTile + 90.0f);
        // A few probes join the queue now and then, so the limits are checked while tiles
        // stream.
        if (step % 4 == 0) {
          for (const auto& probe : probes) {
            if (!probe->running) world.streaming->GenerateSimple(probe, false);
          }
        }
        run.Frame();
        // The count looks up every tile of the map: every few frames is enough for a peak.
        if (step % 8 == 0) record.Peak("live tiles", world.LiveTiles());
      }
    }
    for (int swing = 0; swing < 5; ++swing) {
      for (int level : {5, 0}) {
        world.Zoom(level);
        for (int i = 0; i < 3; ++i) run.Frame();
        record.Peak("live tiles", world.LiveTiles());
      }
    }
  }
  orvessa::ProceduralMgrAccess::SetRange(*world.streaming, 1);
  world.streaming->RefreshCenterPos();
  world.LookAt(20, 20);
  SteadyFrames(world, run, 100);
  record.Peak("forest items pooled", ScaleWorld::ForestItemsPooled());
  return record;
}

// ---------------------------------------------------------------------------------------------
// Objects
// ---------------------------------------------------------------------------------------------

struct ObjectCounts {
  int elements = 400;
  int monsters = 100;
  int bosses = 20;
  int models = 20;
  int cities = 20;
  int creatures = 25;
  int effects = 25;
  int probes = 900;
};

// Where the k-th of `count` objects stands: a lattice over the camera's ground rectangle.
orvessa::MapCoord LatticeCoord(const engine::Rect& seen, int k, int count) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  const float x = seen.x + seen.width * (static_cast<float>(k % side) + 0.5f) / side;
  const float z = seen.y + seen.height * (static_cast<float>(k / side) + 0.5f) / side;
  return orvessa::World::Pos2Coord(engine::Vector3(x, 0.0f, z));
}

ScalePhaseRecord RunObjectsPhase(ScaleWorld& world, const ObjectCounts& counts, bool timed,
                                 int steadyFrames) {
  ScalePhaseRecord record;
  record.name = "objects";
  bench_support::PlainScaleFrame plain;
  PhaseRun run(world, plain, record, timed);
  world.Zoom(1);
  world.LookAt(20, 20);
  for (int i = 0; i < 5; ++i) run.Frame();
  DrainQueue(world, run, 2000);
  const engine::Rect seen = orvessa::CameraManager::CreateCameraTestRect(0.0f);
  const lua::LuaTable script = world.lua.NewTable();
  std::vector<int64_t> elementIds;
  std::vector<int64_t> cityIds;
  int64_t id = 1000;
  const auto add = [&](const std::string& keys, int k, int count, bool biology) {
    const orvessa::MapCoord at = LatticeCoord(seen, k, count);
    const lua::LuaTable param = world.Table("return {info = {x = " + std::to_string(at.x) +
                                            ", y = " + std::to_string(at.y) + "}, " + keys + "}");
    if (biology) {
      orvessa::World::AddBiology(++id, param, script, orvessa::UnitType::Monster);
    } else {
      orvessa::World::AddElement(++id, param, script);
    }
    elementIds.push_back(id);
    const engine::Vector3 p = orvessa::World::Coord2Pos(at.x, at.y, 0);
    plain.AddMember(p.x, p.z, 0.0f);
  };
  const std::string model = std::string("model = '") + bench_support::ScaleMapFiles::kElementModel +
                            "', iconHoldLod = 2, lYaw = 90";
  for (int k = 0; k < counts.elements; ++k) add(model, k, counts.elements, false);
  for (int k = 0; k < counts.monsters; ++k) {
    add("model = 'ScaleMonster', status = 1, direction = 90, monsterType = 5", k, counts.monsters,
        true);
  }
  for (int k = 0; k < counts.bosses; ++k) {
    add("model = 'ScaleBoss', status = 1, direction = 90, monsterType = 3", k, counts.bosses, true);
  }
  for (int k = 0; k < counts.models; ++k) {
    add("model = 'ScaleModel', status = 1, direction = 90, monsterType = 4", k, counts.models,
        true);
  }
  for (int k = 0; k < counts.cities; ++k) {
    const orvessa::MapCoord at = LatticeCoord(seen, k, counts.cities);
    orvessa::World::AddCity(++id,
                            world.Table("return {info = {x = " + std::to_string(at.x) +
                                        ", y = " + std::to_string(at.y) + "}}"),
                            world.lua.NewTable());
    cityIds.push_back(id);
  }
  std::vector<int64_t> creatureIds;
  for (int k = 0; k < counts.creatures; ++k) {
    const orvessa::MapCoord at = LatticeCoord(seen, k, counts.creatures);
    creatureIds.push_back(orvessa::World::ShowCreature("ScaleCreature", at.x, at.y, 1.0f, ""));
  }
  for (int k = 0; k < counts.effects; ++k) {
    const orvessa::MapCoord at = LatticeCoord(seen, k, counts.effects);
    orvessa::World::PlayEffect("ScaleEffect", at.x, at.y, 0.0f, 1.0f, false);
  }
  const std::vector<std::shared_ptr<StepProbe>> probes = MakeProbes(counts.probes);
  for (const auto& probe : probes) world.streaming->GenerateSimple(probe, false);
  // The registry queues its objects at the next sight re-test: the queue peaks in this frame.
  const auto start = Clock::now();
  int64_t drained = 0;
  run.Frame();
  ++drained;
  while (world.streaming->GenQueueCount() > 0 && drained < 5000) {
    const int before = world.streaming->GenQueueCount();
    run.Frame();
    ++drained;
    const int after = world.streaming->GenQueueCount();
    // Nothing joins the queue now: it loses at most the finished objects and one begun.
    if (before - after > kMaxFinishedPerFrame + 1) {
      FailScaleFrame(record.name, run.FrameNumber(), "objects taken from the queue in one frame",
                     before - after);
    }
  }
  record.queueEmptyFrames = drained;
  record.queueEmptySeconds = std::chrono::duration<double>(Clock::now() - start).count();
  // The last object taken may still be running: it ends within the next frames.
  const auto anyRunning = [&probes] {
    for (const auto& probe : probes) {
      if (probe->running) return true;
    }
    return false;
  };
  for (int i = 0; i < 3 && anyRunning(); ++i) run.Frame();
  if (anyRunning()) FailScaleFrame(record.name, run.FrameNumber(), "a probe never ended", 1);
  int inSight = 0;
  for (int64_t element : elementIds) {
    const auto object = orvessa::World::GetMonster(element);
    inSight += object && object->IsInSight();
  }
  record.Peak("elements and monsters in view", inSight);
  record.Peak("registered elements", orvessa::World::GetElementNum());
  record.Peak("registered cities", orvessa::World::GetCityNum());
  if (steadyFrames > 0) SteadyFrames(world, run, steadyFrames);

  // Everything leaves again: each pool keeps at most its size.
  for (int64_t element : elementIds) orvessa::World::RemoveElement(element);
  for (int64_t city : cityIds) orvessa::World::RemoveCity(city);
  orvessa::World::Instance()->RemoveCreature("Creature");
  orvessa::World::Instance()->RemoveCreature("Effect");
  for (int i = 0; i < 3; ++i) run.Frame();
  record.Peak("elements pooled", orvessa::WorldObjectPoolAccess::Pooled(1));
  record.Peak("monsters pooled", orvessa::WorldObjectPoolAccess::Pooled(2));
  record.Peak("bosses pooled", orvessa::WorldObjectPoolAccess::Pooled(4));
  record.Peak("cities pooled", orvessa::WorldObjectPoolAccess::Pooled(5));
  record.Peak("creatures pooled", orvessa::WorldObjectPoolAccess::Pooled(0));
  if (steadyFrames > 0) SteadyFrames(world, run, steadyFrames);
  return record;
}

// ---------------------------------------------------------------------------------------------
// Marches
// ---------------------------------------------------------------------------------------------

// March i's server path: a zigzag along x from its own row near the view, legs of 600 map
// units (3.6 world units) at 90 degrees, so every march passes a point every few seconds.
std::vector<engine::Vector2> ScaleMarchPath(int i, const orvessa::MapCoord& near) {
  std::vector<engine::Vector2> path;
  const float row = static_cast<float>(near.y - 30000 + (i % 60) * 1000);
  const float start = static_cast<float>(near.x - 30000 + (i / 60) * 12000);
  for (int p = 0; p < 30; ++p) {
    path.emplace_back(start + static_cast<float>(p * 600), row + static_cast<float>((p % 2) * 600));
  }
  return path;
}

int64_t MarchId(int i) {
  return 5000 + i;
}

struct MarchCounts {
  int first = 20;
  int last = 300;
  int batch = 40;
  int removals = 200;
  int framesPerBatch = 50;
};

void AddScaleMarch(ScaleWorld& world, bench_support::PlainScaleFrame& plain, int i,
                   const orvessa::MapCoord& near,
                   std::vector<std::shared_ptr<bench_support::ReadyMarch>>& made) {
  bench_support::ReadyMarchPlan plan;
  plan.id = MarchId(i);
  plan.path = ScaleMarchPath(i, near);
  plan.units = 10 + (i * 7) % 31;
  plan.startTime = orvessa::KEGUITools::GetServerTime() - 500 - (i % 20) * 300;
  auto march = bench_support::MakeReadyMarch(plan);
  TroopsMgrSettingsAccess::Register(*world.marches, plan.id, march);
  const engine::Vector3 here = march->rootObject->GetTransform()->Position();
  const std::vector<engine::Vector3>& points = march->pathPoints;
  int32_t index = 1;
  while (index + 1 < static_cast<int32_t>(points.size()) &&
         (here - points[static_cast<size_t>(index - 1)]).SqrMagnitude() >=
             (points[static_cast<size_t>(index)] - points[static_cast<size_t>(index - 1)])
                 .SqrMagnitude()) {
    ++index;
  }
  std::vector<engine::Vector3> homes;
  std::vector<engine::Vector3> places;
  for (const auto& unit : march->troopsUnits) {
    homes.push_back(unit->init_position);
    places.push_back(unit->src_position);
  }
  plain.AddWalker(here, points, index, march->troopsData()->direction, homes, places);
  made.push_back(std::move(march));
}

ScalePhaseRecord RunMarchPhase(ScaleWorld& world, const MarchCounts& counts, bool timed) {
  ScalePhaseRecord record;
  record.name = "marches";
  bench_support::PlainScaleFrame plain;
  PhaseRun run(world, plain, record, timed);
  world.Zoom(0);
  world.LookAt(20, 20);
  for (int i = 0; i < 5; ++i) run.Frame();
  DrainQueue(world, run, 2000);
  const engine::Vector2 centre = orvessa::SightManager::Instance()->GetViewCenter();
  const orvessa::MapCoord near = orvessa::World::Pos2Coord(engine::Vector3(centre.x, 0, centre.y));
  std::vector<std::shared_ptr<bench_support::ReadyMarch>> made;
  int64_t units = 0;
  for (int count = counts.first; count <= counts.last; count += counts.batch) {
    while (static_cast<int>(made.size()) < count) {
      AddScaleMarch(world, plain, static_cast<int>(made.size()), near, made);
      units += static_cast<int64_t>(made.back()->troopsUnits.size());
    }
    // The view pans 1.5 units a frame: its key changes every other frame.
    for (int f = 0; f < counts.framesPerBatch; ++f) {
      world.MovePivot(world.pivotX + 1.5f, world.pivotZ);
      run.Frame();
    }
  }
  record.Peak("marches", static_cast<int64_t>(TroopsMgrSettingsAccess::Marches(*world.marches)));
  record.Peak("units", units);

  // The zoom switch: every moving march recomputes its correction points.
  const auto zoomStart = Clock::now();
  world.Zoom(1);
  run.Frame();
  record.extras["zoom switch frame (us)"] =
      std::chrono::duration<double>(Clock::now() - zoomStart).count() * 1e6;
  world.Zoom(0);
  for (int i = 0; i < 3; ++i) run.Frame();

  // Marches walking under a still camera: steady frames.
  if (timed) SteadyFrames(world, run, 100);

  // The burst of removals: paced at one per frame after more than 0.01 s of real time, in the
  // order removed. Every third frame moves real time by only 0.004 s.
  const int removals = std::min(counts.removals, static_cast<int>(made.size()));
  for (int r = 0; r < removals; ++r) world.marches->RemoveTroops(MarchId(r));
  record.Peak("removals queued",
              static_cast<int64_t>(TroopsMgrSettingsAccess::Waiting(*world.marches)));
  int next = 0;
  double realNow = engine::Time::RealtimeSinceStartup();
  double lastDestroyed = -1.0;
  int64_t burstFrames = 0;
  while (next < removals && burstFrames < 4 * removals) {
    const double real = burstFrames % 3 == 2 ? 0.004 : kFrame;
    const size_t before = TroopsMgrSettingsAccess::Marches(*world.marches);
    run.Frame(false, real);
    realNow += real;
    ++burstFrames;
    const size_t after = TroopsMgrSettingsAccess::Marches(*world.marches);
    const int64_t destroyed = static_cast<int64_t>(before) - static_cast<int64_t>(after);
    if (destroyed > 1) {
      FailScaleFrame(record.name, run.FrameNumber(), "marches destroyed in one frame", destroyed);
    }
    if (destroyed == 1) {
      if (lastDestroyed >= 0.0 && realNow - lastDestroyed <= 0.01) {
        FailScaleFrame(record.name, run.FrameNumber(), "real seconds since the last destruction",
                       realNow - lastDestroyed);
      }
      lastDestroyed = realNow;
      if (TroopsMgrSettingsAccess::Registered(*world.marches, MarchId(next))) {
        FailScaleFrame(record.name, run.FrameNumber(), "a removal ended out of order", next);
      }
      ++next;
    }
    record.Peak("parked roots",
                static_cast<int64_t>(TroopsMgrSettingsAccess::Parked(*world.marches)));
    record.Peak("unit pool",
                static_cast<int64_t>(TroopsMgrSettingsAccess::UnitPool(*world.marches)));
    record.Peak("root pool",
                static_cast<int64_t>(TroopsMgrSettingsAccess::RootPool(*world.marches)));
  }
  if (next < removals) {
    FailScaleFrame(record.name, run.FrameNumber(), "removals still queued", removals - next);
  }
  record.extras["removal burst frames"] = static_cast<double>(burstFrames);
  return record;
}

// ---------------------------------------------------------------------------------------------
// Worst cases
// ---------------------------------------------------------------------------------------------

ScalePhaseRecord RunWorstPhase(ScaleWorld& world) {
  ScalePhaseRecord record;
  record.name = "worst cases";
  bench_support::PlainScaleFrame plain;
  PhaseRun run(world, plain, record, true);

  // The nearest-city search over a map without cities, against a plain walk of the same tiles.
  const engine::Vector3 from(20.0f * kTile, 0.0f, 20.0f * kTile);
  constexpr int kSearches = 200;
  const auto t0 = Clock::now();
  for (int i = 0; i < kSearches; ++i) {
    benchmark::DoNotOptimize(orvessa::World::FindCityNeaset(from));
  }
  const auto t1 = Clock::now();
  std::vector<int32_t> citiesPerTile(
      bench_support::ScaleMapFiles::kTiles * bench_support::ScaleMapFiles::kTiles, 0);
  for (int i = 0; i < kSearches; ++i) {
    int64_t found = 0;
    for (const int32_t cities : citiesPerTile) found += cities;
    benchmark::DoNotOptimize(found);
  }
  const auto t2 = Clock::now();
  record.extras["nearest city, no cities (us)"] =
      std::chrono::duration<double>(t1 - t0).count() * 1e6 / kSearches;
  record.extras["plain walk of 1600 tiles (us)"] =
      std::chrono::duration<double>(t2 - t1).count() * 1e6 / kSearches;

  // An element whose model never loads, queued again with priority every frame, while 600
  // probes wait in the normal queue: they still drain at the routine's pace.
  world.Zoom(0);
  world.LookAt(20, 20);
  for (int i = 0; i < 5; ++i) run.Frame();
  const engine::Rect seen = orvessa::CameraManager::CreateCameraTestRect(0.0f);
  const orvessa::MapCoord at = LatticeCoord(seen, 0, 1);
  orvessa::World::AddElement(99,
                             world.Table("return {info = {x = " + std::to_string(at.x) + ", y = " +
                                         std::to_string(at.y) + "}, model = 'ScaleMissingModel'}"),
                             world.lua.NewTable());
  const auto failing = orvessa::World::GetMonster(99);
  const std::vector<std::shared_ptr<StepProbe>> probes = MakeProbes(600);
  for (const auto& probe : probes) world.streaming->GenerateSimple(probe, false);
  const auto start = Clock::now();
  int64_t frames = 0;
  while (world.streaming->GenQueueCount() > 0 && frames < 1000) {
    if (failing) {
      failing->SetIsNeedUpate(true);
      world.streaming->GenerateSimple(failing, true);
    }
    run.Frame();
    ++frames;
  }
  record.queueEmptyFrames = frames;
  record.queueEmptySeconds = std::chrono::duration<double>(Clock::now() - start).count();
  // The probes at the routine's pace, the failing element taking one place a frame.
  if (frames > ProbeDrainFrames(600, static_cast<int>(frames))) {
    FailScaleFrame(record.name, run.FrameNumber(), "frames to drain beside a failing template",
                   static_cast<double>(frames));
  }
  orvessa::World::RemoveElement(99);
  for (int i = 0; i < 3; ++i) run.Frame();
  return record;
}

}  // namespace

int main(int argc, char** argv) {
  const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
  ScaleWorld world;
  if (!world.packed) {
    std::fprintf(stderr, "the packer failed\n");
    return 2;
  }
  if (smoke) {
    ObjectCounts small;
    small.elements = 40;
    small.monsters = 10;
    small.bosses = 2;
    small.models = 2;
    small.cities = 2;
    small.creatures = 3;
    small.effects = 3;
    small.probes = 100;
    RunObjectsPhase(world, small, false, 0);
    MarchCounts few;
    few.first = 10;
    few.last = 10;
    few.removals = 10;
    few.framesPerBatch = 10;
    RunMarchPhase(world, few, false);
    std::printf("smoke run: every per-frame limit held\n");
    return 0;
  }
  std::vector<ScalePhaseRecord> records;
  records.push_back(RunMapPhase(world));
  records.push_back(RunObjectsPhase(world, ObjectCounts{}, true, 100));
  records.push_back(RunMarchPhase(world, MarchCounts{}, true));
  records.push_back(RunWorstPhase(world));
  bool met = true;
  for (const ScalePhaseRecord& record : records) met = record.Print(2.0) && met;
  std::printf("\nlogged errors: %lld\n%s", static_cast<long long>(world.errors),
              world.firstErrors.c_str());
  std::printf("\ngoals %s\n", met ? "met" : "missed (see the tables)");
  return 0;
}
