// The touch control's drag step and the mark manager's follow tick, each in a whole engine frame
// side by side with a plain component doing the same engine work by hand, in the same player.
//
// The map: the ground "FullMapCollider" and 199 colliders on a 15 x 14 grid 2.4 apart around the
// camera's pivot: 150 map elements (a "Collider" with an ElementTag under the element's object,
// cities, buildings and elements in turn), 30 foreign creatures (a march root with a collider
// and a creature mover; marches and monsters in turn) and 19 effect volumes "EmiteBox" (larger
// boxes over some cells, which the rays pass through). The pointer runs a loop over the grid, a
// new screen point every frame, so the pick meets ground, elements, creatures and volumes.
//
// BM_DragStepRatio: an own march dragged with five own marches multi-selected. The control's
// frame: the ownership test of the dragged march, the pointer ray, the ray cast into its hit
// buffer, the pick (ground, the pickable hit, the object under the finger, its tag or mover, the
// creature's kind), the guide line written to the hit, the five extra lines written from their
// marches' positions and the script events the step raises ("EVT.CsToLua.DragScrollScreen" every
// frame, "EVT.CSToLua.TroopSelectTarget" while a target is under the finger). The plain frame
// has one component doing the same by hand: the same ray cast over the same colliders, the same
// picks, the same line writes on the same line renderers and the same script events to the same
// script function. "ratio" is the control's frame time over the plain one's (goal: at most 1.5).
// "targets" and "plain_targets" are the frames per block that ended on a target, on each side:
// the two sides pick alike.
//
// BM_FollowTickRatio: six marks shown (the selection circle and the target ring on marches, the
// queue selection on a transform, three circles of marches chosen together on marches), their
// marches and the transform moving every frame. The mark manager's follow tick (every 0.02 s of
// game time, once a frame) against a plain component moving the same six mark objects the same
// way: the march looked up by id in the march manager, its position, the ring's offset, the
// transform's position in the mark's parent space. "ratio" as above (goal: at most 1.5).
//
// BM_DragStepAllocations and BM_FollowTickAllocations: each side's frame once warm;
// "allocs_per_frame" counts our side's heap allocations per frame, "plain_allocs_per_frame" the
// plain side's and "allocs_beyond_plain" the difference (goal: 0 for ours). The script events
// the drag step raises allocate on both sides alike: what they allocate is the script event
// door's, not the step's.

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "core/lua/GameEventMgr.h"
#include "core/lua/KEGUITools.h"
#include "formations/TroopsGuidePath.h"
#include "formations/TroopsGuidePathMarks.h"
#include "marches/MapBiologyMgr.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsData.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsOPEventArgs.h"
#include "marches/UnitType.h"
#include "overlays/MapMarkMgr.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "support/AllocationCounter.h"
#include "support/CacheBenchWorld.h"
#include "support/FrameRuns.h"
#include "support/SceneBoxes.h"
#include "support/WorldCameraRig.h"
#include "world/ElementTag.h"

namespace orvessa {

// Registers a march with the manager as its creation would.
struct TroopsMgrSettingsAccess {
  static void Register(TroopsMgr& manager, int64_t id, std::shared_ptr<TroopsItem> march) {
    manager.m_troopsItemDict[id] = std::move(march);
  }
};

// What the bench reads of the touch control: its target and its extra lines.
struct TroopsGuidePathAccess {
  static int64_t TargetID(const TroopsGuidePath& control) { return control.m_targetID; }
  static const std::vector<engine::Ref<engine::LineRenderer>>& ExtraLines(
      const TroopsGuidePath& control) {
    return control._double_LineRenderers;
  }
};

}  // namespace orvessa

