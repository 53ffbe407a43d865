// A city's building placement under "Builds" and the tap distance of its colliders.

#include <string>
#include <vector>

#include "core/helper/TextFormat.h"
#include "overlays/LodAutoVisible.h"
#include "overlays/LodElement.h"
#include "overlays/TileCollideItem.h"
#include "overlays/TileCollideManager.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "resources/cache/PrefabPool.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/helper/HelperPrefabPaths.h"
#include "world/ProceduralCity.h"
#include "world/World.h"

namespace orvessa {

// The checks come before the instantiation, so a false return leaves no object behind; once the
// building exists the placement cannot fail. `finishAction` runs last and gets a building that is
// already parented, positioned and has its colliders set up.
bool ProceduralCity::LoadCityBuilding(
    const engine::Vector3& pos, const std::string& prefabPath,
    const std::function<void(engine::SceneObject*)>& finishAction) {
  engine::SceneObject* builds = _buildContainer.Get();
  if (!builds) {
    engine::Debug::LogWarning(
        Format("City {0}: no \"Builds\" to place the building {1} under", _id, prefabPath));
    return false;
  }
  if (!engine::asset_paths::CheckRelativePath(prefabPath, "ProceduralCity.LoadCityBuilding")) {
    return false;
  }
  ResourceMgr* cache = ResourceMgr::Instance();
  engine::SceneObject* building =
      cache ? cache->InstantiateObj(HelperPrefabPaths::GetFullPath(prefabPath)) : nullptr;
  if (!building) return false;

  engine::Transform* transform = building->GetTransform();
  // The parent is set first because the rotation and position that follow are relative to it.
  PrefabPool::SetParent(transform, builds->GetTransform());
  transform->SetLocalRotation(engine::Quaternion::Identity());
  transform->SetLocalPosition(pos);

  auto* item = building->GetComponent<TileCollideItem>();
  const auto* zoomScale = builds->GetComponent<LodElement>();
  if (item && zoomScale) {
    item->ResetInitLocalPos();
    const float scale = zoomScale->_currentScale;
    // A building with a TileCollideItem takes the current scale of "Builds" on all three axes: a
    // `_currentScale` of 1.5 gives (1.5, 1.5, 1.5). Without the item or the LodElement it keeps
    // its own scale.
    transform->SetLocalScale(engine::Vector3(scale, scale, scale));
    if (auto* manager = builds->GetComponent<TileCollideManager>()) {
      item->isActive = true;
      building->SetActive(true);
      manager->Add(item);
    }
  } else {
    building->SetActive(true);
  }
  EnableBoxCollider(building, true);
  SetColliderSelectDist(building, false, true);
  if (finishAction) finishAction(building);
  return true;
}

void ProceduralCity::SetColliderSelectDist(engine::SceneObject* r, bool showOutRange,
                                           bool isBuilding) {
  if (!r) return;
  if (auto* visible = r->GetComponent<LodAutoVisible>()) {
    // A building that brings its own LodAutoVisible keeps its thresholds; the distance is written
    // only for other objects, such as the city root passed by SetUpRoot.
    if (!isBuilding) visible->_lodArray = {World::DistBuildSelectable};
    return;
  }
  if (!isBuilding) return;
  auto* visible = r->AddComponent<LodAutoVisible>();
  visible->_lodArray = {World::DistBuildSelectable};
  std::vector<engine::Ref<engine::SceneObject>> colliders;
  for (engine::BoxCollider* collider : r->GetComponentsInChildren<engine::BoxCollider>(true)) {
    engine::SceneObject* holder = collider->GetSceneObject();
    // A collider on `r` itself stays: switching it would switch the building and the
    // component with it.
    if (holder == r) continue;
    // The holder starts inactive and is left to the LodAutoVisible to show. One holding two box
    // colliders is listed twice.
    holder->SetActive(false);
    colliders.emplace_back(holder);
  }
  if (showOutRange) {
    visible->_hidedObjectGroup = std::move(colliders);
  } else {
    // LoadCityBuilding passes false for `showOutRange`, so its buildings' colliders land in this
    // group.
    visible->_shownObjectGroup = std::move(colliders);
  }
}

}  // namespace orvessa
