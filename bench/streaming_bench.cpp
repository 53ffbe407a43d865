// The streaming manager's frame in the world scene: a camera rig looking at ground tile (5, 5),
// the zoom-level manager and the streaming manager with a level-A range of 2 (a 5 × 5 square).
// Each of the square's 25 tile groups holds 40 map elements registered through the world
// registry (real parameter tables, added while streaming follows the view, so that they choose
// their model, a packed template the asset cache loads); those in sight are generated before
// the measure starts.
//
// BM_StreamingViewChangeRatio: frames alternate between the streaming manager and a plain
// component doing the same engine work by hand, in the same player and the same scene (the
// other one is disabled), each a whole engine frame timed the same way. A streaming frame
// forgets every key (as a camera-level refresh does), so the view key and tile levels A, B and C
// all change, the square is walked again and the world re-tests the sight of its 1,000 members,
// and it queues 30 objects whose routines take 3 steps each (an element's), the generation
// routine's pass of the frame. The plain frame reads the same view centre, level and distance,
// does the same key arithmetic and the square's bound tests, has the rig cache its test
// rectangle as the streaming tick does, tests the same 1,000 positions against it over an
// array writing each in-sight flag, and runs 30 × 3 steps over an array of counters. "ratio"
// is the streaming frame's time over the plain frame's (goal: at most 2). While the streaming
// manager is disabled its generation routine still polls its empty queues in the plain frame's
// routine passes (the routine is not the component's tick), which the plain frame's time keeps.
//
// BM_StreamingUnchangedFrame: a frame whose view did not change, over the same filled groups;
// "allocs_per_frame" counts the heap allocations of such a frame once warm (goal: 0).

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Yield.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "support/AllocationCounter.h"
#include "support/BenchFolders.h"
#include "support/CacheBenchWorld.h"
#include "support/InstantiateText.h"
#include "support/WorldCameraRig.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/objects/ProceduralBase.h"
#include "world/objects/ProceduralGroup.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kObjectsPerPass = 30;
constexpr int kStepsPerObject = 3;
constexpr int kRange = 2;
constexpr int kSquareSide = 2 * kRange + 1;
constexpr int kSquareTiles = kSquareSide * kSquareSide;
constexpr int kMembersPerGroup = 40;
constexpr const char* kModel = "BenchStreamModel";

// A streamed object whose generation takes three steps, as an element's does.
class BenchObject : public orvessa::ProceduralBase {
 public:
  engine::Routine Generate() override { return Steps(); }
  int64_t steps = 0;

 private:
  engine::Routine Steps() {
    ++steps;
    engine::Yield first = engine::Yield::NextFrame();
    co_yield std::move(first);
    ++steps;
    engine::Yield second = engine::Yield::NextFrame();
    co_yield std::move(second);
    ++steps;
  }
};

// Where the k-th member of the group of tile (dx, dz) from the centre tile stands: an 8 × 5
// lattice 4 units apart around the point of that tile that `anchor` is on the centre tile, so
// that a few members of the centre tile are in sight and the others are not.
engine::Vector3 MemberAt(const engine::Vector2& anchor, int dx, int dz, int k) {
  const float tile = orvessa::World::TileSize();
  const int column = k % 8;
  const int row = k / 8;
  return {anchor.x + static_cast<float>(dx) * tile + (static_cast<float>(column) - 3.5f) * 4.0f,
          0.0f, anchor.y + static_cast<float>(dz) * tile + (static_cast<float>(row) - 2.0f) * 4.0f};
}

// The plain form of the streaming manager's frame work, over arrays.
class PlainStreaming : public engine::Behaviour {
  ENGINE_COMPONENT(PlainStreaming)

 public:
  struct Member {
    float x;
    float z;
    float border;
    bool inSight;
  };
  struct Key {
    int32_t x = 10000;
    int32_t y = 10000;
    int32_t lod = 0;
    bool operator==(const Key&) const = default;
  };

  // Forgets every key, as the streaming manager's RefreshCenterPos does.
  void Forget() { lastView = lastA = lastB = lastC = Key{}; }
  // Queues the frame's objects, as GenerateSimple does.
  void Queue(int object) { queued[queuedCount++] = object; }

  std::vector<Member> members;
  std::array<int64_t, kObjectsPerPass> steps{};
  int64_t acc = 0;

