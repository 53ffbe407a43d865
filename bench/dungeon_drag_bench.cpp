// The dungeon scene's drag frame side by side with a plain component doing the same engine work by
// hand, in the same player.
//
// The scene: the world camera rig over the origin, the dungeon manager with 12 placement slots
// (six of the player's, -1 to -6, and six of the computer's, 1 to 6) cloned from a slot template,
// and 50 colliders: the ground "FullMapCollider" and 49 boxes on a 7 x 7 grid around the slots
// that the ray passes through. The player's march stands on slot -1 with its script table; a
// finger down on it selected it and the drag has started. The pointer runs a loop over the
// slots, a new screen point every frame.
//
// BM_DragFrameRatio: the dungeon's frame (the pointer ray cast over the colliders, its last hit
// on the ground kept, the march's script "OnDrag", the march's root moved onto the hit, the
// selection marker of its slot moved with it and the distance check over the 12 slots that
// colours it) against a plain component doing the same by hand: the same ray cast, the same
// script call, the same transform writes, the same loop over the same slots and the same
// colour write. "ratio" is the dungeon frame's time over the plain one's (goal: at most 1.5).
// "green" and "plain_green" are the frames per block that ended near a slot, on each side; each
// block walks its own stretch of the loop, so the two stay close, not equal.
//
// BM_DragFrameAllocations: each side's frame once warm; "allocs_per_frame" counts the dungeon
// side's heap allocations per frame, "plain_allocs_per_frame" the plain side's and
// "allocs_beyond_plain" the difference (goal: 0). The ray cast over all colliders returns its
// hits in a new list on both sides alike: that is the engine's, not the frame's.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/BattleMarchRegistry.h"
#include "battle/DungeonMgr.h"
#include "battle/PlotItem.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "marches/DungeonTroopsItem.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/gestures/FingerEvents.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"
#include "support/AllocationCounter.h"
#include "support/CacheBenchWorld.h"
#include "support/FrameRuns.h"
#include "support/SceneBoxes.h"
#include "support/WorldCameraRig.h"

namespace orvessa {

// Registers a march and makes slots as the scene's entry loading and slot creation would.
struct BattleMgrTestAccess {
  static void Register(DungeonMgr& manager, int64_t id,
                       const std::shared_ptr<DungeonTroopsItem>& march) {
    manager.registry_.Register(id, march);
  }
  static std::shared_ptr<PlotItem> AddSlot(DungeonMgr& manager, engine::SceneObject* slotTemplate,
                                           int32_t idx, const engine::Vector3& at) {
    std::shared_ptr<PlotItem> plot = manager.registry_.AppendPlot(
        slotTemplate, manager.TroopsRoot.Get(), "plot_" + std::to_string(-idx), idx, 1, at,
        engine::Vector3(4.0f, 3.5f, 1.0f));
    plot->Init();
    return plot;
  }
};

}  // namespace orvessa

namespace {

using engine::Vector3;

constexpr int kGridSide = 7;
constexpr float kGridSpacing = 3.0f;
constexpr int kSlotsPerSide = 6;
constexpr size_t kSlots = 2 * static_cast<size_t>(kSlotsPerSide);
constexpr int kPathPoints = 240;
constexpr int64_t kMarchId = 7;
// Nearer than this to a slot the marker shows green.
constexpr float kSnapDistance = 5.0f;

using bench_support::ColliderBox;
using bench_support::NamedChild;

// A slot template as the scene's editor makes it: the select marker with its sprite, the add
// button, the ready effect and the two backgrounds under "plot"; inactive, as a template is.
engine::SceneObject* SlotTemplate() {
  engine::SceneObject* plot = engine::SceneObject::Create("plot");
  for (const char* name : {"selectPlot", "add", "vfxReady", "bgL", "bgR"}) {
    engine::SceneObject* child = NamedChild(name, plot);
    if (std::string(name) == "selectPlot") child->AddComponent<engine::SpriteRenderer>();
  }
  plot->SetActive(false);
  return plot;
}

// Slot i of a side: the player's in two rows south of the middle, the computer's north of it.
Vector3 SlotPoint(int i, bool player) {
  const int column = i % 3;
  const int row = i / 3;
  const float x = static_cast<float>(column - 1) * 6.0f;
  const float z = static_cast<float>(row) * 6.0f + 4.0f;
  return {x, 0.0f, player ? -z : z};
}

// A dungeon march standing where it is put, always ready (no looks), with the march script.
class StandingDungeonMarch : public orvessa::DungeonTroopsItem {
 public:
  StandingDungeonMarch(int64_t id, engine::Transform* root, const lua::LuaTable& script) {
    _id = id;
    itemTran = engine::Ref<engine::Transform>(root);
    itemObj = engine::Ref<engine::SceneObject>(root->GetSceneObject());
    _scriptLua = script;
    stanceIdx = -1;
  }
  bool ReadyState() const override { return true; }
};

// A finger down over the collider.
class FingerDownOn : public engine::gestures::FingerDownEvent {
 public:
  explicit FingerDownOn(engine::Component* collider) {
    raycast_.collider = engine::Ref<engine::Component>(collider);
  }
};

// The march script: its "OnDrag" counts the drag frames.
constexpr const char* kScripts = R"lua(
  dragged = 0
  march = {}
  function march.OnDrag(self, id) dragged = dragged + 1 end
)lua";