namespace {

using engine::Vector3;

constexpr int kColumns = 15;
constexpr int kRows = 14;
constexpr float kSpacing = 2.4f;
constexpr int kCreatures = 30;
constexpr int kVolumes = 19;
constexpr int kElements = 150;
constexpr int kPathPoints = 240;
constexpr int kMultiSelected = 5;
constexpr int kMaxHits = 64;
constexpr int64_t kDraggedId = 1;
constexpr const char* kOwner = "p1";

// A march standing where it is put, with its player's data and always ready (no looks).
class StandingMarch : public orvessa::TroopsItem {
 public:
  StandingMarch(int64_t id, const char* pid, const Vector3& at, orvessa::UnitType type) {
    _id = id;
    _worldPosition = at;
    ElementType = orvessa::ElementTagType::Troop;
    auto data = std::make_shared<orvessa::TroopsData>();
    data->id = id;
    data->pid = pid;
    SetTroopsData(data);
    SetUnitType(type);
  }
  bool ReadyState() const override { return true; }
  void MoveTo(const Vector3& at) { _worldPosition = at; }
};

Vector3 CellPoint(int cell) {
  const int column = cell % kColumns;
  const int row = cell / kColumns;
  return {(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kSpacing, 0.0f,
          (static_cast<float>(row) - (kRows - 1) * 0.5f) * kSpacing};
}

using bench_support::ColliderBox;
using bench_support::NamedChild;

bool Named(const engine::RaycastHit& hit, const char* name) {
  const engine::SceneObject* object = hit.collider ? hit.collider->GetSceneObject() : nullptr;
  return object && object->GetName() == name;
}

// The script side both forms emit to: an event count.
constexpr const char* kScripts = R"lua(
  emitted = 0
  Events = {Emit = function(self, name, ...) emitted = emitted + 1 end}
)lua";

// The player with every subsystem, the world camera rig over the origin, the march manager with
// its touch control (guide line child "TroopsGuidePath"), the map's colliders and the marches.
struct MapScene {
  explicit MapScene(const char* name) : world(name) {
    orvessa::TroopsMgr::ResetStatics();
    orvessa::SetToolkitLuaState(&lua);
    lua.DoString(kScripts);
    bench_support::InstantiateWorldCameraRig();
    world.Step();
    orvessa::CameraManager::ChangeCameraDistance(60.0f);
    orvessa::CameraManager::Instance()->MoveController()->SetIdealPos(Vector3(), false);

    // The march scene's layout: the manager, its second child the parent of the templates; the
    // guide line under the march template, as the scene editor makes it.
    engine::SceneObject* root = engine::SceneObject::Create("Marches");
    NamedChild("Zero", root);
    engine::SceneObject* unitRoot = NamedChild("UnitRoot", root);
    NamedChild("unitObj", unitRoot);
    engine::SceneObject* troopsObj = NamedChild("TroopsObj", unitRoot);
    engine::SceneObject* guide = NamedChild("TroopsGuidePath", troopsObj);
    guide->AddComponent<engine::LineRenderer>();
    guide->SetActive(false);
    manager = root->AddComponent<orvessa::TroopsMgr>();
    manager->PID = std::string(kOwner);
    for (int i = 0; i < 10; ++i) world.Step();
  }

  ~MapScene() {
    marches.clear();
    orvessa::TroopsMgr::ResetStatics();
    orvessa::SetToolkitLuaState(nullptr);
  }

  std::shared_ptr<StandingMarch> AddMarch(int64_t id, const char* pid, const Vector3& at,
                                          orvessa::UnitType type = orvessa::UnitType::Troop) {
    auto march = std::make_shared<StandingMarch>(id, pid, at, type);
    orvessa::TroopsMgrSettingsAccess::Register(*manager, id, march);
    marches.push_back(march);
    return march;
  }

  void Step() { world.Step(); }
  void PointAt(const engine::Vector2& screen) { world.player->Inputs().MouseMoved(screen); }

  bench_support::CacheBenchWorld world;
  lua::LuaState lua;
  orvessa::TroopsMgr* manager = nullptr;
  std::vector<std::shared_ptr<StandingMarch>> marches;
};

// ---------------------------------------------------------------------------------------------
// The drag step
// ---------------------------------------------------------------------------------------------

// The plain form of the drag step: the same engine work as the control's frame, by hand.
class PlainDragStep : public engine::Behaviour {
  ENGINE_COMPONENT(PlainDragStep)

 public:
  engine::LineRenderer* guide = nullptr;
  std::array<engine::LineRenderer*, kMultiSelected> extra{};
  std::array<int64_t, kMultiSelected> extraIds{};
  std::array<Vector3, kMultiSelected> extraStarts{};
  Vector3 start;
  int64_t targetId = 0;
  int64_t targetFrames = 0;

