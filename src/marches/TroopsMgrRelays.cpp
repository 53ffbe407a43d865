// The scripts' march-control requests, relayed to the touch control as internal events: preview
// routes, multi-selection, drags started from the interface, the camera freeze, and the check
// whether a lifted finger ends on a march or element.

#include <memory>
#include <vector>

#include "camera/CameraManager.h"
#include "camera/SceneManager.h"
#include "core/lua/GameEventMgr.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/bindings/MathTables.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "world/ElementTag.h"

namespace orvessa {

namespace troops_relays_detail {

// For events whose arguments travel as a loose array; an event without arguments sends an empty
// one. Events with a typed argument object call GameEventMgr directly.
void Raise(EnumGameEvent event, ObjectArray args = {}) {
  GameEventMgr::Call(event, std::move(args));
}

// A list from the scripts holds entries 1 to its length; a missing list holds none.
int64_t LengthOf(const lua::LuaTable& list) {
  // The validity test has to come first, so that Length is not asked of a missing table.
  return list.IsValid() ? list.Length() : 0;
}

// A multi-step operation that starts at `sp`.
TroopsMSOPEventArgs StartingAt(const engine::Vector3& sp) {
  TroopsMSOPEventArgs args;
  args.sp = sp;
  return args;
}

}  // namespace troops_relays_detail

using troops_relays_detail::LengthOf;
using troops_relays_detail::Raise;

// A route needs two positions. With bActive set and a list of one, none or no list at all, neither
// event is raised, so a preview shown earlier stays until a call with bActive false removes it.
void TroopsMgr::SetGuidePathWithPath(bool bActive, const lua::LuaTable& posList) {
  if (!bActive) {
    Raise(EnumGameEvent::MapPreviewPathRemove);
  } else if (LengthOf(posList) > 1) {
    Raise(EnumGameEvent::MapPreviewPathCreate, {posList});
  }
}

// One entry is enough here, where the single-path form needs two. An empty or missing list raises
// nothing and so does not clear the earlier previews.
void TroopsMgr::SetGuidePathWithPaths(bool bActive, const lua::LuaTable& allList) {
  if (!bActive) {
    Raise(EnumGameEvent::MapPreviewMultiPathRemove);
  } else if (LengthOf(allList) > 0) {
    Raise(EnumGameEvent::MapPreviewMultiPathCreate, {allList});
  }
}

// Shares its create and remove events with SetGuidePathWithPath, so receivers of
// MapPreviewPathCreate must tell a lone table from start, end and target id. Equal start and end
// points raise nothing.
void TroopsMgr::SetGuidePath(bool bActive, const engine::Vector3& startPos,
                             const engine::Vector3& endPos, int64_t targetID) {
  if (!bActive) {
    Raise(EnumGameEvent::MapPreviewPathRemove);
  } else if (startPos != endPos) {
    Raise(EnumGameEvent::MapPreviewPathCreate, {startPos, endPos, targetID});
  }
}

// The start list is passed on uncounted: an empty one still raises the create event, and the
// receiver has to cope with it.
void TroopsMgr::SetGuidePaths(bool bActive, const lua::LuaTable& startPoss,
                              const engine::Vector3& endPos, int64_t targetID) {
  if (!bActive) {
    Raise(EnumGameEvent::MapPreviewPathsRemove);
  } else {
    Raise(EnumGameEvent::MapPreviewPathsCreate, {startPoss, endPos, targetID});
  }
}

// An empty or missing list leaves the current selection alone; clearing it takes bActive false.
// Entries that are not tables are skipped, so a list of table, number, table selects two marches.
void TroopsMgr::SetGuidePathSetMultiSelect(bool bActive, const lua::LuaTable& list) {
  if (!bActive) {
    Raise(EnumGameEvent::ClearMultiSelectTroops);
    return;
  }
  const int64_t length = LengthOf(list);
  if (length == 0) return;
  std::vector<std::shared_ptr<TroopsOPEventArgs>> selected;
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = list.Get(i);
    if (entry.GetKind() != lua::Value::Kind::Table) continue;
    const lua::LuaTable march = entry.AsTable();
    auto args = std::make_shared<TroopsOPEventArgs>();
    // Fields a script leaves out fall back to the zero vector and to id 0 instead of dropping the
    // entry.
    args->sp = march.TryGet<engine::Vector3>("StartPosition", engine::Vector3());
    args->ep = march.TryGet<engine::Vector3>("EndPosition", engine::Vector3());
    args->troopsID = march.TryGet<int64_t>("id", 0);
    selected.push_back(std::move(args));
  }
  TroopsMSOPEventArgs multiSelect;
  multiSelect.msopList = std::move(selected);
  GameEventMgr::Call(EnumGameEvent::SetMultiSelectTroops, multiSelect);
}

