// The city NPCs' frame on the own city: 30 NPCs walking back and forth between two points of
// their paths and the caravan's two NPCs on their timetable, each a container from the NPC
// container template with a sprite-sheet model (a packed template the asset cache loads), in
// a world scene with the zoom-level manager, the streaming manager and the building manager.
//
// BM_CityNpcsFrameRatio: blocks of 20 frames alternate between the NPCs and a plain component
// doing the same moves by hand, in the same player and the same scene (the other side is
// disabled), each a whole engine frame timed the same way. An NPC frame runs every container's walk
// (arrival test, the next point of a back-and-forth walk, the turn towards it, the move) and its
// animator's turn, and the building manager's caravan step (the timetable by the server clock
// and a move towards the waypoint it names). The plain frame walks 32 positions over arrays
// with the same arrival test, index rule, heading and move, and computes the caravan's two
// waypoints from the same line times. "ratio" is the NPC frame's time over the plain frame's
// (goal: at most 1.5).
//
// BM_CityNpcsFrameAllocations: the NPC frame once warm; "allocs_per_frame" counts its heap
// allocations (goal: 0).

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "core/lua/KEGUITools.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "marches/TroopsRunningHelper.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "support/BenchFolders.h"
#include "support/CacheBenchWorld.h"
#include "support/FrameRuns.h"
#include "support/InstantiateText.h"
#include "support/WorldCameraRig.h"
#include "world/BuildManager.h"
#include "world/BuildNpc.h"
#include "world/NpcContainer.h"
#include "world/NpcLine.h"
#include "world/World.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWalkers = 30;
constexpr int kCaravan = 2;
constexpr int kMovers = kWalkers + kCaravan;

// The plain form of the NPCs' frame, over arrays.
class PlainNpcs : public engine::Behaviour {
  ENGINE_COMPONENT(PlainNpcs)

 public:
  struct Walker {
    engine::Vector3 position;
    engine::Vector3 points[2];
    engine::Vector3 next;
    int32_t yoyo = 0;
    float faceTo = 0.0f;
  };
  std::array<Walker, kMovers> walkers{};
  // The caravan's line times (enter, walk, leave), its walk passes and clock.
  float enter = 0.0f;
  float walk = 0.0f;
  int32_t passes = 0;
  int64_t leaveTime = 0;
  std::array<engine::Vector3, 3> waypoints{};
  float acc = 0.0f;

 protected:
  void OnTick() override {
    const float step = engine::Time::DeltaTime() * 0.1f;
    for (int i = 0; i < kWalkers; ++i) {
      Walker& w = walkers[static_cast<size_t>(i)];
      if (engine::Vector3::Distance(w.position, w.next) < 0.001f) {
        w.yoyo = (w.yoyo + 1) % 4;
        int32_t index = std::abs((w.yoyo + 2) % 4 - 2);
        if (index == 2) index = 1;
        w.next = w.points[index];
        if (engine::Vector3::Distance(w.position, w.next) >= 0.001f) {
          w.faceTo = orvessa::TroopsRunningHelper::GetAngleByVec3(w.position, w.next);
        }
      }
      w.position = engine::Vector3::MoveTowards(w.position, w.next, step);
    }
    const double elapsed = static_cast<double>(orvessa::KEGUITools::GetServerTime()) + 7200000.0 -
                           static_cast<double>(leaveTime);
    for (int c = 0; c < kCaravan; ++c) {
      Walker& w = walkers[static_cast<size_t>(kWalkers) + static_cast<size_t>(c)];
      const auto t = static_cast<float>(elapsed + (c == 0 ? 2000.0 : 0.0));
      const engine::Vector3& target =
          t < enter ? waypoints[0]
                    : (t < enter + walk * static_cast<float>(passes) ? waypoints[1] : waypoints[2]);
      const float angle =
          std::ceil(orvessa::TroopsRunningHelper::GetAngleByVec3(w.position, target));
      if (angle != w.faceTo) w.faceTo = angle;
      w.position = engine::Vector3::MoveTowards(w.position, target, step);
    }
    benchmark::DoNotOptimize(acc += walkers[0].position.x);
  }
};