 protected:
  void OnTick() override {
    const orvessa::TroopsMgr* marches = orvessa::TroopsMgr::Instance();
    if (!marches->IsUserTroops(kDraggedId)) return;
    const engine::Camera* camera = orvessa::CameraManager::main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    const int count = engine::Physics::RaycastNonAlloc(ray, hits_.data(), kMaxHits);
    int ground = -1;
    for (int i = 0; i < count; ++i) {
      if (Named(hits_[i], "FullMapCollider")) ground = i;
    }
    if (ground < 0) return;
    Vector3 point = hits_[ground].point;
    const engine::RaycastHit* pickable = nullptr;
    for (int i = 0; i < count && !pickable; ++i) {
      const engine::SceneObject* object = hits_[i].collider->GetSceneObject();
      if (object->GetName() == "Collider" || object->GetComponent<orvessa::MapBiologyOperation>()) {
        pickable = &hits_[i];
      }
    }
    if (!pickable) {
      if (targetId != 0) {
        targetId = 0;
        orvessa::guide_marks::HideTargetSelected();
        orvessa::KEGUITools::EmitEvent("EVT.CSToLua.TroopSelectTarget", lua::Value(0));
      }
      Draw(point);
    } else {
      point = pickable->point;
      const engine::RaycastHit* under = pickable;
      for (int i = 0; i < count; ++i) {
        if (!Named(hits_[i], "FullMapCollider") && !Named(hits_[i], "EmiteBox")) {
          under = &hits_[i];
          break;
        }
      }
      Pick(*under);
    }
    for (int i = 0; i < kMultiSelected; ++i) {
      const auto at = static_cast<size_t>(i);
      Vector3 from = orvessa::TroopsMgr::GetTroopsWorldPosition(extraIds[at]);
      if (from == Vector3()) from = extraStarts[at];
      engine::LineRenderer* line = extra[at];
      line->SetPositionCount(2);
      line->SetPosition(0, from);
      line->SetPosition(1, point);
      line->GetSceneObject()->SetActive(true);
    }
    orvessa::KEGUITools::EmitEvent("EVT.CsToLua.DragScrollScreen", lua::Value(true));
    if (targetId != 0) ++targetFrames;
  }

 private:
  void Draw(const Vector3& to) {
    guide->SetPositionCount(2);
    guide->SetPosition(0, start);
    guide->SetPosition(1, to);
  }

  void Report(int64_t id, int32_t kind, const engine::SceneObject& object) {
    targetId = id;
    const engine::Transform* parent = object.GetTransform()->GetParent();
    if (!parent) return;
    orvessa::KEGUITools::EmitEvent3("EVT.CSToLua.TroopSelectTarget", lua::Value(id),
                                    lua::Value(kind),
                                    orvessa::guide_marks::PointValue(parent->LocalPosition()));
  }

  void Pick(const engine::RaycastHit& under) {
    const engine::SceneObject* object = under.collider->GetSceneObject();
    if (const auto* mover = object->GetComponent<orvessa::MapBiologyOperation>()) {
      Draw(under.point);
      if (orvessa::TroopsMgr::Instance()->IsUserTroops(mover->id)) return;
      const std::shared_ptr<orvessa::MapBiology> creature =
          orvessa::MapBiologyMgr::GetMapBiologyById(mover->id);
      const bool monster = creature && creature->GetUnitType() == orvessa::UnitType::Monster;
      Report(mover->id, monster ? 5 : 4, *object);
      return;
    }
    const auto* tag = object->GetComponentInChildren<orvessa::ElementTag>();
    if (!tag) {
      const orvessa::SightManager* sight = orvessa::SightManager::Instance();
      benchmark::DoNotOptimize(sight && sight->CurrentLod() == 2);
      return;
    }
    Draw(under.point);
    Report(tag->ID(), static_cast<int32_t>(tag->ElementType()), *object);
  }

  std::array<engine::RaycastHit, kMaxHits> hits_{};
};

const engine::TypeInfo& PlainDragStep::StaticType() {
  static const engine::TypeInfo type("PlainDragStep", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainDragStep>(); });
  return type;
}