// The drag begins with its end on its start, so it has no length until the pointer moves. The drag
// state passed by the scripts is not used.
void TroopsMgr::MSTUISelectGuidePath(int64_t id, const engine::Vector3& sp, bool /*dragState*/,
                                     const lua::LuaFunction& endCallback) {
  TroopsOPEventArgs args;
  args.sp = sp;
  args.ep = sp;
  args.troopsID = id;
  // The callback is captured by value because the drag ends long after this call has returned.
  args.endCallback = [endCallback](const engine::Vector3& endPoint, int64_t troopsId,
                                   int64_t targetId, int targetType) {
    if (!endCallback.IsValid()) return;
    // The Lua state is fetched when the drag ends, not when it starts. Without one the end point
    // is passed as nil, and the ids and the target type still follow.
    lua::LuaState* state = ToolkitLuaState();
    const lua::Value point = state ? script_tables::Vector3Value(*state, endPoint) : lua::Value();
    endCallback.Call({point, lua::Value(troopsId), lua::Value(targetId),
                      lua::Value(static_cast<int32_t>(targetType))});
  };
  GameEventMgr::Call(EnumGameEvent::MapTroopsStartDrag, args);
}

void TroopsMgr::OnMapSelfBuidFingerDownFromLua(int64_t id, int32_t csElemType,
                                               const engine::Vector3& hitPoint) {
  TroopsOPEventArgs args;
  args.elemID = id;
  args.elemType = csElemType;
  args.sp = hitPoint;
  args.ep = hitPoint;
  GameEventMgr::Call(EnumGameEvent::MapSelfBuidFingerDown, args);
}

// The flag is stored even when there is no SceneManager to pass it to.
void TroopsMgr::SetFrezonCamera(bool flag) {
  if (SceneManager* dispatcher = SceneManager::Instance()) dispatcher->SetFrezonCamera(flag);
  B_MTS_SR_FC = flag;
}

void TroopsMgr::CreateForMainUIFormatin(const engine::Vector3& sp) {
  GameEventMgr::Call(EnumGameEvent::MapPreviewPathCreateForMainUIFormatin,
                     troops_relays_detail::StartingAt(sp));
}

void TroopsMgr::CreateEmptyEffectForMainUIFormatin(const engine::Vector3& sp) {
  GameEventMgr::Call(EnumGameEvent::StartEmptyLandForMainFormation,
                     troops_relays_detail::StartingAt(sp));
}

// The ray starts from the current pointer position; the point argument is not read. Every hit
// along the ray is examined, so an object in front does not hide the wanted one. Without a main
// camera the answer is false.
bool TroopsMgr::IsFinalSelectWhenUpFinger(int64_t id, const engine::Vector3& /*point*/) {
  engine::Camera* camera = CameraManager::GetMainCamera();
  if (!camera) return false;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray)) {
    engine::SceneObject* object = hit.collider ? hit.collider->GetSceneObject() : nullptr;
    if (!object) continue;
    // A hit counts if its object is named "Collider" or carries a MapBiologyOperation; other
    // geometry is passed over before its tag is looked up.
    if (object->GetName() != "Collider" && !object->GetComponent<MapBiologyOperation>()) continue;
    const ElementTag* tag = object->GetComponentInChildren<ElementTag>();
    if (tag && tag->ID() == id) return true;
  }
  return false;
}

}  // namespace orvessa