// The plain form of the drag frame: the same engine work as the dungeon's, by hand.
class PlainDragFrame : public engine::Behaviour {
  ENGINE_COMPONENT(PlainDragFrame)

 public:
  lua::LuaTable script;
  int64_t marchId = 0;
  engine::Transform* marchRoot = nullptr;
  engine::Transform* marker = nullptr;
  engine::SpriteRenderer* markerSprite = nullptr;
  std::array<engine::Transform*, kSlots> slots{};
  std::array<int32_t, kSlots> slotIdx{};
  int64_t greenFrames = 0;

 protected:
  void OnTick() override {
    const engine::Camera* camera = orvessa::CameraManager::main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    const std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(ray);
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
      const engine::SceneObject* object = it->collider ? it->collider->GetSceneObject() : nullptr;
      if (object && object->GetName() == "FullMapCollider") {
        hit_ = *it;
        break;
      }
    }
    params_.clear();
    params_.emplace_back(script);
    params_.emplace_back(marchId);
    const lua::Value onDrag = script.Get("OnDrag");
    if (onDrag.GetKind() == lua::Value::Kind::Function) onDrag.AsFunction().Call(params_);
    marchRoot->SetLocalPosition(hit_.point);
    const Vector3 at = marchRoot->LocalPosition();
    marker->SetPosition(at);
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < slots.size(); ++i) {
      if (slotIdx[i] >= 0) continue;
      nearest = std::min(nearest, Vector3::Distance(slots[i]->LocalPosition(), at));
    }
    const bool green = nearest < kSnapDistance;
    markerSprite->SetColor(green ? engine::Color::Green() : engine::Color::Red());
    if (green) ++greenFrames;
  }

 private:
  engine::RaycastHit hit_;
  std::vector<lua::Value> params_;
};

const engine::TypeInfo& PlainDragFrame::StaticType() {
  static const engine::TypeInfo type("PlainDragFrame", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainDragFrame>(); });
  return type;
}