 protected:
  void OnTick() override {
    const orvessa::SightManager* sight = orvessa::SightManager::Instance();
    if (!sight) return;
    const engine::Vector2 centre = sight->GetViewCenter();
    const int32_t lod = sight->CurrentLod();
    const float distance = sight->CurrentDistance();
    const int32_t levels = lod + 1 > 1 ? lod + 1 : 1;
    const Key view{static_cast<int32_t>(centre.x / 3.0f), static_cast<int32_t>(centre.y / 3.0f),
                   (levels * 10000 + static_cast<int32_t>(distance)) / (3 * levels)};
    bool refresh = false;
    if (!(view == lastView)) {
      lastView = view;
      if (orvessa::CameraManager* rig = orvessa::CameraManager::Instance()) {
        rig->MakeCameraTestRect(orvessa::World::UnitMaxSize);
      }
      refresh = true;
    }
    const Key a{Nearest((centre.x - 90.0f) / 180.0f), Nearest((centre.y - 90.0f) / 180.0f), lod};
    if (!(a == lastA)) {
      lastA = a;
      for (int32_t tx = a.x - kRange; tx <= a.x + kRange; ++tx) {
        for (int32_t ty = a.y - kRange; ty <= a.y + kRange; ++ty) {
          if (-1 < tx && tx < 120 && -1 < ty && ty < 120) acc += tx * 1000 + ty;
        }
      }
    }
    const Key b{Nearest((centre.x - 30.0f) / 60.0f), Nearest((centre.y - 30.0f) / 60.0f), lod};
    if (!(b == lastB)) lastB = b;
    const Key c{static_cast<int32_t>(centre.x / 45.0f), static_cast<int32_t>(centre.y / 45.0f),
                lod};
    if (!(c == lastC)) lastC = c;
    if (refresh) {
      const orvessa::CameraManager* rig = orvessa::CameraManager::Instance();
      for (Member& m : members) m.inSight = rig && rig->CheckPointInRect(m.x, m.z, m.border);
    }
    for (int i = 0; i < queuedCount; ++i) {
      for (int s = 0; s < kStepsPerObject; ++s) benchmark::DoNotOptimize(++steps[queued[i]]);
    }
    queuedCount = 0;
  }

 private:
  static int32_t Nearest(float v) { return static_cast<int32_t>(std::nearbyint(v)); }

  Key lastView;
  Key lastA;
  Key lastB;
  Key lastC;
  std::array<int, kObjectsPerPass> queued{};
  int queuedCount = 0;
};

const engine::TypeInfo& PlainStreaming::StaticType() {
  static const engine::TypeInfo type("PlainStreaming", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainStreaming>(); });
  return type;
}

struct StreamingScene {
  explicit StreamingScene(const char* name) : world(name) {
    packed = PackModel();
    world.AddCache();
    orvessa::SetToolkitLuaState(&lua);
    bench_support::InstantiateWorldCameraRig();
    bench_support::InstantiateText("World", R"({"format": 1, "root": {"name": "World",
      "components": [{"type": "SightManager"}, {"type": "ProceduralMgr",
        "fields": {"_range": 2}}]}})");
    world.Step();
    orvessa::CameraManager::ChangeCameraDistance(20.0f);
    orvessa::CameraManager::Instance()->MoveController()->SetMoveArea(
        engine::Rect(-100000.0f, -100000.0f, 200000.0f, 200000.0f));
    // The pivot stands where the view centre falls on ground tile (5, 5).
    orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({990.0f, 0.0f, 900.0f},
                                                                      false);
    for (int i = 0; i < 10; ++i) world.Step();
    streaming = orvessa::ProceduralMgr::Instance();
    // An element chooses its templates only while streaming follows the view.
    streaming->EnableViewUpdate(true);
    world.Step();
    // The square's centre tile, as level A rounds the view centre.
    view = orvessa::SightManager::Instance()->GetViewCenter();
    const float tile = orvessa::World::TileSize();
    centreX = static_cast<int>(std::nearbyint((view.x - tile * 0.5f) / tile));
    centreZ = static_cast<int>(std::nearbyint((view.y - tile * 0.5f) / tile));
    // The lattice stands on the camera's ground rectangle, kept inside the centre tile.
    const engine::Rect seen = orvessa::CameraManager::CreateCameraTestRect(0.0f);
    const auto inside = [tile](float v, int index) {
      const float low = static_cast<float>(index) * tile;
      return std::clamp(v, low + 16.0f, low + tile - 16.0f);
    };
    anchor = {inside(seen.x + seen.width * 0.5f, centreX), inside(seen.y, centreZ)};
    AddMembers();
    // The members in sight are generated, their models loaded.
    for (int i = 0; i < 120; ++i) world.Step();
    plain = engine::SceneObject::Create("PlainStreaming")->AddComponent<PlainStreaming>();
    for (int t = 0; t < kSquareTiles; ++t) {
      for (int k = 0; k < kMembersPerGroup; ++k) {
        const orvessa::MapCoord at = orvessa::World::Pos2Coord(
            MemberAt(anchor, t / kSquareSide - kRange, t % kSquareSide - kRange, k));
        const engine::Vector3 p = orvessa::World::Coord2Pos(at.x, at.y);
        plain->members.push_back({p.x, p.z, 0.0f, false});
      }
    }
    plain->SetEnabled(false);
    for (auto& object : objects) object = std::make_shared<BenchObject>();
  }
  ~StreamingScene() {
    orvessa::World::ResetStatics();
    orvessa::SetToolkitLuaState(nullptr);
  }

  // The model template the elements show, and an empty quality list.
  bool PackModel() const {
    const fs::path source = world.root / "source";
    fs::create_directories(source / "prefabs");
    std::ofstream(source / "prefabs/benchstreammodel.prefab")
        << R"({"format": 1, "root": {"name": ")" << kModel << R"(", "children": [)"
        << R"({"name": "Body", "components": [{"type": "BoxCollider"}]}]}})";
    std::ofstream(source / "aqualityd.txt") << "\n";
    std::ofstream(source / "pack.json")
        << R"({"bundles": [{"name": "prefabs/benchstreammodel.prefab", )"
        << R"("files": ["prefabs/benchstreammodel.prefab"]}, )"
        << R"({"name": "aqualityd.txt", "files": ["aqualityd.txt"]}]})";
    return bench_support::PackIntoStreaming(source, world.root);
  }

  // 40 elements on each tile of the square, through the registry.
  void AddMembers() {
    int64_t id = 0;
    for (int dx = -kRange; dx <= kRange; ++dx) {
      for (int dz = -kRange; dz <= kRange; ++dz) {
        for (int k = 0; k < kMembersPerGroup; ++k) {
          const orvessa::MapCoord at = orvessa::World::Pos2Coord(MemberAt(anchor, dx, dz, k));
          const lua::LuaTable param =
              lua.DoString("return {info = {x = " + std::to_string(at.x) +
                           ", y = " + std::to_string(at.y) + "}, model = '" + kModel +
                           "', iconHoldLod = 2, lYaw = 90}")
                  .at(0)
                  .AsTable();
          orvessa::World::AddElement(++id, param, lua.NewTable());
        }
      }
    }
  }

  // One streaming frame: every key changed and a pass of 30 objects.
  void ViewChangeFrame() {
    streaming->RefreshCenterPos();
    for (const auto& object : objects) streaming->GenerateSimple(object, false);
    world.Step();
  }
  // The same frame done by the plain component.
  void PlainFrame() {
    plain->Forget();
    for (int i = 0; i < kObjectsPerPass; ++i) plain->Queue(i);
    world.Step();
  }
  // Which of the two does the frame's work.
  void UseStreaming(bool streamingFrame) {
    streaming->SetEnabled(streamingFrame);
    plain->SetEnabled(!streamingFrame);
  }

  lua::LuaState lua;
  bench_support::CacheBenchWorld world;
  bool packed = false;
  engine::Vector2 view;
  engine::Vector2 anchor;
  int centreX = 0;
  int centreZ = 0;
  orvessa::ProceduralMgr* streaming = nullptr;
  PlainStreaming* plain = nullptr;
  std::vector<std::shared_ptr<BenchObject>> objects{kObjectsPerPass};
};

