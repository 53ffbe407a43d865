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
// Measured per phase: the frame time as a ratio to a plain world (support/PlainScaleWorld.h)
// that runs every logged frame again, in the same run, through the same frame loop and asset
// cache, with plain components doing the same streaming, sight, walker and unit work over
// arrays of floats (support/PlainScaleFrame.h) (goal: at most 2); allocations per steady frame
// (goal 0); the frame-time percentiles p50, p95, p99 and the maximum; the time to an empty
// queue; peak counts. Each frame keeps its faster time of the rounds on each side. The output
// is one table per phase and the goals met or missed.
//
// `--smoke` runs the objects phase small for a few frames, with every per-frame assertion and
// no timing: the test suite's check that no limit broke.

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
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
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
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
#include "support/HeapSettle.h"
#include "support/InstantiateText.h"
#include "support/PlainScaleWorld.h"
#include "support/ReadyMarch.h"
#include "support/ScaleFrameLog.h"
#include "support/ScaleMapFiles.h"
#include "support/ScalePhaseRecord.h"
#include "support/ScaleProbe.h"
#include "support/WorldCameraRig.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"
#include "world/World.h"
#include "world/mapdata/MapDataMgr.h"
#include "world/objects/ProceduralBase.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/StreamedObjectServices.h"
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
  template <class Visit>
  static void ForEach(const TroopsMgr& manager, const Visit& visit) {
    for (const auto& [id, march] : manager.m_troopsItemDict) {
      if (march) visit(id, *march);
    }
  }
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
// The soldiers of the marches: ids 101 on, each its own unit beside the hero; the scouts' own.
constexpr int32_t kFirstSoldier = 101;
constexpr int32_t kScoutSoldier = 99;
// The sight distances of zoom levels 0 to 5 under the default level define.
constexpr float kZoomDistances[] = {40.0f, 100.0f, 200.0f, 600.0f, 1500.0f, 3500.0f};

using bench_support::MakeScaleProbes;
using bench_support::ScaleFrame;
using bench_support::ScaleProbe;
using bench_support::ScaleProbeCounts;