struct DragScene : MapScene {
  DragScene() : MapScene("troops_guide_path_bench") {
    engine::SceneObject* map = engine::SceneObject::Create("Map");
    ColliderBox("FullMapCollider", map, {0, -0.5f, 0}, {400, 1, 400});
    const orvessa::ElementTagType kinds[] = {orvessa::ElementTagType::City,
                                             orvessa::ElementTagType::Building,
                                             orvessa::ElementTagType::Element};
    int elements = 0;
    int creatures = 0;
    int volumes = 0;
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
      const Vector3 at = CellPoint(cell);
      if (cell % 7 == 3 && creatures < kCreatures) {
        // A foreign creature: its root carries the collider and the mover.
        const int64_t id = 101 + creatures;
        const auto type =
            creatures % 2 == 0 ? orvessa::UnitType::Troop : orvessa::UnitType::Monster;
        AddMarch(id, "p2", at, type);
        engine::SceneObject* creature = ColliderBox("troops_" + std::to_string(id), map,
                                                    at + Vector3(0, 0.5f, 0), {1.2f, 1, 1.2f});
        auto* mover = creature->AddComponent<orvessa::MapBiologyOperation>();
        mover->id = id;
        mover->SetEnabled(false);
        ++creatures;
      } else if (elements < kElements) {
        engine::SceneObject* element = NamedChild("elem_" + std::to_string(cell), map);
        element->GetTransform()->SetPosition(at);
        engine::SceneObject* collider =
            ColliderBox("Collider", element, at + Vector3(0, 0.5f, 0), {1.2f, 1, 1.2f});
        auto* tag = collider->AddComponent<orvessa::ElementTag>();
        tag->SetElementType(kinds[elements % 3]);
        tag->SetID(1000 + elements);
        ++elements;
      }
      if (cell % 11 == 5 && volumes < kVolumes) {
        ColliderBox("EmiteBox", map, at + Vector3(0, 1.0f, 0), {4, 2, 4});
        ++volumes;
      }
    }

    // The dragged march and the five chosen with it, south of the grid.
    AddMarch(kDraggedId, kOwner, {0, 0, -20});
    orvessa::TroopsMSOPEventArgs chosen;
    for (int i = 0; i < kMultiSelected; ++i) {
      const int64_t id = 2 + i;
      const Vector3 at(static_cast<float>(i - 2) * 3.0f, 0, -22);
      AddMarch(id, kOwner, at);
      auto record = std::make_shared<orvessa::TroopsOPEventArgs>();
      record->troopsID = id;
      record->sp = at;
      record->ep = at;
      chosen.msopList.push_back(record);
      plain_ids[static_cast<size_t>(i)] = id;
      plain_starts[static_cast<size_t>(i)] = at;
    }

    // The pointer's loop over the grid, as screen points of the settled camera.
    Step();
    const engine::Camera* camera = orvessa::CameraManager::GetMainCamera();
    for (int k = 0; k < kPathPoints; ++k) {
      const float t = static_cast<float>(k) / kPathPoints * 6.2831853f;
      const Vector3 world(16.0f * std::sin(3.0f * t), 0.0f, 15.0f * std::sin(2.0f * t + 0.4f));
      const Vector3 screen = camera->WorldToScreenPoint(world);
      path[static_cast<size_t>(k)] = {screen.x, screen.y};
    }

    // The multi-selection, then a press on the dragged march and the map drag that takes it.
    orvessa::GameEventMgr::Call(orvessa::EnumGameEvent::SetMultiSelectTroops, chosen);
    orvessa::TroopsOPEventArgs press;
    press.troopsID = kDraggedId;
    press.sp = press.ep = Vector3(0, 0, -20);
    PointAt(path[0]);
    Step();
    orvessa::GameEventMgr::Call(orvessa::EnumGameEvent::MapTroopsFingerDown, press);
    orvessa::GameEventMgr::Call(orvessa::EnumGameEvent::MapCameraStartDrag, orvessa::ObjectArray{});
    control = manager->troopsGuidePath.Get();
    Frame();  // the extra lines are made

