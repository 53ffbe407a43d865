/*
 * Runs the object's own side of being pooled. Disable hands the object to PrefabPool::UnSpawn,
 * whose group calls back OnObjectUnSpawn; that returns the nested objects through their own
 * Disable, so a whole tree unwinds from one call. Nested objects are listed in _subItems of the
 * nearest pooled ancestor, which SearchParent finds from the current parent, so an object has to
 * be re-parented before it registers.
 */
#include "resources/cache/PrefabPoolItem.h"

#include <algorithm>
#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/ScratchList.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/SpawnBehaviour.h"

namespace orvessa {
namespace {

// Calls `notice` on every SpawnBehaviour of the object, in component order. The list is taken
// first, so a component that adds or removes components while it is told does not disturb it;
// the list is borrowed scratch, so a warm hand-out allocates nothing.
template <class Notice>
void TellSpawnBehaviours(engine::SceneObject* obj, Notice notice) {
  engine::ScratchList<engine::Ref<SpawnBehaviour>> scratch;
  std::vector<engine::Ref<SpawnBehaviour>>& listeners = scratch.List();
  for (size_t i = 0; i < obj->ComponentCount(); ++i) {
    if (auto* behaviour = dynamic_cast<SpawnBehaviour*>(obj->ComponentAt(i))) {
      listeners.emplace_back(behaviour);
    }
  }
  for (const auto& behaviour : listeners) {
    // An earlier listener may have destroyed this one, in which case the reference is null by now.
    if (behaviour) notice(*behaviour);
  }
}

}  // namespace

const engine::TypeInfo& PrefabPoolItem::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("PrefabPoolItem", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<PrefabPoolItem>(); });
    info.AddField(engine::MakeField("_poolName", &PrefabPoolItem::_poolName));
    return info;
  }();
  return type;
}

void PrefabPoolItem::OnWake() {
  _orginiScale = GetTransform()->LossyScale();
}

void PrefabPoolItem::OnObjectSpawn() {
  TellSpawnBehaviours(GetSceneObject(), [](SpawnBehaviour& b) { b.OnSpawn(); });
}

void PrefabPoolItem::OnObjectUnSpawn() {
  PreUnSpawnChild();
  // Set after the nested objects have left and before the notices, so OnUnSpawn already sees the
  // restored scale.
  GetTransform()->SetLocalScale(_orginiScale);
  TellSpawnBehaviours(GetSceneObject(), [](SpawnBehaviour& b) { b.OnUnSpawn(); });
}

void PrefabPoolItem::Disable() {
  PrefabPool::UnSpawn(GetSceneObject(), _poolName, this);
}

void PrefabPoolItem::PreUnSpawnChild() {
  SearchParent(false);
  if (_subItems.empty()) return;
  // Each nested object tries to unregister from this one as it goes back. Erasing then would shift
  // the list under the loop: with A, B, C listed, removing A at index 0 moves B there, and index 1
  // would give C, skipping B. The flag makes UnRegisterChild do nothing until the loop ends.
  _isCleaning = true;
  // By index: a nested object's notices may register more objects here while it goes back.
  for (size_t i = 0; i < _subItems.size(); ++i) {
    // A copy, not a reference into the list, because a registration during Disable can make the
    // vector reallocate.
    engine::Ref<PrefabPoolItem> item = _subItems[i];
    if (item) item->Disable();
  }
  _isCleaning = false;
  _subItems.clear();
}

void PrefabPoolItem::SearchParent(bool isRegister) {
  // The climb begins at the parent, so an object does not find itself as its own holder.
  engine::Transform* parent = GetTransform()->GetParent();
  if (!parent) return;
  auto* holder = parent->GetSceneObject()->GetComponentInParent<PrefabPoolItem>(true);
  if (!holder) return;
  if (isRegister) {
    holder->RegisterChild(this);
  } else {
    holder->UnRegisterChild(this);
  }
}

void PrefabPoolItem::RegisterChild(PrefabPoolItem* item) {
  if (!item) return;
  auto listed =
      std::find_if(_subItems.begin(), _subItems.end(),
                   [item](const engine::Ref<PrefabPoolItem>& r) { return r.Get() == item; });
  if (listed != _subItems.end()) {
    engine::Debug::LogError(Format("Already existed in subItems. {0},{1}", item->GetName(),
                                   item->GetSceneObject()->GetInstanceID()));
  }
  _subItems.emplace_back(item);
}

void PrefabPoolItem::UnRegisterChild(PrefabPoolItem* item) {
  if (_isCleaning) return;
  auto listed =
      std::find_if(_subItems.begin(), _subItems.end(),
                   [item](const engine::Ref<PrefabPoolItem>& r) { return r.Get() == item; });
  if (listed != _subItems.end()) _subItems.erase(listed);
}

}  // namespace orvessa