// The frames the generation routine needs for `count` such probes beside `others` objects of
// one frame each: 30 short ones a frame, and a frame more for each long one it waits on.
int64_t ProbeDrainFrames(int count, int others) {
  const int longOnes = count / 10;
  static_assert(ScaleProbe::kLongSteps == 7, "a long probe holds the routine for two frames more");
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
      if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
      // The worst-case element's template is missing on purpose: its load failures are
      // counted apart from every other error.
      std::string lower = text;
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (lower.find("scalemissingmodel") != std::string::npos) {
        ++expectedErrors;
        return;
      }
      if (++errors <= 5) firstErrors += text.substr(0, 200) + "\n";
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
    // Marches and scouts are made from the packed templates through the asset cache, every
    // soldier drawn with the one unit template.
    marches->troopsRootPrefabPath = bench_support::ScaleMapFiles::kMarchRoot;
    marches->troopsUnitCommon = bench_support::ScaleMapFiles::kMarchUnit;
    marches->scoutID = kScoutSoldier;
    std::string soldiers = "return {";
    for (int32_t s = 0; s <= 40; ++s) {
      soldiers += "{soldierId = " + std::to_string(kFirstSoldier + s) + ", soldierType = 1},";
    }
    orvessa::TroopsMgr::SetSoldierType(Table(soldiers + "}"));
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
    // Another round starts from fresh pools.
    orvessa::WorldObjectPool::ResetStatics();
    orvessa::ProceduralTile::ResetStatics();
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
  void SetRange(int32_t squareRange) {
    range = squareRange;
    orvessa::ProceduralMgrAccess::SetRange(*streaming, squareRange);
  }
  void Zoom(int level) {
    zoomLevel = level;
    orvessa::CameraManager::ChangeCameraDistance(kZoomDistances[level]);
  }

  // One frame: real time moves by `realSeconds`, game time by the fixed delta.
  void Frame(double realSeconds = kFrame) {
    ScaleProbeCounts().Next();
    clock->AdvanceMonotonic(realSeconds);
    // The server clock follows the bench's real time, not the machine's.
    serverMilliseconds += realSeconds * 1000.0;
    orvessa::KEGUITools::SetServerTime(static_cast<int64_t>(serverMilliseconds));
    player->Step();
  }

  // The checks of every frame that hold in every phase.
  void CheckFrame(const std::string& phase, int64_t frame) const {
    const bench_support::ScaleProbeFrame& probes = ScaleProbeCounts();
    if (probes.finished > kMaxFinishedPerFrame) {
      FailScaleFrame(phase, frame, "objects finished in one frame", probes.finished);
    }
    if (probes.maxSteps > kMaxStepsPerFrame) {
      FailScaleFrame(phase, frame, "steps of one object in one frame", probes.maxSteps);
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
      FailScaleFrame(phase, frame, pool + " pool keeps more than its size",
                     static_cast<double>(pooled));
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

  // The tiles with their objects, and every tile the streaming manager keeps (made once, kept
  // for reuse: each level-A update walks them all).
  struct TileCounts {
    int live = 0;
    int kept = 0;
  };
  TileCounts CountTiles() const {
    TileCounts counts;
    for (int x = 0; x < bench_support::ScaleMapFiles::kTiles; ++x) {
      for (int z = 0; z < bench_support::ScaleMapFiles::kTiles; ++z) {
        const auto tile = streaming->GetTileObjectChanged(x, z);
        counts.kept += tile ? 1 : 0;
        counts.live += tile && !tile->IsDestroyed();
      }
    }
    return counts;
  }

  lua::LuaState lua;
  bench_support::ScaleMapFiles map;
  bool packed = false;
  int64_t errors = 0;
  int64_t expectedErrors = 0;
  std::string firstErrors;
  orvessa::ProceduralMgr* streaming = nullptr;
  orvessa::TroopsMgr* marches = nullptr;
  float pivotX = 0.0f;
  float pivotZ = 0.0f;
  int zoomLevel = 0;
  int32_t range = 1;
  double serverMilliseconds = static_cast<double>(orvessa::KEGUITools::GetServerTime());
  mutable std::map<std::string, bool> poolsDrawn;
};

// The running frame of a phase: times one world frame, writes down what it saw and did for the
// plain world (ScaleFrame: what the phase put in `Next()` before it, the view after it, what
// the observer saw), runs the checks, and counts allocations of the frames the phase calls
// steady.
class PhaseRun {
 public:
  PhaseRun(ScaleWorld& world, ScalePhaseRecord& record, bool timed, std::vector<ScaleFrame>& log)
      : world_(world),
        record_(record),
        timed_(timed),
        log_(log),
        errorsBefore_(world.errors),
        expectedErrorsBefore_(world.expectedErrors) {
    // What the set-up and the phases before freed is not this phase's work.
    bench_support::SettleHeap();
  }

  // What happens before the next frame.
  ScaleFrame& Next() { return next_; }
  // Called with each frame's entry once the frame ran.
  std::function<void(ScaleFrame&)> observer;

  // One frame; `steady` asserts it allocates nothing.
  void Frame(bool steady = false, double realSeconds = kFrame) {
    ScaleFrame& logged = log_.emplace_back(std::move(next_));
    next_ = ScaleFrame();
    logged.realSeconds = realSeconds;
    logged.range = world_.range;
    const int64_t before = bench_support::Allocations();
    const auto t0 = Clock::now();
    world_.Frame(realSeconds);
    const auto t1 = Clock::now();
    const int64_t made = bench_support::Allocations() - before;
    ++frame_;
    if (steady) {
      ++record_.steadyFrames;
      record_.steadyAllocations += made;
      if (made > 0)
        FailScaleFrame(record_.name, frame_, "allocations in a steady frame",
                       static_cast<double>(made));
    }
    // The view the frame ended with.
    const orvessa::SightManager* sight = orvessa::SightManager::Instance();
    logged.centre = sight->GetViewCenter();
    logged.lod = sight->CurrentLod();
    logged.distance = sight->CurrentDistance();
    logged.viewChanged = logged.centre.x != lastCentre_.x || logged.centre.y != lastCentre_.y ||
                         logged.lod != lastLod_ || logged.distance != lastDistance_;
    lastCentre_ = logged.centre;
    lastLod_ = logged.lod;
    lastDistance_ = logged.distance;
    if (logged.viewChanged) lastView_ = orvessa::CameraManager::CreateCameraTestRect(0.0f);
    logged.view = lastView_;
    if (timed_) {
      record_.AddFrame(std::chrono::duration<double>(t1 - t0).count(), logged.viewChanged);
    }
    if (observer) observer(logged);
    world_.CheckFrame(record_.name, frame_);
    record_.errors = world_.errors - errorsBefore_;
    record_.expectedErrors = world_.expectedErrors - expectedErrorsBefore_;
    record_.Peak("queued objects", world_.streaming->GenQueueCount());
  }
  int64_t FrameNumber() const { return frame_; }

 private:
  ScaleWorld& world_;
  ScalePhaseRecord& record_;
  bool timed_;
  std::vector<ScaleFrame>& log_;
  int64_t errorsBefore_;
  int64_t expectedErrorsBefore_;
  ScaleFrame next_;
  int64_t frame_ = 0;
  engine::Vector2 lastCentre_{-1.0f, -1.0f};
  int lastLod_ = -1;
  float lastDistance_ = -1.0f;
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

void PeakTiles(ScalePhaseRecord& record, const ScaleWorld& world) {
  const ScaleWorld::TileCounts tiles = world.CountTiles();
  record.Peak("live tiles", tiles.live);
  record.Peak("tiles kept, walked per update", tiles.kept);
}

ScalePhaseRecord RunMapPhase(ScaleWorld& world, std::vector<ScaleFrame>& log) {
  ScalePhaseRecord record;
  record.name = "map";
  PhaseRun run(world, record, true, log);
  const std::vector<std::shared_ptr<ScaleProbe>> probes = MakeScaleProbes(20);
  for (int range = 1; range <= 3; ++range) {
    world.SetRange(range);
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
            if (probe->running) continue;
            world.streaming->GenerateSimple(probe, false);
            run.Next().probes.push_back(probe->StepCount());
          }
        }
        run.Frame();
        // The count looks up every tile of the map: every few frames is enough for a peak.
        if (step % 8 == 0) PeakTiles(record, world);
      }
    }
    for (int swing = 0; swing < 5; ++swing) {
      for (int level : {5, 0}) {
        world.Zoom(level);
        for (int i = 0; i < 3; ++i) run.Frame();
        PeakTiles(record, world);
      }
    }
  }
  world.SetRange(1);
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
  const float x =
      seen.x + seen.width * (static_cast<float>(k % side) + 0.5f) / static_cast<float>(side);
  const int row = k / side;
  const float z =
      seen.y + seen.height * (static_cast<float>(row) + 0.5f) / static_cast<float>(side);
  return orvessa::World::Pos2Coord(engine::Vector3(x, 0.0f, z));
}

