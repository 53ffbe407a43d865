// A city's centre model: its request through the object's one pending instantiation, its
// set-up when it arrives, and its fade-out.

#include <string>

#include "core/helper/TextFormat.h"
#include "overlays/TileCollideItem.h"
#include "overlays/TileCollideManager.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/Transform.h"
#include "resources/cache/PrefabPool.h"
#include "resources/helper/HelperPrefabPaths.h"
#include "world/ProceduralCity.h"
#include "world/World.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

void ProceduralCity::LoadCityCenter(engine::SceneObject* parent, const std::string& prefabPath) {
  if (!parent) parent = _cityContainer.Get();
  if (prefabPath.empty()) {
    DestroyCenterCity();
    StopObjectLoading();
    return;
  }
  // Template names come from the scripts' parameter tables.
  if (!engine::asset_paths::CheckRelativePath(prefabPath, "ProceduralCity.LoadCityCenter")) return;
  // The parent may be gone by the time the model arrives.
  const engine::Ref<engine::SceneObject> target(parent);
  InstantiateAsync(
      HelperPrefabPaths::GetFullPath(prefabPath),
      [this, target](engine::SceneObject* center) { OnCenterArrived(center, target); });
}

void ProceduralCity::OnCenterArrived(engine::SceneObject* center,
                                     const engine::Ref<engine::SceneObject>& parent) {
  if (!center) return;
  engine::SceneObject* under = parent.Get();
  if (!under) {
    // The city was taken down while its centre was on its way.
    ReturnToAssetCache(center);
    return;
  }
  DestroyCenterCity();
  engine::Transform* transform = center->GetTransform();
  PrefabPool::SetParent(transform, under->GetTransform());
  transform->SetLocalPosition(engine::Vector3());
  if (auto* item = center->GetComponent<TileCollideItem>()) {
    if (auto* manager = under->GetComponent<TileCollideManager>()) {
      manager->Add(item);
    } else {
      engine::Debug::LogWarning(
          Format("City {0}: the centre's declutter item has no TileCollideManager on {1}", _id,
                 under->GetName()));
    }
    item->GetTransform()->SetLocalPosition(engine::Vector3());
    item->ResetInitLocalPos();
    item->attchID = _id;
  } else {
    ColourCenter(center);
  }
  EnableBoxCollider(center, false);
  _cityCenter = engine::Ref<engine::SceneObject>(center);
  World::HandleDictParams(center, _dynParams);
  CallScript("OnCenterLoaded", {lua::Value(center)});
  // The script may have replaced or taken down the centre.
  if (_cityCenter.Get() != center) return;
  ActiveMainObject(IsInSight());
  if (IsInSight()) FadeIn(center, true, nullptr);
}

void ProceduralCity::DestroyCenterCity() {
  engine::SceneObject* center = _cityCenter.Get();
  if (!center) return;
  _cityCenter = nullptr;
  FadeIn(center, false, [](engine::SceneObject* faded) { ReturnToAssetCache(faded); });
}

}  // namespace orvessa
