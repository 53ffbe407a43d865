// The creature base's life cycle, its moving listeners, its position queries and the calls into
// its script table.

#include "marches/MapBiology.h"

#include <algorithm>
#include <utility>

#include "marches/MapBiologyNodeHelper.h"
#include "marches/MapBiologyOperation.h"
#include "marches/Tilod2item.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/app/Debug.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

MapBiology::MapBiology() = default;

MapBiology::MapBiology(int32_t x, int32_t z) : ProceduralElememt(x, z) {}

// ---- life cycle ----

engine::Routine MapBiology::Generate() {
  // The streamed base's routine: one frame, then the end; it touches nothing of the creature.
  // The element's loading routine is skipped on purpose: creatures load their own looks.
  return ProceduralBase::Generate();  // NOLINT(bugprone-parent-virtual-call)
}

void MapBiology::Destroy() {
  loadPrefabOver = false;
  PrefabState = 0;
  // The element's teardown returns the full look through DestroyMainObj.
  ProceduralElememt::Destroy();
}

void MapBiology::Release() {
  ProceduralElememt::Release();
  // Last listener first; each is off the list before it hears of the release, so a listener
  // that runs its remove action then finds nothing left to remove.
  while (!movingHandlers.empty()) {
    std::shared_ptr<IUnitMovingHandler> handler = std::move(movingHandlers.back());
    movingHandlers.pop_back();
    if (handler) handler->OnRelease();
  }
}

void MapBiology::DestroyMainObj(bool /*enableFade*/) {
  // The element's own main object is left alone: a creature shows itemObj instead.
  if (!itemObj) return;
  engine::SceneObject* root = itemObj.Get();
  itemObj = engine::Ref<engine::SceneObject>();
  itemTran = engine::Ref<engine::Transform>();
  ReturnToAssetCache(root);
}

void MapBiology::ShiftDestroy() {
  loadPrefabOver = false;
  // Taken off the creature first, so a unit's teardown cannot reach the list being walked.
  std::vector<engine::Ref<TroopsUnit>> units = std::exchange(troopsUnits, {});
  for (const engine::Ref<TroopsUnit>& unit : units) {
    if (unit) unit->DestroyObject();
  }
  if (mboScript) mboScript->Clear();
  mboScript = engine::Ref<MapBiologyOperation>();
  mapBiologyNodeHelper = engine::Ref<MapBiologyNodeHelper>();
  mapModelBiologyNodeHelper = engine::Ref<MapModelBiologyNodeHelper>();
  DestroyMainObj(false);
  mapBiologyData.reset();
  tilod2item.reset();
  // A scene's march has no symbol; the symbol of its id is a world march's.
  if (!IsSceneMarchType(_unitType)) TroopsItemLod2::Destroy(_id);
  PrefabState = 0;
}

// ---- moving listeners ----

void MapBiology::AddMovingListener(const std::shared_ptr<IUnitMovingHandler>& handler) {
  // A null entry would be called on every step of the creature.
  if (!handler) {
    engine::Debug::LogWarning("MapBiology.AddMovingListener: no handler given, id:" +
                              std::to_string(_id));
    return;
  }
  auto listed = std::find(movingHandlers.begin(), movingHandlers.end(), handler);
  if (listed == movingHandlers.end()) {
    movingHandlers.push_back(handler);
    listed = std::prev(movingHandlers.end());
  }
  const std::shared_ptr<IUnitMovingHandler> registered = *listed;
  // The action holds neither the creature nor the listener: a listener keeps it for as long as
  // it likes, and it does nothing once the creature is gone.
  std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
  const IUnitMovingHandler* key = registered.get();
  registered->Init([weakSelf = std::move(weakSelf), key] {
    const std::shared_ptr<ProceduralBase> self = weakSelf.lock();
    if (!self) return;
    auto& handlers = static_cast<MapBiology&>(*self).movingHandlers;
    const auto entry = std::find_if(
        handlers.begin(), handlers.end(),
        [key](const std::shared_ptr<IUnitMovingHandler>& h) { return h.get() == key; });
    if (entry != handlers.end()) handlers.erase(entry);
  });
}

// ---- readiness and position queries ----

bool MapBiology::ReadyState() const {
  switch (PrefabState) {
    case 1:
      return mapBiologyData && tilod2item && tilod2item->Lod2Obj();
    case 0:
      return loadPrefabOver && mapBiologyData && itemTran && itemObj;
    default:
      return false;
  }
}

engine::SceneObject* MapBiology::GetObject() const {
  if (PrefabState == 0) return itemObj.Get();
  if (PrefabState == 1 && tilod2item) return tilod2item->Lod2Obj();
  return nullptr;
}

engine::Vector3 MapBiology::GetPosition() const {
  if (ReadyState()) {
    if (const engine::SceneObject* object = GetObject()) return object->GetTransform()->Position();
  }
  return _worldPosition;
}

engine::Vector3 MapBiology::GetCurrPosition() const {
  if (const engine::Transform* transform = itemTran.Get()) return transform->Position();
  return _worldPosition;
}

// ---- script calls ----

void MapBiology::OnFingerDown(int64_t id) {
  if (ReadyState() && id == _id) CallScriptFunc("OnFingerDown", {lua::Value(id)});
}

void MapBiology::OnDoubleClick(int64_t id) {
  if (ReadyState() && id == _id) CallScriptFunc("OnDoubleClick", {lua::Value(id)});
}

void MapBiology::SelectState() {
  if (ReadyState()) CallScriptFunc("OnClick", {lua::Value(_id)});
}

void MapBiology::SetDirection(float dire, float wantDire) {
  // The facing lives in the data record; without one there is nothing to set or to tell.
  if (!mapBiologyData) return;
  mapBiologyData->direction = dire;
  mapBiologyData->wantDirection = wantDire == -1.0f ? dire : wantDire;
  // Without a script table there is no one to tell (and no argument list to build per turn).
  if (!_scriptLua.IsValid()) return;
  CallScriptFunc("SetDirection",
                 {lua::Value(mapBiologyData->id), lua::Value(mapBiologyData->direction)});
}

}  // namespace orvessa