ScalePhaseRecord RunObjectsPhase(ScaleWorld& world, const ObjectCounts& counts, bool timed,
                                 int steadyFrames, std::vector<ScaleFrame>& log) {
  ScalePhaseRecord record;
  record.name = "objects";
  PhaseRun run(world, record, timed, log);
  world.Zoom(1);
  world.LookAt(20, 20);
  for (int i = 0; i < 5; ++i) run.Frame();
  DrainQueue(world, run, 2000);
  const engine::Rect seen = orvessa::CameraManager::CreateCameraTestRect(0.0f);
  const lua::LuaTable script = world.lua.NewTable();
  std::vector<int64_t> elementIds;
  std::vector<int64_t> cityIds;
  int64_t id = 1000;
  // A member of the registry for the plain world: where it stands and the template it loads.
  const auto member = [&](const char* look, const orvessa::MapCoord& at) {
    ScaleFrame::Member& added = run.Next().members.emplace_back();
    std::string shown;
    if (look) orvessa::ResolveTemplatePath(look, "world scale bench", shown, added.model);
    const engine::Vector3 p = orvessa::World::Coord2Pos(at.x, at.y, 0);
    added.x = p.x;
    added.z = p.z;
  };
  const auto add = [&](const std::string& keys, const char* look, int k, int count, bool biology) {
    const orvessa::MapCoord at = LatticeCoord(seen, k, count);
    member(look, at);
    const lua::LuaTable param = world.Table("return {info = {x = " + std::to_string(at.x) +
                                            ", y = " + std::to_string(at.y) + "}, " + keys + "}");
    if (biology) {
      orvessa::World::AddBiology(++id, param, script, orvessa::UnitType::Monster);
    } else {
      orvessa::World::AddElement(++id, param, script);
    }
    elementIds.push_back(id);
  };
  const std::string model = std::string("model = '") + bench_support::ScaleMapFiles::kElementModel +
                            "', iconHoldLod = 2, lYaw = 90";
  for (int k = 0; k < counts.elements; ++k) {
    add(model, bench_support::ScaleMapFiles::kElementModel, k, counts.elements, false);
  }
  for (int k = 0; k < counts.monsters; ++k) {
    add("model = 'ScaleMonster', status = 1, direction = 90, monsterType = 5", "ScaleMonster", k,
        counts.monsters, true);
  }
  for (int k = 0; k < counts.bosses; ++k) {
    add("model = 'ScaleBoss', status = 1, direction = 90, monsterType = 3", "ScaleBoss", k,
        counts.bosses, true);
  }
  for (int k = 0; k < counts.models; ++k) {
    add("model = 'ScaleModel', status = 1, direction = 90, monsterType = 4", "ScaleModel", k,
        counts.models, true);
  }
  for (int k = 0; k < counts.cities; ++k) {
    const orvessa::MapCoord at = LatticeCoord(seen, k, counts.cities);
    member(nullptr, at);
    orvessa::World::AddCity(++id,
                            world.Table("return {info = {x = " + std::to_string(at.x) +
                                        ", y = " + std::to_string(at.y) + "}}"),
                            world.lua.NewTable());
    cityIds.push_back(id);
  }
  std::vector<int64_t> creatureIds;
  for (int k = 0; k < counts.creatures; ++k) {
    const orvessa::MapCoord at = LatticeCoord(seen, k, counts.creatures);
    member("ScaleCreature", at);
    creatureIds.push_back(orvessa::World::ShowCreature("ScaleCreature", at.x, at.y, 1.0f, ""));
  }
  for (int k = 0; k < counts.effects; ++k) {
    const orvessa::MapCoord at = LatticeCoord(seen, k, counts.effects);
    member("ScaleEffect", at);
    orvessa::World::PlayEffect("ScaleEffect", at.x, at.y, 0.0f, 1.0f, false);
  }
  const std::vector<std::shared_ptr<ScaleProbe>> probes = MakeScaleProbes(counts.probes);
  for (const auto& probe : probes) {
    world.streaming->GenerateSimple(probe, false);
    run.Next().probes.push_back(probe->StepCount());
  }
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
  run.Next().membersCleared = true;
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

// March i's server path: a zigzag along x from its own row inside the view, legs of 600 map
// units (3.6 world units) at 90 degrees, so every march passes a point every few seconds.
std::vector<engine::Vector2> ScaleMarchPath(int i, const orvessa::MapCoord& corner, int32_t across,
                                            int32_t along) {
  std::vector<engine::Vector2> path;
  path.reserve(30);
  const float row = static_cast<float>(corner.y + (i * 373) % across);
  const float start = static_cast<float>(corner.x + (i * 157) % along);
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
  // Marches made after the burst, on the parked roots.
  int afterBurst = 40;
  // Objects the scripts take from each march pool and give back.
  int poolCycle = 120;
  int scouts = 8;
};

// The scripts' creation table of march i: a foreign march (every march is rectangle-tested)
// walking its path since some seconds, a hero and `units - 1` soldiers.
std::string ScaleMarchTable(int i, int units, const std::vector<engine::Vector2>& path,
                            int64_t startTime) {
  std::string points;
  for (const engine::Vector2& point : path) {
    points += "{x = " + std::to_string(static_cast<int32_t>(point.x)) +
              ", y = " + std::to_string(static_cast<int32_t>(point.y)) + "},";
  }
  std::string arms;
  for (int u = 1; u < units; ++u) {
    arms +=
        "{key = " + std::to_string(kFirstSoldier + u) + ", value = 10, profession = 1, grade = 1},";
  }
  return "return {info = {id = " + std::to_string(MarchId(i)) +
         ", status = 4, pid = 'p2', name = 'm', lvl = 1, x = " +
         std::to_string(static_cast<int32_t>(path.front().x)) +
         ", y = " + std::to_string(static_cast<int32_t>(path.front().y)) +
         "}, unitType = 0, totalSoldierNum = " + std::to_string(10 * units) +
         ", renderState = true, speed = 100, heroId = 1001, startTime = " +
         std::to_string(startTime) + ", path = {postions = {" + points + "}}, arms = {" + arms +
         "}}";
}

// Watches the registered marches after each frame for the plain world: the first frame a march
// is ready (and a frame it comes back into view, or every march after the zoom switch) with
// what its walk starts from, a change in its drawn units, its destruction, and where every
// tenth march stands.
class MarchObserver {
 public:
  explicit MarchObserver(ScaleWorld& world) : world_(world) {}

  void operator()(ScaleFrame& frame) {
    orvessa::TroopsMgr& manager = *world_.marches;
    for (auto& [id, known] : known_) known.seen = false;
    TroopsMgrSettingsAccess::ForEach(manager, [&](int64_t id, const orvessa::TroopsItem& march) {
      Known& known = known_[id];
      known.seen = true;
      if (!march.ReadyState() || !march.ItemTran()) return;
      const int32_t units = DrawnUnits(march);
      const bool inSight = march.IsInSight();
      const orvessa::MapBiologyOperation* mover = march.mboScript.Get();
      const bool walking = mover && mover->IsMove && mover->START_FLAG && mover->IsEnabled();
      const bool active = march.ItemObj() && march.ItemObj()->ActiveSelf();
      // A march shown again walks on from where the server time puts it.
      const bool shownAgain = (inSight && !known.inSight) || (active && !known.active);
      // A march put again where its server time says (a restart of its walk) moves farther in
      // one frame than its walk and chase take it.
      const engine::Vector3 position = march.ItemTran()->Position();
      const bool jumped = (position - known.position).SqrMagnitude() > kJump * kJump;
      known.position = position;
      if (walking && (!known.walking || shownAgain || jumped || frame.zoomSwitch)) {
        frame.marchesReady.push_back(StateOf(id, march, manager));
      } else if (known.ready && units != known.units) {
        frame.marchesThinned.push_back({id, units});
      }
      if (known.walking && !walking) frame.marchesStopped.push_back(id);
      if (!known.ready || active != known.active) frame.marchesShown.push_back({id, active});
      known.ready = true;
      known.active = active;
      known.walking = walking;
      known.inSight = inSight;
      known.units = units;
      if (id % 10 == 0) frame.sampled.push_back({id, march.ItemTran()->Position()});
    });
    for (auto it = known_.begin(); it != known_.end();) {
      if (it->second.seen) {
        ++it;
        continue;
      }
      frame.marchesDestroyed.push_back(it->first);
      it = known_.erase(it);
    }
  }

 private:
  // Farther than a walk at speed 100 and its chase take a march in one frame (0.012 units).
  static constexpr float kJump = 0.05f;

  struct Known {
    engine::Vector3 position;
    bool ready = false;
    bool walking = false;
    bool active = false;
    bool inSight = false;
    bool seen = false;
    int32_t units = 0;
  };

  static int32_t DrawnUnits(const orvessa::TroopsItem& march) {
    int32_t units = 0;
    for (const auto& unit : march.GetTroopsUnits()) units += unit ? 1 : 0;
    return units;
  }

  static ScaleFrame::MarchReady StateOf(int64_t id, const orvessa::TroopsItem& march,
                                        const orvessa::TroopsMgr& manager) {
    ScaleFrame::MarchReady state;
    state.id = id;
    state.position = march.ItemTran()->Position();
    const orvessa::MapBiologyOperation* mover = march.mboScript.Get();
    state.points =
        mover && mover->Points && mover->Points->size() >= 2 ? *mover->Points : march.pathPoints;
    if (state.points.size() < 2) state.points.assign(2, state.position);
    // The point the march walks to: the first one past the segment it stands on.
    int32_t index = 1;
    const auto& points = state.points;
    while (index + 1 < static_cast<int32_t>(points.size()) &&
           (state.position - points[static_cast<size_t>(index - 1)]).SqrMagnitude() >=
               (points[static_cast<size_t>(index)] - points[static_cast<size_t>(index - 1)])
                   .SqrMagnitude()) {
      ++index;
    }
    state.index = index;
    state.direction = march.troopsData() ? march.troopsData()->direction : 0.0f;
    state.speed = mover ? mover->moveSpeed : 100.0f;
    state.unitSpeed = manager.UnitMoveSpeed;
    for (const auto& unit : march.GetTroopsUnits()) {
      if (!unit) continue;
      state.homes.push_back(unit->init_position);
      state.places.push_back(unit->src_position);
    }
    return state;
  }

  ScaleWorld& world_;
  std::map<int64_t, Known> known_;
};

ScalePhaseRecord RunMarchPhase(ScaleWorld& world, const MarchCounts& counts, bool timed,
                               std::vector<ScaleFrame>& log) {
  ScalePhaseRecord record;
  record.name = "marches";
  PhaseRun run(world, record, timed, log);
  MarchObserver observer(world);
  run.observer = [&observer](ScaleFrame& frame) { observer(frame); };
  orvessa::TroopsMgr& manager = *world.marches;
  world.Zoom(0);
  world.LookAt(20, 20);
  for (int i = 0; i < 5; ++i) run.Frame();
  DrainQueue(world, run, 2000);
  // The marches walk inside the view's rectangle, which the pan swings across and back.
  const engine::Rect seen = orvessa::CameraManager::CreateCameraTestRect(0.0f);
  const orvessa::MapCoord corner = orvessa::World::Pos2Coord(
      engine::Vector3(seen.x + seen.width * 0.15f, 0.0f, seen.y + seen.height * 0.15f));
  const orvessa::MapCoord far = orvessa::World::Pos2Coord(
      engine::Vector3(seen.x + seen.width * 0.6f, 0.0f, seen.y + seen.height * 0.85f));
  const int32_t along = std::max(1, far.x - corner.x);
  const int32_t across = std::max(1, far.y - corner.y);
  const float homeX = world.pivotX;
  int64_t panFrame = 0;
  const auto pan = [&] {
    // 1.5 units a frame, 30 units out and back: the view key changes every other frame.
    const int64_t phase = panFrame++ % 40;
    const float offset = static_cast<float>(phase < 20 ? phase : 40 - phase) * 1.5f;
    world.MovePivot(homeX + offset, world.pivotZ);
  };
  const lua::LuaTable script = world.Table("return {Init = function() end}");
  const auto make = [&](int i) {
    const int units = 10 + (i * 7) % 31;
    const int64_t startTime =
        orvessa::KEGUITools::GetServerTime() - 500 - static_cast<int64_t>(i % 20) * 300;
    manager.AddTroops(
        world.Table(ScaleMarchTable(i, units, ScaleMarchPath(i, corner, across, along), startTime)),
        script);
    // In simply mode the march loads only its hero.
    run.Next().marchesMade.push_back({MarchId(i), orvessa::TroopsMgr::GetSimplyMode() ? 1 : units});
  };
  int made = 0;
  int64_t units = 0;
  for (int count = counts.first; count <= counts.last; count += counts.batch) {
    while (made < count) {
      units += 10 + (made * 7) % 31;
      make(made++);
    }
    for (int f = 0; f < counts.framesPerBatch; ++f) {
      pan();
      run.Frame();
    }
  }
  record.Peak("marches", static_cast<int64_t>(TroopsMgrSettingsAccess::Marches(manager)));
  record.Peak("units asked for", units);
  int64_t drawn = 0;
  TroopsMgrSettingsAccess::ForEach(manager, [&drawn](int64_t, const orvessa::TroopsItem& march) {
    for (const auto& unit : march.GetTroopsUnits()) drawn += unit ? 1 : 0;
  });
  record.Peak("units drawn (simply mode: heroes)", drawn);
  record.Peak("simply mode", orvessa::TroopsMgr::GetSimplyMode() ? 1 : 0);

  // The zoom switch: every moving march recomputes its correction points.
  const auto zoomStart = Clock::now();
  world.Zoom(1);
  run.Next().zoomSwitch = true;
  run.Frame();
  record.extras["zoom switch frame (us)"] =
      std::chrono::duration<double>(Clock::now() - zoomStart).count() * 1e6;
  world.Zoom(0);
  for (int i = 0; i < 3; ++i) run.Frame();

  // Marches walking under a still camera: steady frames.
  if (timed) SteadyFrames(world, run, 100);

  // The scripts' use of the pools: more objects taken from the unit and root pools than they
  // keep, all given back; scouts sent and taken back, more than the scout pool keeps.
  {
    std::vector<engine::SceneObject*> taken;
    taken.reserve(static_cast<size_t>(std::max(counts.poolCycle, 0)));
    for (int k = 0; k < counts.poolCycle; ++k) taken.push_back(manager.SpawnObj(true));
    for (engine::SceneObject* object : taken) manager.RecycleObj(object);
    taken.clear();
    for (int k = 0; k < counts.poolCycle; ++k) taken.push_back(manager.SpawnObjTroopsRoot(true));
    for (engine::SceneObject* object : taken) manager.RecycleObjTroopsRoot(object);
    run.Next().unitPoolCycle = counts.poolCycle;
    run.Next().rootPoolCycle = counts.poolCycle;
    record.Peak("unit pool", static_cast<int64_t>(TroopsMgrSettingsAccess::UnitPool(manager)));
    record.Peak("root pool", static_cast<int64_t>(TroopsMgrSettingsAccess::RootPool(manager)));
  }
  for (int k = 0; k < counts.scouts; ++k) {
    const orvessa::MapCoord at = orvessa::World::Pos2Coord(
        engine::Vector3(seen.x + seen.width * 0.5f, 0.0f, seen.y + seen.height * 0.5f));
    manager.AddScout(world.Table("return {info = {id = " + std::to_string(9000 + k) +
                                 ", status = 4, pid = 'p2', x = " + std::to_string(at.x) +
                                 ", y = " + std::to_string(at.y) +
                                 "}, relation = 2, speed = 100, direction = 0}"),
                     script);
  }
  run.Next().scoutsSent = counts.scouts;
  for (int i = 0; i < 10; ++i) run.Frame();
  record.Peak("scouts", manager.GetScoutNum());
  for (int k = 0; k < counts.scouts; ++k) manager.RemoveTroops(9000 + k);
  run.Next().scoutsTaken = counts.scouts;
  run.Frame();
  record.Peak("scouts pooled", TroopsMgrSettingsAccess::Scouts(manager));

  // The burst of removals, their roots parked by the scripts first (the parking refuses roots
  // beyond its 200): paced at one per frame after more than 0.01 s of real time, in the order
  // removed. Every third frame moves real time by only 0.004 s.
  const int removals = std::min(counts.removals, made);
  for (int r = 0; r <= removals && r < made; ++r) {
    const auto march = manager.GetTroops(MarchId(r));
    if (march && march->ItemObj() && manager.RecycleWaitDestroyTroopObj(march->ItemObj())) {
      run.Next().rootsParked.push_back(MarchId(r));
    }
  }
  record.Peak("parked roots", static_cast<int64_t>(TroopsMgrSettingsAccess::Parked(manager)));
  for (int r = 0; r < removals; ++r) manager.RemoveTroops(MarchId(r));
  record.Peak("removals queued", static_cast<int64_t>(TroopsMgrSettingsAccess::Waiting(manager)));
  int next = 0;
  double realNow = engine::Time::RealtimeSinceStartup();
  double lastDestroyed = -1.0;
  int64_t burstFrames = 0;
  while (next < removals && burstFrames < 4 * static_cast<int64_t>(removals)) {
    const double real = burstFrames % 3 == 2 ? 0.004 : kFrame;
    const size_t before = TroopsMgrSettingsAccess::Marches(manager);
    run.Frame(false, real);
    realNow += real;
    ++burstFrames;
    const size_t after = TroopsMgrSettingsAccess::Marches(manager);
    const int64_t destroyed = static_cast<int64_t>(before) - static_cast<int64_t>(after);
    if (destroyed > 1) {
      FailScaleFrame(record.name, run.FrameNumber(), "marches destroyed in one frame",
                     static_cast<double>(destroyed));
    }
    if (destroyed == 1) {
      if (lastDestroyed >= 0.0 && realNow - lastDestroyed <= 0.01) {
        FailScaleFrame(record.name, run.FrameNumber(), "real seconds since the last destruction",
                       realNow - lastDestroyed);
      }
      lastDestroyed = realNow;
      if (TroopsMgrSettingsAccess::Registered(manager, MarchId(next))) {
        FailScaleFrame(record.name, run.FrameNumber(), "a removal ended out of order", next);
      }
      ++next;
    }
  }
  if (next < removals) {
    FailScaleFrame(record.name, run.FrameNumber(), "removals still queued", removals - next);
  }
  record.extras["removal burst frames"] = static_cast<double>(burstFrames);

  // New marches take the parked roots, oldest first.
  const size_t parkedBefore = TroopsMgrSettingsAccess::Parked(manager);
  for (int k = 0; k < counts.afterBurst; ++k) make(made++);
  for (int f = 0; f < counts.framesPerBatch; ++f) run.Frame();
  record.Peak("parked roots taken again",
              static_cast<int64_t>(parkedBefore - TroopsMgrSettingsAccess::Parked(manager)));
  return record;
}

// ---------------------------------------------------------------------------------------------
// Worst cases
// ---------------------------------------------------------------------------------------------

ScalePhaseRecord RunWorstPhase(ScaleWorld& world, std::vector<ScaleFrame>& log) {
  ScalePhaseRecord record;
  record.name = "worst cases";
  PhaseRun run(world, record, true, log);

  // The nearest-city search over a map without cities, against a plain walk of the same tiles.
  const engine::Vector3 from(20.0f * kTile, 0.0f, 20.0f * kTile);
  constexpr int kSearches = 200;
  const auto t0 = Clock::now();
  for (int i = 0; i < kSearches; ++i) {
    benchmark::DoNotOptimize(orvessa::World::FindCityNeaset(from));
  }
  const auto t1 = Clock::now();
  std::vector<int32_t> citiesPerTile(static_cast<size_t>(bench_support::ScaleMapFiles::kTiles) *
                                         bench_support::ScaleMapFiles::kTiles,
                                     0);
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
  const std::vector<std::shared_ptr<ScaleProbe>> probes = MakeScaleProbes(600);
  for (const auto& probe : probes) {
    world.streaming->GenerateSimple(probe, false);
    run.Next().probes.push_back(probe->StepCount());
  }
  std::string missingModel;
  {
    std::string shown;
    orvessa::ResolveTemplatePath("ScaleMissingModel", "world scale bench", shown, missingModel);
  }
  const auto start = Clock::now();
  int64_t frames = 0;
  while (world.streaming->GenQueueCount() > 0 && frames < 1000) {
    if (failing) {
      failing->SetIsNeedUpate(true);
      world.streaming->GenerateSimple(failing, true);
      run.Next().loads.push_back(missingModel);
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

// Runs every phase's log again in the plain world, after the real world is gone: each phase's
// plain time and how far its walkers got from the real marches.
bool ReplayInPlainWorld(std::vector<ScalePhaseRecord>& records,
                        const std::vector<std::vector<ScaleFrame>>& logs) {
  bench_support::PlainScaleWorld plain(kSeed);
  if (!plain.packed) return false;
  for (size_t k = 0; k < records.size(); ++k) {
    records[k].walkerGap = plain.Replay(logs[k], records[k]);
  }
  return true;
}

// The walkers start from whole map coordinates while the movers keep their fractions: a few map
// coordinates (0.006 units each) apart, never more.
constexpr double kWalkerGapLimit = 0.05;

// One round: the phases in the real world, then their logs in the plain world. The walkers
// must keep to the marches.
std::vector<ScalePhaseRecord> RunRound(bool smoke) {
  std::vector<ScalePhaseRecord> records;
  std::vector<std::vector<ScaleFrame>> logs;
  {
    ScaleWorld world;
    if (!world.packed) {
      std::fprintf(stderr, "the packer failed\n");
      std::exit(2);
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
      records.push_back(RunObjectsPhase(world, small, false, 0, logs.emplace_back()));
      MarchCounts few;
      few.first = 22;
      few.last = 22;
      few.removals = 10;
      few.framesPerBatch = 20;
      few.afterBurst = 4;
      few.poolCycle = 105;
      few.scouts = 6;
      records.push_back(RunMarchPhase(world, few, false, logs.emplace_back()));
    } else {
      records.push_back(RunMapPhase(world, logs.emplace_back()));
      records.back().settleSeconds = bench_support::TimedSettleHeap();
      records.push_back(RunObjectsPhase(world, ObjectCounts{}, true, 100, logs.emplace_back()));
      records.back().settleSeconds = bench_support::TimedSettleHeap();
      records.push_back(RunMarchPhase(world, MarchCounts{}, true, logs.emplace_back()));
      records.back().settleSeconds = bench_support::TimedSettleHeap();
      records.push_back(RunWorstPhase(world, logs.emplace_back()));
      records.back().settleSeconds = bench_support::TimedSettleHeap();
    }
    if (world.errors > 0) {
      std::printf("\nlogged errors: %lld, the first:\n%s", static_cast<long long>(world.errors),
                  world.firstErrors.c_str());
      // In the test suite an error means the generated world no longer loads as it should (a
      // template the engine stopped reading, say): the run fails rather than measure less work.
      if (smoke) {
        FailScaleFrame("smoke", 0, "errors logged", static_cast<double>(world.errors));
      }
    }
  }
  if (!ReplayInPlainWorld(records, logs)) {
    std::fprintf(stderr, "the plain world's packer failed\n");
    std::exit(2);
  }
  for (const ScalePhaseRecord& record : records) {
    if (record.walkerGap > kWalkerGapLimit) {
      FailScaleFrame(record.name, 0, "plain walkers apart from the real marches", record.walkerGap);
    }
  }
  return records;
}

}  // namespace

// `--smoke`: one small round without timing; otherwise `--rounds N` (3 by default) rounds.
int main(int argc, char** argv) {
  const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
  int rounds = 3;
  if (argc > 2 && std::strcmp(argv[1], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[2]));
  std::vector<ScalePhaseRecord> records = RunRound(smoke);
  if (smoke) {
    std::printf("smoke run: every per-frame limit held, the plain walkers kept to the marches\n");
    return 0;
  }
  for (int round = 1; round < rounds; ++round) {
    const std::vector<ScalePhaseRecord> again = RunRound(false);
    for (size_t k = 0; k < records.size() && k < again.size(); ++k) {
      records[k].KeepFasterFrames(again[k]);
    }
  }
  bool met = true;
  for (const ScalePhaseRecord& record : records) met = record.Print(2.0) && met;
  std::printf("\ngoals %s\n", met ? "met" : "missed (see the tables)");
  return 0;
}