    plain = map->AddComponent<PlainDragStep>();
    plain->guide = control->lineRenderer.Get();
    plain->start = Vector3(0, 0, -20);
    const auto& lines = orvessa::TroopsGuidePathAccess::ExtraLines(*control);
    for (int i = 0; i < kMultiSelected; ++i) {
      const auto at = static_cast<size_t>(i);
      plain->extra[at] = lines.at(at).Get();
      plain->extraIds[at] = plain_ids[at];
      plain->extraStarts[at] = plain_starts[at];
    }
    plain->SetEnabled(false);
  }

  // One frame with the pointer at the next point of its loop.
  void Frame() {
    PointAt(path[static_cast<size_t>(frame % kPathPoints)]);
    ++frame;
    Step();
    if (control->IsEnabled() && orvessa::TroopsGuidePathAccess::TargetID(*control) != 0) {
      ++targetFrames;
    }
  }

  void UseOurs(bool ours) {
    control->SetEnabled(ours);
    plain->SetEnabled(!ours);
  }

  std::array<engine::Vector2, kPathPoints> path{};
  std::array<int64_t, kMultiSelected> plain_ids{};
  std::array<Vector3, kMultiSelected> plain_starts{};
  orvessa::TroopsGuidePath* control = nullptr;
  PlainDragStep* plain = nullptr;
  int64_t frame = 0;
  int64_t targetFrames = 0;
};

void BM_DragStepRatio(benchmark::State& state) {
  DragScene scene;
  bench_support::RunFrameBlocks(
      state, [&scene](bool ours) { scene.UseOurs(ours); }, [&scene] { scene.Frame(); });
  const auto blocks = static_cast<double>(state.iterations());
  state.counters["targets"] = static_cast<double>(scene.targetFrames) / blocks;
  state.counters["plain_targets"] = static_cast<double>(scene.plain->targetFrames) / blocks;
}
BENCHMARK(BM_DragStepRatio)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_DragStepAllocations(benchmark::State& state) {
  DragScene scene;
  bench_support::CountBothSidesAllocations(
      state, [&scene](bool ours) { scene.UseOurs(ours); }, [&scene] { scene.Frame(); },
      kPathPoints);
}
BENCHMARK(BM_DragStepAllocations)->Unit(benchmark::kMicrosecond)->Iterations(kPathPoints);

// ---------------------------------------------------------------------------------------------
// The follow tick
// ---------------------------------------------------------------------------------------------

// One mark the plain form moves: its object, and the march it stands on or the transform.
struct PlainMark {
  engine::Transform* mark = nullptr;
  int64_t marchId = 0;
  const engine::Transform* followed = nullptr;
  Vector3 offset;
};

// The plain form of the follow tick: each shown mark moved to what it stands on.
class PlainFollowTick : public engine::Behaviour {
  ENGINE_COMPONENT(PlainFollowTick)

 public:
  std::vector<PlainMark> marks;

 protected:
  void OnTick() override {
    const orvessa::TroopsMgr* marches = orvessa::TroopsMgr::Instance();
    for (PlainMark& mark : marks) {
      if (mark.followed) {
        const engine::Transform* parent = mark.mark->GetParent();
        mark.mark->SetLocalPosition(parent->InverseTransformPoint(mark.followed->Position()));
      } else if (const std::shared_ptr<orvessa::TroopsItem> march =
                     marches->GetTroops(mark.marchId)) {
        mark.mark->SetLocalPosition(march->GetPosition() + mark.offset);
      }
    }
  }
};

const engine::TypeInfo& PlainFollowTick::StaticType() {
  static const engine::TypeInfo type("PlainFollowTick", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<PlainFollowTick>(); });
  return type;
}

constexpr const char* kMarkNames[] = {"PathArrow",      "TroopsTargetArrow",
                                      "TroopsSelected", "TroopsSelected_QueueUI",
                                      "TargetRing",     "NotTroopsSelected"};
constexpr int kFollowedMarches = 5;

