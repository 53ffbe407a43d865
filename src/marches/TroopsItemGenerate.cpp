// The march's generation: its root object (a parked one, the march-root template or the cart
// template) is set up under the manager's roots and the units are made.

#include <memory>
#include <string>
#include <utility>

#include "marches/MapBiologyMoveHelper.h"
#include "marches/MapBiologyNodeHelper.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/routine/Yield.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

// The root reaches DoCreateTroopObj either directly, when a parked one is taken, or through the
// load callback. The routine itself does not wait for that callback: it yields one frame and ends,
// so its end does not mean the units exist. The completion marks that with loadPrefabOver.
engine::Routine TroopsItem::Generate() {
  BeginGenerate();
  if (_unitType == UnitType::Transport) {
    InstantiateAsyncSlack(TransportRootPrefab,
                          [this](engine::SceneObject* root) { DoCreateTroopObj(root, false); });
  } else if (TroopsMgr* manager = TroopsMgr::Instance()) {
    if (engine::SceneObject* parked = manager->SpawnWaitDestroyTroopObj()) {
      DoCreateTroopObj(parked, true);
    } else {
      InstantiateAsyncSlack(manager->troopsRootPrefabPath,
                            [this](engine::SceneObject* root) { DoCreateTroopObj(root, false); });
    }
  } else {
    engine::Debug::LogWarning("TroopsItem.Generate: no march manager, id:" + std::to_string(_id));
  }
  // Nothing of the march is touched after the wait: the routine may outlive it.
  engine::Yield nextFrame = engine::Yield::NextFrame();
  co_yield std::move(nextFrame);
}

void TroopsItem::TakeRootObject(engine::SceneObject* root) {
  itemObj = engine::Ref<engine::SceneObject>(root);
  itemTran = engine::Ref<engine::Transform>(root->GetTransform());
  mboScript = engine::Ref<MapBiologyOperation>(root->GetComponent<MapBiologyOperation>());
  mapBiologyNodeHelper =
      engine::Ref<MapBiologyNodeHelper>(root->GetComponent<MapBiologyNodeHelper>());
  // A root that already carries the mover keeps it; without this check, each reuse of a parked
  // root would stack another one.
  if (TroopsMgr::UseNewMoveScript && !root->GetComponent<MapBiologyMoveHelper>()) {
    root->AddComponent<MapBiologyMoveHelper>();
  }
  if (mboScript) mboScript->id = _id;
  _needUpdate = false;
}

// Both refusals come before TakeRootObject, so a root given back to the asset cache is never held
// by the march.
void TroopsItem::DoCreateTroopObj(engine::SceneObject* root, bool formCache) {
  if (!root) return;
  TroopsMgr* manager = TroopsMgr::Instance();
  if (!manager || !manager->TroopsUnitRoot) {
    engine::Debug::LogWarning(
        "Error: Create 'TroopsItem' fail in 'IEnumerator Generate'! the "
        "'parent=TroopsUnitRoot' is null!\n");
    ReturnToAssetCache(root);
    return;
  }
  if (!_troopsData) {
    ReturnToAssetCache(root);
    return;
  }
  TakeRootObject(root);
  engine::Transform* transform = root->GetTransform();
  root->SetName("troops_" + std::to_string(_id));
  transform->SetParent(manager->TroopsUnitRoot.Get(), false);
  // Rotation and scale are reset under TroopsUnitRoot, and the second SetParent keeps the
  // resulting world pose, so the root does not pick up the scale or rotation of TroopsRoot.
  transform->SetLocalRotation(engine::Quaternion::Identity());
  transform->SetLocalScale(engine::Vector3::One());
  transform->SetParent(manager->TroopsRoot.Get(), true);

  // Placed before the units are made, because their completion reads the root's position to start
  // the walk and to face along the path.
  transform->SetPosition(TroopsMgr::GetWorldPositionByGridPosition(
      engine::Vector2(static_cast<float>(_x), static_cast<float>(_z))));
  endPointCheckDistance = 0.1f;
  // Must be cleared before the units' completion, since PlayAnimByStatus does nothing while it is
  // set.
  _isDelayDestory = false;

  switch (_unitType) {
    case UnitType::Transport:
      SetTransportUnit(true);
      break;
    case UnitType::Troop:
    case UnitType::Arena:
    case UnitType::Dungeon:
    case UnitType::Guide:
      SetTroopsUnits(true, nullptr, engine::Vector3::Zero(), nullptr, formCache);
      break;
    // Other unit types get a placed root but no units from here.
    default:
      break;
  }

  // The units' steps above may have lost the root (a script's "Init" letting the march go).
  if (!itemObj) return;
  if (mapBiologyNodeHelper && mapBiologyNodeHelper->nodeText) {
    mapBiologyNodeHelper->nodeText->SetActive(true);
  }
  // At level 1 or below this overrides an inactive state left by the unit steps; at higher levels
  // the root stays as they left it.
  if (CurrentZoomLevel() <= 1) itemObj->SetActive(true);
}

}  // namespace orvessa