const engine::TypeInfo& PlainNpcs::StaticType() {
  static const engine::TypeInfo type("PlainNpcs", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainNpcs>(); });
  return type;
}

struct CityScene {
  explicit CityScene(const char* name) : world(name) {
    packed = PackTemplates();
    world.AddCache();
    orvessa::SetToolkitLuaState(&lua);
    lua.DoString("function printd(m) end function warning(m) end");
    bench_support::InstantiateWorldCameraRig();
    bench_support::InstantiateText("World", R"({"format": 1, "root": {"name": "World",
      "components": [{"type": "SightManager"}, {"type": "ProceduralMgr"},
        {"type": "BuildManager"}]}})");
    world.Step();
    orvessa::CameraManager::ChangeCameraDistance(5.0f);
    for (int i = 0; i < 10; ++i) world.Step();
    manager = orvessa::BuildManager::Instance();
    manager->OnDistanceChanged();
    orvessa::World::AddCity(7, Table("return {info = {x = 165000, y = 165000}}"), lua.NewTable());
    AddNpcs();
    for (int i = 0; i < 60; ++i) world.Step();
    plain = engine::SceneObject::Create("PlainNpcs")->AddComponent<PlainNpcs>();
    FillPlain();
    plain->SetEnabled(false);
  }
  ~CityScene() {
    orvessa::World::ResetStatics();
    orvessa::SetToolkitLuaState(nullptr);
  }

  lua::LuaTable Table(const std::string& chunk) { return lua.DoString(chunk).at(0).AsTable(); }

  bool PackTemplates() const {
    const fs::path source = world.root / "source";
    fs::create_directories(source / "prefabs/npc");
    std::ofstream(source / "prefabs/npc/npcdummy.prefab")
        << R"({"format": 1, "root": {"name": "NpcDummy", "components": [)"
        << R"({"type": "NpcContainer", "fields": {"animList": [0, 1], "moveSpeed": 0.1}}]}})";
    std::ofstream(source / "prefabs/npc/benchwalker.prefab")
        << R"({"format": 1, "root": {"name": "Walker", "components": [)"
        << R"({"type": "TexSheetAnimBehaviour"}], "children": [{"name": "Body", "components": [)"
        << R"({"type": "SpriteRenderer"}, {"type": "TexSheetUnitDefine", "fields": )"
        << R"({"animTypes": [0, 1], "normal": {"ref": "Body", "component": "SpriteRenderer"}}}]}]}})";
    std::ofstream(source / "pack.json")
        << R"({"bundles": [{"name": "prefabs/npc/npcdummy.prefab", )"
        << R"("files": ["prefabs/npc/npcdummy.prefab"]}, )"
        << R"({"name": "prefabs/npc/benchwalker.prefab", )"
        << R"("files": ["prefabs/npc/benchwalker.prefab"]}]})";
    return bench_support::PackIntoStreaming(source, world.root);
  }

  // 30 walkers, each between two points 0.1 units apart, and the caravan on lines 10 units long.
  void AddNpcs() {
    const std::string model = "lModel = 'Prefabs/Npc/BenchWalker.prefab', lCity = 7";
    for (int i = 0; i < kWalkers; ++i) {
      const std::string z = std::to_string(i * 200);
      orvessa::BuildManager::AddNpcObject(
          100 + i,
          Table("return {" + model + ", lForward = false, lPos = {{X = 0, Y = 0, Z = " + z +
                "}, {X = 100, Y = 0, Z = " + z + "}}}"),
          true);
    }
    orvessa::BuildManager::AddNpcObject(1100, Table("return {" + model + "}"), true);
    orvessa::BuildManager::AddNpcObject(1101, Table("return {" + model + "}"), true);
    for (int i = 0; i < 60; ++i) world.Step();
    leaveTime = orvessa::KEGUITools::GetServerTime() + 7200000 - 1000;
    orvessa::BuildManager::InitCamelLines(
        Table("return {lEnterLine = {{X = 0, Y = 0, Z = -1000}, {X = 10000, Y = 0, Z = -1000}},"
              " lWalkLine = {{X = 10000, Y = 0, Z = -1000}, {X = 10000, Y = 0, Z = -11000}},"
              " lLeaveLine = {{X = 10000, Y = 0, Z = -11000}, {X = 0, Y = 0, Z = -11000}}}"),
        leaveTime);
  }

  // The plain side starts where the NPCs stand, with the same points and line times.
  void FillPlain() {
    const engine::Vector3 city = orvessa::World::Coord2Pos(165000, 165000);
    for (int i = 0; i < kMovers; ++i) {
      const int64_t id = i < kWalkers ? 100 + i : 1100 + (i - kWalkers);
      const orvessa::NpcContainer* container = Container(id);
      PlainNpcs::Walker& w = plain->walkers[static_cast<size_t>(i)];
      w.position = container ? container->GetTransform()->LocalPosition() : city;
      const float z = static_cast<float>(i) * 0.2f;
      w.points[0] = city + engine::Vector3(0.0f, 0.0f, z);
      w.points[1] = city + engine::Vector3(0.1f, 0.0f, z);
      w.next = w.points[0];
    }
    plain->enter = manager->enterLine->useTime;
    plain->walk = manager->walkLine->useTime;
    plain->passes = manager->walkLine->loopCount;
    plain->leaveTime = leaveTime;
    plain->waypoints = {city + engine::Vector3(10.0f, 0.0f, -1.0f),
                        city + engine::Vector3(10.0f, 0.0f, -11.0f),
                        city + engine::Vector3(0.0f, 0.0f, -11.0f)};
  }

  orvessa::NpcContainer* Container(int64_t id) const {
    auto found = manager->npcDict.find(id);
    if (found == manager->npcDict.end()) return nullptr;
    engine::SceneObject* main = found->second->GetMainObject();
    return main ? main->GetComponent<orvessa::NpcContainer>() : nullptr;
  }

  // Which side does the frame's work. The models, their animators included, are the scene's
  // and stay as they are on both sides: an animator that is not asked to turn or fade costs
  // the same in a plain frame as in an NPC frame, and the turns and fades the NPCs ask for
  // are timed in the NPC frames.
  void UseNpcs(bool npcs) {
    for (const auto& [id, npc] : manager->npcDict) {
      if (orvessa::NpcContainer* container = Container(id)) container->SetEnabled(npcs);
    }
    plain->SetEnabled(!npcs);
  }
  void NpcFrame() {
    world.Step();
    manager->CalculateRealTimeLocation();
  }
  int Walking() const {
    int walking = 0;
    for (const auto& [id, npc] : manager->npcDict) {
      const orvessa::NpcContainer* container = Container(id);
      walking += container && container->animBehaviour && (!container->isStop || id >= 1100);
    }
    return walking;
  }

  lua::LuaState lua;
  bench_support::CacheBenchWorld world;
  bool packed = false;
  int64_t leaveTime = 0;
  orvessa::BuildManager* manager = nullptr;
  PlainNpcs* plain = nullptr;
};

void BM_CityNpcsFrameRatio(benchmark::State& state) {
  CityScene scene("city_npcs_bench");
  if (!scene.packed) {
    state.SkipWithError("the packer failed");
    return;
  }
  bench_support::FrameBlocks blocks;
  for (auto _ : state) {
    blocks.Round([&scene](bool ours) { scene.UseNpcs(ours); }, [&scene] { scene.world.Step(); },
                 [&scene] { scene.NpcFrame(); });
  }
  blocks.Report(state);
  state.counters["walking"] = scene.Walking();
}
BENCHMARK(BM_CityNpcsFrameRatio)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_CityNpcsFrameAllocations(benchmark::State& state) {
  CityScene scene("city_npcs_bench_allocs");
  if (!scene.packed) {
    state.SkipWithError("the packer failed");
    return;
  }
  bench_support::CountFrameAllocations(state, [&scene] { scene.NpcFrame(); });
  state.counters["walking"] = scene.Walking();
}
BENCHMARK(BM_CityNpcsFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