struct FollowScene : MapScene {
  FollowScene() : MapScene("map_mark_follow_bench") {
    for (int i = 0; i < kFollowedMarches; ++i) {
      AddMarch(11 + i, i < 3 ? kOwner : "p2", {static_cast<float>(i) * 4.0f, 0, 0});
    }
    walker = engine::SceneObject::Create("Walker")->GetTransform();
    // The marks under a parent that stands apart from the world origin.
    engine::SceneObject* root = engine::SceneObject::Create("Marks");
    root->GetTransform()->SetPosition({5, 0, 5});
    for (const char* name : kMarkNames) NamedChild(name, root);
    marks = root->AddComponent<orvessa::MapMarkMgr>();
    Step();

    using Type = orvessa::MapMarkMgr::EnumMarkType;
    const Vector3 ringOffset(0, 1, 0);
    lua::LuaTable selection =
        lua.DoString("return {mapid = 11, cfgDiameter = 2, relation = 1, serverType = 1}")[0]
            .AsTable();
    orvessa::MapMarkMgr::ShowSelectMapObjectMark(selection);
    orvessa::MapMarkMgr::ShowTroopsSelecedTargetEffect(
        3, 14, Vector3(), orvessa::ElementTagType::Troop, 1.0f, ringOffset);
    orvessa::MapMarkMgr::ShowDynamicMarkByTransform(walker, Type::TroopsSelected_QueueUI);
    lua::LuaTable chosen = lua.DoString(R"lua(return {
        {mapid = 12, cfgDiameter = 2, relation = 1, serverType = 1},
        {mapid = 13, cfgDiameter = 2, relation = 1, serverType = 1},
        {mapid = 15, cfgDiameter = 2, relation = 1, serverType = 1}})lua")[0]
                               .AsTable();
    orvessa::MapMarkMgr::MultiSelectSelfTroops(chosen);

    plain = root->AddComponent<PlainFollowTick>();
    const auto markOf = [marksObject = marks](Type type) {
      return marksObject->GetMarkObj(type)->GetTransform();
    };
    plain->marks.push_back({markOf(Type::TroopsSelected), 11, nullptr, Vector3()});
    plain->marks.push_back({markOf(Type::TroopsTargetMapElemSelected), 14, nullptr, ringOffset});
    plain->marks.push_back({markOf(Type::TroopsSelected_QueueUI), 0, walker, Vector3()});
    for (int i = 0; i < 3; ++i) {
      engine::Transform* circle =
          root->GetTransform()->Find("selfTroopsSelectMark_" + std::to_string(i));
      const int64_t ids[] = {12, 13, 15};
      plain->marks.push_back({circle, ids[i], nullptr, Vector3()});
    }
    plain->SetEnabled(false);
    shown = 0;
    for (const PlainMark& mark : plain->marks) shown += mark.mark->GetSceneObject()->ActiveSelf();
  }

  // One frame in which every followed march and the transform moved.
  void Frame() {
    ++frame;
    const float t = static_cast<float>(frame) * 0.02f;
    for (size_t i = 0; i < marches.size(); ++i) {
      marches[i]->MoveTo({static_cast<float>(i) * 4.0f + std::sin(t), 0, std::cos(t)});
    }
    walker->SetPosition({std::cos(t) * 3.0f, 0, std::sin(t) * 3.0f});
    Step();
  }

  void UseOurs(bool ours) {
    if (ours) {
      marks->InvokeRepeating("FollowTick", 0.0f, 0.02f);
    } else {
      marks->CancelInvoke("FollowTick");
    }
    plain->SetEnabled(!ours);
  }

  engine::Transform* walker = nullptr;
  orvessa::MapMarkMgr* marks = nullptr;
  PlainFollowTick* plain = nullptr;
  int64_t frame = 0;
  int shown = 0;
};

void BM_FollowTickRatio(benchmark::State& state) {
  FollowScene scene;
  bench_support::RunFrameBlocks(
      state, [&scene](bool ours) { scene.UseOurs(ours); }, [&scene] { scene.Frame(); });
  state.counters["shown"] = scene.shown;
}
BENCHMARK(BM_FollowTickRatio)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_FollowTickAllocations(benchmark::State& state) {
  FollowScene scene;
  bench_support::CountBothSidesAllocations(
      state, [&scene](bool ours) { scene.UseOurs(ours); }, [&scene] { scene.Frame(); }, 500);
}
BENCHMARK(BM_FollowTickAllocations)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace

BENCHMARK_MAIN();