int64_t ElementsInSight(const PlainStreaming& plain) {
  int64_t count = 0;
  for (const PlainStreaming::Member& m : plain.members) count += m.inSight ? 1 : 0;
  return count;
}

void BM_StreamingViewChangeRatio(benchmark::State& state) {
  StreamingScene scene("streaming_bench");
  if (!scene.packed) {
    state.SkipWithError("the packer failed");
    return;
  }
  double streamingSeconds = 0.0;
  double plainSeconds = 0.0;
  for (auto _ : state) {
    scene.UseStreaming(false);
    const auto t0 = Clock::now();
    scene.PlainFrame();
    const auto t1 = Clock::now();
    scene.UseStreaming(true);
    const auto t2 = Clock::now();
    scene.ViewChangeFrame();
    const auto t3 = Clock::now();
    plainSeconds += std::chrono::duration<double>(t1 - t0).count();
    streamingSeconds += std::chrono::duration<double>(t3 - t2).count();
  }
  int64_t steps = 0;
  for (const auto& object : scene.objects) steps += object->steps;
  const double frames = static_cast<double>(state.iterations());
  state.counters["ns_frame"] = streamingSeconds * 1e9 / frames;
  state.counters["ns_plain"] = plainSeconds * 1e9 / frames;
  state.counters["ratio"] = plainSeconds > 0.0 ? streamingSeconds / plainSeconds : 0.0;
  state.counters["steps_per_frame"] = static_cast<double>(steps) / frames;
  state.counters["members"] = orvessa::World::GetElementNum();
  state.counters["in_sight"] = static_cast<double>(ElementsInSight(*scene.plain));
  state.counters["centre_tile"] = scene.centreX * 1000 + scene.centreZ;
  state.counters["members_of_centre"] =
      static_cast<double>(orvessa::World::GetProceduralGroup(
                              orvessa::World::TileKey(scene.centreX, scene.centreZ), false)
                              ->Children()
                              .size());
}
BENCHMARK(BM_StreamingViewChangeRatio)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_StreamingUnchangedFrame(benchmark::State& state) {
  StreamingScene scene("streaming_bench_idle");
  if (!scene.packed) {
    state.SkipWithError("the packer failed");
    return;
  }
  for (int i = 0; i < 20; ++i) scene.world.Step();
  const int64_t before = bench_support::Allocations();
  for (auto _ : state) scene.world.Step();
  state.counters["allocs_per_frame"] = static_cast<double>(bench_support::Allocations() - before) /
                                       static_cast<double>(state.iterations());
}
BENCHMARK(BM_StreamingUnchangedFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