struct DragScene {
  DragScene() : world("dungeon_drag_bench") {
    orvessa::DungeonMgr::B_INDUNGEON = true;
    lua.DoString(kScripts);
    bench_support::InstantiateWorldCameraRig();
    world.Step();
    orvessa::CameraManager::ChangeCameraDistance(60.0f);
    orvessa::CameraManager::Instance()->MoveController()->SetIdealPos(Vector3(), false);

    engine::SceneObject* root = engine::SceneObject::Create("Dungeon");
    dungeon = root->AddComponent<orvessa::DungeonMgr>();
    engine::SceneObject* slotTemplate = SlotTemplate();
    for (int i = 0; i < kSlotsPerSide; ++i) {
      orvessa::BattleMgrTestAccess::AddSlot(*dungeon, slotTemplate, -1 - i, SlotPoint(i, true));
      orvessa::BattleMgrTestAccess::AddSlot(*dungeon, slotTemplate, 1 + i, SlotPoint(i, false));
    }

    ColliderBox("FullMapCollider", root, {0, -0.5f, 0}, {400, 1, 400});
    for (int cell = 0; cell < kGridSide * kGridSide; ++cell) {
      const int column = cell % kGridSide;
      const int row = cell / kGridSide;
      const Vector3 at((static_cast<float>(column) - 3.0f) * kGridSpacing, 0.5f,
                       (static_cast<float>(row) - 3.0f) * kGridSpacing);
      ColliderBox("Block", root, at, {1.2f, 1, 1.2f});
    }

    // The march on slot -1: its root (with the collider the finger lands on) under the dungeon.
    engine::SceneObject* marchObject = ColliderBox("dungeontroops_" + std::to_string(kMarchId),
                                                   root, SlotPoint(0, true), {1, 1, 1});
    const lua::LuaTable script = lua.GetGlobal("march").AsTable();
    march = std::make_shared<StandingDungeonMarch>(kMarchId, marchObject->GetTransform(), script);
    orvessa::BattleMgrTestAccess::Register(*dungeon, kMarchId, march);

    // The pointer's loop over the slots, as screen points of the settled camera.
    Step();
    const engine::Camera* camera = orvessa::CameraManager::GetMainCamera();
    for (int k = 0; k < kPathPoints; ++k) {
      const float t = static_cast<float>(k) / kPathPoints * 6.2831853f;
      const Vector3 point(9.0f * std::sin(3.0f * t), 0.0f, 14.0f * std::sin(2.0f * t + 0.4f));
      const Vector3 screen = camera->WorldToScreenPoint(point);
      path[static_cast<size_t>(k)] = {screen.x, screen.y};
    }

    // The press on the march selects it; the drag starts.
    FingerDownOn press(marchObject->GetComponent<engine::BoxCollider>());
    dungeon->SceneFingerAction(&press, nullptr);
    dungeon->OnDragStart(Vector3(), nullptr);
    Frame();

    const std::shared_ptr<orvessa::PlotItem> slot = dungeon->GetPlotItemByIdx(-1);
    plain = root->AddComponent<PlainDragFrame>();
    plain->script = script;
    plain->marchId = kMarchId;
    plain->marchRoot = marchObject->GetTransform();
    plain->marker = slot->selectPlotTran.Get();
    plain->markerSprite = plain->marker->GetSceneObject()->GetComponent<engine::SpriteRenderer>();
    const auto& plots = dungeon->plots();
    for (size_t i = 0; i < plain->slots.size(); ++i) {
      plain->slots[i] = plots.at(i)->plotObjTran.Get();
      plain->slotIdx[i] = plots.at(i)->idx;
    }
    plain->SetEnabled(false);
    marker = slot;
  }

  ~DragScene() {
    march.reset();
    orvessa::DungeonMgr::B_INDUNGEON = false;
  }

  void Step() { world.Step(); }

  // One frame with the pointer at the next point of its loop.
  void Frame() {
    world.player->Inputs().MouseMoved(path[static_cast<size_t>(frame % kPathPoints)]);
    ++frame;
    Step();
    if (dungeon->IsEnabled() && marker && marker->MinDistance() < kSnapDistance) ++greenFrames;
  }

  // The dungeon's input stays subscribed while it is disabled: the drag goes on where it was.
  void UseOurs(bool ours) {
    dungeon->SetEnabled(ours);
    plain->SetEnabled(!ours);
  }

  bench_support::CacheBenchWorld world;
  lua::LuaState lua;
  orvessa::DungeonMgr* dungeon = nullptr;
  std::shared_ptr<StandingDungeonMarch> march;
  std::shared_ptr<orvessa::PlotItem> marker;
  PlainDragFrame* plain = nullptr;
  std::array<engine::Vector2, kPathPoints> path{};
  int64_t frame = 0;
  int64_t greenFrames = 0;
};

void BM_DragFrameRatio(benchmark::State& state) {
  DragScene scene;
  bench_support::RunFrameBlocks(
      state, [&scene](bool ours) { scene.UseOurs(ours); }, [&scene] { scene.Frame(); });
  const auto blocks = static_cast<double>(state.iterations());
  state.counters["green"] = static_cast<double>(scene.greenFrames) / blocks;
  state.counters["plain_green"] = static_cast<double>(scene.plain->greenFrames) / blocks;
}
BENCHMARK(BM_DragFrameRatio)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_DragFrameAllocations(benchmark::State& state) {
  DragScene scene;
  bench_support::CountBothSidesAllocations(
      state, [&scene](bool ours) { scene.UseOurs(ours); }, [&scene] { scene.Frame(); },
      kPathPoints);
}
BENCHMARK(BM_DragFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(kPathPoints);

}  // namespace

BENCHMARK_MAIN();
