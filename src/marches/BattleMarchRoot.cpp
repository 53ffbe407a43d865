// The root set-up the arena and dungeon marches share: the placement under their scene
// manager, and the march's generation and adoption steps for such a root.
#include "marches/BattleMarchRoot.h"

#include <string>
#include <utility>

#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Yield.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

void PlaceBattleMarchRoot(engine::SceneObject& root, const std::string& name,
                          engine::Transform* parent) {
  root.SetName(name);
  engine::Transform* transform = root.GetTransform();
  transform->SetLocalRotation(engine::Quaternion::Identity());
  transform->SetLocalScale(engine::Vector3::One());
  if (parent) transform->SetParent(parent, true);
}

engine::Routine TroopsItem::GenerateFromRootTemplate(
    std::string who, std::function<void(engine::SceneObject*)> arrived) {
  BeginGenerate();
  if (TroopsMgr* manager = TroopsMgr::Instance()) {
    InstantiateAsyncSlack(manager->troopsRootPrefabPath, std::move(arrived));
  } else {
    engine::Debug::LogWarning(
        who + ".Generate: no march manager for the root template, id:" + std::to_string(_id));
  }
  // Nothing of the march is touched after the wait: the routine may outlive it.
  engine::Yield nextFrame = engine::Yield::NextFrame();
  co_yield std::move(nextFrame);
}

bool TroopsItem::AdoptBattleRoot(engine::SceneObject* root, const std::string& name,
                                 engine::Transform* parent) {
  if (!root) return false;
  if (!_troopsData) {
    engine::Debug::LogWarning("Error: Create 'TroopsItem' fail troopsData is null!\n");
    ReturnToAssetCache(root);
    return false;
  }
  TakeRootObject(root);
  PlaceBattleMarchRoot(*root, name, parent);
  itemTran->SetLocalPosition(TroopsMgr::GetWorldPositionByGridPosition(
      engine::Vector2(static_cast<float>(_x), static_cast<float>(_z))));
  _isDelayDestory = false;
  return true;
}

}  // namespace orvessa
