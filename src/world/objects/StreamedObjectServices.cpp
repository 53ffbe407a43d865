/*
 * Free functions that find the manager they need at each call and hand the question or object on
 * to it. Where a null check stands, a missing manager means level 0, or an object destroyed
 * directly instead of cached.
 */
#include "world/objects/StreamedObjectServices.h"

#include "camera/SightManager.h"
#include "core/settings/QualityManager.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/helper/HelperPrefabPaths.h"

namespace orvessa {

int32_t CurrentZoomLevel() {
  const SightManager* sight = SightManager::Instance();
  return sight ? sight->CurrentLod() : 0;
}

void ReturnToAssetCache(engine::SceneObject* instance) {
  if (!instance) return;
  if (ResourceMgr* cache = ResourceMgr::Instance()) {
    cache->DestroyObj(instance);
  } else {
    engine::Destroy(instance);
  }
}

bool ResolveTemplatePath(const std::string& name, std::string_view who, std::string& shown,
                         std::string& path) {
  // The check sees the name as given, before either output is written, so a refusal leaves `shown`
  // and `path` unchanged.
  if (!engine::asset_paths::CheckRelativePath(name, who)) return false;
  shown = QualityManager::Instance()->GetEffectPrefab(name);
  path = HelperPrefabPaths::GetFullPath(shown);
  return true;
}

}  // namespace orvessa
